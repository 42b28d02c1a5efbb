#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
# SPDX-License-Identifier: MIT
"""Whether two folders' PNG files show the same screens, whatever their encoders wrote: the same
size, and at most a small share of pixels apart. Qt 6.8 anti-aliases some glyph edges otherwise
than Qt 6.4 and leaves the face's line gap out between a question's two lines (one pixel); a
changed line break, a moved control or a wrong colour differs in far more.

    same_pixels.py EXPECTED_DIR SEEN_DIR [SHARE]
"""
import sys
from pathlib import Path

from PIL import Image, ImageChops


def main():
    expected, seen = Path(sys.argv[1]), Path(sys.argv[2])
    allowed = float(sys.argv[3]) if len(sys.argv) > 3 else 0.0
    names = sorted(path.name for path in expected.glob("*.png"))
    if not names:
        sys.exit(f"no pictures in {expected}")
    failed = False
    for name in names:
        a = Image.open(expected / name).convert("RGB")
        b = Image.open(seen / name).convert("RGB")
        if a.size != b.size:
            print(f"{name}: {b.size} instead of {a.size}")
            failed = True
            continue
        difference = ImageChops.difference(a, b).convert("L").point(lambda v: 255 if v else 0)
        apart = difference.histogram()[255]
        share = apart / (a.size[0] * a.size[1])
        print(f"{name}: {apart} pixels apart ({share:.2%}), within {difference.getbbox()}")
        failed = failed or share > allowed
    if failed:
        sys.exit(f"more than {allowed:.2%} of a screen's pixels apart")


if __name__ == "__main__":
    main()
