#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
# SPDX-License-Identifier: MIT
"""Writes what the browser page is built from and under which licences: the head, the GNU GPL 3
that the page as a whole is under, the game's own copyright file and what it says of its faces,
the notices of Qt and of the libraries it builds in (but those of what the page leaves out), and
those of emscripten's runtime: its own licence, from its Debian copyright file, and musl's.

    licences.py OUTPUT HEAD GAME_COPYRIGHT QT_NOTICES EMSCRIPTEN_COPYRIGHT MUSL_COPYRIGHT
                [--faces FACES] [--leave-out NOTICE...]
"""
import argparse
import pathlib


def section(title, text):
    return f"\n\n==== {title} ====\n\n{text.strip()}\n"


def emscripten_licence(copyright_file):
    """The paragraphs of a machine-readable Debian copyright file that cover emscripten's own
    files (Files: *), with the text of each licence they name."""
    paragraphs = copyright_file.read_text(encoding="utf-8").split("\n\n")
    own = next(p for p in paragraphs if p.startswith("Files:\n *\n") or p.startswith("Files: *\n"))
    named = own.split("License:", 1)[1].splitlines()[0].strip()
    names = [name.strip() for name in named.replace(" and ", " or ").split(" or ")]
    texts = [p for p in paragraphs if p.startswith("License:")
             and p.splitlines()[0].split(":", 1)[1].strip() in names]
    return "\n\n".join([own] + texts)


def main():
    parser = argparse.ArgumentParser()
    for name in ("output", "head", "game_copyright", "qt_notices", "emscripten_copyright",
                 "musl_copyright"):
        parser.add_argument(name, type=pathlib.Path)
    parser.add_argument("--faces", type=pathlib.Path, help="the sections of the faces built in")
    parser.add_argument("--leave-out", nargs="*", default=[])
    arguments = parser.parse_args()
    notices = arguments.qt_notices
    text = arguments.head.read_text(encoding="utf-8").rstrip() + "\n"
    text += section("GNU GPL 3", (notices / "GPL-3.0-only.txt").read_text(encoding="utf-8"))
    text += section("ЗНАЙБОР: код, картинки и шрифты (MIT, SIL OFL 1.1, Bitstream Vera)",
                    arguments.game_copyright.read_text(encoding="utf-8"))
    if arguments.faces:
        text += "\n\n" + arguments.faces.read_text(encoding="utf-8").strip() + "\n"
    for notice in sorted(notices.glob("*.txt")):
        if notice.stem in ["GPL-3.0-only"] + arguments.leave_out:
            continue
        text += section(f"Qt: {notice.stem}", notice.read_text(encoding="utf-8"))
    text += section("emscripten", emscripten_licence(arguments.emscripten_copyright))
    text += section("emscripten: musl", arguments.musl_copyright.read_text(encoding="utf-8"))
    part = arguments.output.with_suffix(".part")
    part.write_text(text, encoding="utf-8")
    part.replace(arguments.output)


if __name__ == "__main__":
    main()
