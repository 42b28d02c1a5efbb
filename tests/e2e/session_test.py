#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
# SPDX-License-Identifier: MIT
"""Sessions that misbehave: a session bus that takes connections and never answers, a second
start, the signals that end a session, the window destroyed from outside, arguments and unusable
scale factors. Each test starts the real parts it needs.

    session_test.py PATH_TO_ZNAIBOR
"""
import os
import pwd
import re
import signal
import subprocess
import time
import unittest

from Xlib import X, display as xdisplay

import harness
from harness import (TITLES, Game, SessionBus, SilentBus, SlowBus, StandIn, WindowManager,
                     XServer, game_environment)

CHANGELOG = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "CHANGELOG.md")


def newest_version():
    with open(CHANGELOG, encoding="utf-8") as changelog:
        return re.search(r"^## (\d+\.\d+\.\d+) ", changelog.read(), re.M).group(1)


class FrozenBus(unittest.TestCase):
    def setUp(self):
        self.server = XServer()
        self.addCleanup(self.server.stop)
        self.bus = SilentBus()
        self.addCleanup(self.bus.stop)

    def test_a_bus_that_never_answers_neither_holds_the_title_nor_the_close(self):
        # Without the probe, Qt's accessibility bridge waits on the UI thread for many seconds
        # before the title shows, and the close waits again. Within a few seconds here, with one
        # line that says what the game does without the bus.
        env = game_environment(self.server.display, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                               **self.bus.environment())
        game = Game(self.server, env, timeout=3.0)
        self.addCleanup(game.close)
        game.key("Return")
        game.wait_for_title(TITLES[1], timeout=3.0)
        game.desktop_close()
        self.assertTrue(game.ended(timeout=3.0), "the close waited for the bus")
        lines = game.errors().splitlines()
        self.assertEqual(len(lines), 1, lines)
        self.assertTrue(lines[0].startswith("znaibor: сеансовая шина не отвечает"), lines[0])


class LateBus(unittest.TestCase):
    def test_a_bus_that_answers_within_the_second_is_used(self):
        # A loaded or emulated machine's bus may take a few hundred milliseconds to answer: the
        # game waits up to a second for it, and then holds the screen saver through it, with
        # nothing said.
        server = XServer()
        self.addCleanup(server.stop)
        session = SessionBus()
        self.addCleanup(session.stop)
        standin = StandIn(session)
        self.addCleanup(standin.stop)
        slow = SlowBus(session, 0.3)
        self.addCleanup(slow.stop)
        game = Game(server, game_environment(server.display, **slow.environment()))
        self.addCleanup(game.close)
        try:
            call = standin.next_call(timeout=10)
        except AssertionError:
            self.fail(f"the screen saver was not held; the game said {game.errors()!r}")
        self.assertEqual(call[0], "Inhibit")
        self.assertEqual(game.errors(), "")


def start_again(test, server):
    """A second start on the display, which the running game answers: it leaves at once, saying
    so in one line."""
    second = subprocess.run([harness.BINARY], env=game_environment(server.display),
                            capture_output=True, timeout=20)
    test.assertEqual(second.returncode, 0)
    lines = second.stderr.decode().splitlines()
    test.assertEqual(len(lines), 1, lines)
    test.assertTrue(lines[0].startswith("znaibor: игра уже идёт"), lines[0])


class OneGamePerDisplay(unittest.TestCase):
    def setUp(self):
        self.server = XServer()
        self.addCleanup(self.server.stop)
        self.manager = WindowManager(self.server)
        self.addCleanup(self.manager.stop)

    def active_window(self, game):
        active = game.root.get_full_property(game.x.intern_atom("_NET_ACTIVE_WINDOW"),
                                             X.AnyPropertyType)
        return active.value[0] if active else None

    def test_a_second_start_brings_the_running_game_forward_and_leaves(self):
        first = Game(self.server)
        self.addCleanup(first.close)
        # Another window over the game, active, as a file manager is after a double-click.
        cover = first.root.create_window(0, 0, 1280, 1024, 0, X.CopyFromParent)
        cover.set_wm_name("cover")
        cover.map()
        first.x.sync()
        deadline = time.monotonic() + 5
        while self.active_window(first) != cover.id and time.monotonic() < deadline:
            time.sleep(0.05)
        self.assertEqual(self.active_window(first), cover.id, "the cover did not take the focus")

        start_again(self, self.server)
        self.assertEqual(first.titles(), [TITLES[0]])
        deadline = time.monotonic() + 5
        while self.active_window(first) != first.window.id and time.monotonic() < deadline:
            time.sleep(0.05)
        self.assertEqual(self.active_window(first), first.window.id,
                         "the running game did not come to the front")

    def test_a_game_that_crashed_does_not_block_the_next(self):
        crashed = Game(self.server)
        crashed.process.send_signal(signal.SIGKILL)
        crashed.close()
        following = Game(self.server)
        self.addCleanup(following.close)
        self.assertEqual(following.titles(), [TITLES[0]])


class OneGameInAKiosk(unittest.TestCase):
    def test_a_second_start_raises_the_running_game_above_a_covering_window(self):
        # With no window manager nobody raises a window that asks to be active: the game raises
        # itself over the window that covers it, and takes the keyboard.
        server = XServer()
        self.addCleanup(server.stop)
        first = Game(server)
        self.addCleanup(first.close)
        cover = first.root.create_window(0, 0, 1280, 1024, 0, X.CopyFromParent)
        cover.map()
        first.x.sync()

        def stacking():
            windows = first.root.query_tree().children
            return windows.index(first.window), windows.index(cover)

        game_at, cover_at = stacking()
        self.assertLess(game_at, cover_at, "the cover is not over the game")
        start_again(self, server)
        deadline = time.monotonic() + 5
        while True:
            game_at, cover_at = stacking()
            if game_at > cover_at or time.monotonic() > deadline:
                break
            time.sleep(0.05)
        self.assertGreater(game_at, cover_at, "the running game stayed under the cover")
        self.assertEqual(first.x.get_input_focus().focus, first.window)


class TheDisplayIsLetGo(unittest.TestCase):
    """However the game ends, the screen saver's inhibit is let go."""

    def setUp(self):
        self.server = XServer()
        self.addCleanup(self.server.stop)
        self.session = SessionBus()
        self.addCleanup(self.session.stop)
        self.standin = StandIn(self.session)
        self.addCleanup(self.standin.stop)

    def start(self):
        game = Game(self.server, game_environment(self.server.display,
                                                  **self.session.environment()))
        self.addCleanup(game.close)
        call = self.standin.next_call()
        self.assertEqual(call[0], "Inhibit")
        return game, self.standin, call[3]

    def test_the_signals_that_end_a_session_end_the_game_as_end_does(self):
        # Logout sends SIGTERM, a terminal SIGINT or SIGHUP: the game lets the display go and
        # leaves with 128 and the signal's number.
        for number in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
            with self.subTest(signal.Signals(number).name):
                game, standin, cookie = self.start()
                game.walk_to(2)
                game.process.send_signal(number)
                game.process.wait(timeout=5)
                self.assertEqual(game.process.returncode, 128 + number)
                self.assertEqual(standin.next_call(), ["UnInhibit", cookie])
                self.assertEqual(game.errors(), "")

    def test_a_window_destroyed_from_outside_ends_the_game(self):
        # A compositor that crashed, or xdotool windowclose: no process is left holding the
        # display awake with no window.
        game, standin, cookie = self.start()
        game.walk_to(1)
        game.xdotool("windowclose", str(game.window.id))
        self.assertTrue(game.ended(timeout=5), "the game stayed on without its window")
        self.assertEqual(standin.next_call(), ["UnInhibit", cookie])


class NoCommandLine(unittest.TestCase):
    def run_game(self, *arguments, **env):
        result = subprocess.run([harness.BINARY, *arguments], env=game_environment(None, **env),
                                capture_output=True, timeout=20)
        return result.returncode, result.stdout.decode(), result.stderr.decode().splitlines()

    def test_only_help_and_version_are_answered_and_every_other_argument_is_refused(self):
        # No display is set: a refusal before anything of Qt's starts says 2, not the 1 of "no
        # display".
        cases = [
            (["--help"], 0, "man 6 znaibor"),
            (["--version"], 0, f"znaibor {newest_version()}\n"),
            (["-reverse"], 2, None),
            (["-geometry", "100x100+5000+5000"], 2, None),
            (["-display", ":999"], 2, None),
            (["-platform", "offscreen"], 2, None),
            (["questions.txt"], 2, None),
        ]
        for arguments, status, printed in cases:
            with self.subTest(" ".join(arguments)):
                returned, out, errors = self.run_game(*arguments)
                self.assertEqual(returned, status)
                if printed is None:
                    self.assertEqual(out, "")
                    self.assertEqual(len(errors), 1, errors)
                    self.assertTrue(errors[0].startswith("znaibor: "), errors[0])
                    self.assertIn(f"«{arguments[0]}»", errors[0])
                else:
                    self.assertIn(printed, out)
                    self.assertEqual(errors, [])

    def test_scale_factors_beyond_the_bounds_are_refused(self):
        # Beyond 0.25 to 8 no window maps (1e-300, 1e10), or none fits the monitor (100).
        cases = [
            {"QT_SCALE_FACTOR": "-1"},
            {"QT_SCALE_FACTOR": "0"},
            {"QT_SCREEN_SCALE_FACTORS": "1;0"},
            {"QT_SCALE_FACTOR": "1,5"},
            {"QT_SCALE_FACTOR": "1e-300"},
            {"QT_SCALE_FACTOR": "1e10"},
            {"QT_SCALE_FACTOR": "100"},
            {"QT_SCREEN_SCALE_FACTORS": "20"},
        ]
        server = XServer()
        self.addCleanup(server.stop)
        for env in cases:
            with self.subTest(str(env)):
                returned, _, errors = self.run_game(DISPLAY=server.display, **env)
                self.assertEqual(returned, 1)
                self.assertEqual(len(errors), 1, errors)
                variable, value = next(iter(env.items()))
                self.assertTrue(errors[0].startswith(f"znaibor: {variable} "), errors[0])
                self.assertIn(f"«{value}»", errors[0])
                self.assertIn("от 0.25 до 8", errors[0])

    def test_at_the_bounds_and_with_an_empty_factor_the_title_shows_whole(self):
        # Qt ignores an empty factor, and so does the game; at 8 the board is shrunk into the
        # monitor, at 0.25 it is small but whole.
        server = XServer("640x480")
        self.addCleanup(server.stop)
        manager = WindowManager(server)
        self.addCleanup(manager.stop)
        for env in ({"QT_SCALE_FACTOR": ""}, {"QT_SCREEN_SCALE_FACTORS": ""},
                    {"QT_SCALE_FACTOR": "8"}, {"QT_SCALE_FACTOR": "0.25"}):
            with self.subTest(str(env)):
                game = Game(server, game_environment(server.display, **env))
                try:
                    x, y, width, height = game.client_geometry()
                    self.assertTrue(x >= 0 and y >= 0 and x + width <= 640 and y + height <= 480,
                                    (x, y, width, height))
                    self.assertEqual(game.errors(), "")
                finally:
                    game.close()


class SessionsTheGameCannotServe(unittest.TestCase):
    def test_a_session_that_would_show_the_room_nothing_is_refused_in_one_line(self):
        # A platform that draws nowhere (VNC would listen on every address with no password,
        # the off-screen and minimal ones are Qt's test beds, vkkhrdisplay shows no widgets), in
        # any case Qt accepts, a platform that finds no screen (linuxfb with no framebuffer),
        # and a display of 256 colours, which Qt cannot paint into: one line, status 1 within
        # seconds, and no window.
        colours = XServer("1024x768", depth=8)
        self.addCleanup(colours.stop)
        true_colour = XServer()
        self.addCleanup(true_colour.stop)
        cases = [
            ("VNC", true_colour, {"QT_QPA_PLATFORM": "vnc"}, "«vnc»"),
            ("VNC with options", true_colour, {"QT_QPA_PLATFORM": "vnc:size=800x600"}, "«vnc»"),
            ("VNC in capitals", true_colour, {"QT_QPA_PLATFORM": "VNC"}, "«vnc»"),
            ("Vnc", true_colour, {"QT_QPA_PLATFORM": "Vnc"}, "«vnc»"),
            ("VNC in capitals with options", true_colour,
             {"QT_QPA_PLATFORM": "VNC:size=800x600"}, "«vnc»"),
            ("VNC after an empty option", true_colour, {"QT_QPA_PLATFORM": "xcb;:Vnc"}, "«vnc»"),
            ("off screen", true_colour, {"QT_QPA_PLATFORM": "offscreen"}, "«offscreen»"),
            ("OFFSCREEN", true_colour, {"QT_QPA_PLATFORM": "OFFSCREEN"}, "«offscreen»"),
            ("minimal", true_colour, {"QT_QPA_PLATFORM": "minimal"}, "«minimal»"),
            ("Minimal", true_colour, {"QT_QPA_PLATFORM": "Minimal"}, "«minimal»"),
            ("Vulkan's display", true_colour, {"QT_QPA_PLATFORM": "vkkhrdisplay"},
             "«vkkhrdisplay»"),
            ("no framebuffer", true_colour,
             {"QT_QPA_PLATFORM": "linuxfb:fb=/dev/znaibor-no-framebuffer"},
             "платформа «linuxfb» не нашла ни одного экрана"),
            ("an 8-bit display", colours, {}, "8 бит"),
        ]
        for name, server, extra, named in cases:
            with self.subTest(name):
                started = time.monotonic()
                result = subprocess.run([harness.BINARY],
                                        env=game_environment(server.display, **extra),
                                        capture_output=True, timeout=20)
                self.assertLess(time.monotonic() - started, 10)
                lines = result.stderr.decode().splitlines()
                self.assertEqual(result.returncode, 1, lines)
                self.assertEqual(len(lines), 1, lines)
                self.assertTrue(lines[0].startswith("znaibor: "), lines[0])
                self.assertIn(named, lines[0])
                x = xdisplay.Display(server.display)
                self.addCleanup(x.close)
                self.assertEqual(harness.shown_windows(x), [])

    def test_with_no_session_bus_the_game_plays_and_starts_none(self):
        # A bare X session: libdbus would launch a bus for the display, which would outlive the
        # game until the X server ends. It announces itself on the X server.
        machine = next((open(path).read().strip() for path in
                        ("/etc/machine-id", "/var/lib/dbus/machine-id") if os.path.exists(path)),
                       None)
        if not machine:
            self.skipTest("this machine has no machine id, without which no bus is launched")
        server = XServer()
        self.addCleanup(server.stop)
        env = game_environment(server.display)
        env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        game = Game(server, env)
        self.addCleanup(game.close)
        game.key("Return")
        game.wait_for_title(TITLES[1])
        game.desktop_close()
        self.assertTrue(game.ended())
        launched = game.x.intern_atom(
            f"_DBUS_SESSION_BUS_SELECTION_{pwd.getpwuid(os.getuid()).pw_name}_{machine}")
        self.assertEqual(game.x.get_selection_owner(launched), X.NONE,
                         "a session bus was launched for the display")

    def test_a_missing_temporary_folder_puts_nothing_at_the_root(self):
        # Qt makes a runtime folder in the temporary folder where the session gives none; with
        # TMPDIR naming a folder that is not there, it made it at the root of the file system.
        stray = "/runtime-" + pwd.getpwuid(os.getuid()).pw_name
        if os.path.exists(stray):
            self.skipTest(f"{stray} is there already")
        server = XServer()
        self.addCleanup(server.stop)
        env = game_environment(server.display, TMPDIR="/nonexistent-znaibor-temporary")
        env.pop("XDG_RUNTIME_DIR")
        game = Game(server, env)
        self.addCleanup(game.close)
        game.desktop_close()
        self.assertTrue(game.ended())
        self.assertFalse(os.path.exists(stray), f"the game made {stray}")


if __name__ == "__main__":
    harness.main()
