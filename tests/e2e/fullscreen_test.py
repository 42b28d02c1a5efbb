#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
# SPDX-License-Identifier: MIT
"""Full screen on the projector, under a real window manager (openbox; full screen is its call):
on one 1280x1024 monitor, on the second of two monitors split from one Xvfb screen, and on
monitors of every shape up to 3840x2160.

    fullscreen_test.py PATH_TO_ZNAIBOR
"""
import contextlib
import time
import unittest

from Xlib import X

import harness
from harness import (CHANGE_QUESTION, CLIENT, DOUBLE_SLOT4, END, FILL, HIDDEN, NAVIGATION, NEXT,
                     REVEALED, SIMPLE_SLOT0, TITLES, Board, Game, WindowManager, XServer)

FULL_SCREEN = "_NET_WM_STATE_FULLSCREEN"
DOUBLE_SLOT0 = (104, 104, 465, 57)
BIG_LABEL = (0, 0, 681, 113)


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


def simple_slot(slot):
    x, y, w, h = SIMPLE_SLOT0
    return (x, y + 72 * slot, w, h)


def assert_leaving_keeps_the_focus(test, game):
    """The host tabs to an answer of the simple game, shows the board in full screen and leaves
    it, by Escape or by F11 again: Enter then reveals that answer, not the screen's first."""
    monitor = (0, 0, 1280, 1024)
    game.key("Return")
    game.wait_for_title(TITLES[1])
    game.key("Tab")
    for slot, leave in ((1, "Escape"), (2, "F11")):
        with test.subTest(leave=leave):
            game.key("Tab", "F11")
            test.assertEqual(game.wait_for_client(monitor), monitor)
            # Each key a moment after the last change, as a host presses them: a window's
            # activation may land after it stands in place, and must not move the focus.
            time.sleep(0.5)
            game.key(leave)
            test.assertEqual(game.wait_for_client(CLIENT), CLIENT)
            time.sleep(0.5)
            game.key("Return")
            test.assertEqual(game.wait_for_face(simple_slot(slot), REVEALED), REVEALED,
                             f"Enter after {leave} did not reveal answer {slot + 1}")
            test.assertEqual(game.face(SIMPLE_SLOT0), HIDDEN,
                             f"Enter after {leave} revealed answer 1")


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

    def wait_for_lines(self, rect, lines, timeout=15.0):
        """The yellow lines a label shows once it shows that many, or at the end: a new
        question, or the board laid out anew, lands with its paint."""
        deadline = time.monotonic() + timeout
        while True:
            seen = yellow_lines(self.game, rect)
            if seen == lines or time.monotonic() > deadline:
                return seen
            time.sleep(0.05)

    def assert_navigation_at(self, rect, board):
        # Sampled just inside the face's edges, clear of the magnified focus mark.
        x, y, w, h = board.place(rect)
        game = self.game
        self.assertEqual(game.wait_for_pixel(x + 1, y + h // 2, NAVIGATION), NAVIGATION)
        self.assertEqual(game.pixel(x + w - 2, y + h - 2), NAVIGATION)
        self.assertNotEqual(game.pixel(x - 3, y + h // 2), NAVIGATION)
        self.assertNotEqual(game.pixel(x + w + 2, y + h // 2), NAVIGATION)


class OnOneMonitor(FullScreen):
    def test_full_screen_magnifies_every_screen_with_the_design_line_breaks(self):
        game = self.game
        board = Board(1280, 1024)
        game.key("F11")
        self.assert_full_screen_on((0, 0, 1280, 1024))
        self.assert_navigation_at(NEXT, board)

        # The next screens take the last one's place in the window the room sees, which is never
        # unmapped: the desktop does not show between two screens.
        shown = game.window
        shown.change_attributes(event_mask=X.StructureNotifyMask)
        game.x.sync()
        for index in (1, 2):
            game.key("Return")
            game.wait_for_title(TITLES[index])
            self.assert_full_screen_on((0, 0, 1280, 1024))
            self.assertEqual(game.window.id, shown.id)
        self.assert_navigation_at(NEXT, board)
        gone = []
        while game.x.pending_events():
            event = game.x.next_event()
            if event.type in (X.UnmapNotify, X.DestroyNotify) and event.window.id == shown.id:
                gone.append(event.type)
        self.assertEqual(gone, [])

        # Clicks work at the magnified places, and the first answer breaks after "ожидания" as
        # it does at the design size.
        for slot in (DOUBLE_SLOT0, DOUBLE_SLOT4):
            game.click(slot, place=board.place)
            self.assertEqual(game.wait_for_face(board.place(slot), REVEALED), REVEALED)
        self.assertEqual(text_lines(game, board.place(DOUBLE_SLOT0), REVEALED), 2)
        self.assertEqual(text_lines(game, board.place(DOUBLE_SLOT4), REVEALED), 1)

        # The big game's fourth question shows two lines and cuts off the third, as at the
        # design size.
        game.walk_to(4, place=board.place)
        for _ in range(4):
            game.click(CHANGE_QUESTION, place=board.place)
        self.assertEqual(self.wait_for_lines(board.place(BIG_LABEL), 2), 2)

        game.key("Escape")
        self.assertEqual(self.game.wait_for_client(CLIENT), CLIENT)
        self.assertNotIn(FULL_SCREEN, game.net_wm_state())
        self.assertEqual(self.wait_for_lines(BIG_LABEL, 2), 2)
        game.click(END)
        self.assertTrue(game.ended())

    def test_leaving_full_screen_keeps_the_focus_where_the_host_had_it(self):
        assert_leaving_keeps_the_focus(self, self.game)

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
        board = Board(1024, 768)
        game.xdotool("windowmove", str(game.window.id), "1400", "120")
        deadline = time.monotonic() + 5
        while game.client_geometry()[0] < 1280 and time.monotonic() < deadline:
            time.sleep(0.05)
        game.key("F11")
        self.assert_full_screen_on(right)
        self.assert_navigation_at(NEXT, board)
        for index in (1, 2):
            game.key("Return")
            game.wait_for_title(TITLES[index])
            self.assert_full_screen_on(right)
        self.assert_navigation_at(NEXT, board)


    def test_when_the_projector_goes_away_the_board_comes_back_on_the_monitor_left(self):
        # The projector unplugged mid-game: the board stays in full screen on the monitor that
        # is left, Escape gives a window wholly on it, and the next screen opens there too.
        game = self.game
        left = (0, 0, 1280, 1024)
        game.xdotool("windowmove", str(game.window.id), "1400", "120")
        deadline = time.monotonic() + 5
        while game.client_geometry()[0] < 1280 and time.monotonic() < deadline:
            time.sleep(0.05)
        game.key("F11")
        self.assert_full_screen_on((1280, 0, 1024, 768))
        self.server.run("xrandr", "--delmonitor", "right")
        self.assert_full_screen_on(left)
        game.key("Escape")
        deadline = time.monotonic() + 5
        while FULL_SCREEN in game.net_wm_state() and time.monotonic() < deadline:
            time.sleep(0.05)
        time.sleep(0.5)

        def on_the_left(place):
            x, y, w, h = place
            return x >= 0 and y >= 0 and x + w <= 1280 and y + h <= 1024

        self.assertTrue(on_the_left(game.client_geometry()), game.client_geometry())
        game.key("Return")
        game.wait_for_title(TITLES[1])
        time.sleep(0.3)
        self.assertTrue(on_the_left(game.client_geometry()), game.client_geometry())


class WithoutAWindowManager(unittest.TestCase):
    def test_f11_covers_the_monitor_by_itself_and_escape_gives_the_window_back(self):
        # A kiosk or a bare X session: nobody else would act on full screen. What the game
        # believes is what the X server shows, screen after screen.
        server = XServer()
        self.addCleanup(server.stop)
        game = Game(server)
        self.addCleanup(game.close)
        game.park_pointer()
        monitor = (0, 0, 1280, 1024)
        game.key("F11")
        self.assertEqual(game.wait_for_client(monitor), monitor)
        board = Board(1280, 1024)
        x, y, w, h = board.place(NEXT)
        self.assertEqual(game.wait_for_pixel(x + 1, y + h // 2, NAVIGATION), NAVIGATION)
        game.key("Return")
        game.wait_for_title(TITLES[1])
        self.assertEqual(game.wait_for_client(monitor), monitor)
        game.key("Escape")
        self.assertEqual(game.wait_for_client(CLIENT), CLIENT)
        self.assertEqual(game.wait_for_pixel(*NEXT[:2], NAVIGATION), NAVIGATION)
        game.key("F11")
        self.assertEqual(game.wait_for_client(monitor), monitor)
        game.key("F11")
        self.assertEqual(game.wait_for_client(CLIENT), CLIENT)

    def test_leaving_full_screen_keeps_the_focus_where_the_host_had_it(self):
        server = XServer()
        self.addCleanup(server.stop)
        game = Game(server)
        self.addCleanup(game.close)
        game.park_pointer()
        assert_leaving_keeps_the_focus(self, game)


class OnWideAndTallMonitors(unittest.TestCase):
    """Projectors and TVs of every shape: the magnified board stands in the middle, the picture
    fills the margins, the pointer leaves the board at rest, and the digits reveal."""

    def start(self, parts, width, height):
        server = XServer(f"{width}x{height}")
        parts.callback(server.stop)
        manager = WindowManager(server)
        parts.callback(manager.stop)
        game = Game(server)
        parts.callback(game.close)
        game.x.xfixes_query_version()
        game.park_pointer()
        return game

    def fill_seen(self, game, width, height, step=12):
        """Points on a grid over the whole monitor that show the bare window colour."""
        image = game.root.get_image(0, 0, width, height, X.ZPixmap, 0xFFFFFFFF).data
        seen = []
        for y in range(0, height, step):
            for x in range(0, width, step):
                at = (y * width + x) * 4
                if (image[at + 2], image[at + 1], image[at]) == FILL:
                    seen.append((x, y))
        return seen

    def pointer_hidden(self, game):
        cursor = game.x.xfixes_get_cursor_image(game.root)
        return all(pixel >> 24 == 0 for pixel in cursor.cursor_image)

    def test_the_board_stands_centred_on_any_monitor_with_no_bare_margin(self):
        sizes = [(1920, 1080, True), (3840, 2160, True), (1920, 1200, False),
                 (2560, 1080, False), (1024, 768, False), (1080, 1920, False)]
        for width, height, everything in sizes:
            with self.subTest(f"{width}x{height}"), contextlib.ExitStack() as parts:
                game = self.start(parts, width, height)
                board = Board(width, height)
                game.key("F11")
                self.assertEqual(game.wait_for_client((0, 0, width, height)), (0, 0, width, height))
                x, y, w, h = board.place(NEXT)
                self.assertEqual(game.wait_for_pixel(x + 1, y + h // 2, NAVIGATION), NAVIGATION)
                self.assertEqual(game.pixel(x + w - 2, y + h - 2), NAVIGATION)
                self.assertEqual(self.fill_seen(game, width, height), [])
                game.key("Return")
                game.wait_for_title(TITLES[1])
                self.assertEqual(game.wait_for_client((0, 0, width, height)), (0, 0, width, height))
                self.assertEqual(self.fill_seen(game, width, height), [])
                if not everything:
                    continue
                # The digits reveal their answers, on the main row and on the keypad.
                game.key("1", "KP_5")
                self.assertEqual(game.wait_for_face(board.place(SIMPLE_SLOT0), REVEALED), REVEALED)
                slot4 = (SIMPLE_SLOT0[0], SIMPLE_SLOT0[1] + 4 * 72) + SIMPLE_SLOT0[2:]
                self.assertEqual(game.wait_for_face(board.place(slot4), REVEALED), REVEALED)
                # The pointer rests on the board, hides, and shows again as it moves. It may
                # have hidden already where it was parked: the move shows it first.
                game.xdotool("mousemove", str(width // 2), str(height // 2))
                deadline = time.monotonic() + 6
                while self.pointer_hidden(game) and time.monotonic() < deadline:
                    time.sleep(0.02)
                self.assertFalse(self.pointer_hidden(game), "the pointer did not show as it moved")
                deadline = time.monotonic() + 6
                while not self.pointer_hidden(game) and time.monotonic() < deadline:
                    time.sleep(0.1)
                self.assertTrue(self.pointer_hidden(game), "the pointer stayed on the board")
                game.key("Return")
                game.wait_for_title(TITLES[2])
                time.sleep(0.3)
                self.assertTrue(self.pointer_hidden(game), "the next screen showed it again")
                game.xdotool("mousemove_relative", "--", "5", "5")
                deadline = time.monotonic() + 2
                while self.pointer_hidden(game) and time.monotonic() < deadline:
                    time.sleep(0.05)
                self.assertFalse(self.pointer_hidden(game), "the pointer did not come back")
                # In a window it never hides.
                game.key("Escape")
                self.assertEqual(game.wait_for_client(CLIENT), CLIENT)
                game.xdotool("mousemove", str(CLIENT[0] + 300), str(CLIENT[1] + 300))
                time.sleep(3)
                self.assertFalse(self.pointer_hidden(game), "the pointer hid in a window")


if __name__ == "__main__":
    harness.main()
