#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
# SPDX-License-Identifier: MIT
"""What only a window manager decides, under a real one: openbox on the test's own Xvfb.

    window_manager_test.py PATH_TO_ZNAIBOR
"""
import time
import unittest

from Xlib import X, protocol

import harness
from harness import CLIENT, TITLES, Game, WindowManager, XServer

MAXIMISED = {"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"}
FULL_SCREEN = "_NET_WM_STATE_FULLSCREEN"


class UnderAWindowManager(unittest.TestCase):
    def setUp(self):
        # Each part is taken down even when a later one fails to start.
        self.server = XServer()
        self.addCleanup(self.server.stop)
        self.manager = WindowManager(self.server)
        self.addCleanup(self.manager.stop)
        self.game = Game(self.server)
        self.addCleanup(self.game.close)

    def change_state(self, action, *states):
        """Asks the window manager, as its title bar's buttons do, to change the window's state
        (action 1 adds, 0 removes)."""
        game = self.game
        atoms = [game.x.intern_atom(state) for state in states] + [0]
        event = protocol.event.ClientMessage(
            window=game.window, client_type=game.x.intern_atom("_NET_WM_STATE"),
            data=(32, [action, atoms[0], atoms[1], 1, 0]))
        game.root.send_event(event, event_mask=X.SubstructureRedirectMask
                             | X.SubstructureNotifyMask)
        game.x.flush()

    def wait_for_state(self, predicate, timeout=5.0):
        deadline = time.monotonic() + timeout
        while not predicate(self.game.net_wm_state()):
            if time.monotonic() > deadline:
                self.fail(f"the window's state stayed {self.game.net_wm_state()}")
            time.sleep(0.05)

    def test_the_keyboard_walks_every_screen_with_the_pointer_away(self):
        # Each new screen takes the keyboard from the window manager too, not only where the
        # pointer happens to rest.
        game = self.game
        game.park_pointer()
        for index in range(1, 5):
            game.key("Return")
            game.wait_for_title(TITLES[index])
        game.key("shift+Tab", "Return")
        self.assertTrue(game.ended())

    def test_a_screen_the_host_dragged_leaves_its_place_to_the_next(self):
        # The window manager frames and moves the window; the next screen's client area opens
        # exactly where the last one's stood, frame or no frame.
        game = self.game
        self.game.wait_for_client(CLIENT)
        game.xdotool("windowmove", str(game.window.id), "301", "230")
        deadline = time.monotonic() + 5
        while game.client_geometry()[:2] == CLIENT[:2] and time.monotonic() < deadline:
            time.sleep(0.05)
        moved = game.client_geometry()
        self.assertNotEqual(moved[:2], CLIENT[:2])
        game.key("Return")
        game.wait_for_title(TITLES[1])
        self.assertEqual(self.game.wait_for_client(moved), moved)

    def test_restoring_the_screen_after_a_maximised_one_returns_it_where_the_first_stood(self):
        # The host maximises the title, moves on, then restores the round: it comes back where
        # the title stood before it was maximised, not at the maximised corner.
        game = self.game
        self.assertEqual(self.game.wait_for_client(CLIENT), CLIENT)
        self.change_state(1, *MAXIMISED)
        self.wait_for_state(lambda state: MAXIMISED <= state)
        game.key("Return")
        game.wait_for_title(TITLES[1])
        self.wait_for_state(lambda state: MAXIMISED <= state)
        self.change_state(0, *MAXIMISED)
        self.wait_for_state(lambda state: not MAXIMISED & state)
        self.assertEqual(self.game.wait_for_client(CLIENT), CLIENT)

    def test_a_maximised_window_is_maximised_again_after_full_screen(self):
        # Maximised through the title bar, then F11, then Escape: it comes back maximised, and
        # so it does when the next screen opened on the stage meanwhile, and the one after it.
        game = self.game
        self.assertEqual(game.wait_for_client(CLIENT), CLIENT)
        self.change_state(1, *MAXIMISED)
        self.wait_for_state(lambda state: MAXIMISED <= state)
        maximised = game.client_geometry()
        for next_on_the_stage in (False, True):
            with self.subTest("the next screen on the stage" if next_on_the_stage else "alone"):
                game.key("F11")
                self.wait_for_state(lambda state: FULL_SCREEN in state)
                if next_on_the_stage:
                    title = game.titles()[0]
                    game.key("Return")
                    game.wait_for_title(TITLES[TITLES.index(title) + 1])
                game.key("Escape")
                self.wait_for_state(lambda state: FULL_SCREEN not in state)
                self.wait_for_state(lambda state: MAXIMISED <= state)
                self.assertEqual(game.wait_for_client(maximised), maximised)
        title = game.titles()[0]
        game.key("Return")
        game.wait_for_title(TITLES[TITLES.index(title) + 1])
        self.wait_for_state(lambda state: MAXIMISED <= state)


if __name__ == "__main__":
    harness.main()
