#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
# SPDX-License-Identifier: MIT
"""Waits on an X display for the game's title screen, however long the install and the build
before it take, checks its caption and its place, and closes it as a window manager's close box
does.

    await_title.py DISPLAY PID
"""
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))

from Xlib import X, display as xdisplay, protocol  # noqa: E402

from harness import CLIENT, TITLES  # noqa: E402


def find_title(x):
    net_name = x.intern_atom("_NET_WM_NAME")
    utf8 = x.intern_atom("UTF8_STRING")
    for window in x.screen().root.query_tree().children:
        if window.get_attributes().map_state != X.IsViewable:
            continue
        name = window.get_full_property(net_name, utf8)
        if name is not None and name.value.decode("utf-8") == TITLES[0]:
            return window
    return None


def main():
    display, pid = sys.argv[1], int(sys.argv[2])
    x = xdisplay.Display(display)
    while (window := find_title(x)) is None:
        try:
            os.kill(pid, 0)
        except ProcessLookupError:
            sys.exit("make run ended before the title screen showed")
        time.sleep(0.2)
    time.sleep(0.5)
    geometry = window.get_geometry()
    origin = window.translate_coords(x.screen().root, 0, 0)
    place = (-origin.x, -origin.y, geometry.width, geometry.height)
    if place != CLIENT:
        sys.exit(f"the title screen stands at {place}, not {CLIENT}")
    print(f"the title screen shows at {place}")
    protocols = x.intern_atom("WM_PROTOCOLS")
    delete = x.intern_atom("WM_DELETE_WINDOW")
    window.send_event(protocol.event.ClientMessage(
        window=window, client_type=protocols, data=(32, [delete, X.CurrentTime, 0, 0, 0])))
    x.sync()
    x.close()


if __name__ == "__main__":
    main()
