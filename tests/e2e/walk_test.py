#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
# SPDX-License-Identifier: MIT
"""Plays the real game on a real X server: starts znaibor under its own Xvfb, drives it with real
input through XTEST (xdotool) and reads back what the server shows.

    walk_test.py PATH_TO_ZNAIBOR
"""
import os
import subprocess
import sys
import time
import unittest

from Xlib import X, display as xdisplay, protocol

BINARY = None

TITLES = ['Игра "ЗНАЙБОР"', "Простая игра", "Двойная игра", "Игра наоборот", "Большая игра"]
CLIENT = (137, 130, 693, 566)
NEXT = (560, 496, 113, 41)
CHANGE_QUESTION = (80, 496, 233, 41)
END = (448, 496, 225, 41)
NAVIGATION = (0, 192, 192)
HIDDEN = (0, 192, 0)
REVEALED = (0, 255, 0)
ORANGE = (255, 128, 0)
END_COLOUR = (0, 255, 255)
FILL = (0, 128, 128)
# Slot 0 of the simple game, and slot 4 of the double game, which stands lower than the rest.
SIMPLE_SLOT0 = (112, 72, 465, 57)
DOUBLE_SLOT4 = (104, 400, 465, 57)


def start_server():
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_end, 16)
        if not chunk:
            raise RuntimeError("Xvfb did not start")
        number += chunk
    os.close(read_end)
    return server, ":" + number.decode().strip()


class Game:
    """One run of znaibor on the test's X server."""

    def __init__(self, name):
        self.name = name
        env = dict(os.environ, DISPLAY=DISPLAY, QT_QPA_PLATFORM="xcb")
        env.pop("QT_SCALE_FACTOR", None)
        self.process = subprocess.Popen([BINARY], env=env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        self.x = xdisplay.Display(DISPLAY)
        self.root = self.x.screen().root
        self.wait_for_title(TITLES[0])

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait()
        self.x.close()

    # What the server shows.

    def game_windows(self):
        """The mapped top-level windows of the game, with their titles."""
        found = []
        net_name = self.x.intern_atom("_NET_WM_NAME")
        utf8 = self.x.intern_atom("UTF8_STRING")
        for window in self.root.query_tree().children:
            try:
                if window.get_attributes().map_state != X.IsViewable:
                    continue
                prop = window.get_full_property(net_name, utf8)
            except Exception:
                continue
            if prop is not None:
                found.append((window, prop.value.decode("utf-8")))
        return found

    def wait_for_title(self, title, timeout=10.0):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            windows = self.game_windows()
            if len(windows) == 1 and windows[0][1] == title:
                self.window = windows[0][0]
                time.sleep(0.15)  # let the first paint land
                return
            if self.process.poll() is not None:
                raise AssertionError(f"the game ended while waiting for {title!r}")
            time.sleep(0.02)
        raise AssertionError(f"no single window {title!r}; seen {[t for _, t in self.game_windows()]}")

    def titles(self):
        return [title for _, title in self.game_windows()]

    def client_geometry(self):
        geometry = self.window.get_geometry()
        origin = self.window.translate_coords(self.root, 0, 0)
        return (-origin.x, -origin.y, geometry.width, geometry.height)

    def pixel(self, x, y):
        """The colour at a point of the client area."""
        left, top, _, _ = self.client_geometry()
        image = self.root.get_image(left + x, top + y, 1, 1, X.ZPixmap, 0xFFFFFFFF)
        blue, green, red = image.data[0], image.data[1], image.data[2]
        return (red, green, blue)

    def wait_for_pixel(self, x, y, colour, timeout=5.0):
        """The colour at a point once the window has repainted, or what it shows at the end."""
        deadline = time.monotonic() + timeout
        while True:
            seen = self.pixel(x, y)
            if seen == colour or time.monotonic() > deadline:
                return seen
            time.sleep(0.02)

    def wait_for_face(self, rect, colour):
        x, y, _, h = rect
        return self.wait_for_pixel(x + 2, y + h // 2, colour)

    def face(self, rect):
        """The colour a little inside a button's left edge, clear of its caption."""
        x, y, _, h = rect
        return self.pixel(x + 2, y + h // 2)

    def ended(self, timeout=5.0):
        try:
            return self.process.wait(timeout) == 0
        except subprocess.TimeoutExpired:
            return False

    # Real input.

    def xdotool(self, *args):
        subprocess.run(["xdotool", *args], env=dict(os.environ, DISPLAY=DISPLAY), check=True)

    def click(self, rect, repeat=1):
        left, top, _, _ = CLIENT
        x, y, w, h = rect
        self.xdotool("mousemove", str(left + x + w // 2), str(top + y + h // 2), "click",
                     "--repeat", str(repeat), "--delay", "40", "1")
        # Past the double-click interval, so that the next click is a fresh gesture.
        time.sleep(0.5)

    def key(self, *keys):
        for name in keys:
            self.xdotool("key", name)
            time.sleep(0.05)

    def desktop_close(self):
        """What a window manager does for the close box: WM_DELETE_WINDOW."""
        protocols = self.x.intern_atom("WM_PROTOCOLS")
        delete = self.x.intern_atom("WM_DELETE_WINDOW")
        event = protocol.event.ClientMessage(window=self.window, client_type=protocols,
                                             data=(32, [delete, X.CurrentTime, 0, 0, 0]))
        self.window.send_event(event)
        self.x.flush()


class WalkOnTheXServer(unittest.TestCase):
    def setUp(self):
        self.game = Game(self.id())

    def tearDown(self):
        self.game.close()

    def test_the_title_screen_stands_in_place_with_its_caption_and_colours(self):
        # The first window: caption, client area at (137, 130), the navigation button's face.
        game = self.game
        self.assertEqual(game.titles(), [TITLES[0]])
        self.assertEqual(game.client_geometry(), CLIENT)
        self.assertEqual(game.wait_for_face(NEXT, NAVIGATION), NAVIGATION)

    def test_every_window_carries_the_game_icon(self):
        # The desktop shows the orange tile in the task bar for every screen.
        game = self.game
        for index in range(2):
            icon = game.window.get_full_property(game.x.intern_atom("_NET_WM_ICON"),
                                                 X.AnyPropertyType)
            self.assertIsNotNone(icon)
            sizes, values, at = [], icon.value, 0
            while at < len(values):
                width, height = values[at], values[at + 1]
                sizes.append((width, height))
                at += 2 + width * height
            self.assertIn((48, 48), sizes)
            self.assertIn((256, 256), sizes)
            game.key("Return")
            game.wait_for_title(TITLES[index + 1])

    def test_the_mouse_walks_every_screen_and_end_exits_cleanly(self):
        # Next replaces each window in the same place; reveal turns the face bright green;
        # the big game keeps its orange; "Конец работы" exits with status 0.
        game = self.game
        for index in range(1, 5):
            game.click(NEXT)
            game.wait_for_title(TITLES[index])
            self.assertEqual(game.client_geometry(), CLIENT)
            self.assertEqual(len(game.titles()), 1)
            if index == 2:
                self.assertEqual(game.face(DOUBLE_SLOT4), HIDDEN)
                game.click(DOUBLE_SLOT4)
                self.assertEqual(game.wait_for_face(DOUBLE_SLOT4, REVEALED), REVEALED)
        self.assertEqual(game.face(CHANGE_QUESTION), NAVIGATION)
        self.assertEqual(game.face(END), END_COLOUR)
        big_slot0 = (8, 120, 673, 57)
        game.click(CHANGE_QUESTION)
        game.click(big_slot0)
        self.assertEqual(game.wait_for_face(big_slot0, ORANGE), ORANGE)
        game.click(END)
        self.assertTrue(game.ended())

    def test_the_keyboard_alone_plays_to_the_end(self):
        # Enter at each opening presses "Далее =>"; on the big game Tab reaches the buttons.
        game = self.game
        for index in range(1, 5):
            game.key("Return")
            game.wait_for_title(TITLES[index])
        game.key("shift+Tab", "shift+Tab", "Return")  # "Смена вопроса": question 1
        game.key("Tab", "Tab", "Return")  # back to the top answer, reveal it
        self.assertEqual(game.wait_for_face((8, 120, 673, 57), ORANGE), ORANGE)
        game.key("Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Return")  # "Конец работы"
        self.assertTrue(game.ended())

    def test_a_double_click_on_next_moves_one_screen(self):
        # The second click lands on the new screen's button: it must press nothing, even on
        # the reverse game where "Конец работы" appears under the pointer.
        game = self.game
        for index in range(1, 5):
            game.click(NEXT, repeat=2)
            game.wait_for_title(TITLES[index])
            time.sleep(0.3)
            self.assertEqual(game.titles(), [TITLES[index]])
        self.assertIsNone(game.process.poll())
        game.click(END)
        self.assertTrue(game.ended())

    def test_a_held_enter_moves_one_screen(self):
        # The server repeats a held key; the repeats must not race through the rounds.
        game = self.game
        game.xdotool("keydown", "Return")
        time.sleep(1.2)
        game.xdotool("keyup", "Return")
        game.wait_for_title(TITLES[1])
        time.sleep(0.2)
        self.assertEqual(game.titles(), [TITLES[1]])

    def test_closing_any_window_ends_the_program(self):
        # The desktop's close on the title screen and on a round ends the game at once.
        game = self.game
        game.desktop_close()
        self.assertTrue(game.ended())
        game.close()
        self.game = Game("close on a round")
        self.game.key("Return", "Return")
        self.game.wait_for_title(TITLES[2])
        self.game.desktop_close()
        self.assertTrue(self.game.ended())

    def test_a_larger_window_shows_the_fill_beyond_the_picture(self):
        # Enlarged past the picture, the window shows the fill colour; the button stays put.
        game = self.game
        game.key("Return")
        game.wait_for_title(TITLES[1])
        game.window.configure(width=1100, height=880)
        game.x.sync()
        self.assertEqual(game.wait_for_pixel(1000, 800, FILL), FILL)
        self.assertEqual(game.face(NEXT), NAVIGATION)
        self.assertEqual(game.face(SIMPLE_SLOT0), HIDDEN)


if __name__ == "__main__":
    BINARY = os.path.abspath(sys.argv.pop(1))
    SERVER, DISPLAY = start_server()
    try:
        result = unittest.main(exit=False, verbosity=2).result
    finally:
        SERVER.terminate()
        SERVER.wait()
    sys.exit(0 if result.wasSuccessful() else 1)
