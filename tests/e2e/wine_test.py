#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
# SPDX-License-Identifier: MIT
"""Plays the Windows build as a Windows host would, under Wine on an Xvfb with openbox: real
input through XTEST, and what the X server shows read back and held against the Linux build's
pictures in docs/. Run inside scripts/wine-session, which keeps one wineserver up.

    wine_test.py PATH_TO_ZNAIBOR_EXE [--setup PATH_TO_SETUP_EXE] [TEST_NAME...]
"""
import os
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

from PIL import Image, ImageChops, ImageFilter

import harness
from harness import CLIENT, DOCS, NAVIGATION, NEXT, TITLES, Game

# Windows draws text through its own rasteriser: edges may differ, places may not. Pixels are
# compared after a one-pixel blur, and a pixel counts as apart when a channel differs by more than
# this much; the focus mark, which the pictures lack, is a few hundred pixels.
CHANNEL_APART = 64
SHARE_APART = 0.003
SETUP = None
SERVER = None


class SessionDisplay:
    """The X server of scripts/wine-session, where Wine's desktop stands: Wine takes the monitors
    it tells its programs of from there."""

    def __init__(self):
        self.display = os.environ["DISPLAY"]

    def stop(self):
        pass


def setUpModule():
    global SERVER
    SERVER = SessionDisplay()
    manager = harness.WindowManager(SERVER)
    unittest.addModuleCleanup(manager.stop)


def share_apart(expected, seen):
    blur = ImageFilter.BoxBlur(1)
    difference = ImageChops.difference(expected.filter(blur), seen.filter(blur))
    channels = difference.split()
    apart = channels[0].point(lambda v: 255 if v > CHANNEL_APART else 0)
    for channel in channels[1:]:
        apart = ImageChops.lighter(apart, channel.point(lambda v: 255 if v > CHANNEL_APART else 0))
    return apart.histogram()[255] / (expected.width * expected.height)


def wait_until(condition, timeout=10.0):
    deadline = time.monotonic() + timeout
    while not condition():
        if time.monotonic() > deadline:
            return False
        time.sleep(0.05)
    return True


def wine_environment(**extra):
    return harness.game_environment(SERVER.display, **extra)


class TheWindowsGameUnderWine(unittest.TestCase):
    def start(self, **kwargs):
        # Wine starts a program far slower than Linux does.
        game = Game(SERVER, env=wine_environment(), timeout=60, **kwargs)
        self.addCleanup(game.close)
        return game

    def assertLooksAs(self, game, name):
        expected = Image.open(DOCS / name).convert("RGB")
        time.sleep(0.3)
        seen = game.image(expected.size)
        share = share_apart(expected, seen)
        print(f"{name}: {share:.3%} of the pixels apart", file=sys.stderr)
        if share > SHARE_APART:
            kept = Path(tempfile.gettempdir()) / f"wine-{name}"
            seen.save(kept)
            self.fail(f"{name}: {share:.2%} of the pixels apart from the Linux build's; "
                      f"the screen is kept in {kept}")

    def test_the_walk_looks_and_behaves_as_on_linux(self):
        # The title at its place and size; Enter to each next screen; the digits reveal; the big
        # game's question changes; each screen is the Linux build's; End leaves with status 0.
        game = self.start()
        self.assertEqual(game.wait_for_face(NEXT, NAVIGATION), NAVIGATION)

        def check(name):
            self.assertEqual(game.wait_for_client(CLIENT), CLIENT)
            self.assertLooksAs(game, name)

        game.play_the_pictures(check)
        self.assertTrue(game.ended(10), game.errors())

    def test_a_held_enter_presses_once_and_a_held_f11_toggles_once(self):
        # Windows repeats a held key as Linux does; the game takes the first press only.
        game = self.start()
        game.park_pointer()
        game.xdotool("keydown", "Return")
        time.sleep(1.2)
        game.xdotool("keyup", "Return")
        game.wait_for_title(TITLES[1])
        time.sleep(0.3)
        self.assertEqual(game.titles(), [TITLES[1]])
        game.xdotool("keydown", "F11")
        time.sleep(1.2)
        game.xdotool("keyup", "F11")
        monitor = game.root.get_geometry()
        full = (0, 0, monitor.width, monitor.height)
        self.assertEqual(game.wait_for_client(full, timeout=10), full)
        time.sleep(0.5)
        self.assertEqual(game.client_geometry(), full)

    def test_full_screen_magnifies_the_board_centred_on_its_monitor(self):
        # F11 fills the monitor (1920×1080 as wine-session starts it): the 693×566 board
        # magnified as far as the monitor's height allows, centred, the background in the margins.
        game = self.start()
        game.park_pointer()
        game.key("Return")
        game.wait_for_title(TITLES[1])
        game.key("1", "3", "F11")
        monitor = game.root.get_geometry()
        width, height = monitor.width, monitor.height
        self.assertEqual(game.wait_for_client((0, 0, width, height), timeout=10),
                         (0, 0, width, height))
        factor = min(width / CLIENT[2], height / CLIENT[3])
        x, y, _, h = NEXT
        left = (width - CLIENT[2] * factor) / 2
        top = (height - CLIENT[3] * factor) / 2
        # Inside the button's left edge, clear of its caption and of the focus mark.
        face = (round(left + (x + 10) * factor), round(top + (y + h / 2) * factor))
        if game.wait_for_pixel(*face, NAVIGATION) != NAVIGATION:
            kept = Path(tempfile.gettempdir()) / "wine-full-screen.png"
            game.image((width, height)).save(kept)
            self.fail(f"no button where the centred board puts it; the screen is kept in {kept}")
        # No strip of the window's own colour at the sides.
        self.assertNotIn(harness.FILL, {game.pixel(2, height // 2), game.pixel(width - 3, 2),
                                        game.pixel(width - 3, height - 3)})
        if (width, height) == (1920, 1080):
            self.assertLooksAs(game, "full-screen-16x9.png")
        game.key("Escape")
        self.assertEqual(game.wait_for_client(CLIENT, timeout=10), CLIENT)

    def test_a_second_start_brings_the_first_to_the_front(self):
        # The host minimised the game, then starts it again: the running game comes back, and
        # the second start leaves. (Wine does not let a Windows program take the X focus from
        # another client, so the un-minimising is what can be seen here.)
        game = self.start()
        window = game.window.id
        game.xdotool("windowminimize", str(window))
        self.assertTrue(wait_until(lambda: game.game_windows() == []), "the game did not minimise")
        second = subprocess.run([*harness.LAUNCHER, harness.BINARY], env=wine_environment(),
                                capture_output=True, timeout=60)
        self.assertEqual(second.returncode, 0, second.stderr.decode("utf-8", "replace"))
        self.assertTrue(wait_until(lambda: game.titles() == [TITLES[0]]),
                        "the running game did not come back")
        self.assertEqual(game.game_windows()[0][0].id, window)

    def test_the_game_needs_nothing_but_windows_itself(self):
        # One .exe: every library it loads is one that Windows has in system32, or one of the
        # API sets (api-ms-win-…) that the Windows loader itself resolves.
        dump = subprocess.run(["x86_64-w64-mingw32-objdump", "-p", harness.BINARY],
                              capture_output=True, text=True, check=True).stdout
        needed = {line.split(":", 1)[1].strip().lower() for line in dump.splitlines()
                  if "DLL Name:" in line and "api-ms-win-" not in line}
        system = Path(os.environ["WINEPREFIX"]) / "drive_c/windows/system32"
        present = {path.name.lower() for path in system.iterdir()}
        self.assertTrue(needed)
        self.assertEqual(needed - present, set())

    def test_the_installer_installs_for_the_user_and_the_uninstaller_removes_it(self):
        # A silent per-user install, as a host's double-click does after its pages: the game, a
        # Start-menu entry and an entry under Apps; the uninstaller takes all of it away.
        if SETUP is None:
            self.skipTest("no installer given")

        def wine(*command):
            # Wine writes a console's text in the locale's encoding.
            return subprocess.run(["wine", *command], env=wine_environment(LC_ALL="C.UTF-8"),
                                  check=True, capture_output=True, timeout=120)

        def windows_path(name):
            shown = wine("cmd", "/c", "echo", f"%{name}%").stdout.decode().strip()
            return Path(wine("winepath", "-u", shown).stdout.decode().strip())

        wine(SETUP, "/S")
        folder = windows_path("LOCALAPPDATA") / "Programs" / "ZNAIBOR"
        start_menu = windows_path("APPDATA") / "Microsoft/Windows/Start Menu/Programs"
        self.assertTrue((folder / "znaibor.exe").is_file())
        self.assertTrue((folder / "uninstall.exe").is_file())
        self.assertTrue((start_menu / "ЗНАЙБОР.lnk").is_file())
        key = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\ZNAIBOR"
        with tempfile.TemporaryDirectory() as folder_here:
            exported = Path(folder_here) / "uninstall.reg"
            wine("reg", "export", key, str(exported))
            entry = exported.read_text(encoding="utf-16")
        self.assertIn('"DisplayName"="ЗНАЙБОР"', entry)
        self.assertIn('"UninstallString"=', entry)
        # The uninstaller runs from a copy of itself, and goes on after it returns.
        wine(str(folder / "uninstall.exe"), "/S")
        deadline = time.monotonic() + 30
        while folder.exists() and time.monotonic() < deadline:
            time.sleep(0.2)
        self.assertFalse(folder.exists())
        self.assertFalse((start_menu / "ЗНАЙБОР.lnk").exists())


if __name__ == "__main__":
    harness.LAUNCHER = ["wine"]
    if "--setup" in sys.argv:
        at = sys.argv.index("--setup")
        SETUP = os.path.abspath(sys.argv[at + 1])
        del sys.argv[at:at + 2]
    harness.main()
