#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
# SPDX-License-Identifier: MIT
"""Every window whole on the host's own screen, under a real window manager (openbox) that
leaves a panel out of the work area: small netbook and projector screens, a laptop at 150 %,
and a projector unplugged while the game is in a window.

    small_screens_test.py PATH_TO_ZNAIBOR
"""
import contextlib
import time
import unittest

import harness
from harness import NEXT, TITLES, Board, Game, Panel, WindowManager, XServer, game_environment


def inside(rect, area):
    x, y, w, h = rect
    ax, ay, aw, ah = area
    return x >= ax and y >= ay and x + w <= ax + aw and y + h <= ay + ah


class OnSmallScreens(unittest.TestCase):
    def test_every_screen_opens_whole_and_next_is_pressed_where_it_is_drawn(self):
        # Each screen opens wholly inside the work area, frame and all; where the design does
        # not fit, the board is shrunk into the window, and "Далее =>" works where it is drawn.
        screens = [("800x600", 0, 1.0), ("640x480", 0, 1.0), ("1280x720", 48, 1.0),
                   ("1920x1080", 72, 1.5)]
        for size, panel, scale in screens:
            with self.subTest(f"{size}, a {panel} px panel, {scale:.0%}"), \
                    contextlib.ExitStack() as parts:
                server = XServer(size)
                parts.callback(server.stop)
                manager = WindowManager(server)
                parts.callback(manager.stop)
                if panel:
                    parts.callback(Panel(server, panel).stop)
                env = game_environment(server.display)
                if scale != 1.0:
                    env["QT_SCALE_FACTOR"] = str(scale)
                game = Game(server, env=env)
                parts.callback(game.close)
                game.park_pointer()
                area = harness.work_area(game.x)
                for index in range(1, len(TITLES)):
                    frame = self.wait_for_whole(game, area)
                    self.assertTrue(inside(frame, area),
                                    f"{TITLES[index - 1]} stands at {frame}, out of {area}")
                    _, _, width, height = game.client_geometry()
                    board = Board.in_window(width, height, scale)
                    game.click(NEXT, place=board.place)
                    game.wait_for_title(TITLES[index])
                frame = self.wait_for_whole(game, area)
                self.assertTrue(inside(frame, area), f"the big game stands at {frame}")

    def wait_for_whole(self, game, area):
        """The window's frame once it lies inside the area, or where it stands at the end: the
        first window's frame is known only once it shows, and the game then fits it in."""
        deadline = time.monotonic() + 5
        while not inside(game.frame_geometry(), area) and time.monotonic() < deadline:
            time.sleep(0.05)
        return game.frame_geometry()


class AtFractionalScales(unittest.TestCase):
    def wait_for_whole(self, game, area):
        """The frame, as the window manager announces it, once it lies inside the area, or where
        it stands at the end."""
        deadline = time.monotonic() + 5
        while not inside(game.framed_geometry(), area) and time.monotonic() < deadline:
            time.sleep(0.05)
        return game.framed_geometry()

    def test_every_frame_lies_inside_the_work_area_rounding_and_all(self):
        # Qt counts in pixels of its own, which the monitor's are a fraction of: each window's
        # frame lies inside the work area in the monitor's pixels, not one of them out.
        screens = [("1366x768", 30, 1.25), ("1366x768", 30, 1.5), ("1366x768", 30, 1.75),
                   ("1920x1080", 0, 3.0)]
        for size, panel, scale in screens:
            with self.subTest(f"{size}, a {panel} px panel, {scale:.0%}"), \
                    contextlib.ExitStack() as parts:
                server = XServer(size)
                parts.callback(server.stop)
                parts.callback(WindowManager(server).stop)
                if panel:
                    parts.callback(Panel(server, panel).stop)
                game = Game(server, env=game_environment(server.display,
                                                         QT_SCALE_FACTOR=str(scale)))
                parts.callback(game.close)
                game.park_pointer()
                area = harness.work_area(game.x)
                for title in TITLES:
                    game.wait_for_title(title)
                    frame = self.wait_for_whole(game, area)
                    self.assertTrue(inside(frame, area),
                                    f"{title} stands at {frame}, out of {area}")
                    game.key("Return")

    def test_the_next_screen_lies_inside_the_second_monitor_at_its_own_scale(self):
        # Two monitors, each at its own factor: the window moved onto the second gives its
        # place to the next screen, wholly inside that monitor.
        server = XServer("3200x1080")
        self.addCleanup(server.stop)
        server.run("xrandr", "--setmonitor", "A", "1920/508x1080/286+0+0", "screen")
        server.run("xrandr", "--setmonitor", "B", "1280/338x720/190+1920+0", "none")
        self.addCleanup(WindowManager(server).stop)
        game = Game(server, env=game_environment(server.display,
                                                 QT_SCREEN_SCALE_FACTORS="A=2;B=1.5"))
        self.addCleanup(game.close)
        game.park_pointer()
        second = (1920, 0, 1280, 720)
        game.xdotool("windowmove", str(game.window.id), "2100", "100")
        deadline = time.monotonic() + 5
        while game.client_geometry()[0] < 1920 and time.monotonic() < deadline:
            time.sleep(0.05)
        self.assertGreaterEqual(game.client_geometry()[0], 1920, "the window did not move over")
        for title in TITLES[1:]:
            game.key("Return")
            game.wait_for_title(title)
            frame = self.wait_for_whole(game, second)
            self.assertTrue(inside(frame, second), f"{title} stands at {frame}, out of {second}")


class WhenTheProjectorGoesAway(unittest.TestCase):
    def test_a_window_on_it_comes_back_whole_on_the_monitor_left_and_so_does_the_next(self):
        server = XServer("2304x1024")
        self.addCleanup(server.stop)
        # The left monitor takes over the screen's one output, so that exactly two remain.
        server.run("xrandr", "--setmonitor", "left", "1280/338x1024/270+0+0", "screen")
        server.run("xrandr", "--setmonitor", "right", "1024/270x768/203+1280+0", "none")
        manager = WindowManager(server)
        self.addCleanup(manager.stop)
        game = Game(server)
        self.addCleanup(game.close)
        game.park_pointer()
        game.xdotool("windowmove", str(game.window.id), "1400", "120")
        deadline = time.monotonic() + 5
        while game.client_geometry()[0] < 1280 and time.monotonic() < deadline:
            time.sleep(0.05)
        self.assertGreaterEqual(game.client_geometry()[0], 1280, "the window did not move over")
        server.run("xrandr", "--delmonitor", "right")
        left = (0, 0, 1280, 1024)
        deadline = time.monotonic() + 5
        while not inside(game.frame_geometry(), left) and time.monotonic() < deadline:
            time.sleep(0.05)
        self.assertTrue(inside(game.frame_geometry(), left), game.frame_geometry())
        game.click(NEXT)
        game.wait_for_title(TITLES[1])
        self.assertTrue(inside(game.frame_geometry(), left), game.frame_geometry())


if __name__ == "__main__":
    harness.main()
