#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
# SPDX-License-Identifier: MIT
"""The work of the full-screen benchmark's walk in instructions, counted by callgrind, phase by
phase, in a window and in full screen: the same from run to run whatever else the machine does,
so that a change is measured by it before and after.

    bench/walkcount.py BINARY [--size WxH] [--root ROOT]

With --root, the game installed in the system at ROOT is run there through chroot (another
processor's, under qemu-user; that system needs valgrind). Under callgrind each step takes seconds;
a walk takes about two minutes, ten under qemu.
"""
import argparse
import os
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
import harness  # noqa: E402
from harness import TITLES, Game, WindowManager, XServer  # noqa: E402

# callgrind writes a part before each of these: the walk's phases lie between the first and the
# end, which is left out with the program's own ending.
TRIGGERS = ["*ScreenHost::toggleFullScreen*", "*Walk::next*", "*ScreenHost::programEnded*"]
# Slow under callgrind, and slower under qemu.
STEP_SECONDS = 900
SETTLE_SECONDS = 10


def instructions(part):
    with open(part) as counts:
        for line in counts:
            if line.startswith("summary:"):
                return int(line.split()[1])
    raise RuntimeError(f"{part} holds no summary")


def client_geometry(game):
    """Where the game's window stands, or None while the screen moves to another window."""
    try:
        return game.client_geometry()
    except Exception:  # the window looked at went meanwhile
        return None


def walk(server, size, full, out):
    """Plays the benchmark's walk under callgrind; the instructions of each of its phases."""
    game = Game(server, timeout=STEP_SECONDS)
    try:
        game.park_pointer()
        time.sleep(SETTLE_SECONDS)
        phases = []
        if full:
            game.key("F11")
            deadline = time.monotonic() + STEP_SECONDS
            while client_geometry(game) != (0, 0, *size):
                if time.monotonic() > deadline:
                    raise RuntimeError("full screen did not come")
                time.sleep(1)
            time.sleep(SETTLE_SECONDS)
            phases.append("entry")
        for index in range(1, 5):
            game.key("Return")
            game.wait_for_title(TITLES[index], STEP_SECONDS)
            time.sleep(SETTLE_SECONDS)
            if index == 1:
                game.key("1")
                time.sleep(SETTLE_SECONDS)
            phases.append(f"next {index}" + (" and reveal" if index == 1 else ""))
        # Ends as SIGTERM ends it, through the walk's end: callgrind writes its last parts.
        game.process.terminate()
        game.process.wait(STEP_SECONDS)
    finally:
        game.close()
    # Callgrind's first dump holds the start, up to the walk; each phase has a dump of its own.
    return {phase: instructions(f"{out}.{index}") for index, phase in enumerate(phases, 2)}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("binary")
    parser.add_argument("--size", default="1920x1080")
    parser.add_argument("--root")
    args = parser.parse_args()
    size = tuple(int(side) for side in args.size.split("x"))
    server = XServer(args.size)
    manager = None
    with tempfile.TemporaryDirectory(dir=os.path.join(args.root, "tmp") if args.root else None) \
            as folder:
        inside = folder[len(args.root):] if args.root else folder
        try:
            manager = WindowManager(server)
            rows = {}
            for full in (False, True):
                out = os.path.join(inside, "full" if full else "window")
                callgrind = ["valgrind", "--tool=callgrind", "--dump-instr=no",
                             f"--callgrind-out-file={out}",
                             *(f"--dump-before={trigger}" for trigger in TRIGGERS)]
                if args.root:
                    harness.LAUNCHER = ["chroot", args.root, "/usr/bin/env",
                                        "XDG_RUNTIME_DIR=" + inside, *callgrind]
                else:
                    harness.LAUNCHER = callgrind
                harness.BINARY = args.binary
                rows[full] = walk(server, size, full, os.path.join(folder, os.path.basename(out)))
        finally:
            if manager:
                manager.stop()
            server.stop()
    for full, phases in rows.items():
        mode = "full screen" if full else "window"
        print(f"{mode + ', ' + args.size:<24}{sum(phases.values()) / 1e6:8.1f} M   "
              + ", ".join(f"{phase} {count / 1e6:.1f} M" for phase, count in phases.items()))
    print(f"ratio {sum(rows[True].values()) / sum(rows[False].values()):.2f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
