#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
# SPDX-License-Identifier: MIT
"""Measures the browser page as a host gets it: its size, and the time from asking Chromium to
open its file to the title screen's first paint, over several cold loads (each in a browser of
its own, with a fresh profile and nothing cached), with no network but loopback.

    bench/page.py BUILD_FOLDER [--loads N]

The first paint is the moment the page's Qt puts the first picture on its canvas, read in the
page on the clock that starts with the navigation; each load is then checked to show the title
screen's "Далее =>" where the board puts it.
"""
import argparse
import os
import statistics
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "web"))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "e2e"))
from browser import Chromium, board_point, go_offline, page_in  # noqa: E402
from design import NAVIGATION, NEXT  # noqa: E402
from verdicts import Verdicts  # noqa: E402

FIRST_PAINT_TARGET = 1.5
SIZE_TARGET = 7_500_000
# The time of the first picture put on a canvas, on the page's own clock.
WATCH_FIRST_PAINT = """
const put = CanvasRenderingContext2D.prototype.putImageData;
CanvasRenderingContext2D.prototype.putImageData = function (...how) {
    if (window.firstPaint === undefined) {
        window.firstPaint = performance.now();
    }
    return put.apply(this, how);
};
"""


def first_paint(page):
    """Seconds from the navigation's start to the first paint, in a browser of its own."""
    browser = Chromium()
    try:
        browser.before_each_page(WATCH_FIRST_PAINT)
        browser.driver.get(page.as_uri())
        painted = browser.wait_for("the first paint", lambda: browser.script(
            "return window.firstPaint"))

        def title_shown():
            shot = browser.screenshot()
            return shot.getpixel(board_point(NEXT, shot.size, inset=10)) == NAVIGATION

        browser.wait_for("the title screen", title_shown)
        return painted / 1000
    finally:
        browser.close()


def main():
    go_offline(__file__)
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--loads", type=int, default=7)
    arguments = parser.parse_args()
    page = page_in(arguments.build)
    verdicts = Verdicts()

    size = page.stat().st_size
    print(f"page size: {size / 1e6:.2f} MB ({size:,} bytes), target ≤ {SIZE_TARGET / 1e6:.1f} MB: "
          f"{verdicts.check('page size', size <= SIZE_TARGET)}")
    times = [first_paint(page) for _ in range(arguments.loads)]
    median = statistics.median(times)
    print(f"first paint from the file, median of {len(times)} cold loads: {median:.2f} s "
          f"(from {min(times):.2f} to {max(times):.2f} s), target ≤ {FIRST_PAINT_TARGET} s: "
          f"{verdicts.check('first paint', median <= FIRST_PAINT_TARGET)}")
    return verdicts.status()


if __name__ == "__main__":
    sys.exit(main())
