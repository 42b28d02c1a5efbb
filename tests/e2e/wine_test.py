#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
# SPDX-License-Identifier: MIT
"""Plays the Windows build as a Windows host would, under Wine on an Xvfb with openbox: real
input through XTEST, and what the X server shows read back and held against the Linux build's
pictures in docs/; installs, upgrades and removes it, a game running or not. Run inside
scripts/wine-session, which keeps one wineserver up.

    wine_test.py PATH_TO_ZNAIBOR_EXE [--setup SETUP_EXE --stage STAGE_FOLDER --qt-version V]
                 [--console-host CONSOLEHOST_EXE] [--window-texts WINDOWTEXTS_EXE] [TEST_NAME...]

The stage folder holds what the zip and the installer carry. Pictures of the boxes and the
installer's pages are kept in the temporary folder's wine-pictures, to be looked at.
"""
import os
import re
import signal
import subprocess
import sys
import tempfile
import time
import unittest
import xml.etree.ElementTree as ElementTree
from pathlib import Path

from PIL import Image, ImageChops
from Xlib import X

import harness
from harness import CLIENT, DOCS, NAVIGATION, NEXT, TITLES, Game
from likeness import CHANNEL_APART, SHARE_APART, share_apart

SOURCE = Path(__file__).resolve().parents[2]
ICON = SOURCE / "assets/icons/znaibor.ico"
GAME_NAME = "ЗНАЙБОР"
SETUP_TITLE = "Установка ЗНАЙБОР"
REMOVAL_TITLE = "Удаление ЗНАЙБОР"
UNINSTALL_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\ZNAIBOR"
# Where the pictures of the boxes and the installer's pages are kept, to be looked at.
KEPT = Path(tempfile.gettempdir()) / "wine-pictures"
# The box that answers --help or --version names the version too.
ANSWER_TITLE = None
SETUP = None
STAGE = None
QT_VERSION = None
CONSOLE_HOST = None
WINDOW_TEXTS = None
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
    # A host's own Liberation Serif and DejaVu Sans Condensed among Windows' fonts, as
    # LibreOffice installs them, for every game the tests start.
    host_faces(True)
    unittest.addModuleCleanup(host_faces, False)


FONTS_KEY = r"HKLM\Software\Microsoft\Windows NT\CurrentVersion\Fonts"


def host_faces(present):
    """Installs the stand-ins for a host's faces of the same names as the game's originals as an
    installer does, into the prefix's Fonts folder and under Windows' key of installed fonts,
    or takes them away."""
    fonts = Path(os.environ["WINEPREFIX"]) / "drive_c/windows/Fonts"
    if present:
        harness.make_stand_ins(fonts)
    for _, _, original, family in harness.STAND_INS:
        entry = f"{family} Bold (TrueType)"
        if present:
            wine("reg", "add", FONTS_KEY, "/v", entry, "/t", "REG_SZ", "/d", original, "/f")
        else:
            wine("reg", "delete", FONTS_KEY, "/v", entry, "/f", check=False)
            (fonts / original).unlink(missing_ok=True)




def wait_until(condition, timeout=10.0):
    deadline = time.monotonic() + timeout
    while not condition():
        if time.monotonic() > deadline:
            return False
        time.sleep(0.05)
    return True


def wait_for(find, timeout):
    """What find() gives once it gives something, or None at the deadline."""
    deadline = time.monotonic() + timeout
    while True:
        found = find()
        if found or time.monotonic() > deadline:
            return found
        time.sleep(0.05)


def wine_environment(**extra):
    return harness.game_environment(SERVER.display, **extra)


def wine(*command, check=True):
    """A Windows program run to its end. Wine writes a console's text in the locale's encoding."""
    return subprocess.run(["wine", *command], env=wine_environment(LC_ALL="C.UTF-8"), check=check,
                          capture_output=True, timeout=120)


def windows_folder(name):
    """A folder that Windows names by an environment variable, and where it lies here."""
    shown = wine("cmd", "/c", "echo", f"%{name}%").stdout.decode().strip()
    return shown, Path(wine("winepath", "-u", shown).stdout.decode().strip())


def window_texts(title):
    """What the shown Windows window of that title says: a list of (class, state, text), one a
    control, the state "default" for the button Enter presses and "off" for a disabled one; None
    where no such window shows."""
    seen, found, controls = False, False, []
    for line in wine(WINDOW_TEXTS).stdout.decode().splitlines():
        if not line.startswith("\t"):
            found = line.rstrip() == title
            seen = seen or found
        elif found:
            kind, state, text = line[1:].split("\t", 2)
            controls.append((kind, state, text.replace("\\n", "\n")))
    return controls if seen else None


def button_captions(controls):
    """The buttons' captions as shown: the & of a mnemonic is drawn as an underline."""
    return {text.replace("&", ""): state for kind, state, text in controls
            if kind.lower() == "button"}


def windows_titled(program, title):
    # The installer's own caption ends in a space.
    return [window for window, shown in program.game_windows() if shown.rstrip() == title]


def window_picture(program, window):
    geometry = window.get_geometry()
    origin = window.translate_coords(program.root, 0, 0)
    picture = program.root.get_image(-origin.x, -origin.y, geometry.width, geometry.height,
                                     X.ZPixmap, 0xFFFFFFFF)
    return Image.frombytes("RGB", (geometry.width, geometry.height), picture.data, "raw", "BGRX")


def pixels_apart(one, other):
    return ImageChops.difference(one, other).convert("L").point(
        lambda v: 255 if v else 0).histogram()[255]


def settled_picture(program, window, unlike=None, timeout=30.0, where=None):
    """The window's picture once it differs from unlike, or differs there where given (left, top,
    right, bottom), and has held still for half a second, but for a blinking text cursor."""
    cursor = 64
    deadline = time.monotonic() + timeout
    last, still_since = None, time.monotonic()
    while time.monotonic() < deadline:
        seen = window_picture(program, window)
        if last is None or pixels_apart(seen, last) > cursor:
            last, still_since = seen, time.monotonic()
        elif time.monotonic() - still_since > 0.5 and (unlike is None or pixels_apart(
                seen.crop(where) if where else seen, unlike.crop(where) if where else unlike)
                > cursor):
            return seen
        time.sleep(0.05)
    raise AssertionError("the window did not " + ("change" if unlike else "hold still"))


def keep_picture(picture, name):
    KEPT.mkdir(exist_ok=True)
    picture.save(KEPT / f"{name}.png")
    print(f"{name}: kept in {KEPT / name}.png", file=sys.stderr)


def resource(path, kind, name):
    return subprocess.run(["wrestool", "-x", "--raw", f"--type={kind}", f"--name={name}", path],
                          capture_output=True, check=True).stdout


def newest_version():
    changelog = (SOURCE / "CHANGELOG.md").read_text(encoding="utf-8")
    return re.search(r"^## (\d+\.\d+\.\d+) ", changelog, re.M).group(1)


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
            kept = harness.evidence(name)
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

    def test_a_host_s_faces_of_the_same_names_change_nothing(self):
        # Windows draws its own Liberation Serif where a program asks for that family: the game
        # draws with its own faces all the same, to the pixel, on a board round, which shows both.
        seen = []
        for present in (False, True):
            host_faces(present)
            game = self.start()
            game.park_pointer()
            game.key("Return")
            game.wait_for_title(TITLES[1])
            game.key("1", "3")
            seen.append(settled_picture(game, game.window).crop((0, 0, *CLIENT[2:])))
            game.close()
        keep_picture(seen[1], "board with the host's faces")
        self.assertEqual(pixels_apart(*seen), 0)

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
            kept = harness.evidence("full-screen.png")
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

    def test_a_start_that_is_refused_says_why_in_a_box_named_for_the_game(self):
        # A file dropped on the exe, a shortcut's argument, a decimal comma in the scale factor:
        # a program with windows has no console, so the reason shows in a box, as well as on
        # standard error; --help and --version answer in a box too. The status comes once the
        # host has closed the box. Redirected where no console is, the text is UTF-8.
        # Wine hands a Windows program Qt's variables as they are named here with WINE before.
        cases = [
            (["-reverse"], {}, 2, "znaibor: игра не принимает командной строки, а «-reverse»"),
            ([r"C:\users\Вопросы.txt"], {}, 2, r"«C:\users\Вопросы.txt»"),
            ([], {"WINEQT_SCALE_FACTOR": "1,5"}, 1, "znaibor: QT_SCALE_FACTOR должен быть "
             "числом с точкой от 0.25 до 8, как 1.5, а не «1,5»"),
            (["--help"], {}, 0, "Подробнее — в README.txt рядом с игрой."),
            (["--version"], {}, 0, f"ЗНАЙБОР {newest_version()}\n"),
        ]
        for arguments, env, status, said in cases:
            name = " ".join(arguments or [f"{key[4:]}={value}" for key, value in env.items()])
            title = GAME_NAME if status else ANSWER_TITLE
            with self.subTest(name):
                game = Game(SERVER, env=wine_environment(**env), wait=False, arguments=arguments)
                self.addCleanup(game.close)
                boxes = wait_for(lambda: windows_titled(game, title), timeout=60)
                self.assertTrue(boxes, f"no box named {title}; the game said "
                                       f"{game.errors()!r}")
                keep_picture(settled_picture(game, boxes[0]), "box " + name.replace("\\", " "))
                self.assertIsNone(game.process.poll(), "the game left before its box was closed")
                game.xdotool("windowactivate", "--sync", str(boxes[0].id))
                game.key("Return")
                self.assertEqual(game.process.wait(timeout=30), status)
                self.assertIn(said, game.output() if status == 0 else game.errors())

    def test_the_help_and_version_boxes_name_the_game_and_line_up_the_options(self):
        # A box draws its text in a proportional face, where spaces cannot make a column: each
        # option starts a line of its own, its meaning after a dash.
        if WINDOW_TEXTS is None:
            self.skipTest("no window texts program given")
        version = f"ЗНАЙБОР {newest_version()}"
        for option, expected in (("--version", [version]),
                                 ("--help", ["--help — этот текст", "--version — версия игры"])):
            with self.subTest(option):
                game = Game(SERVER, env=wine_environment(), wait=False, arguments=[option])
                self.addCleanup(game.close)
                boxes = wait_for(lambda: windows_titled(game, ANSWER_TITLE), timeout=60)
                self.assertTrue(boxes, f"no box named {ANSWER_TITLE}; there are {game.titles()}")
                texts = [text for kind, _, text in window_texts(ANSWER_TITLE)
                         if kind.lower() == "static" and text]
                self.assertEqual(len(texts), 1, texts)
                lines = texts[0].splitlines()
                for line in expected:
                    self.assertIn(line, lines)
                self.assertEqual([line for line in lines if line.startswith(" ") or "  " in line],
                                 [])
                game.xdotool("windowactivate", "--sync", str(boxes[0].id))
                game.key("Return")
                self.assertEqual(game.process.wait(timeout=30), 0)

    def test_redirected_in_a_russian_console_the_help_is_in_the_console_s_code_page(self):
        # `znaibor --help > help.txt` typed into a Russian console: `type` and `more` read the
        # file in the console's code page, 866, and so it is written; in UTF-8 its Cyrillic would
        # show as ╨Ч╨Э╨Р.
        if CONSOLE_HOST is None:
            self.skipTest("no console host given")
        with tempfile.TemporaryDirectory() as folder:
            written = Path(folder) / "help.txt"
            command = f'"{wine("winepath", "-w", harness.BINARY).stdout.decode().strip()}" --help'
            target = wine("winepath", "-w", str(written)).stdout.decode().strip()
            console = Game(SERVER, env=wine_environment(LC_ALL="ru_RU.UTF-8"), wait=False,
                           binary="wineconsole", arguments=[CONSOLE_HOST, target, command])
            self.addCleanup(console.close)
            boxes = wait_for(lambda: windows_titled(console, ANSWER_TITLE), timeout=60)
            self.assertTrue(boxes, f"no box named {ANSWER_TITLE}; there are {console.titles()}")
            console.xdotool("windowactivate", "--sync", str(boxes[0].id))
            console.key("Return")
            self.assertEqual(console.process.wait(timeout=30), 0)
            text = written.read_bytes().decode("cp866")
        # Code page 866 has no dashes: Windows writes the nearest it has.
        self.assertIn("Запуск: znaibor", text)
        self.assertIn("Подробнее - в README.txt рядом с игрой.", text)

    def test_the_first_frame_carries_the_game_icon(self):
        # Windows gives a window its class's icon from its first frame; Qt's class takes the
        # resource IDI_ICON1, so the frame shows the orange tile before Qt sets an icon itself.
        game = Game(SERVER, env=wine_environment(), wait=False)
        self.addCleanup(game.close)
        window = wait_for(lambda: windows_titled(game, TITLES[0]), timeout=60)
        self.assertTrue(window, "the title screen did not open")
        icon = window[0].get_full_property(game.x.intern_atom("_NET_WM_ICON"), X.AnyPropertyType)
        self.assertIsNotNone(icon, "the first frame has no icon")
        values, at, compared = icon.value, 0, 0
        while at < len(values):
            width, height = values[at], values[at + 1]
            pixels = values[at + 2:at + 2 + width * height]
            at += 2 + width * height
            with Image.open(ICON) as icons:
                if (width, height) not in icons.info["sizes"]:
                    continue
                expected = icons.ico.getimage((width, height)).convert("RGBA")
            shown = Image.frombytes("RGBA", (width, height), b"".join(
                bytes(((v >> 16) & 255, (v >> 8) & 255, v & 255, (v >> 24) & 255))
                for v in pixels))
            apart = ImageChops.difference(expected, shown).convert("L").point(
                lambda v: 255 if v > CHANNEL_APART else 0).histogram()[255]
            self.assertLess(apart, width * height // 20, f"the {width}×{height} icon is another")
            compared += 1
        self.assertGreater(compared, 0, "no icon of a size the game's icon has")



class WhatTheFilesDeclare(unittest.TestCase):
    """What Windows and the host read in the files before anything runs."""

    def test_the_exe_declares_windows_10_and_11_sharp_scaling_and_the_current_look(self):
        # Without a manifest Windows takes the exe for an old program: scaled up blurred, boxes
        # drawn unthemed. The icon's name is the one Qt's window class loads.
        listing = subprocess.run(["wrestool", "-l", harness.BINARY], capture_output=True,
                                 text=True, check=True).stdout
        self.assertIn("--type=14 --name='IDI_ICON1'", listing)
        manifest = ElementTree.fromstring(resource(harness.BINARY, 24, 1))

        def values(local_name, attribute=None):
            return [element.get(attribute) if attribute else element.text
                    for element in manifest.iter() if element.tag.endswith("}" + local_name)]

        windows_10_and_11 = "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"
        self.assertIn(windows_10_and_11, values("supportedOS", "Id"))
        self.assertEqual(values("dpiAwareness"), ["PerMonitorV2"])
        self.assertEqual(values("activeCodePage"), ["UTF-8"])
        self.assertEqual(values("requestedExecutionLevel", "level"), ["asInvoker"])
        dependencies = [element for element in manifest.iter()
                        if element.tag.endswith("}assemblyIdentity")
                        and element.get("name") == "Microsoft.Windows.Common-Controls"]
        self.assertEqual([element.get("version") for element in dependencies], ["6.0.0.0"])

    def test_the_installer_declares_itself_sharp_at_every_scale(self):
        if SETUP is None:
            self.skipTest("no installer given")
        manifest = resource(SETUP, 24, 1).decode("utf-8")
        self.assertRegex(manifest, r"<dpiAware[^>]*>\s*true\s*</dpiAware>")

    def test_the_licences_name_the_qt_built_in_and_where_both_sources_are(self):
        # The game links Qt statically under the LGPL: whoever hands it out must be able to say
        # which Qt it is, where its source and the game's are, and how to build with another.
        if STAGE is None:
            self.skipTest("no stage folder given")
        text = (Path(STAGE) / "LICENSES.txt").read_text(encoding="utf-8")
        self.assertIn(f"Qt {QT_VERSION} ", text)
        self.assertRegex(text, r"apt-get source qt6-base=\S+")
        self.assertIn(f"исходный код ЗНАЙБОР {newest_version()}, из которого собран", text)
        self.assertIn("make windows WINDOWS_QT=", text)
        for licence in ("ЗНАЙБОР: MIT", "LGPL-3.0-only", "GPL-3.0-only", "freetype"):
            self.assertIn(f"\n==== {licence} ====\n", text.replace("\r\n", "\n"))
        self.assertNotIn(".complete", text)

    def test_the_licences_name_both_faces_their_versions_and_their_licences(self):
        # The game's two faces, under its names, are Liberation's and DejaVu's: each licence asks
        # for its whole text and its copyright lines to go with every copy.
        if STAGE is None:
            self.skipTest("no stage folder given")
        text = (Path(STAGE) / "LICENSES.txt").read_text(encoding="utf-8").replace("\r\n", "\n")
        for face in ("Znaibor Serif Bold: Liberation Serif Bold",
                     "Znaibor Sans Condensed Bold: DejaVu Sans Condensed Bold"):
            self.assertRegex(text, rf"\n==== Шрифт {face} \d[\d.]* ====\n")
        for part in ("with Reserved Font Name Liberation.", "SIL OPEN FONT LICENSE Version 1.1",
                     "Bitstream Vera Fonts Copyright", "Arev Fonts Copyright",
                     "Copyright (c) 2006 by Tavmjong Bah."):
            self.assertIn(part, text)


class TheInstaller(unittest.TestCase):
    """Setup and removal as a host meets them and as a tool that installs silently does, with the
    game running or not. Each test starts from a user who has nothing installed."""

    @classmethod
    def setUpClass(cls):
        if SETUP is None or STAGE is None:
            raise unittest.SkipTest("no installer given")
        local, cls.local = windows_folder("LOCALAPPDATA")
        cls.folder = cls.local / "Programs" / "ZNAIBOR"
        cls.game_path = local + r"\Programs\ZNAIBOR\znaibor.exe"
        # Another folder a host may choose, with no space in it: wine would split /D= there.
        cls.elsewhere = cls.local / "Games" / "ZNAIBOR"
        cls.elsewhere_shown = local + r"\Games\ZNAIBOR"
        cls.temp = windows_folder("TEMP")[1]
        cls.start_menu = windows_folder("APPDATA")[1] / "Microsoft/Windows/Start Menu/Programs"
        cls.new_exe = (Path(STAGE) / "znaibor.exe").read_bytes()

    def setUp(self):
        wine("reg", "delete", UNINSTALL_KEY, "/f", check=False)
        subprocess.run(["rm", "-rf", str(self.folder), str(self.elsewhere)], check=True)
        # What an earlier removal left in the temporary folder, whose names the next would take.
        for path in self.temp.iterdir():
            subprocess.run(["rm", "-rf", str(path)], check=True)
        (self.start_menu / "ЗНАЙБОР.lnk").unlink(missing_ok=True)

    def install(self, *options):
        return wine(SETUP, *options, check=False).returncode

    def entry(self):
        """The uninstall entry's values, or None where there is none."""
        with tempfile.TemporaryDirectory() as folder:
            exported = Path(folder) / "entry.reg"
            if wine("reg", "export", UNINSTALL_KEY, str(exported), check=False).returncode:
                return None
            text = exported.read_text(encoding="utf-16")
        values = {}
        for name, string, number in re.findall(
                r'^"((?:[^"\\]|\\.)*)"=(?:"((?:[^"\\]|\\.)*)"|dword:([0-9a-f]{8}))\s*$',
                text, re.M):
            values[name] = int(number, 16) if number else re.sub(r"\\(.)", r"\1", string)
        return values

    def remove_silently(self):
        """The entry's own silent removal, as a tool that removes programs runs it."""
        command = self.entry()["QuietUninstallString"]
        program, options = re.fullmatch(r'"([^"]+)" (.*)', command).groups()
        return wine(program, *options.split(" ", 1), check=False).returncode

    def mark_as_older(self):
        with open(self.folder / "znaibor.exe", "ab") as exe:
            exe.write(b"an older build")
        return (self.folder / "znaibor.exe").read_bytes()

    def start_installed(self):
        game = Game(SERVER, env=wine_environment(), timeout=60, binary=self.game_path)
        self.addCleanup(game.close)
        return game

    def freeze(self, game):
        """Stops the game's process: it takes no message until it is thawed."""
        os.kill(game.process.pid, signal.SIGSTOP)
        self.addCleanup(self.thaw, game)

    @staticmethod
    def thaw(game):
        if game.process.poll() is None:
            os.kill(game.process.pid, signal.SIGCONT)

    def assertGoesAway(self, path):
        if not wait_until(lambda: not path.exists(), timeout=30):
            self.fail(f"left behind: {sorted(child.name for child in path.iterdir())}")

    def temporary_files(self):
        return {str(path.relative_to(self.temp)) for path in self.temp.rglob("*")}

    def assertTemporaryFolderAsBefore(self, before):
        if not wait_until(lambda: self.temporary_files() <= before, timeout=30):
            self.fail(f"left in %TEMP%: {sorted(self.temporary_files() - before)}")

    def remove_by_hand(self, command):
        """The uninstaller run as command, its pages gone through with Enter: the first asks,
        the last says that the game is gone. Gives the captions of the first page's buttons."""
        remover = Game(SERVER, env=wine_environment(), wait=False, binary=command[0],
                       arguments=command[1:])
        self.addCleanup(remover.close)
        remover.park_pointer()
        window = wait_for(lambda: windows_titled(remover, REMOVAL_TITLE), timeout=60)
        self.assertTrue(window, f"the uninstaller showed no window; there are {remover.titles()}")
        window = window[0]
        remover.xdotool("windowactivate", "--sync", str(window.id))
        page = settled_picture(remover, window)
        keep_picture(page, "uninstaller 1 asks")
        captions = button_captions(window_texts(REMOVAL_TITLE)) if WINDOW_TEXTS else None
        remover.key("Return")
        self.assertTrue(wait_until(lambda: not (self.folder / "znaibor.exe").exists(), 30),
                        "Enter on the first page removed nothing")
        keep_picture(settled_picture(remover, window, unlike=page), "uninstaller 2 done")
        remover.key("Return")
        self.assertTrue(wait_until(lambda: not windows_titled(remover, REMOVAL_TITLE), 30),
                        "the uninstaller's last page did not close")
        return captions

    def test_the_entry_under_apps_names_the_game_its_size_and_how_to_remove_it(self):
        self.assertEqual(self.install("/S"), 0)
        entry = self.entry()
        installed = wine("winepath", "-w", str(self.folder)).stdout.decode().strip()
        self.assertEqual(entry["DisplayName"], GAME_NAME)
        self.assertEqual(entry["DisplayVersion"], newest_version())
        self.assertEqual(entry["Publisher"], "The ЗНАЙБОР developers")
        self.assertEqual(entry["InstallLocation"].lower(), installed.lower())
        self.assertEqual(entry["DisplayIcon"].lower(), installed.lower() + r"\znaibor.exe")
        self.assertEqual(entry["UninstallString"].lower(),
                         f'"{installed}\\uninstall.exe"'.lower())
        self.assertEqual(entry["QuietUninstallString"].lower(),
                         f'"{installed}\\uninstall.exe" /s _?={installed}'.lower())
        self.assertEqual((entry["NoModify"], entry["NoRepair"]), (1, 1))
        # Settings → Apps shows the size in KiB of what was installed.
        size = sum(path.stat().st_size for path in self.folder.iterdir())
        self.assertEqual(entry["EstimatedSize"], size // 1024)
        self.assertEqual(sorted(path.name for path in self.folder.iterdir()),
                         ["LICENSES.txt", "README.txt", "uninstall.exe", "znaibor.exe"])
        self.assertTrue((self.start_menu / "ЗНАЙБОР.lnk").is_file())

    def test_the_uninstaller_run_as_is_removes_everything(self):
        # Run as it lies, the uninstaller runs from a copy of itself and returns at once; the
        # copy goes on, and takes everything away, itself from the temporary folder too.
        self.assertEqual(self.install("/S"), 0)
        before = self.temporary_files()
        wine(str(self.folder / "uninstall.exe"), "/S")
        self.assertGoesAway(self.folder)
        self.assertFalse((self.start_menu / "ЗНАЙБОР.lnk").exists())
        self.assertIsNone(self.entry())
        self.assertTemporaryFolderAsBefore(before)

    def test_removed_by_hand_from_apps_the_game_goes_with_nothing_left_behind(self):
        # Settings → Apps runs the entry's UninstallString; the button that removes says so.
        self.assertEqual(self.install("/S"), 0)
        before = self.temporary_files()
        program = re.fullmatch(r'"([^"]+)"', self.entry()["UninstallString"]).group(1)
        captions = self.remove_by_hand([wine("winepath", "-u", program).stdout.decode().strip()])
        if captions is not None:
            self.assertIn("Удалить", captions)
            self.assertNotIn("Далее >", captions)
        self.assertGoesAway(self.folder)
        self.assertIsNone(self.entry())
        self.assertFalse((self.start_menu / "ЗНАЙБОР.lnk").exists())
        self.assertTemporaryFolderAsBefore(before)

    def test_an_install_into_another_folder_takes_the_earlier_copy_away(self):
        # One copy and one entry under Apps remain, and that entry removes that copy.
        self.assertEqual(self.install("/S"), 0)
        self.assertEqual(self.install("/S", "/D=" + self.elsewhere_shown), 0)
        self.assertFalse(self.folder.exists(), "the earlier copy stayed")
        self.assertEqual(sorted(path.name for path in self.elsewhere.iterdir()),
                         ["LICENSES.txt", "README.txt", "uninstall.exe", "znaibor.exe"])
        entry = self.entry()
        self.assertEqual(entry["InstallLocation"].lower(), self.elsewhere_shown.lower())
        self.assertEqual(entry["DisplayIcon"].lower(),
                         self.elsewhere_shown.lower() + r"\znaibor.exe")
        self.assertEqual(self.remove_silently(), 0)
        self.assertGoesAway(self.elsewhere)
        self.assertIsNone(self.entry())
        self.assertFalse((self.start_menu / "ЗНАЙБОР.lnk").exists())

    def test_a_silent_install_over_a_running_game_closes_it_and_puts_the_new_exe_in(self):
        # Windows will not write over a program that runs: the game is asked to close as its
        # close box would ask it, and the setup succeeds only with the new exe in place.
        self.assertEqual(self.install("/S"), 0)
        self.mark_as_older()
        game = self.start_installed()
        self.assertEqual(self.install("/S"), 0)
        self.assertTrue(game.ended(20), "the running game was not closed")
        self.assertEqual((self.folder / "znaibor.exe").read_bytes(), self.new_exe)

    def test_a_silent_install_over_a_game_that_stays_on_fails_and_changes_nothing(self):
        self.assertEqual(self.install("/S"), 0)
        older = self.mark_as_older()
        entry = self.entry()
        game = self.start_installed()
        self.freeze(game)
        self.assertNotEqual(self.install("/S"), 0)
        self.assertEqual((self.folder / "znaibor.exe").read_bytes(), older)
        self.assertEqual(self.entry(), entry)
        # Thawed, the game takes the close it was sent.
        self.thaw(game)
        self.assertTrue(game.ended(20), "the thawed game did not close")

    def test_a_silent_removal_of_a_running_game_closes_it_and_removes_everything(self):
        self.assertEqual(self.install("/S"), 0)
        game = self.start_installed()
        before = self.temporary_files()
        self.assertEqual(self.remove_silently(), 0)
        self.assertTrue(game.ended(20), "the running game was not closed")
        # Every file of the game is gone when the uninstaller returns; the uninstaller itself,
        # which cannot remove itself while it runs, goes a moment later, with the folder.
        for name in ("znaibor.exe", "README.txt", "LICENSES.txt"):
            self.assertFalse((self.folder / name).exists(), name)
        self.assertIsNone(self.entry())
        self.assertFalse((self.start_menu / "ЗНАЙБОР.lnk").exists())
        self.assertGoesAway(self.folder)
        # The copy of the uninstaller that removed it goes from the temporary folder too.
        self.assertTemporaryFolderAsBefore(before)

    def test_a_silent_removal_of_a_game_that_stays_on_fails_and_keeps_everything(self):
        # Removing nothing but the entry would leave the game with no way to remove it.
        self.assertEqual(self.install("/S"), 0)
        entry = self.entry()
        game = self.start_installed()
        self.freeze(game)
        self.assertNotEqual(self.remove_silently(), 0)
        self.assertEqual((self.folder / "znaibor.exe").read_bytes(), self.new_exe)
        self.assertEqual(self.entry(), entry)
        self.assertTrue((self.start_menu / "ЗНАЙБОР.lnk").is_file())
        self.thaw(game)
        self.assertTrue(game.ended(20), "the thawed game did not close")

    def test_run_by_hand_over_a_running_game_a_page_asks_to_end_it_and_ends_it_on_request(self):
        # After the folder, whose page's button says «Установить», a page says that the game
        # runs and holds the install back; its button, which has the focus and which Enter
        # presses, asks the game to close as its close box does; once the game has ended, the
        # install goes on by itself, and its last page starts the new game.
        self.assertEqual(self.install("/S"), 0)
        self.mark_as_older()
        game = self.start_installed()
        game.park_pointer()
        setup = Game(SERVER, env=wine_environment(), wait=False, binary=SETUP)
        self.addCleanup(setup.close)
        window = wait_for(lambda: windows_titled(setup, SETUP_TITLE), timeout=60)
        self.assertTrue(window, f"the installer showed no window; there are {setup.titles()}")
        window = window[0]
        setup.xdotool("windowactivate", "--sync", str(window.id))
        pages = [settled_picture(setup, window)]
        keep_picture(pages[-1], "installer 1 folder")
        if WINDOW_TEXTS:
            captions = button_captions(window_texts(SETUP_TITLE))
            self.assertEqual(captions.get("Установить"), "default", captions)
            self.assertNotIn("Далее >", captions)
        setup.key("Return")
        pages.append(settled_picture(setup, window, unlike=pages[-1]))
        keep_picture(pages[-1], "installer 2 the game runs")
        if WINDOW_TEXTS:
            captions = button_captions(window_texts(SETUP_TITLE))
            self.assertEqual(captions.get("Закрыть игру"), "default", captions)
            self.assertEqual(captions.get("Установить"), "off", captions)
        time.sleep(1)
        self.assertIsNone(game.process.poll(), "the page closed the game unasked")
        setup.key("Return")
        self.assertTrue(game.ended(20), "Enter on the page did not close the game")
        # The last page is the first without the header that bears the game's icon.
        header_icon = (pages[-1].width - 50, 0, pages[-1].width, 45)
        pages.append(settled_picture(setup, window, unlike=pages[-1], timeout=60,
                                     where=header_icon))
        keep_picture(pages[-1], "installer 3 done")
        self.assertEqual((self.folder / "znaibor.exe").read_bytes(), self.new_exe)
        setup.key("Return")
        self.assertTrue(setup.ended(30), "the installer did not end with success")
        started = wait_for(lambda: windows_titled(setup, TITLES[0]), timeout=60)
        self.assertTrue(started, "the last page did not start the game")
        setup.desktop_close()
        self.assertTrue(wait_until(lambda: not windows_titled(setup, TITLES[0]), timeout=20),
                        "the started game did not close")


if __name__ == "__main__":
    harness.LAUNCHER = ["wine"]
    SETUP = harness.take_option("--setup")
    STAGE = harness.take_option("--stage")
    QT_VERSION = harness.take_option("--qt-version")
    CONSOLE_HOST = harness.take_option("--console-host")
    WINDOW_TEXTS = harness.take_option("--window-texts")
    ANSWER_TITLE = f"{GAME_NAME} {newest_version()}"
    harness.main()
