#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
# SPDX-License-Identifier: MIT
"""Whether two folders' PNG files show the same pixels, whatever their encoders wrote.

    same_pixels.py EXPECTED_DIR SEEN_DIR
"""
import sys
from pathlib import Path

from PIL import Image, ImageChops


def main():
    expected, seen = Path(sys.argv[1]), Path(sys.argv[2])
    names = sorted(path.name for path in expected.glob("*.png"))
    differing = []
    for name in names:
        a = Image.open(expected / name).convert("RGB")
        b = Image.open(seen / name).convert("RGB")
        box = ImageChops.difference(a, b).getbbox() if a.size == b.size else (0, 0) + b.size
        if box is not None:
            differing.append(f"{name}: differs within {box}")
    if not names:
        sys.exit(f"no pictures in {expected}")
    if differing:
        sys.exit("\n".join(differing))
    print(f"{len(names)} pictures, pixel for pixel the same")


if __name__ == "__main__":
    main()
