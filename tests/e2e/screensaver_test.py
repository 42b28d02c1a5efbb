#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
# SPDX-License-Identifier: MIT
"""The display stays awake while the game runs: the desktop's screen saver, here a stand-in on a
private session bus that speaks org.freedesktop.ScreenSaver, is inhibited, and the X server's own
blanking, set to 2 s with xset, is suspended, as read back through MIT-SCREEN-SAVER's QueryInfo.

    screensaver_test.py PATH_TO_ZNAIBOR
"""
import time
import unittest

from Xlib import display as xdisplay
from Xlib.ext import screensaver

import harness
from harness import CLIENT, END, Game, SessionBus, StandIn, XServer, game_environment

BLANKING = 2  # seconds of idleness before the X server blanks


class KeptAwake(unittest.TestCase):
    def setUp(self):
        self.server = XServer()
        self.addCleanup(self.server.stop)
        self.server.run("xset", "s", str(BLANKING), "0")
        self.session = SessionBus()
        self.addCleanup(self.session.stop)
        self.x = xdisplay.Display(self.server.display)
        self.addCleanup(self.x.close)

    def blanks_when_idle(self):
        """Whether the X server's screen saver comes on once nobody touches anything: a nudge of
        the pointer wakes the display, then nothing happens for longer than the blanking time."""
        self.server.run("xdotool", "mousemove_relative", "--", "1", "1")
        time.sleep(BLANKING + 1.5)
        info = self.x.screen().root.screensaver_query_info()
        return info.state == screensaver.StateOn

    def start_game(self):
        return Game(self.server, game_environment(self.server.display, **self.session.environment()))

    def test_while_the_game_runs_the_display_stays_awake_and_after_it_sleeps_again(self):
        # From the first screen to "Конец работы": inhibited on the bus, suspended on X; then
        # both let go.
        self.assertTrue(self.blanks_when_idle(), "the X server's blanking is not set up")
        standin = StandIn(self.session)
        game = self.start_game()
        try:
            call = standin.next_call()
            self.assertEqual(call[:3], ["Inhibit", "ru.znaibor.Znaibor", "Идёт игра"])
            self.assertFalse(self.blanks_when_idle(), "the X server blanked during the game")
            game.walk_to(4)
            self.assertFalse(self.blanks_when_idle(), "the X server blanked on the big game")
            game.click(END)
            self.assertTrue(game.ended())
            self.assertEqual(standin.next_call(), ["UnInhibit", call[3]])
            self.assertTrue(self.blanks_when_idle(), "the blanking stayed off after the game")
        finally:
            game.close()
            standin.stop()

    def test_the_close_box_lets_the_display_go_too(self):
        standin = StandIn(self.session)
        game = self.start_game()
        try:
            call = standin.next_call()
            self.assertEqual(call[0], "Inhibit")
            game.desktop_close()
            self.assertTrue(game.ended())
            self.assertEqual(standin.next_call(), ["UnInhibit", call[3]])
        finally:
            game.close()
            standin.stop()

    def test_without_a_screen_saver_service_or_session_bus_the_game_plays_on_silently(self):
        cases = [
            ("a session bus without the service", self.session.environment()),
            ("no session bus at all", {}),
        ]
        for name, bus in cases:
            with self.subTest(name):
                env = game_environment(self.server.display, **bus)
                if not bus:
                    env.pop("DBUS_SESSION_BUS_ADDRESS", None)
                game = Game(self.server, env)
                try:
                    self.assertEqual(game.client_geometry(), CLIENT)
                    game.walk_to(4)
                    game.click(END)
                    self.assertTrue(game.ended())
                    self.assertEqual(game.errors(), "")
                finally:
                    game.close()


if __name__ == "__main__":
    harness.main()
