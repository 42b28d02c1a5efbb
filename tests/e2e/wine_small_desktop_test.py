#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
# SPDX-License-Identifier: MIT
"""The Windows build on a desktop too small for the design, under Wine: a 1280×720 monitor at
150 % (144 dots per inch) with a task bar, where the 693×566 board, 1040×849 at that scale, does
not fit. Every window opens wholly inside the work area the task bar leaves, frame and all, both
as Windows counts the window and as the window manager (openbox) draws its frame; the board is
shrunk to fit and centred; «Далее =>» works where it is drawn.

Wine takes its monitors and their work area from the X server once per wineserver, and a program
reads the dots per inch when it starts: the test runs a Wine of its own, on an Xvfb of its own
with openbox and the task bar, in a prefix of its own kept in the folder given, so that only the
first run boots it. The title and the simple game as the host sees them are kept in the temporary
folder's wine-pictures.

    wine_small_desktop_test.py PATH_TO_ZNAIBOR_EXE --prefix FOLDER --window-rects WINDOWRECTS_EXE
"""
import os
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

from PIL import Image, ImageChops
from Xlib import X

import harness
from harness import NAVIGATION, NEXT, TITLES, Board, Game, Panel, WindowManager, XServer

SCREEN = "1280x720"
DOTS_PER_INCH = 144
SCALE = DOTS_PER_INCH / 96
# Windows 11's task bar at 150 %.
TASK_BAR = 72
TASK_BAR_COLOUR = (32, 32, 32)
PICTURES = Path(tempfile.gettempdir()) / "wine-pictures"
# How far from its place a button's face is looked for.
SEARCHED = 40
# How far Qt's pixels at 150 % may round a window edge away from the edge of the work area.
ROUNDING = 2
PREFIX = None
WINDOW_RECTS = None


class WineOfItsOwn:
    """A wineserver for a prefix of its own, on the given X server: the monitors, their work area
    and the dots per inch are read from there and from this prefix only."""

    def __init__(self, server, prefix, dots_per_inch):
        self.env = harness.game_environment(server.display, WINEPREFIX=prefix)
        self.env.setdefault("WINEDEBUG", "-all")
        # No .NET and no browser engine to install into the prefix.
        self.env.setdefault("WINEDLLOVERRIDES", "mscoree,mshtml=")
        Path(prefix).mkdir(parents=True, exist_ok=True)
        # One left by a test that was stopped holds another X server.
        subprocess.run(["wineserver", "-k"], env=self.env, stderr=subprocess.DEVNULL)
        subprocess.run(["wineserver", "-w"], env=self.env, stderr=subprocess.DEVNULL)
        try:
            self.run("wineserver", "-p")
            # Booted once; later runs find the prefix ready, in under a second.
            self.run("wineboot", "-i", timeout=300)
            self.run("wine", "reg", "add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels",
                     "/t", "REG_DWORD", "/d", str(dots_per_inch), "/f")
        except BaseException:
            self.stop()
            raise

    def run(self, *command, timeout=60):
        # The services Wine starts keep every pipe they are given open: nothing is read.
        subprocess.run(command, env=self.env, check=True, stdin=subprocess.DEVNULL,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=timeout)

    def windows(self):
        """Each shown top-level window as Windows counts it: its title, its rectangle with the
        frame, and the work area of its monitor, (left, top, right, bottom) in pixels."""
        listed = subprocess.run(["wine", WINDOW_RECTS], env=self.env, check=True,
                                capture_output=True, timeout=60).stdout.decode("utf-8")
        found = {}
        for line in listed.splitlines():
            whole, work, title = line.split("\t", 2)
            found[title] = (tuple(map(int, whole.split())), tuple(map(int, work.split())))
        return found

    def stop(self):
        subprocess.run(["wineserver", "-k"], env=self.env, stderr=subprocess.DEVNULL)


def inside(rect, area):
    """Whether (left, top, right, bottom) lies inside area."""
    return (rect[0] >= area[0] and rect[1] >= area[1] and rect[2] <= area[2]
            and rect[3] <= area[3])


def edges(x, y, width, height):
    return (x, y, x + width, y + height)


def screen_picture(game):
    width, height = map(int, SCREEN.split("x"))
    picture = game.root.get_image(0, 0, width, height, X.ZPixmap, 0xFFFFFFFF)
    return Image.frombytes("RGB", (width, height), picture.data, "raw", "BGRX")


def face_drawn(game, colour, near):
    """Where the client area shows the colour around the rectangle near, (left, top, right,
    bottom) in the client area, or None: the pictures beside it may have a pixel of it too."""
    left, top, _, _ = game.client_geometry()
    around = (near[0] - SEARCHED, near[1] - SEARCHED, near[2] + SEARCHED, near[3] + SEARCHED)
    seen = screen_picture(game).crop(
        (left + around[0], top + around[1], left + around[2], top + around[3]))
    apart = ImageChops.difference(seen, Image.new("RGB", seen.size, colour)).split()
    mask = ImageChops.lighter(ImageChops.lighter(apart[0], apart[1]), apart[2]).point(
        lambda value: 255 if value == 0 else 0)
    found = mask.getbbox()
    if found is None:
        return None
    return (found[0] + around[0], found[1] + around[1], found[2] + around[0],
            found[3] + around[1])


class OnASmallDesktopAt150Percent(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = XServer(SCREEN)
        cls.addClassCleanup(cls.server.stop)
        manager = WindowManager(cls.server)
        cls.addClassCleanup(manager.stop)
        cls.task_bar = Panel(cls.server, TASK_BAR, TASK_BAR_COLOUR)
        cls.addClassCleanup(cls.task_bar.stop)
        started = time.monotonic()
        cls.wine = WineOfItsOwn(cls.server, PREFIX, DOTS_PER_INCH)
        cls.addClassCleanup(cls.wine.stop)
        print(f"the Wine of its own was ready in {time.monotonic() - started:.1f} s",
              file=sys.stderr)

    def wait_until_whole(self, game, title):
        """Once the window lies inside the work area as Windows counts it and as openbox frames
        it: the first window's frame is known only once it shows, and the game then fits it
        in. Its rectangle as Windows counts it, and its work area."""
        x_area = edges(*harness.work_area(game.x))
        deadline = time.monotonic() + 15
        while True:
            whole, work = self.wine.windows().get(title, (None, None))
            frame = edges(*game.frame_geometry())
            if work is not None:
                self.assertEqual(work, x_area, "Wine's work area is not the one openbox leaves")
            if whole is not None and inside(whole, work) and inside(frame, x_area):
                return whole, work
            if time.monotonic() > deadline:
                self.fail(f"{title}: Windows counts it at {whole} and openbox frames it at "
                          f"{frame}, out of the work area {x_area}")
            time.sleep(0.1)

    def assertShrunkAndWhole(self, game, title):
        whole, work = self.wait_until_whole(game, title)
        # As tall as the work area allows: the board is no smaller than it must be.
        self.assertLessEqual(work[3] - whole[3] + whole[1] - work[1], ROUNDING,
                             f"{title}: {whole} leaves room in {work}")
        _, _, width, height = game.client_geometry()
        board = Board.in_window(width, height, SCALE)
        self.assertLess(board.factor, SCALE, f"{title}: the window {width}×{height} holds the "
                                             "board at 150 %")
        # Once the window's last size is painted: the first window is fitted again.
        expected = edges(*board.place(NEXT))
        deadline = time.monotonic() + 10
        while True:
            drawn = face_drawn(game, NAVIGATION, expected)
            if drawn and all(abs(a - b) <= 1 for a, b in zip(drawn, expected)):
                return board
            if time.monotonic() > deadline:
                self.fail(f"{title}: «Далее =>» is drawn at {drawn}, where the board shrunk by "
                          f"{board.factor:.3f} and centred puts it at {expected}")
            time.sleep(0.1)

    def keep_screen(self, game, name):
        PICTURES.mkdir(exist_ok=True)
        path = PICTURES / f"{name}.png"
        screen_picture(game).save(path)
        print(f"{name}: kept in {path}", file=sys.stderr)

    def test_the_title_and_the_simple_game_open_whole_with_the_board_shrunk_to_fit(self):
        # The title wants 1040×849 at 150 %, and the work area is 648 high: it takes the width
        # of its design and the height that fits, frame counted, with the board shrunk and
        # centred; «Далее =>» pressed where it is drawn opens the simple game, as whole.
        game = Game(self.server, env=self.wine.env, timeout=60)
        self.addCleanup(game.close)
        game.park_pointer()
        board = self.assertShrunkAndWhole(game, TITLES[0])
        self.assertEqual(game.client_geometry()[2], round(harness.DESIGN[0] * SCALE),
                         "the title is not 693 px wide at 150 %")
        self.keep_screen(game, "small desktop 1 title")
        game.click(NEXT, place=board.place)
        game.wait_for_title(TITLES[1], timeout=30)
        game.park_pointer()
        self.assertShrunkAndWhole(game, TITLES[1])
        self.keep_screen(game, "small desktop 2 simple game")


if __name__ == "__main__":
    harness.LAUNCHER = ["wine"]
    PREFIX = os.path.abspath(harness.take_option("--prefix"))
    WINDOW_RECTS = os.path.abspath(harness.take_option("--window-rects"))
    harness.main()
