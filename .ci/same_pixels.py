#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
# SPDX-License-Identifier: MIT
"""Whether each PNG file rendered into a folder shows the same pixels as the file of its name in
another, whatever their encoders wrote. The expected folder may hold other pictures too.

    same_pixels.py EXPECTED_DIR SEEN_DIR
"""
import sys
from pathlib import Path

from PIL import Image, ImageChops


def main():
    expected, seen = Path(sys.argv[1]), Path(sys.argv[2])
    names = sorted(path.name for path in seen.glob("*.png"))
    if not names:
        sys.exit(f"no pictures in {seen}")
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
        print(f"{name}: {apart} pixels apart" + (f", within {difference.getbbox()}" if apart else ""))
        failed = failed or apart > 0
    if failed:
        sys.exit("the screens are not the same pixel for pixel")


if __name__ == "__main__":
    main()
