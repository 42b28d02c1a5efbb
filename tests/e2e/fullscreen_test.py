#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
# SPDX-License-Identifier: MIT
"""Full screen on the projector, under a real window manager (openbox; full screen is its call):
on one 1280x1024 monitor, and on the second of two monitors split from one Xvfb screen.

    fullscreen_test.py PATH_TO_ZNAIBOR
"""
import time
import unittest

import harness
from harness import (CHANGE_QUESTION, CLIENT, DOUBLE_SLOT4, END, NAVIGATION, NEXT, REVEALED, TITLES,
                     Game, WindowManager, XServer)

FULL_SCREEN = "_NET_WM_STATE_FULLSCREEN"
DOUBLE_SLOT0 = (104, 104, 465, 57)
BIG_LABEL = (0, 0, 681, 113)


def magnified(rect, factor):
    x, y, w, h = rect
    left, top = round(x * factor), round(y * factor)
    return (left, top, round((x + w) * factor) - left, round((y + h) * factor) - top)


def count_runs(inked):
    return sum(1 for at, ink in enumerate(inked) if ink and (at == 0 or not inked[at - 1]))


def text_lines(game, rect, face):
    """The runs of rows inside a button that hold its caption: one per line of text."""
    x, y, w, h = rect
    inset = 10
    rows = game.pixels((x + inset, y + inset, w - 2 * inset, h - 2 * inset))
    return count_runs([any(sum(abs(a - b) for a, b in zip(pixel, face)) > 60 for pixel in row)
                       for row in rows])


def yellow_lines(game, rect):
    """The runs of rows in a label that hold its yellow text on the dark picture."""
    rows = game.pixels(rect)
    return count_runs([any(r > 180 and g > 180 and b < 110 for r, g, b in row) for row in rows])


class FullScreen(unittest.TestCase):
    size = "1280x1024"
    monitors = ()

    def setUp(self):
        # Each part is taken down even when a later one fails to start.
        self.server = XServer(self.size)
        self.addCleanup(self.server.stop)
        for monitor in self.monitors:
            self.server.run("xrandr", "--setmonitor", *monitor)
        self.manager = WindowManager(self.server)
        self.addCleanup(self.manager.stop)
        self.game = Game(self.server)
        self.addCleanup(self.game.close)
        self.game.park_pointer()

    def assert_full_screen_on(self, monitor):
        self.assertEqual(self.game.wait_for_client(monitor), monitor)
        self.assertIn(FULL_SCREEN, self.game.net_wm_state())

    def assert_navigation_at(self, rect, factor):
        # Sampled just inside the face's edges, clear of the magnified focus mark.
        x, y, w, h = magnified(rect, factor)
        game = self.game
        self.assertEqual(game.wait_for_pixel(x + 1, y + h // 2, NAVIGATION), NAVIGATION)
        self.assertEqual(game.pixel(x + w - 2, y + h - 2), NAVIGATION)
        self.assertNotEqual(game.pixel(x - 3, y + h // 2), NAVIGATION)
        self.assertNotEqual(game.pixel(x + w + 2, y + h // 2), NAVIGATION)


class OnOneMonitor(FullScreen):
    def test_full_screen_magnifies_every_screen_with_the_design_line_breaks(self):
        game = self.game
        factor = min(1280 / 693, 1024 / 566)
        game.key("F11")
        self.assert_full_screen_on((0, 0, 1280, 1024))
        self.assert_navigation_at(NEXT, factor)

        for index in (1, 2):
            game.key("Return")
            game.wait_for_title(TITLES[index])
            self.assert_full_screen_on((0, 0, 1280, 1024))
        self.assert_navigation_at(NEXT, factor)

        # Clicks work at the magnified places, and the first answer breaks after "ожидания" as
        # it does at the design size.
        for slot in (DOUBLE_SLOT0, DOUBLE_SLOT4):
            game.click(slot, scale=factor)
            place = magnified(slot, factor)
            self.assertEqual(game.wait_for_face(place, REVEALED), REVEALED)
        self.assertEqual(text_lines(game, magnified(DOUBLE_SLOT0, factor), REVEALED), 2)
        self.assertEqual(text_lines(game, magnified(DOUBLE_SLOT4, factor), REVEALED), 1)

        # The big game's fourth question shows two lines and cuts off the third, as at the
        # design size.
        game.walk_to(4, scale=factor)
        for _ in range(4):
            game.click(CHANGE_QUESTION, scale=factor)
        self.assertEqual(yellow_lines(game, magnified(BIG_LABEL, factor)), 2)

        game.key("Escape")
        self.assertEqual(self.game.wait_for_client(CLIENT), CLIENT)
        self.assertNotIn(FULL_SCREEN, game.net_wm_state())
        self.assertEqual(yellow_lines(game, BIG_LABEL), 2)
        game.click(END)
        self.assertTrue(game.ended())

    def test_after_escape_the_next_screen_opens_as_a_window_where_it_stood(self):
        game = self.game
        game.key("F11")
        self.assert_full_screen_on((0, 0, 1280, 1024))
        game.key("Escape")
        self.assertEqual(self.game.wait_for_client(CLIENT), CLIENT)
        game.click(NEXT)
        game.wait_for_title(TITLES[1])
        self.assertEqual(self.game.wait_for_client(CLIENT), CLIENT)
        self.assertNotIn(FULL_SCREEN, game.net_wm_state())


class OnTheSecondOfTwoMonitors(FullScreen):
    size = "2304x1024"
    # The left monitor takes over the screen's one output, so that exactly two remain.
    monitors = (("left", "1280/338x1024/270+0+0", "screen"),
                ("right", "1024/270x768/203+1280+0", "none"))

    def test_full_screen_lands_on_the_monitor_the_window_stands_on_and_stays_there(self):
        game = self.game
        right = (1280, 0, 1024, 768)
        factor = min(1024 / 693, 768 / 566)
        game.xdotool("windowmove", str(game.window.id), "1400", "120")
        deadline = time.monotonic() + 5
        while game.client_geometry()[0] < 1280 and time.monotonic() < deadline:
            time.sleep(0.05)
        game.key("F11")
        self.assert_full_screen_on(right)
        self.assert_navigation_at(NEXT, factor)
        for index in (1, 2):
            game.key("Return")
            game.wait_for_title(TITLES[index])
            self.assert_full_screen_on(right)
        self.assert_navigation_at(NEXT, factor)


if __name__ == "__main__":
    harness.main()
