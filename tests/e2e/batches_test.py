#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
# SPDX-License-Identifier: MIT
"""Keys that arrive together and bursts of clicks, on a real X server: each key of a batch acts
on what the keys before it left, typed through XTEST, sent with XSendEvent, or typed while the
game is held still (SIGSTOP) and handed over at once (SIGCONT), as a loaded machine does; keys
typed before the window manager gives the next window the keyboard reach the open screen; and a
burst of clicks moves one screen.

    batches_test.py PATH_TO_ZNAIBOR
"""
import contextlib
import os
import signal
import time
import unittest

import harness
from harness import NEXT, REVEALED, SIMPLE_SLOT0, TITLES, Game, WindowManager, XServer
from Xlib import X, error

MONITOR = (1280, 1024)
SERVER = None
MANAGER = None


def setUpModule():
    global SERVER, MANAGER
    SERVER = XServer("x".join(map(str, MONITOR)))
    unittest.addModuleCleanup(SERVER.stop)
    MANAGER = WindowManager(SERVER)
    unittest.addModuleCleanup(MANAGER.stop)


@contextlib.contextmanager
def fresh_game():
    """A game on the title, once the last one's windows have gone from the server; ended after,
    as a game left running would take the next one's place: one game runs per display."""
    x = harness.xdisplay.Display(SERVER.display)
    try:
        deadline = time.monotonic() + 5
        while harness.shown_windows(x) and time.monotonic() < deadline:
            time.sleep(0.02)
    finally:
        x.close()
    game = Game(SERVER)
    try:
        game.park_pointer()
        yield game
    finally:
        game.close()


def slot(index):
    """An answer of the simple game."""
    return (SIMPLE_SLOT0[0], SIMPLE_SLOT0[1] + index * 72) + SIMPLE_SLOT0[2:]


# A batch: its name, the screen it starts on and whether in full screen, how its keys come, the
# keys, and where they leave the game: the screen, whether in full screen, the simple game's
# answers revealed. The keys are typed while the game is held still, back to back ("at once") or
# 60 ms apart ("apart"), or sent with XSendEvent back to back ("sent").
BATCHES = [
    ("F11 and Enter at once in full screen", 0, True, "at once", ("F11", "Return"),
     1, False, ()),
    ("F11 and Enter sent in full screen", 0, True, "sent", ("F11", "Return"), 1, False, ()),
    ("F11 and Enter at once in a window", 0, False, "at once", ("F11", "Return"), 1, True, ()),
    ("Enter and F11 sent in a window", 0, False, "sent", ("Return", "F11"), 1, True, ()),
    ("F11 Escape Enter apart", 0, False, "apart", ("F11", "Escape", "Return"), 1, False, ()),
    ("Enter Enter F11 apart", 0, False, "apart", ("Return", "Return", "F11"), 2, True, ()),
    ("Enter F11 Enter apart", 0, False, "apart", ("Return", "F11", "Return"), 2, True, ()),
    ("Escape F11 Space apart in full screen", 0, True, "apart", ("Escape", "F11", "space"),
     1, True, ()),
    ("digits around F11 and Escape apart", 1, False, "apart", ("2", "F11", "4", "Escape", "5"),
     1, False, (1, 3, 4)),
    ("digits and F11 at once in a window", 1, False, "at once", ("1", "F11", "3"),
     1, True, (0, 2)),
    ("Tab, Space and Enter around F11 apart", 1, False, "apart",
     ("Tab", "F11", "space", "Tab", "Return"), 1, True, (0, 1)),
    ("F11 and digits sent", 1, False, "sent", ("F11", "1", "Escape", "2"), 1, False, (0, 1)),
]

# A key that replaces the game's window, then keys typed before the window manager gives the
# next window the keyboard: the screen and whether in full screen before, the two, and where
# they leave the game on the simple game: whether in full screen, the answers revealed.
GAPS = [
    ("Enter, then digits", 0, False, "Return", ("1", "3"), False, (0, 2)),
    ("F11, then a digit", 1, False, "F11", ("2",), True, (1,)),
    ("Escape in full screen, then a digit", 1, True, "Escape", ("4",), False, (3,)),
]


class KeyBatches(unittest.TestCase):
    def test_each_key_of_a_batch_acts_on_what_the_keys_before_it_left(self):
        for name, screen, full_screen, how, keys, title, ends_full, revealed in BATCHES:
            with self.subTest(name), fresh_game() as game:
                self.open_screen(game, screen, full_screen)
                self.press(game, how, keys)
                shown, size = game.settle(name, still=0.5)
                self.assertEqual(shown, TITLES[title])
                self.assertEqual(size == MONITOR, ends_full,
                                 f"the window is {size} on a {MONITOR} monitor")
                if title == 1:
                    self.assertEqual(self.revealed(game, ends_full), set(revealed))

    def test_keys_typed_before_the_next_window_has_the_keyboard_reach_the_open_screen(self):
        # The window manager, held still, has yet to give the window that took over the keyboard:
        # the server sends the keys typed meanwhile to the root window.
        for name, screen, full_screen, key, keys, ends_full, revealed in GAPS:
            with self.subTest(name), fresh_game() as game:
                self.open_screen(game, screen, full_screen)
                replaced = game.window
                os.kill(MANAGER.process.pid, signal.SIGSTOP)
                try:
                    game.xdotool("key", key)
                    self.wait_until_gone(replaced)
                    game.xdotool("key", "--delay", "60", *keys)
                    game.x.sync()
                finally:
                    os.kill(MANAGER.process.pid, signal.SIGCONT)
                shown, size = game.settle(name, still=0.5)
                self.assertEqual(shown, TITLES[1])
                self.assertEqual(size == MONITOR, ends_full,
                                 f"the window is {size} on a {MONITOR} monitor")
                self.assertEqual(self.revealed(game, ends_full), set(revealed))

    def open_screen(self, game, screen, full_screen):
        """The screen, in full screen or in a window, once it has the keyboard."""
        for _ in range(screen):
            game.key("Return")
        game.wait_for_title(TITLES[screen])
        if full_screen:
            game.key("F11")
            self.assertTrue(self.in_full_screen(game), "F11 gave no full screen")
        self.wait_for_keyboard(game)

    def wait_until_gone(self, window):
        deadline = time.monotonic() + 10
        while True:
            try:
                if window.get_attributes().map_state != X.IsViewable:
                    return
            except error.XError:
                return
            self.assertLess(time.monotonic(), deadline, "the game kept its window")
            time.sleep(0.02)

    def press(self, game, how, keys):
        if how == "sent":
            game.send_keys(*keys)
            return
        # Held still while the keys come, as a loaded machine holds it, so that it takes them all
        # at once.
        os.kill(game.process.pid, signal.SIGSTOP)
        try:
            game.xdotool("key", "--delay", "0" if how == "at once" else "60", *keys)
        finally:
            os.kill(game.process.pid, signal.SIGCONT)

    def wait_for_keyboard(self, game):
        """Until the window manager has given the game's window the keyboard: keys typed before
        go to no window of the game's."""
        deadline = time.monotonic() + 10
        while game.x.get_input_focus().focus != game.window:
            self.assertLess(time.monotonic(), deadline, "the game's window got no keyboard")
            time.sleep(0.02)

    def in_full_screen(self, game):
        deadline = time.monotonic() + 10
        while game.client_geometry()[2:] != MONITOR:
            if time.monotonic() > deadline:
                return False
            time.sleep(0.02)
        return True

    def revealed(self, game, full_screen):
        place = harness.Board(*MONITOR).place if full_screen else (lambda rect: rect)
        return {index for index in range(5) if game.face(place(slot(index))) == REVEALED}


class ClickBursts(unittest.TestCase):
    def test_a_burst_of_clicks_moves_one_screen(self):
        # Within the double-click time of the click that opened the screen, however many clicks
        # come; the next screen's own control under the pointer («Конец работы» under «Далее =>»
        # on the big game) is never pressed by them.
        bursts = [(0, 2, 40), (0, 3, 40), (0, 10, 30), (3, 3, 40), (3, 10, 30)]
        for screen, clicks, delay in bursts:
            with self.subTest(screen=TITLES[screen], clicks=clicks, delay=delay), \
                    fresh_game() as game:
                for _ in range(screen):
                    game.key("Return")
                game.wait_for_title(TITLES[screen])
                left, top, _, _ = game.client_geometry()
                x, y, w, h = NEXT
                game.xdotool("mousemove", str(left + x + w // 2), str(top + y + h // 2),
                             "click", "--repeat", str(clicks), "--delay", str(delay), "1")
                shown, _ = game.settle(f"{clicks} clicks", still=0.5)
                self.assertEqual(shown, TITLES[screen + 1])


if __name__ == "__main__":
    harness.main()
