#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
# SPDX-License-Identifier: MIT
"""Stands in for a desktop's screen saver on a test's session bus: it owns
org.freedesktop.ScreenSaver, speaks its Inhibit and UnInhibit as GNOME and KDE do, and writes
each call to standard output, one line a call."""
import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

NAME = "org.freedesktop.ScreenSaver"


class ScreenSaver(dbus.service.Object):
    def __init__(self, bus):
        super().__init__(bus, "/org/freedesktop/ScreenSaver")
        self.next_cookie = 41

    @dbus.service.method(NAME, in_signature="ss", out_signature="u")
    def Inhibit(self, application, reason):
        self.next_cookie += 1
        print(f"Inhibit\t{application}\t{reason}\t{self.next_cookie}", flush=True)
        return self.next_cookie

    @dbus.service.method(NAME, in_signature="u", out_signature="")
    def UnInhibit(self, cookie):
        print(f"UnInhibit\t{cookie}", flush=True)


def main():
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    name = dbus.service.BusName(NAME, bus)
    saver = ScreenSaver(bus)
    print("ready", flush=True)
    GLib.MainLoop().run()
    del name, saver


if __name__ == "__main__":
    sys.exit(main())
