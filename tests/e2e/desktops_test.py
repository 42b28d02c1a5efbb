#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
# SPDX-License-Identifier: MIT
"""The game on the desktops hosts have: a Wayland session that also offers X, Wayland alone, a
dark GTK theme, and no display at all. Each test starts the real parts it needs.

    desktops_test.py PATH_TO_ZNAIBOR
"""
import subprocess
import time
import unittest

import harness
from harness import (BIG_SLOT0, CHANGE_QUESTION, CLIENT, DOUBLE_SLOT4, END, NEXT, TITLES,
                     Compositor, Game, XServer, game_environment)


def darker_than_face(colours, face):
    """Whether every colour is the face blended towards black: a black caption, anti-aliased."""
    return all(all(channel <= limit + 8 for channel, limit in zip(colour, face))
               for colour in colours)


class WaylandSession(unittest.TestCase):
    def setUp(self):
        self.compositor = Compositor()
        self.addCleanup(self.compositor.stop)
        self.server = XServer()
        self.addCleanup(self.server.stop)

    def test_with_x_at_hand_the_game_goes_through_x_and_keeps_its_place(self):
        # A Wayland client cannot place its windows; through X, the next screen opens where the
        # host dragged the last one.
        env = game_environment(self.server.display, XDG_SESSION_TYPE="wayland",
                               **self.compositor.environment())
        game = Game(self.server, env)
        try:
            self.assertEqual(game.client_geometry(), CLIENT)
            game.window.configure(x=301, y=230)
            game.x.sync()
            time.sleep(0.3)
            game.key("Return")
            game.wait_for_title(TITLES[1])
            self.assertEqual(game.client_geometry()[:2], (301, 230))
            self.assertEqual(game.errors(), "")
        finally:
            game.close()

    def test_on_wayland_alone_the_game_runs_natively_and_leaves_with_its_compositor(self):
        # With no X at all the game is a Wayland client; it says nothing while it plays, and when
        # the compositor goes, it goes too, with one line and a failure status. Qt's Wayland
        # client ends the process there itself: with status 1 in Qt 6.4, 255 in Qt 6.8.
        env = game_environment(None, XDG_SESSION_TYPE="wayland", **self.compositor.environment())
        process = subprocess.Popen([harness.BINARY], env=env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.PIPE)
        try:
            time.sleep(2)
            self.assertIsNone(process.poll(), "the game did not stay up under Weston")
            self.compositor.stop()
            _, errors = process.communicate(timeout=10)
            self.assertIn(process.returncode, (1, 255))
            self.assertEqual(len(errors.decode().splitlines()), 1, errors.decode())
        finally:
            if process.poll() is None:
                process.kill()
                process.wait()


class DarkTheme(unittest.TestCase):
    def setUp(self):
        self.server = XServer()
        self.addCleanup(self.server.stop)
        env = game_environment(self.server.display, QT_QPA_PLATFORMTHEME="gtk3",
                               GTK_THEME="Adwaita:dark", XDG_CURRENT_DESKTOP="GNOME",
                               QT_STYLE_OVERRIDE="windows", QT_DEBUG_PLUGINS="1")
        self.game = Game(self.server, env)
        self.addCleanup(self.game.close)

    def test_captions_stay_black_under_a_dark_gtk_theme(self):
        # The theme's white button text would vanish on the bright faces; the game's palette is
        # its own. The caption and the focus mark are read back from the X server.
        game = self.game
        self.assertIn("libqgtk3.so", game.errors(), "the GTK platform theme did not load")
        cases = []
        game.wait_for_face(NEXT, harness.NAVIGATION)
        cases.append(("Далее =>", NEXT, game.wait_for_caption(NEXT), game.face(NEXT)))
        game.walk_to(2)
        game.click(DOUBLE_SLOT4)
        game.wait_for_face(DOUBLE_SLOT4, harness.REVEALED)
        cases.append(("a revealed answer", DOUBLE_SLOT4, game.wait_for_caption(DOUBLE_SLOT4),
                      game.face(DOUBLE_SLOT4)))
        game.walk_to(4)
        game.key("shift+Tab")  # the focus, and its dotted mark, on "Конец работы"
        for name, rect in (("Смена вопроса", CHANGE_QUESTION), ("Конец работы", END)):
            cases.append((name, rect, game.wait_for_caption(rect), game.face(rect)))
        for name, rect, colours, face in cases:
            with self.subTest(name):
                self.assertTrue(colours, f"no caption drawn on {name}")
                self.assertTrue(any(sum(colour) < 90 for colour in colours),
                                f"no black in the caption of {name}")
                self.assertTrue(darker_than_face(colours, face),
                                f"light pixels in the caption of {name}: "
                                f"{sorted(colours, key=sum)[-3:]}")
        # The big game's answers are orange whatever the theme.
        self.assertEqual(game.face(BIG_SLOT0), harness.ORANGE)


def without_runtime_folder(env):
    env.pop("XDG_RUNTIME_DIR", None)
    return env


class NoDisplay(unittest.TestCase):
    def run_without_window(self, env):
        result = subprocess.run([harness.BINARY], env=env, capture_output=True, timeout=20)
        return result.returncode, result.stderr.decode().splitlines()

    def test_with_no_display_reachable_it_says_so_in_one_line_and_exits_1(self):
        # No abort, no core dump, no advice to reinstall: one line naming what was tried, and
        # then what Qt found. QT_FATAL_WARNINGS, which makes Qt's first warning fatal, changes
        # none of it.
        cases = [
            ("nothing set", game_environment(None),
             "дисплей не задан (нет ни DISPLAY, ни WAYLAND_DISPLAY)", "(Qt: "),
            ("no server at DISPLAY", game_environment(":97"),
             "не отвечает X-дисплей DISPLAY «:97»", "(Qt: could not connect to display :97)"),
            ("no server, warnings fatal", game_environment(":97", QT_FATAL_WARNINGS="1"),
             "не отвечает X-дисплей DISPLAY «:97»", "(Qt: could not connect to display :97)"),
            ("no Wayland server", game_environment(None, WAYLAND_DISPLAY="znaibor-none"),
             "не отвечает Wayland-дисплей WAYLAND_DISPLAY «znaibor-none»", "(Qt: "),
            # What stopped the start, not the notice about the runtime folder before it.
            ("a kiosk's platform with no DRM device, no runtime folder",
             without_runtime_folder(game_environment(None, QT_QPA_PLATFORM="eglfs")),
             "не запустилась платформа «eglfs»", "(Qt: Could not find DRM device"),
        ]
        for name, env, named, cause in cases:
            with self.subTest(name):
                status, lines = self.run_without_window(env)
                self.assertEqual(status, 1)
                self.assertEqual(len(lines), 1, lines)
                self.assertTrue(lines[0].startswith("znaibor: не удаётся открыть окно: " + named),
                                lines[0])
                self.assertIn(cause, lines[0])
                self.assertNotIn("einstall", lines[0])

    def test_when_the_x_server_goes_away_mid_game_it_exits_1_with_one_line(self):
        server = XServer()
        game = Game(server)
        try:
            game.walk_to(1)
            server.stop()
            game.process.wait(timeout=10)
            self.assertEqual(game.process.returncode, 1)
            self.assertEqual(len(game.errors().splitlines()), 1, game.errors())
        finally:
            if game.process.poll() is None:
                game.process.kill()
            game.process.wait()
            game.stdout.close()
            game.stderr.close()


if __name__ == "__main__":
    harness.main()
