# SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
# SPDX-License-Identifier: MIT
"""What the benchmark scripts share: each figure held to its target, and the run's end, which
names every target missed and fails with them."""


class Verdicts:
    def __init__(self):
        self.missed = []

    def check(self, name, kept):
        """'ok' when the target is kept, else 'MISSED', and the figure is remembered by name."""
        if kept:
            return "ok"
        self.missed.append(name)
        return "MISSED"

    def status(self):
        """The script's exit status; the targets missed are printed first."""
        if self.missed:
            print("missed: " + ", ".join(self.missed))
            return 1
        return 0
