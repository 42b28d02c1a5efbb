#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
# SPDX-License-Identifier: MIT
"""Writes the game's WebAssembly as the page carries it: gzip at its best, which the browser's
own DecompressionStream unpacks, as base64 text. The gzip header names no file and no time, so
that the same program gives the same text.

    packed.py WASM OUTPUT
"""
import base64
import gzip
import pathlib
import sys


def main():
    wasm, output = (pathlib.Path(argument) for argument in sys.argv[1:])
    packed = gzip.compress(wasm.read_bytes(), compresslevel=9, mtime=0)
    part = output.with_name(output.name + ".part")
    part.write_bytes(base64.b64encode(packed))
    part.replace(output)


if __name__ == "__main__":
    main()
