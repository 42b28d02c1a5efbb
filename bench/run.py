#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
# SPDX-License-Identifier: MIT
"""Measures the game against the floor program in one run and prints each figure as a ratio.

    bench/run.py BUILD_DIR [--rounds N]

start-up      exec to the first paint of the title screen, the game and the floor alternated
              run by run on one X server (Xvfb)
operations    a screen change, a reveal and a change of question, in process (znaibor-bench)
memory        resident memory with each screen open, against the floor's window
instructions  the work before the first paint of the title screen, counted by callgrind, which
              is the same from run to run whatever else the machine does
"""
import argparse
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

from Xlib import X, display as xdisplay

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from harness import XServer  # noqa: E402
from verdicts import Verdicts  # noqa: E402

TARGETS = {"start-up": 1.10, "screen change": 1.25, "reveal": 1.25, "change question": 1.25}
MEMORY_ALLOWANCE_KIB = 4 * 1024
INSTRUCTION_ALLOWANCE = 3_000_000
# A point on the banner's first tile, in the client area; both programs draw the banner there.
BANNER_POINT = (32 + 45, 56 + 67)
CLIENT = (137, 130)


def orange(pixel):
    blue, green, red = pixel[0], pixel[1], pixel[2]
    return red > 200 and 90 < green < 200 and blue < 90


def time_to_first_paint(command, env, x):
    """Seconds from exec until the banner shows on the X server."""
    root = x.screen().root
    point = (CLIENT[0] + BANNER_POINT[0], CLIENT[1] + BANNER_POINT[1])
    started = time.perf_counter()
    process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        while True:
            pixel = root.get_image(point[0], point[1], 1, 1, X.ZPixmap, 0xFFFFFFFF).data
            if orange(pixel):
                return time.perf_counter() - started
            if time.perf_counter() - started > 20:
                raise RuntimeError(f"{command[0]} showed nothing in 20 s")
    finally:
        process.kill()
        process.wait()
        # Wait for the window to leave the screen before the next run.
        while orange(root.get_image(point[0], point[1], 1, 1, X.ZPixmap, 0xFFFFFFFF).data):
            time.sleep(0.005)


def start_up(build, env, rounds):
    x = xdisplay.Display(env["DISPLAY"])
    game, floor = [], []
    commands = [([f"{build}/ui/znaibor"], game), ([f"{build}/bench/znaibor-floor"], floor)]
    time_to_first_paint(commands[0][0], env, x)  # warm the caches once for both
    time_to_first_paint(commands[1][0], env, x)
    for round_number in range(rounds):
        order = commands if round_number % 2 == 0 else commands[::-1]
        for command, samples in order:
            samples.append(time_to_first_paint(command, env, x))
    x.close()
    return statistics.median(game) * 1e3, statistics.median(floor) * 1e3


def instructions_to_first_paint(command, env):
    """Instructions from exec until the first paint is handed to the X server: callgrind dumps its
    count as the first backing store flush begins."""
    with tempfile.TemporaryDirectory() as folder:
        out = os.path.join(folder, "callgrind.out")
        process = subprocess.Popen(
            ["valgrind", "--tool=callgrind", "--dump-before=QBackingStore::flush*",
             f"--callgrind-out-file={out}", *command], env=env, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)
        first = out + ".1"
        try:
            deadline = time.monotonic() + 120
            while not os.path.exists(first) or os.path.getsize(first) == 0:
                if time.monotonic() > deadline or process.poll() is not None:
                    raise RuntimeError(f"{command[0]} painted nothing under callgrind")
                time.sleep(0.1)
            time.sleep(0.5)  # the dump is written in one go; let it finish
        finally:
            process.kill()
            process.wait()
        with open(first) as dump:
            for line in dump:
                if line.startswith("summary:"):
                    return int(line.split()[1])
    raise RuntimeError("callgrind wrote no summary")


def operations(build, env):
    output = subprocess.run(
        [f"{build}/bench/znaibor-bench", "--benchmark_format=json", "--benchmark_repetitions=9",
         "--benchmark_report_aggregates_only=true"],
        env=dict(env, QT_QPA_PLATFORM="offscreen"), check=True, capture_output=True,
        text=True).stdout
    medians = {}
    for entry in json.loads(output)["benchmarks"]:
        if entry.get("aggregate_name") == "median":
            medians[entry["run_name"]] = entry["real_time"] / 1e3  # ms
    pairs = {"screen change": "ScreenChange", "reveal": "Reveal",
             "change question": "ChangeQuestion"}
    return {name: (medians["game" + key], medians["floor" + key]) for name, key in pairs.items()}


def resident(build, env, *arguments):
    runs = [int(subprocess.run([f"{build}/bench/znaibor-memory", *arguments], env=env,
                               check=True, capture_output=True, text=True).stdout.split()[-1])
            for _ in range(3)]
    return statistics.median(runs)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--rounds", type=int, default=20)
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    server = XServer("1280x1024")
    env = dict(os.environ, DISPLAY=server.display, QT_QPA_PLATFORM="xcb")
    env.pop("QT_SCALE_FACTOR", None)
    verdicts = Verdicts()
    try:
        print(f"{'measure':<22}{'game':>12}{'floor':>12}{'ratio':>9}{'target':>10}")
        game, floor = start_up(build, env, args.rounds)
        rows = [("start-up", game, floor)]
        rows += [(name, *values) for name, values in operations(build, env).items()]
        for name, game, floor in rows:
            ratio = game / floor
            verdict = verdicts.check(name, ratio <= TARGETS[name])
            print(f"{name:<22}{game:>9.3f} ms{floor:>9.3f} ms{ratio:>9.2f}  <= {TARGETS[name]:.2f} "
                  f"{verdict}")
        game_count = instructions_to_first_paint([f"{build}/ui/znaibor"], env)
        floor_count = instructions_to_first_paint([f"{build}/bench/znaibor-floor"], env)
        extra = game_count - floor_count
        verdict = verdicts.check("instructions to the first paint", extra <= INSTRUCTION_ALLOWANCE)
        print(f"{'instructions to paint':<22}{game_count / 1e6:>10.1f} M{floor_count / 1e6:>10.1f} M"
              f"{extra / 1e6:>+8.1f} M  <= +3 M {verdict}")
        floor_kib = resident(build, env, "floor")
        for screen in range(1, 6):
            game_kib = resident(build, env, "game", str(screen))
            extra = game_kib - floor_kib
            verdict = verdicts.check(f"memory on Form{screen}", extra <= MEMORY_ALLOWANCE_KIB)
            print(f"{'memory, Form' + str(screen):<22}{game_kib / 1024:>8.1f} MiB"
                  f"{floor_kib / 1024:>8.1f} MiB{extra / 1024:>+8.1f} MiB  <= +4 MiB {verdict}")
    finally:
        server.stop()
    return verdicts.status()


if __name__ == "__main__":
    sys.exit(main())
