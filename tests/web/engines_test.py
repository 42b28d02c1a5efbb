#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
# SPDX-License-Identifier: MIT
"""Plays the browser page in WebKit, Safari's engine (WebKitGTK's MiniBrowser through its
WebDriver), and in Firefox ESR (through its own WebDriver BiDi), each on a 1920×1080 X server of
the test's own under openbox, which decides their full screen: the page opened from its file, in
a network namespace that has loopback alone. What the page does the same in every engine
(touch, pinches, wake locks, screen readers, odd window sizes) page_test.py plays in Chromium;
here each engine plays the walk by keys, clicks and digits to the end page, and full screen and
back, where the board is the desktop's full-screen picture.

    engines_test.py BUILD_FOLDER [unittest arguments]

The screenshots are left in BUILD_FOLDER/page-test/webkit/ and firefox/.
"""
import sys
import time
import unittest
from pathlib import Path

from PIL import Image

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent / "e2e"))
from design import FILL, REVEALED  # noqa: E402
from firefox import Firefox  # noqa: E402
from gamepage import (KEYS_LEFT_TO_THE_BROWSER, WATCH_KEYS, GamePage,  # noqa: E402
                      page_and_shots, simple_slot)
from harness import WindowManager, XServer  # noqa: E402
from likeness import SHARE_APART, share_apart  # noqa: E402
from webkit import WebKit  # noqa: E402

PAGE = None
SHOTS = None
MONITOR = (1920, 1080)
DOCS = HERE.parents[1] / "docs"
# The X server and its window manager, shared by every test: each starts a browser of its own.
DESKTOP = None


def setUpModule():
    global DESKTOP
    server = XServer(f"{MONITOR[0]}x{MONITOR[1]}")
    try:
        DESKTOP = (server, WindowManager(server))
    except BaseException:
        server.stop()
        raise


def tearDownModule():
    server, window_manager = DESKTOP
    window_manager.stop()
    server.stop()


class PlaysInAnEngine:
    """The tests, for the engine a subclass names."""

    engine = None

    def setUp(self):
        self.browser = self.engine(DESKTOP[0].display)
        self.addCleanup(self.browser.close)
        self.page = GamePage(self.browser, PAGE)
        self.page.shots = SHOTS / self.engine.name.lower()
        self.page.shots.mkdir(exist_ok=True)

    def assertNoErrors(self):
        self.assertEqual(self.browser.errors(), [])

    def test_keys_and_digits_play_the_five_screens_and_the_end_leaves_one_line(self):
        # Enter presses the focused button, Tab moves the focus, Space presses, the digits on
        # the main row and the keypad reveal; the browser does nothing of its own with them (the
        # focus stays in the page, Backspace goes nowhere). At the end the board goes and the
        # page says its one line, on the game's fill.
        page = self.page
        seconds, shot = page.open()
        print(f"\n{self.engine.name}: the title painted {seconds:.2f} s after the page was "
              "asked for", file=sys.stderr)
        page.save("1-title", shot)
        self.browser.script(WATCH_KEYS)
        page.walk_to(1)
        shot = page.reveal_by_keys()
        page.save("2-simple-game", shot)
        page.keys("Tab", "Tab", "Tab", "Tab", "Tab", "Backspace", "Enter")
        page.wait_for_screen(2)
        page.keys("Enter")
        page.wait_for_screen(3)
        page.keys("Enter")
        page.save("5-big-game", page.wait_for_screen(4))
        self.assertEqual(self.browser.script(KEYS_LEFT_TO_THE_BROWSER), [])
        page.keys("Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Enter")
        page.wait_for_the_end()
        self.assertIsNone(page.stage())
        # The line is in the page before the browser has drawn it.
        shot = self.browser.wait_for("the fill where the board was", lambda: (
            (shot := self.browser.screenshot()).getpixel((shot.width // 2, shot.height // 2))
            == FILL and shot))
        page.save("6-end", shot)
        self.assertNoErrors()

    def test_clicks_play_the_five_screens(self):
        # A click on a slot reveals it, on "Далее =>" moves on; on the big game "Смена вопроса"
        # asks the first question, whose answers the slots then show, and "Конец работы" ends.
        self.page.open()
        self.page.play_by_clicks()
        self.assertNoErrors()

    def test_f11_fills_the_monitor_with_the_desktop_board_and_escape_or_f11_leaves(self):
        # F11 asks the browser to fill the monitor with the page: the simple game with answers
        # 1 and 3 revealed is then the Linux build's full-screen picture, but for the
        # rasteriser's edges. Escape gives the window back, and so does F11.
        page = self.page
        page.open()
        window = self.browser.viewport()
        # The pointer rests away from the board's buttons.
        self.browser.move_pointer((1, 1))
        page.walk_to(1)
        page.keys("1", "3")
        page.wait_for_colour(simple_slot(2), REVEALED, "slot 3 revealed")
        for leave in ("Escape", "F11"):
            with self.subTest(leave):
                self.browser.key("F11")
                self.browser.wait_for("the page in full screen", lambda: self.browser.script(
                    "return document.fullscreenElement === document.documentElement") and
                    self.browser.viewport() == MONITOR)
                page.wait_for_screen(1)
                # The board is laid out again for the monitor: wait for it to settle.
                seen = self.browser.wait_for("the board at the monitor's size", lambda: (
                    (shot := self.browser.screenshot()).size == MONITOR and
                    page.colour_at(simple_slot(2), shot) == REVEALED and shot))
                page.save(f"full-screen-left-by-{leave}", seen)
                expected = Image.open(DOCS / "full-screen-16x9.png").convert("RGB")
                share = share_apart(expected, seen)
                print(f"\n{self.engine.name}: full-screen-16x9.png: {share:.3%} of the pixels "
                      "apart", file=sys.stderr)
                self.assertLessEqual(share, SHARE_APART)
                self.browser.key(leave)
                self.browser.wait_for("the window back", lambda: self.browser.script(
                    "return document.fullscreenElement === null") and
                    self.browser.viewport() == window)
                page.wait_for_screen(1)
                time.sleep(0.2)
        self.assertNoErrors()


class InWebKit(PlaysInAnEngine, unittest.TestCase):
    engine = WebKit


class InFirefox(PlaysInAnEngine, unittest.TestCase):
    engine = Firefox


def main():
    global PAGE, SHOTS
    PAGE, SHOTS = page_and_shots(__file__, "*/*.png")
    unittest.main(argv=[sys.argv[0]] + sys.argv[2:], verbosity=2)


if __name__ == "__main__":
    main()
