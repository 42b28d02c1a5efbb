#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
# SPDX-License-Identifier: MIT
"""Bursts of F11, Escape and Enter on a machine with every core busy never crash the game. There
the game takes a whole burst in one go: a screen goes onto the full-screen stage or off it, and
is deleted, while the X server still has events on their way to them.

    stress_test.py PATH_TO_ZNAIBOR

ZNAIBOR_STRESS_SECONDS sets how long the bursts are played (default 40).
"""
import os
import signal
import subprocess
import sys
import time
import unittest

import harness
from harness import TITLES, Game, XServer

SECONDS = float(os.environ.get("ZNAIBOR_STRESS_SECONDS", "40"))
MONITOR = (1280, 800)
# Whether a burst starts in full screen, and its keys, typed with no delay between them. Next on
# the stage, off it and Next again leaves the stage holding the screen before, still to be
# deleted, while the screen that left it is deleted.
BURSTS = (
    (True, ("Return", "F11", "Return")),
    (False, ("F11", "F11", "F11", "Return", "Return", "Return")),
    (True, ("Return", "Escape", "Return")),
    (False, ("F11", "Return", "Escape", "Return", "F11")),
)
SERVER = None


def setUpModule():
    global SERVER
    SERVER = XServer("x".join(map(str, MONITOR)))
    unittest.addModuleCleanup(SERVER.stop)
    for _ in range(len(os.sched_getaffinity(0)) + 1):
        busy = subprocess.Popen([sys.executable, "-c", "while True: pass"])
        unittest.addModuleCleanup(lambda busy=busy: (busy.kill(), busy.wait()))


def game_environment():
    """The game's environment, with freed memory overwritten: a pointer kept to a deleted widget
    then reads garbage at once, not what the widget held a moment before."""
    sanitizer = os.environ.get("ASAN_OPTIONS", "")
    return harness.game_environment(
        SERVER.display, MALLOC_PERTURB_="165",
        ASAN_OPTIONS=":".join(filter(None, (sanitizer, "max_free_fill_size=4096"))))


class FastKeysUnderLoad(unittest.TestCase):
    def test_bursts_of_full_screen_and_next_keys_never_crash_the_game(self):
        # Qt may still deliver the focus or a key to a window a screen has left, or to a screen
        # already deleted: nothing may point at it any more.
        deadline = time.monotonic() + SECONDS
        games = played = 0
        while time.monotonic() < deadline:
            game = Game(SERVER, env=game_environment(), timeout=30)
            games += 1
            try:
                # On the window and the stage alike, so that a key typed while neither holds
                # the focus still reaches the game.
                game.xdotool("mousemove", str(MONITOR[0] // 2), str(MONITOR[1] // 2))
                title, size = self.settle(game, "the start")
                while time.monotonic() < deadline and title not in (None, TITLES[4]):
                    in_full_screen, keys = BURSTS[played % len(BURSTS)]
                    if in_full_screen and size != MONITOR:
                        game.key("F11")
                        title, size = self.settle(game, "F11")
                        continue
                    played += 1
                    # Held still while the keys come, as a loaded machine holds it, so that it
                    # takes the whole burst at once.
                    os.kill(game.process.pid, signal.SIGSTOP)
                    try:
                        game.xdotool("key", "--delay", "0", *keys)
                    finally:
                        os.kill(game.process.pid, signal.SIGCONT)
                    # Until "Конец работы" ends it, or no screen is left to move to.
                    title, size = self.settle(game, " ".join(keys))
            finally:
                game.close()
        print(f"{played} bursts in {games} games", file=sys.stderr)

    def settle(self, game, after):
        """The title and size of the game's one window once it has handled the keys; no title
        when the game has ended, which only "Конец работы" may end with status 0."""
        title, size = game.settle(after)
        status = game.process.returncode
        if title is None and status != 0:
            # A signal, or the sanitizers' report.
            how = signal.Signals(-status).name if status < 0 else f"exit status {status}"
            self.fail(f"the game died of {how} after {after}:\n{game.errors()}")
        return title, size


if __name__ == "__main__":
    harness.main()
