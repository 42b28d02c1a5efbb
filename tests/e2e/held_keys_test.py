#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
# SPDX-License-Identifier: MIT
"""A held Enter, keypad Enter or Space presses once, on a machine with every core busy: there the
X server's repeats reach Qt unmarked, as on a school computer that also drives a projector.

    held_keys_test.py PATH_TO_ZNAIBOR

ZNAIBOR_HELD_KEY_RUNS sets how many times each key is held (default 5; 3 in CI).
"""
import os
import subprocess
import sys
import time
import unittest

import harness
from harness import TITLES, Game, XServer

RUNS = int(os.environ.get("ZNAIBOR_HELD_KEY_RUNS", "3" if os.environ.get("CI") == "true" else "5"))
SERVER = None


def setUpModule():
    global SERVER
    SERVER = XServer()
    unittest.addModuleCleanup(SERVER.stop)
    for _ in range(len(os.sched_getaffinity(0))):
        busy = subprocess.Popen([sys.executable, "-c", "while True: pass"])
        unittest.addModuleCleanup(lambda busy=busy: (busy.kill(), busy.wait()))


class HeldKeysUnderLoad(unittest.TestCase):
    def test_a_held_key_moves_one_screen(self):
        for key in ("Return", "KP_Enter", "space"):
            for run in range(RUNS):
                with self.subTest(key=key, run=run):
                    game = Game(SERVER)
                    try:
                        game.park_pointer()
                        game.xdotool("keydown", key)
                        time.sleep(1.2)
                        game.xdotool("keyup", key)
                        game.wait_for_title(TITLES[1])
                        time.sleep(0.3)
                        self.assertEqual(game.titles(), [TITLES[1]])
                    finally:
                        game.close()


if __name__ == "__main__":
    harness.main()
