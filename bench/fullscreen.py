#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
# SPDX-License-Identifier: MIT
"""Full screen on a 1920x1080 and a 3840x2160 monitor against the same walk in a window, on Xvfb
under openbox, every figure a ratio within one run.

    bench/fullscreen.py BUILD_DIR [--runs N]

next, reveal   from the key's press (XTEST) to the last update the X server reports (DAMAGE)
gap            the longest time during a Next that the board's navigation button shows neither
               screen: what the room sees as the desktop between two screens
cpu            processor time of the whole walk, every thread's, title to the big game, the
               entry into full screen counted
memory         resident memory with the simple game open
"""
import argparse
import os
import statistics
import sys
import time

from Xlib import X, XK, display as xdisplay
from Xlib.ext import damage, xtest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
import harness  # noqa: E402
from harness import CLIENT, TITLES, Game, WindowManager, XServer  # noqa: E402
from verdicts import Verdicts  # noqa: E402

SIZES = [(1920, 1080), (3840, 2160)]
NEXT = (560, 496, 113, 41)
# The Next button's face, and "Конец работы" where the big game has it.
FACES = {(0, 192, 192), (0, 255, 255)}
QUIET = 0.25  # seconds without an update that end a measurement
FRAME_BUDGET_MS = 33


class Watcher:
    """Reads what the X server shows: its updates (DAMAGE on the root) and one point's colour."""

    def __init__(self, display_name, point):
        self.x = xdisplay.Display(display_name)
        self.x.damage_query_version()
        self.root = self.x.screen().root
        self.root.damage_create(damage.DamageReportRawRectangles)
        self.point = point
        self.x.sync()

    def colour(self):
        data = self.root.get_image(self.point[0], self.point[1], 1, 1, X.ZPixmap,
                                   0xFFFFFFFF).data
        return (data[2], data[1], data[0])

    def press(self, keysym_name):
        code = self.x.keysym_to_keycode(XK.string_to_keysym(keysym_name))
        self.drain()
        started = time.perf_counter()
        xtest.fake_input(self.x, X.KeyPress, code)
        xtest.fake_input(self.x, X.KeyRelease, code)
        self.x.flush()
        return started

    def drain(self):
        while self.x.pending_events():
            self.x.next_event()

    def follow(self, started):
        """(ms to the last update, longest ms without the board's button) after an input."""
        last = started
        gap_start = None
        longest = 0.0
        while time.perf_counter() - last < QUIET:
            now = time.perf_counter()
            if self.colour() in FACES:
                if gap_start is not None:
                    longest = max(longest, now - gap_start)
                    gap_start = None
            elif gap_start is None:
                gap_start = now
            while self.x.pending_events():
                self.x.next_event()
                last = time.perf_counter()
        return (last - started) * 1e3, longest * 1e3

    def close(self):
        self.x.close()


class ProcessorTime:
    """A process's processor time from a start: per thread in nanoseconds (the kernel's clock
    ticks are 10 ms, a fifth of a walk in a window), or in ticks when a thread has ended since,
    whose time only the process's total keeps. The game's threads outlive a walk: Qt's drawing
    thread waits 30 s before it ends."""

    def __init__(self, pid):
        self.pid = pid
        self.threads = self._threads()
        self.ticks = self._ticks()

    def _threads(self):
        times = {}
        for task in os.listdir(f"/proc/{self.pid}/task"):
            try:
                with open(f"/proc/{self.pid}/task/{task}/schedstat") as stat:
                    times[task] = int(stat.read().split()[0])
            except OSError:
                pass  # ended meanwhile
        return times

    def _ticks(self):
        with open(f"/proc/{self.pid}/stat") as stat:
            fields = stat.read().rsplit(")", 1)[1].split()
        return int(fields[11]) + int(fields[12])

    def seconds(self):
        """Seconds spent since the start."""
        now = self._threads()
        if self.threads.keys() <= now.keys():
            return sum(now[task] - self.threads.get(task, 0) for task in now) / 1e9
        return (self._ticks() - self.ticks) / os.sysconf("SC_CLK_TCK")


def resident_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def walk(server, width, height, full):
    """One walk from the title to the big game; its figures."""
    game = Game(server)
    try:
        game.park_pointer()
        time.sleep(0.5)
        # The host pays for the entry into full screen too: it is part of the walk.
        cpu = ProcessorTime(game.process.pid)
        if full:
            game.key("F11")
            if game.wait_for_client((0, 0, width, height)) != (0, 0, width, height):
                raise RuntimeError("full screen did not come")
            board = harness.Board(width, height)
            factor, origin = board.factor, board.origin
            point = (round(origin[0] + (NEXT[0] + NEXT[2] - 10) * factor),
                     round(origin[1] + (NEXT[1] + NEXT[3] // 2) * factor))
            time.sleep(0.5)  # the entry's paint lands before the first Next is timed
        else:
            point = (CLIENT[0] + NEXT[0] + NEXT[2] - 10, CLIENT[1] + NEXT[1] + NEXT[3] // 2)
        watcher = Watcher(server.display, point)
        nexts, gaps, reveal, memory = [], [], None, None
        for index in range(1, 5):
            spent, gap = watcher.follow(watcher.press("Return"))
            game.wait_for_title(TITLES[index])
            nexts.append(spent)
            gaps.append(gap)
            if index == 1:
                reveal, _ = watcher.follow(watcher.press("1"))
                memory = resident_kib(game.process.pid)
        cpu = cpu.seconds() * 1e3
        watcher.close()
        return {"next": statistics.median(nexts), "gap": max(gaps), "reveal": reveal,
                "cpu": cpu, "memory": memory}
    finally:
        game.close()


def measure(width, height, runs):
    server = XServer(f"{width}x{height}")
    manager = None
    try:
        manager = WindowManager(server)
        # The two walks take turns, so that a change in the machine's load meets both alike.
        samples = {False: [], True: []}
        for _ in range(runs):
            for full in (False, True):
                samples[full].append(walk(server, width, height, full))
        return {full: {name: (max if name == "gap" else statistics.median)(
            sample[name] for sample in taken) for name in taken[0]}
            for full, taken in samples.items()}
    finally:
        if manager:
            manager.stop()
        server.stop()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--runs", type=int, default=5)
    args = parser.parse_args()
    harness.BINARY = os.path.join(os.path.abspath(args.build), "ui", "znaibor")
    verdicts = Verdicts()
    print(f"{'full screen vs window':<28}{'full':>12}{'window':>12}{'ratio':>8}  target")
    for width, height in SIZES:
        figures = measure(width, height, args.runs)
        full, window = figures[True], figures[False]
        size = f"{width}x{height}"
        rows = [("next", "ms", 2.0 if width >= 3840 else None),
                ("reveal", "ms", 2.0 if width >= 3840 else None),
                ("cpu", "ms", 2.0 if width >= 3840 else 1.5)]
        for name, unit, limit in rows:
            ratio = full[name] / window[name] if window[name] else float("inf")
            verdict = "" if limit is None else verdicts.check(f"{name} at {size}", ratio <= limit)
            target = f"<= {limit:.1f} {verdict}" if limit else ""
            print(f"{name + ', ' + size:<28}{full[name]:>9.2f} {unit:<2}{window[name]:>9.2f} "
                  f"{unit:<2}{ratio:>8.2f}  {target}")
        # Full screen keeps one window, so the room should never see the desktop. In a window
        # each screen is a window of its own, and its gap is the window manager's map of it:
        # shown beside, with no target of its own.
        for mode, values in (("full", full), ("window", window)):
            target = ""
            if mode == "full":
                verdict = verdicts.check(f"the gap during Next at {size}",
                                         values["gap"] <= FRAME_BUDGET_MS)
                target = f"<= {FRAME_BUDGET_MS} ms {verdict}"
            print(f"{'longest gap, ' + mode + ', ' + size:<28}{values['gap']:>9.2f} ms"
                  f"{'':>21}  {target}")
        # Held to its allowance at 4K, where monitor-sized images weigh most.
        allowance = window["memory"] + 3 * width * height * 4 // 1024
        target = ""
        if width >= 3840:
            verdict = verdicts.check(f"memory at {size}", full["memory"] <= allowance)
            target = f"<= window + 3 monitor images ({allowance / 1024:.0f} MiB) {verdict}"
        print(f"{'memory, ' + size:<28}{full['memory'] / 1024:>8.1f} MiB{window['memory'] / 1024:>8.1f}"
              f" MiB{'':>8}  {target}")
    return verdicts.status()


if __name__ == "__main__":
    sys.exit(main())
