#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
# SPDX-License-Identifier: MIT
"""Plays the real game on a real X server: starts znaibor under its own Xvfb, drives it with real
input through XTEST (xdotool) and reads back what the server shows.

    walk_test.py PATH_TO_ZNAIBOR
"""
import time
import unittest

from Xlib import X

import harness
from harness import (BIG_SLOT0, CHANGE_QUESTION, CLIENT, DOCS, DOUBLE_SLOT4, END, END_COLOUR,
                     FILL, HIDDEN, NAVIGATION, NEXT, ORANGE, REVEALED, SIMPLE_SLOT0, TITLES,
                     Game)

# The whole of the X server's one monitor.
FULL_SCREEN = (0, 0, 1280, 1024)
SERVER = None


def setUpModule():
    global SERVER
    SERVER = harness.XServer()
    unittest.addModuleCleanup(SERVER.stop)


class WalkOnTheXServer(unittest.TestCase):
    def setUp(self):
        self.game = Game(SERVER)
        self.addCleanup(self.game.close)

    def test_the_title_screen_stands_in_place_with_its_caption_and_colours(self):
        # The first window: caption, client area at (137, 130), the navigation button's face.
        game = self.game
        self.assertEqual(game.titles(), [TITLES[0]])
        self.assertEqual(game.client_geometry(), CLIENT)
        self.assertEqual(game.wait_for_face(NEXT, NAVIGATION), NAVIGATION)

    def test_every_window_carries_the_game_icon(self):
        # The desktop shows the orange tile in the task bar for every screen. The first screen
        # takes it just after it shows.
        game = self.game
        for index in range(2):
            deadline = time.monotonic() + 5
            while True:
                icon = game.window.get_full_property(game.x.intern_atom("_NET_WM_ICON"),
                                                     X.AnyPropertyType)
                if icon is not None or time.monotonic() > deadline:
                    break
                time.sleep(0.05)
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
        game.click(CHANGE_QUESTION)
        game.click(BIG_SLOT0)
        self.assertEqual(game.wait_for_face(BIG_SLOT0, ORANGE), ORANGE)
        game.click(END)
        self.assertTrue(game.ended())

    def test_the_keyboard_alone_plays_to_the_end(self):
        # Enter at each opening presses "Далее =>"; on the big game Tab reaches the buttons.
        # The pointer rests away from the window: each new screen takes the keyboard itself.
        game = self.game
        game.park_pointer()
        for index in range(1, 5):
            game.key("Return")
            game.wait_for_title(TITLES[index])
        game.key("shift+Tab", "shift+Tab", "Return")  # "Смена вопроса": question 1
        game.key("Tab", "Tab", "Return")  # back to the top answer, reveal it
        self.assertEqual(game.wait_for_face(BIG_SLOT0, ORANGE), ORANGE)
        game.key("Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Return")  # "Конец работы"
        self.assertTrue(game.ended())

    def test_sent_presses_back_to_back_each_act(self):
        # Sent keys all carry the time 0, as X's own repeats never do: a sent press right behind
        # the sent release of the same key is a fresh one, and so is that release (Space presses
        # on release). The full-screen stage is the window both go to, from screen to screen.
        for key in ("Return", "KP_Enter", "space"):
            with self.subTest(key=key):
                self.game.close()
                self.game = game = Game(SERVER)
                self.addCleanup(game.close)
                game.park_pointer()
                game.key("F11")
                self.assertEqual(game.wait_for_client(FULL_SCREEN), FULL_SCREEN)
                game.send_keys(key, key)
                game.wait_for_title(TITLES[2])
    def test_the_keypad_digits_reveal_with_num_lock_off(self):
        # With NumLock off the keypad's digits arrive as its End, arrows and page keys, typed
        # or sent (a remote that sends KP_1 to KP_5 without the NumLock modifier): each reveals
        # its answer all the same.
        ways = [
            ("typed", lambda game: game.key("KP_End", "KP_Down", "KP_Next", "KP_Left",
                                            "KP_Begin")),
            ("sent", lambda game: game.send_keys("KP_1", "KP_2", "KP_3", "KP_4", "KP_5")),
        ]
        for name, press in ways:
            with self.subTest(name):
                self.game.close()
                self.game = game = Game(SERVER)
                self.addCleanup(game.close)
                game.park_pointer()
                game.key("Return")
                game.wait_for_title(TITLES[1])
                press(game)
                for slot in range(5):
                    rect = (SIMPLE_SLOT0[0], SIMPLE_SLOT0[1] + slot * 72) + SIMPLE_SLOT0[2:]
                    self.assertEqual(game.wait_for_face(rect, REVEALED, timeout=3), REVEALED,
                                     f"answer {slot + 1}")

    def test_every_screen_shows_as_its_picture_in_docs(self):
        # Pixel for pixel, once the digits have revealed the answers the picture shows. The
        # pictures are drawn where no window has the keyboard, so the game lets go of it first:
        # the focused button's mark is all that would differ.
        game = self.game

        def check(name):
            game.let_go_of_keyboard()
            self.assertShowsPicture(game, name)
            game.take_keyboard()

        game.play_the_pictures(check)
        self.assertTrue(game.ended())

    def assertShowsPicture(self, game, name):
        from PIL import Image, ImageChops

        expected = Image.open(DOCS / name).convert("RGB")
        deadline = time.monotonic() + 10
        while True:
            seen = game.image(expected.size)
            apart = ImageChops.difference(expected, seen).getbbox()
            if apart is None:
                return
            if time.monotonic() > deadline:
                break
            time.sleep(0.05)
        kept = harness.evidence(name)
        seen.save(kept)
        self.fail(f"{name}: the screen differs from the picture within {apart}; it is kept in "
                  f"{kept}")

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

    def test_closing_any_window_ends_the_program(self):
        # The desktop's close on the title screen and on a round ends the game at once.
        game = self.game
        game.desktop_close()
        self.assertTrue(game.ended())
        game.close()
        game = Game(SERVER)
        self.addCleanup(game.close)
        for index in (1, 2):
            game.key("Return")
            game.wait_for_title(TITLES[index])
        game.desktop_close()
        self.assertTrue(game.ended())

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
    harness.main()
