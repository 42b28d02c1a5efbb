#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
# SPDX-License-Identifier: MIT
"""Measures the browser page as a host gets it, in the three engines the page is tested in:
Chromium (headless), WebKit (WebKitGTK's MiniBrowser) and Firefox ESR, the last two on a
1920×1080 Xvfb under openbox, all with no network but loopback. For each engine: the time from
asking the browser to open the page's file to the title screen's first paint, over several cold
loads (each in a browser of its own, with a fresh profile and nothing cached); and the processor
time a board nobody touches costs, the pointer still, after the last load, once the browser
has settled.

    bench/page.py BUILD_FOLDER [--loads N] [--rest SECONDS]

The first paint is the page's first contentful paint, on the clock that starts with the
navigation: the moment the game's first picture is on its canvas; each load is then checked to
show the title screen's "Далее =>" where the board puts it. At rest, the page's own processes
are counted (the renderer, the web process, the content process) and, beside them, the whole
browser's.
"""
import argparse
import os
import statistics
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "web"))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "e2e"))
from browser import Chromium, board_point, go_offline, page_in  # noqa: E402
from design import NAVIGATION, NEXT  # noqa: E402
from firefox import Firefox  # noqa: E402
from harness import WindowManager, XServer  # noqa: E402
from verdicts import Verdicts  # noqa: E402
from webkit import WebKit  # noqa: E402

SIZE_TARGET = 7_500_000
# Chromium's own first paint, and every engine's against it in the same run.
CHROMIUM_FIRST_PAINT_TARGET = 1.5
FIRST_PAINT_TARGET = 3.0
FIRST_PAINT_SHARE_TARGET = 2.5
# A board nobody touches, in the page's processes, as a share of one core.
REST_TARGET = 0.02
FIRST_PAINT = """
const paint = performance.getEntriesByName("first-contentful-paint")[0];
return paint ? paint.startTime : null;
"""


def load(start, page):
    """Opens the page in a browser of its own; returns the browser, showing the title, and the
    seconds from the navigation's start to the first paint."""
    browser = start()
    try:
        browser.open(page.as_uri())
        painted = browser.wait_for("the first paint", lambda: browser.script(FIRST_PAINT))

        def title_shown():
            shot = browser.screenshot()
            return shot.getpixel(board_point(NEXT, shot.size, inset=10)) == NAVIGATION

        browser.wait_for("the title screen", title_shown)
        return browser, painted / 1000
    except BaseException:
        browser.close()
        raise


def at_rest(browser, seconds):
    """The share of a core the page's processes and the whole browser use while the simple
    game's board stands untouched, the pointer resting in a corner."""
    browser.move_pointer((1, 1))
    browser.key("Enter")
    browser.wait_for("the simple game", lambda: browser.script(
        "return document.getElementById('qt-shadow-container')?.shadowRoot"
        ".querySelector('.window-name')?.textContent") == "Простая игра")
    # The screen change's work ends first, and the browser's own after the start: Firefox goes
    # on for some seconds after its first paint.
    time.sleep(10)
    page_before, all_before = browser.processor_time()
    started = time.monotonic()
    time.sleep(seconds)
    page_after, all_after = browser.processor_time()
    elapsed = time.monotonic() - started
    return (page_after - page_before) / elapsed, (all_after - all_before) / elapsed


def measure(name, start, page, loads, rest):
    """The first paints of the cold loads, and the shares of a core at rest after the last."""
    times = []
    for number in range(loads):
        browser, seconds = load(start, page)
        times.append(seconds)
        if number < loads - 1:
            browser.close()
    try:
        page_share, browser_share = at_rest(browser, rest)
    finally:
        browser.close()
    print(f"{name}: first paint, median of {loads} cold loads: {statistics.median(times):.2f} s "
          f"(from {min(times):.2f} to {max(times):.2f} s); a board at rest: "
          f"{page_share:.1%} of a core in the page's processes, {browser_share:.1%} in the whole "
          "browser", flush=True)
    return statistics.median(times), page_share


def main():
    go_offline(__file__)
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--loads", type=int, default=7)
    parser.add_argument("--rest", type=float, default=10.0)
    arguments = parser.parse_args()
    page = page_in(arguments.build)
    verdicts = Verdicts()

    size = page.stat().st_size
    print(f"page size: {size / 1e6:.2f} MB ({size:,} bytes), target ≤ {SIZE_TARGET / 1e6:.1f} MB: "
          f"{verdicts.check('page size', size <= SIZE_TARGET)}")
    server = XServer("1920x1080")
    try:
        window_manager = WindowManager(server)
        try:
            engines = [("Chromium", Chromium), ("WebKit", lambda: WebKit(server.display)),
                       ("Firefox", lambda: Firefox(server.display))]
            figures = {name: measure(name, start, page, arguments.loads, arguments.rest)
                       for name, start in engines}
        finally:
            window_manager.stop()
    finally:
        server.stop()

    chromium = figures["Chromium"][0]
    print(f"Chromium's first paint, target ≤ {CHROMIUM_FIRST_PAINT_TARGET} s: "
          f"{verdicts.check('Chromium first paint', chromium <= CHROMIUM_FIRST_PAINT_TARGET)}")
    for name, (first_paint, rest) in figures.items():
        share = first_paint / chromium
        kept = first_paint <= FIRST_PAINT_TARGET and share <= FIRST_PAINT_SHARE_TARGET
        print(f"{name}: first paint {first_paint:.2f} s, {share:.2f} × Chromium's, target ≤ "
              f"{FIRST_PAINT_TARGET} s and ≤ {FIRST_PAINT_SHARE_TARGET} ×: "
              f"{verdicts.check(f'{name} first paint', kept)}; at rest {rest:.1%} of a core, "
              f"target < {REST_TARGET:.0%}: "
              f"{verdicts.check(f'{name} at rest', rest < REST_TARGET)}")
    return verdicts.status()


if __name__ == "__main__":
    sys.exit(main())
