#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
# SPDX-License-Identifier: MIT
"""Resident memory of the Windows game under Wine against the floor program under Wine, each
process measured from outside as the kernel counts it, on the 1920x1080 monitor of
scripts/wine-session under openbox. Both are the stripped programs a host runs.

    scripts/wine-session bench/wine_memory.py BUILD_DIR [--runs N]     (make windows-bench)

title          the title screen, against the floor's window: held to the floor + 8 MiB
full screen    the big game after a walk in full screen from the title (F11, then Next), and
               the floor's window in full screen, shown beside: full screen keeps what the
               Linux build keeps (bench/fullscreen.py holds it there)

Each figure is split into what is mapped from files (Wine's DLLs and the exe) and the process's
own memory, so that Wine's share can be told from the game's.
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
import harness  # noqa: E402
from harness import TITLES, Game, WindowManager  # noqa: E402
from verdicts import Verdicts  # noqa: E402

ALLOWANCE_KIB = 8 * 1024


class SessionDisplay:
    display = os.environ.get("DISPLAY")


def resident(pid):
    """Resident KiB: in all, mapped from files, and the process's own."""
    fields = {}
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            name, _, value = line.partition(":")
            if name in ("VmRSS", "RssFile"):
                fields[name] = int(value.split()[0])
    return fields["VmRSS"], fields["RssFile"], fields["VmRSS"] - fields["RssFile"]


def settled(pid, timeout=30.0):
    """The resident memory once it has stopped growing for a second."""
    deadline = time.monotonic() + timeout
    last = resident(pid)
    while time.monotonic() < deadline:
        time.sleep(1)
        seen = resident(pid)
        if abs(seen[0] - last[0]) < 256:
            return seen
        last = seen
    raise RuntimeError("the resident memory did not settle")


def game_figures(server, exe):
    game = Game(server, env=harness.game_environment(server.display), timeout=60, binary=exe)
    try:
        title = settled(game.process.pid)
        game.park_pointer()
        game.key("F11")
        monitor = game.root.get_geometry()
        full = (0, 0, monitor.width, monitor.height)
        if game.wait_for_client(full, timeout=30) != full:
            raise RuntimeError("full screen did not come")
        # The keys go to the stage once it has the focus.
        deadline = time.monotonic() + 30
        while game.x.get_input_focus().focus != game.window:
            if time.monotonic() > deadline:
                raise RuntimeError("the full-screen stage did not take the focus")
            time.sleep(0.05)
        for index in range(1, 5):
            game.key("Return")
            game.wait_for_title(TITLES[index], timeout=30)
        return title, settled(game.process.pid)
    finally:
        game.close()


def floor_figures(server, exe, *arguments):
    floor = Game(server, env=harness.game_environment(server.display), wait=False, binary=exe,
                 arguments=arguments)
    try:
        deadline = time.monotonic() + 60
        while not floor.game_windows():
            if time.monotonic() > deadline or floor.process.poll() is not None:
                raise RuntimeError("the floor showed no window")
            time.sleep(0.05)
        return settled(floor.process.pid)
    finally:
        floor.close()


def median(samples):
    return tuple(statistics.median(sample[part] for sample in samples) for part in range(3))


def row(name, game, floor, target):
    for part, label in enumerate((name, "  of it mapped files", "  of it its own")):
        mine, floors = game[part] / 1024, floor[part] / 1024
        print(f"{label:<24}{mine:>8.1f} MiB{floors:>8.1f} MiB{mine - floors:>+8.1f} MiB"
              f"  {target if part == 0 else ''}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--runs", type=int, default=3)
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    harness.LAUNCHER = ["wine"]
    server = SessionDisplay()
    manager = WindowManager(server)
    try:
        with tempfile.TemporaryDirectory() as folder:
            game_exe = os.path.join(build, "packaging", "windows", "stage", "znaibor.exe")
            floor_exe = os.path.join(folder, "znaibor-floor.exe")
            subprocess.run(["x86_64-w64-mingw32-strip", "-o", floor_exe,
                            os.path.join(build, "znaibor-floor.exe")], check=True)
            walks = [game_figures(server, game_exe) for _ in range(args.runs)]
            floors = [floor_figures(server, floor_exe) for _ in range(args.runs)]
            full_floors = [floor_figures(server, floor_exe, "--full-screen")
                           for _ in range(args.runs)]
    finally:
        manager.stop()
    title, full = median([walk[0] for walk in walks]), median([walk[1] for walk in walks])
    floor, full_floor = median(floors), median(full_floors)
    verdicts = Verdicts()
    print(f"{'memory under Wine':<24}{'game':>12}{'floor':>12}{'extra':>12}  target")
    for name, game, floor_figure in (("title", title, floor),
                                     ("full screen, big game", full, full_floor)):
        verdict = verdicts.check(f"memory, {name}", game[0] - floor_figure[0] <= ALLOWANCE_KIB)
        row(name, game, floor_figure, f"<= +8 MiB {verdict}")
    return verdicts.status()


if __name__ == "__main__":
    sys.exit(main())
