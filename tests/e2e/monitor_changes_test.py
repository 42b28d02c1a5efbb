#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
# SPDX-License-Identifier: MIT
"""The monitor changes under the game: its mode changes, or a second monitor is unplugged, on a
real X server whose monitors change (Xorg on its dummy driver), with openbox and with no window
manager at all, as on a kiosk. The board in full screen follows its monitor, and every window
stands wholly on the desktop left, frame and all.

    monitor_changes_test.py PATH_TO_ZNAIBOR
"""
import contextlib
import time
import unittest

import harness
from harness import NAVIGATION, NEXT, TITLES, Board, Game, MonitorServer, WindowManager

# Where the host left the window before the monitor changed.
AWAY_FROM_THE_CORNER = (500, 300)


def inside(rect, area):
    x, y, w, h = rect
    ax, ay, aw, ah = area
    return x >= ax and y >= ay and x + w <= ax + aw and y + h <= ay + ah


class WhenTheMonitorChanges(unittest.TestCase):
    def start(self, parts, size, managed):
        server = MonitorServer(size)
        parts.callback(server.stop)
        if managed:
            parts.callback(WindowManager(server).stop)
        game = Game(server)
        parts.callback(game.close)
        game.park_pointer()
        return server, game

    def area(self, game, monitor, managed):
        """The part of the monitor a window may take: the work area the window manager
        announces, or with none, the whole monitor."""
        return harness.work_area(game.x) if managed else monitor

    def move_window(self, game, place):
        game.xdotool("windowmove", str(game.window.id), *(str(at) for at in place))
        deadline = time.monotonic() + 5
        while game.client_geometry()[:2] != place and time.monotonic() < deadline:
            time.sleep(0.05)
        self.assertEqual(game.client_geometry()[:2], place, "the window did not move")

    def assert_whole(self, game, area, what):
        """The window's frame lies inside the area, once the game has had time to put it
        there."""
        deadline = time.monotonic() + 5
        while not inside(game.frame_geometry(), area) and time.monotonic() < deadline:
            time.sleep(0.05)
        self.assertTrue(inside(game.frame_geometry(), area),
                        f"{what} stands at {game.frame_geometry()}, out of {area}")

    def assert_board_fills(self, game, monitor):
        """The stage covers the monitor, and the board is laid out at its size: "Далее =>" is
        drawn where the magnified design puts it."""
        self.assertEqual(game.wait_for_client(monitor), monitor)
        x, y, w, h = Board(*monitor[2:]).place(NEXT)
        self.assertEqual(game.wait_for_pixel(x + 1, y + h // 2, NAVIGATION), NAVIGATION)
        self.assertEqual(game.pixel(x + w - 2, y + h - 2), NAVIGATION)

    def test_full_screen_follows_the_mode_and_every_window_after_it_is_whole(self):
        # In full screen the stage and the board follow the new mode, the next screen opens at
        # it, and Escape gives a window wholly on the monitor as it now is. In a window, the one
        # the change cut off moves inside, and so does the next. With or without a window
        # manager: on a kiosk nobody else would move anything.
        cases = [(managed, full, before, after)
                 for managed in (False, True)
                 for full, before, after in ((True, (3840, 2160), (1024, 768)),
                                             (True, (1920, 1080), (800, 600)),
                                             (True, (1024, 768), (1920, 1080)),
                                             (False, (1920, 1080), (1024, 768)))]
        for managed, full, before, after in cases:
            name = (f"{'openbox' if managed else 'no window manager'}, "
                    f"{'full screen' if full else 'a window'}, "
                    f"{before[0]}x{before[1]} to {after[0]}x{after[1]}")
            with self.subTest(name), contextlib.ExitStack() as parts:
                server, game = self.start(parts, "x".join(map(str, before)), managed)
                self.move_window(game, AWAY_FROM_THE_CORNER)
                monitor = (0, 0) + after
                if full:
                    game.key("F11")
                    self.assert_board_fills(game, (0, 0) + before)
                server.set_mode("DUMMY0", *after)
                if full:
                    self.assert_board_fills(game, monitor)
                    game.key("Return")
                    game.wait_for_title(TITLES[1])
                    self.assert_board_fills(game, monitor)
                    game.key("Escape")
                    self.assert_whole(game, self.area(game, monitor, managed), "Escape's window")
                else:
                    self.assert_whole(game, self.area(game, monitor, managed), "the window")
                game.key("Return")
                game.wait_for_title(TITLES[2 if full else 1])
                self.assert_whole(game, self.area(game, monitor, managed), "the next window")

    def test_escape_after_the_second_monitor_went_gives_a_window_whole_on_the_first(self):
        # The window stood mostly on the first monitor, partly on the projector beside it, whole
        # across the two or partly below the projector's lower edge; the projector goes while
        # the board is in full screen. The window Escape gives back may not reach where the
        # projector was.
        for managed in (False, True):
            for projector in ((1920, 1080), (1024, 768)):
                with self.subTest(f"{'openbox' if managed else 'no window manager'}, "
                                  f"a {projector[0]}x{projector[1]} projector"), \
                        contextlib.ExitStack() as parts:
                    server, game = self.start(parts, "1920x1080", managed)
                    server.set_mode("DUMMY1", *projector, right_of="DUMMY0")
                    first = (0, 0, 1920, 1080)
                    self.move_window(game, (1400, 300))
                    game.key("F11")
                    self.assert_board_fills(game, first)
                    server.unplug("DUMMY1")
                    self.assert_board_fills(game, first)
                    game.key("Escape")
                    area = self.area(game, first, managed)
                    self.assert_whole(game, area, "Escape's window")
                    game.key("Return")
                    game.wait_for_title(TITLES[1])
                    self.assert_whole(game, area, "the next window")

    def test_a_window_the_host_left_partly_off_the_monitor_stays_there_through_full_screen(self):
        # No monitor changed: where the host put the window, half off the edge on purpose, is
        # where Escape gives it back.
        with contextlib.ExitStack() as parts:
            _, game = self.start(parts, "1920x1080", True)
            self.move_window(game, (1500, 300))
            before = game.frame_geometry()
            game.key("F11")
            self.assert_board_fills(game, (0, 0, 1920, 1080))
            game.key("Escape")
            deadline = time.monotonic() + 5
            while game.frame_geometry() != before and time.monotonic() < deadline:
                time.sleep(0.05)
            self.assertEqual(game.frame_geometry(), before)


if __name__ == "__main__":
    harness.main()
