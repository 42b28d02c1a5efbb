#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
# SPDX-License-Identifier: MIT
"""make screenshots renders docs/ as it stands on a host whose fonts include faces under the
names of the game's originals: the stand-ins of the end-to-end suites, in the user's font folder
and in a system folder, beside whatever the system has (Debian's fonts-liberation, for the
tests).

    screenshots_test.py PATH_TO_ZNAIBOR_SCREENSHOTS
"""
import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from PIL import Image, ImageChops

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "e2e"))
import harness  # noqa: E402

TOOL = None


class TheScreenshots(unittest.TestCase):
    def test_a_host_s_faces_of_the_same_names_leave_docs_as_they_are(self):
        fonts = harness.HostFonts()
        self.addCleanup(fonts.remove)
        with tempfile.TemporaryDirectory() as folder:
            subprocess.run([TOOL, folder], check=True, capture_output=True,
                           env=dict(os.environ, **fonts.environment))
            rendered = sorted(Path(folder).glob("*.png"))
            self.assertEqual(len(rendered), 5)
            for path in rendered:
                with self.subTest(path.name):
                    expected = Image.open(harness.DOCS / path.name).convert("RGB")
                    seen = Image.open(path).convert("RGB")
                    self.assertIsNone(ImageChops.difference(expected, seen).getbbox())


if __name__ == "__main__":
    TOOL = sys.argv.pop(1)
    unittest.main(verbosity=2)
