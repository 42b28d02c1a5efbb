#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
# SPDX-License-Identifier: MIT
"""Runs a command as a program runs in a desktop session that a screen reader follows: on an X
server of its own, with a private session bus and the AT-SPI accessibility bus.

    in_session.py COMMAND [ARGUMENT...]
"""
import os
import subprocess
import sys

import harness


def main():
    server = harness.XServer()
    session = harness.SessionBus()
    accessibility = None
    try:
        accessibility = harness.AccessibilityBus(session, server)
        env = dict(os.environ, DISPLAY=server.display, XDG_RUNTIME_DIR=harness.runtime_dir(),
                   QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   **session.environment())
        return subprocess.run(sys.argv[1:], env=env).returncode
    finally:
        if accessibility:
            accessibility.stop()
        session.stop()
        server.stop()


if __name__ == "__main__":
    sys.exit(main())
