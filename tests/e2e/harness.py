# SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
# SPDX-License-Identifier: MIT
"""What the end-to-end tests share: the desktop parts they start for themselves (an X server, a
window manager, a Wayland compositor), the game started on them, real input through XTEST
(xdotool), and what the X server shows, read back."""
import os
import pathlib
import queue
import shutil
import socket
import subprocess
import sys
import tempfile
import threading
import time
import unittest

from Xlib import X, XK, Xatom, Xutil, display as xdisplay, error, protocol

# The design's numbers, shared with the browser's test, which needs no X.
from design import (BIG_SLOT0, CHANGE_QUESTION, CLIENT, DESIGN, DOUBLE_SLOT4, END,  # noqa: F401
                    END_COLOUR, FILL, HIDDEN, NAVIGATION, NEXT, ORANGE, REVEALED, SIMPLE_SLOT0,
                    TITLES)


class Board:
    """Where the design's rectangles are drawn in an area of the given size: magnified to fill it
    and centred, as in full screen."""

    def __init__(self, width, height):
        self.factor = min(width / DESIGN[0], height / DESIGN[1])
        self.origin = ((width - DESIGN[0] * self.factor) / 2,
                       (height - DESIGN[1] * self.factor) / 2)

    @classmethod
    def in_window(cls, width, height, scale=1.0):
        """In a window at the desktop's scale: at the design's size in the corner, or shrunk and
        centred where the window is smaller than the design."""
        board = cls(width, height)
        if board.factor >= scale:
            board.factor, board.origin = scale, (0, 0)
        return board

    def place(self, rect):
        x, y, w, h = rect
        ox, oy = self.origin
        left, top = round(ox + x * self.factor), round(oy + y * self.factor)
        return (left, top, round(ox + (x + w) * self.factor) - left,
                round(oy + (y + h) * self.factor) - top)


# The pictures of the screens in docs/, drawn off screen in the middle of a game, and the digit
# keys that reveal the same answers on the real screen; on the big game its question is changed
# once first.
DOCS = pathlib.Path(__file__).resolve().parents[2] / "docs"
PICTURES = [("form1-title.png", ""), ("form2-simple.png", "13"), ("form3-double.png", "15"),
            ("form4-reverse.png", "125"), ("form5-big-game.png", "14")]

# The game under test; set by main(). The launcher runs it: nothing for the Linux build, Wine for
# the Windows one.
BINARY = None
LAUNCHER = []

SOURCE = pathlib.Path(__file__).resolve().parents[2]
# The game's tool that names faces, which makes the stand-ins below.
sys.path.insert(0, str(SOURCE / "tools"))
import faces  # noqa: E402


def system_font(name):
    """A font file of Debian's, where Debian 12 or 13 keeps it."""
    for folder in ("dejavu", "liberation2", "liberation"):
        path = pathlib.Path("/usr/share/fonts/truetype") / folder / name
        if path.exists():
            return path
    raise FileNotFoundError(name)


# A host's faces under the family names of the faces the game is built from, each drawn from a
# face unlike it, bold as the game's, with Cyrillic: (its source, the source's family, the face it
# stands in for, that face's family).
STAND_INS = [("DejaVuSerif-Bold.ttf", "DejaVu Serif", "LiberationSerif-Bold.ttf",
              "Liberation Serif"),
             ("LiberationSans-Bold.ttf", "Liberation Sans", "DejaVuSansCondensed-Bold.ttf",
              "DejaVu Sans Condensed")]


def stand_in(source, family, original, original_family):
    """The source face under the original's family name, and with its maker's tag, weight and
    width, as a host's other version of the same face has them: Qt takes a face of the same
    family and maker for the same face."""
    version, tables = faces.read_tables(
        faces.renamed(system_font(source).read_bytes(), family, original_family))
    theirs = faces.read_tables(system_font(original).read_bytes())[1][b"OS/2"]
    os2 = bytearray(tables[b"OS/2"])
    os2[4:8] = theirs[4:8]  # weight and width classes
    os2[58:62] = theirs[58:62]  # the maker's tag
    tables[b"OS/2"] = bytes(os2)
    return faces.write_tables(version, tables)


def make_stand_ins(folder):
    """Writes the stand-in faces into folder; gives their paths."""
    folder.mkdir(parents=True, exist_ok=True)
    made = []
    for source, family, original, original_family in STAND_INS:
        path = folder / original
        path.write_bytes(stand_in(source, family, original, original_family))
        made.append(path)
    return made


class HostFonts:
    """The fonts of a host's desktop that the game must not draw with: stand-ins under the
    family names of its faces' originals in the user's own font folder, and again in a folder
    of the system's that a private fontconfig file adds to those the system has (Debian's
    fonts-liberation among them, for the tests). root is the system the game runs in."""

    def __init__(self, root="/"):
        root = pathlib.Path(root).resolve()
        self.folder = pathlib.Path(tempfile.mkdtemp(prefix="znaibor-fonts-", dir=root / "tmp"))
        inside = "/" + str(self.folder.relative_to(root))
        make_stand_ins(self.folder / "data/fonts")
        make_stand_ins(self.folder / "system")
        # fontconfig writes the caches of the folders it has none for into the first cache
        # folder it may write to: this one, which goes with the rest, and not the system's.
        (self.folder / "fonts.conf").write_text(
            '<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">\n'
            f"<fontconfig>\n  <cachedir>{inside}/cache</cachedir>\n"
            "  <include>/etc/fonts/fonts.conf</include>\n"
            f"  <dir>{inside}/system</dir>\n</fontconfig>\n", encoding="utf-8")
        self.environment = {"FONTCONFIG_FILE": f"{inside}/fonts.conf",
                            "XDG_DATA_HOME": f"{inside}/data"}

    def remove(self):
        shutil.rmtree(self.folder, ignore_errors=True)


# Made by main() for every game the tests start.
_host_fonts = None


class XServer:
    """An Xvfb of the test's own."""

    def __init__(self, size="1280x1024", depth=24):
        self.start(["Xvfb", "-screen", "0", f"{size}x{depth}", "-nolisten", "tcp", "-noreset"])

    def start(self, command):
        """Starts the server on a display it finds free, which it names once it listens."""
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            [command[0], "-displayfd", str(write_end), *command[1:]],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(read_end, 16)
            if not chunk:
                os.close(read_end)
                self.process.wait()
                raise RuntimeError(f"{os.path.basename(command[0])} did not start")
            number += chunk
        os.close(read_end)
        self.display = ":" + number.decode().strip()

    def run(self, *command, **kwargs):
        return subprocess.run(command, env=dict(os.environ, DISPLAY=self.display), check=True,
                              **kwargs)

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
        self.process.wait()


class MonitorServer(XServer):
    """Xorg on its dummy video driver, with a configuration of the test's own: a real X server
    whose monitors change mode, plug and unplug through RandR, as a projector's do. Xvfb's one
    output takes no new mode. Each monitor is one of the driver's outputs, DUMMY0 on."""

    CONFIG = """
Section "ServerFlags"
    Option "AutoAddDevices" "false"
    Option "AutoAddGPU" "false"
    Option "DontVTSwitch" "true"
EndSection
Section "Device"
    Identifier "dummy"
    Driver "dummy"
    # In KiB: room for 3840x2160 beside 1920x1080 at 32 bits a pixel.
    VideoRam 65536
EndSection
Section "Monitor"
    Identifier "monitor"
    HorizSync 5.0 - 1000.0
    VertRefresh 5.0 - 200.0
EndSection
Section "Screen"
    Identifier "screen"
    Device "dummy"
    Monitor "monitor"
    DefaultDepth 24
EndSection
"""

    def __init__(self, size="1280x1024"):
        self.folder = tempfile.mkdtemp(prefix="znaibor-xorg-")
        config = os.path.join(self.folder, "xorg.conf")
        with open(config, "w") as file:
            file.write(self.CONFIG)
        os.mkdir(os.path.join(self.folder, "xorg.conf.d"))
        try:
            # The server itself: /usr/bin/Xorg is a script that may go through a console wrapper.
            self.start(["/usr/lib/xorg/Xorg", "-config", config,
                        "-configdir", os.path.join(self.folder, "xorg.conf.d"),
                        "-logfile", os.path.join(self.folder, "Xorg.log"), "-nolisten", "tcp",
                        "-noreset", "-novtswitch"])
        except RuntimeError:
            shutil.rmtree(self.folder, ignore_errors=True)
            raise
        self.modes = set()
        width, height = (int(part) for part in size.split("x"))
        self.set_mode("DUMMY0", width, height)

    def set_mode(self, output, width, height, right_of=None):
        """Gives the output a mode of the size, plugged in to the right of another where asked,
        and returns once the server has it."""
        name = f"{width}x{height}z"
        if name not in self.modes:
            # Any timing serves the dummy driver: blanking of 160 and 30 lines, 60 Hz.
            clock = (width + 160) * (height + 30) * 60 / 1e6
            self.run("xrandr", "--newmode", name, f"{clock:.2f}", str(width), str(width + 48),
                     str(width + 80), str(width + 160), str(height), str(height + 3),
                     str(height + 8), str(height + 30))
            self.modes.add(name)
        self.run("xrandr", "--addmode", output, name)
        place = ["--right-of", right_of] if right_of else ["--pos", "0x0"]
        self.run("xrandr", "--output", output, "--mode", name, *place)
        self.wait_for_monitor(output, (width, height))

    def unplug(self, output):
        self.run("xrandr", "--output", output, "--off")
        self.wait_for_monitor(output, None)

    def monitors(self):
        """The monitors as the server lists them: name and (x, y, width, height)."""
        listed = self.run("xrandr", "--listmonitors", capture_output=True, text=True).stdout
        found = {}
        for line in listed.splitlines()[1:]:
            _, _, geometry, name = line.split()
            size, x, y = geometry.split("+")
            width, height = (int(part.split("/")[0]) for part in size.split("x"))
            found[name] = (int(x), int(y), width, height)
        return found

    def wait_for_monitor(self, output, size):
        """Checks that the change took: the output's monitor at the size, or gone for None."""
        deadline = time.monotonic() + 5
        while True:
            monitor = self.monitors().get(output)
            if (monitor[2:] if monitor else None) == size:
                return
            if time.monotonic() > deadline:
                raise RuntimeError(f"{output} stayed {monitor}, not {size}")
            time.sleep(0.05)

    def stop(self):
        super().stop()
        shutil.rmtree(self.folder, ignore_errors=True)


class WindowManager:
    """openbox on a test's X server: what only a window manager decides (full screen, restore,
    which window is active) needs a real one."""

    def __init__(self, server):
        # On two loaded cores openbox has twice framed nothing for a minute: it is started
        # again, up to three times, and what it said is kept.
        for _ in range(3):
            self.errors = tempfile.TemporaryFile()
            self.process = subprocess.Popen(
                ["openbox", "--sm-disable"], env=dict(os.environ, DISPLAY=server.display),
                stdout=subprocess.DEVNULL, stderr=self.errors)
            try:
                if self._wait_until_it_manages(server):
                    return
            except BaseException:
                self.stop()
                raise
            quit = self.process.poll() is not None
            self.stop()
        said = self.said.strip() or "nothing"
        raise RuntimeError("openbox " + ("quit" if quit else "framed no window in 20 s")
                           + f" three times in a row; it said {said}")

    def _wait_until_it_manages(self, server):
        """openbox announces itself on the root window before it handles its first event: it is
        ready once it has framed a window of its own, not when the announcement appears. False
        when openbox quit first, or framed nothing in 20 s."""
        x = xdisplay.Display(server.display)
        try:
            root = x.screen().root
            probe = root.create_window(0, 0, 16, 16, 0, X.CopyFromParent)
            probe.map()
            x.sync()
            # openbox loads its theme and fonts before it frames anything: on two loaded cores
            # that has taken over 10 s. A probe mapped while openbox was taking over the screen
            # might slip between the windows it adopts and the ones it is asked to map: it is
            # mapped again now and then until it is framed.
            started = time.monotonic()
            mapped = started
            while probe.query_tree().parent == root:
                now = time.monotonic()
                if self.process.poll() is not None or now - started > 20:
                    return False
                if now - mapped > 2:
                    probe.unmap()
                    probe.map()
                    x.sync()
                    mapped = now
                time.sleep(0.05)
            probe.destroy()
            x.sync()
            return True
        finally:
            x.close()

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
        self.process.wait()
        self.errors.seek(0)
        self.said = self.errors.read().decode("utf-8", "replace")
        self.errors.close()


class Panel:
    """A dock along the bottom edge of the screen that reserves its height, as a task bar does:
    the window manager leaves it out of the work area. Black, or the colour (r, g, b) given."""

    def __init__(self, server, height, colour=None):
        self.x = xdisplay.Display(server.display)
        screen = self.x.screen()
        width, full = screen.width_in_pixels, screen.height_in_pixels
        atom = self.x.intern_atom
        pixel = screen.black_pixel
        if colour:
            pixel = screen.default_colormap.alloc_color(*(part * 257 for part in colour)).pixel
        self.window = screen.root.create_window(0, full - height, width, height, 0,
                                                X.CopyFromParent, background_pixel=pixel)
        self.window.change_property(atom("_NET_WM_WINDOW_TYPE"), Xatom.ATOM, 32,
                                    [atom("_NET_WM_WINDOW_TYPE_DOCK")])
        # Where it asked to stand, not where the window manager would place a new window.
        self.window.set_wm_normal_hints(flags=Xutil.USPosition | Xutil.PPosition, x=0,
                                        y=full - height)
        # Left, right, top and bottom, then where along its edge each of the four runs.
        self.window.change_property(atom("_NET_WM_STRUT_PARTIAL"), Xatom.CARDINAL, 32,
                                    [0, 0, 0, height, 0, 0, 0, 0, 0, 0, 0, width - 1])
        self.window.map()
        self.x.sync()
        deadline = time.monotonic() + 10
        while work_area(self.x)[3] != full - height:
            if time.monotonic() > deadline:
                raise RuntimeError(f"the window manager did not reserve {height} px for the panel")
            time.sleep(0.05)

    def stop(self):
        self.x.close()


def work_area(x):
    """The part of the screen the panels leave, as the window manager announces it."""
    area = x.screen().root.get_full_property(x.intern_atom("_NET_WORKAREA"), Xatom.CARDINAL)
    return tuple(area.value[:4]) if area else (0, 0, 0, 0)


class Compositor:
    """A headless Weston with its socket in a private runtime folder."""

    def __init__(self):
        self.runtime_dir = tempfile.mkdtemp(prefix="znaibor-runtime-")
        os.chmod(self.runtime_dir, 0o700)
        self.socket = "wayland-znaibor"
        self.process = subprocess.Popen(
            ["weston", "--backend=headless-backend.so", "--socket=" + self.socket, "--idle-time=0"],
            env=dict(os.environ, XDG_RUNTIME_DIR=self.runtime_dir),
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + 10
        while not os.path.exists(os.path.join(self.runtime_dir, self.socket)):
            if time.monotonic() > deadline or self.process.poll() is not None:
                raise RuntimeError("weston did not start")
            time.sleep(0.05)

    def environment(self):
        return {"XDG_RUNTIME_DIR": self.runtime_dir, "WAYLAND_DISPLAY": self.socket}

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
        self.process.wait()
        shutil.rmtree(self.runtime_dir, ignore_errors=True)


_runtime_dir = None


def runtime_dir():
    """A private XDG_RUNTIME_DIR, as every desktop session gives its programs."""
    global _runtime_dir
    if _runtime_dir is None:
        _runtime_dir = tempfile.mkdtemp(prefix="znaibor-session-")
        os.chmod(_runtime_dir, 0o700)
    return _runtime_dir


class SessionBus:
    """A private session bus, as a desktop session has."""

    def __init__(self):
        self.process = subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", "--print-address=1"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.address = self.process.stdout.readline().strip()
        if not self.address:
            raise RuntimeError("dbus-daemon did not start")

    def environment(self):
        return {"DBUS_SESSION_BUS_ADDRESS": self.address}

    def has_name(self, name):
        result = subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
             "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", "string:" + name],
            env=dict(os.environ, **self.environment()), capture_output=True, text=True)
        return "boolean true" in result.stdout

    def wait_for_name(self, name, timeout=10.0):
        deadline = time.monotonic() + timeout
        while not self.has_name(name):
            if time.monotonic() > deadline:
                raise RuntimeError(f"{name} did not appear on the session bus")
            time.sleep(0.05)

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
        self.process.wait()
        self.process.stdout.close()


class StandIn:
    """A stand-in for the desktop's screen saver on a session bus: each call it takes comes out
    as one line."""

    def __init__(self, session):
        script = os.path.join(os.path.dirname(os.path.abspath(__file__)), "screensaver_standin.py")
        self.process = subprocess.Popen(
            ["/usr/bin/python3", script], env=dict(os.environ, **session.environment()),
            stdout=subprocess.PIPE, text=True)
        if self.process.stdout.readline().strip() != "ready":
            raise RuntimeError("the screen saver stand-in did not start")
        self.calls = queue.Queue()
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        for line in self.process.stdout:
            self.calls.put(line.rstrip("\n").split("\t"))

    def next_call(self, timeout=20.0):
        """The next call the stand-in took, as its fields; a call that does not come within the
        deadline fails the test, rather than hanging it."""
        try:
            return self.calls.get(timeout=timeout)
        except queue.Empty:
            raise AssertionError(
                f"the screen saver stand-in took no call in {timeout:.0f} s") from None

    def stop(self):
        self.process.terminate()
        self.process.wait()
        self.reader.join()
        self.process.stdout.close()


class SilentBus:
    """A session bus whose daemon is frozen: its socket takes every connection, and nothing ever
    answers."""

    def __init__(self):
        self.folder = tempfile.mkdtemp(prefix="znaibor-silent-bus-")
        self.path = os.path.join(self.folder, "bus")
        self.socket = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.socket.bind(self.path)
        self.socket.listen(64)
        self.peers = []
        self.running = True
        self.thread = threading.Thread(target=self._accept, daemon=True)
        self.thread.start()

    def _accept(self):
        self.socket.settimeout(0.1)
        while self.running:
            try:
                peer = self.socket.accept()[0]
            except OSError:
                continue
            self.peers.append(peer)
            self.take(peer)

    def take(self, peer):
        """What the bus does with a connection it took: nothing."""

    def environment(self):
        return {"DBUS_SESSION_BUS_ADDRESS": "unix:path=" + self.path}

    def stop(self):
        self.running = False
        self.thread.join()
        for peer in self.peers:
            peer.close()
        self.socket.close()
        shutil.rmtree(self.folder, ignore_errors=True)


class SlowBus(SilentBus):
    """A session bus that answers late, as a loaded or emulated machine's does: each connection
    reaches the real bus of a SessionBus, and what the bus says first on it is held back for the
    delay (in seconds)."""

    def __init__(self, session, delay):
        # A unix: address names a path, or a name in the abstract namespace.
        fields = dict(field.split("=", 1) for field in
                      session.address.split(";")[0].removeprefix("unix:").split(","))
        self.target = fields.get("path") or "\0" + fields["abstract"]
        self.delay = delay
        super().__init__()

    def take(self, peer):
        bus = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        bus.connect(self.target)
        self.peers.append(bus)
        answer_from = time.monotonic() + self.delay
        threading.Thread(target=self._relay, args=(peer, bus), daemon=True).start()
        threading.Thread(target=self._relay, args=(bus, peer, answer_from), daemon=True).start()

    @staticmethod
    def _relay(source, sink, not_before=0.0):
        try:
            while data := source.recv(65536):
                time.sleep(max(0.0, not_before - time.monotonic()))
                sink.sendall(data)
            sink.shutdown(socket.SHUT_WR)
        except OSError:
            pass  # one side went


class AccessibilityBus:
    """at-spi2-core's bus launcher and registry on a session bus: what screen readers read."""

    def __init__(self, session, server):
        env = dict(os.environ, DISPLAY=server.display, XDG_RUNTIME_DIR=runtime_dir(),
                   **session.environment())
        self.launcher = subprocess.Popen(
            ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env=env,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        session.wait_for_name("org.a11y.Bus")

    def stop(self):
        # The launcher takes its bus and registry down with it.
        if self.launcher.poll() is None:
            self.launcher.terminate()
        self.launcher.wait()


def game_environment(display=None, **extra):
    """The environment a host's desktop gives the game: no platform chosen for it."""
    env = dict(os.environ, XDG_RUNTIME_DIR=runtime_dir())
    for name in ("QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "WAYLAND_DISPLAY", "DISPLAY",
                 "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "XDG_SESSION_TYPE"):
        env.pop(name, None)
    if display is not None:
        env["DISPLAY"] = display
    if _host_fonts is not None:
        env.update(_host_fonts.environment)
    env.update(extra)
    return env


def shown_windows(x):
    """The mapped windows of a program on an X server with their titles, top-level or inside a
    frame."""
    found = []
    net_name = x.intern_atom("_NET_WM_NAME")
    utf8 = x.intern_atom("UTF8_STRING")

    def visit(window, depth):
        try:
            if window.get_attributes().map_state != X.IsViewable:
                return
            prop = window.get_full_property(net_name, utf8)
            named = prop is not None and window.get_wm_class() is not None
        except Exception:
            return  # gone meanwhile, as the window of a program that just ended goes
        if named:
            found.append((window, prop.value.decode("utf-8")))
        elif depth < 2:
            try:
                children = window.query_tree().children
            except Exception:
                return  # gone meanwhile, as a closing screen's frame goes
            for child in children:
                visit(child, depth + 1)

    for window in x.screen().root.query_tree().children:
        visit(window, 0)
    return found


class Game:
    """One run of znaibor on the test's X server."""

    def __init__(self, server, env=None, wait=True, timeout=10.0, binary=None, arguments=()):
        self.server = server
        self.stdout = tempfile.TemporaryFile()
        self.stderr = tempfile.TemporaryFile()
        self.process = subprocess.Popen([*LAUNCHER, binary or BINARY, *arguments],
                                        env=env or game_environment(server.display),
                                        stdout=self.stdout, stderr=self.stderr)
        self.x = xdisplay.Display(server.display)
        self.root = self.x.screen().root
        self._window = None
        if wait:
            try:
                self.wait_for_title(TITLES[0], timeout)
            except BaseException:
                # No object is made, so no one else could end the process.
                self.close()
                raise

    def close(self):
        """Ends the game if it still runs; a second call changes nothing."""
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait()
        if not self.stderr.closed:
            self.x.close()
            self.stdout.close()
            self.stderr.close()

    def errors(self):
        self.stderr.seek(0)
        return self.stderr.read().decode("utf-8", "replace")

    def output(self):
        self.stdout.seek(0)
        return self.stdout.read().decode("utf-8", "replace")

    # What the server shows.

    def game_windows(self):
        """The mapped windows of the game with their titles, top-level or inside a frame."""
        return shown_windows(self.x)

    def wait_for_title(self, title, timeout=10.0):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            windows = self.game_windows()
            if len(windows) == 1 and windows[0][1] == title:
                self._window = windows[0][0]
                time.sleep(0.15)  # let the first paint land
                return
            if len(windows) == 1 and windows[0][1] in TITLES and title in TITLES \
                    and TITLES.index(windows[0][1]) > TITLES.index(title):
                raise AssertionError(f"waited for {title!r}, but {windows[0][1]!r} came instead")
            if self.process.poll() is not None:
                raise AssertionError(f"the game ended while waiting for {title!r}")
            time.sleep(0.02)
        raise AssertionError(f"no single window {title!r}; seen {self.titles()}")

    def play_the_pictures(self, check):
        """Plays each screen to what its picture in docs/ shows, by the keyboard, and calls
        check with the picture's name there; ends with "Конец работы"."""
        self.park_pointer()
        for index, (name, digits) in enumerate(PICTURES):
            if index == 4:
                self.click(CHANGE_QUESTION)
                self.park_pointer()
            self.key(*digits)
            check(name)
            if index < 4:
                self.key("Return")
                self.wait_for_title(TITLES[index + 1])
        self.click(END)

    def walk_to(self, index, place=None):
        """Clicks "Далее =>" until screen index opens; a skipped screen fails at once."""
        current = TITLES.index(self.titles()[0])
        for following in range(current + 1, index + 1):
            self.click(NEXT, place=place)
            self.wait_for_title(TITLES[following])

    @property
    def window(self):
        """The game's one window on the server: in and out of full screen the screen moves to
        another window, so it is looked for again."""
        windows = self.game_windows()
        if len(windows) == 1:
            self._window = windows[0][0]
        return self._window

    def titles(self):
        return [title for _, title in self.game_windows()]

    def read_window(self, read):
        """What read(window) gives for the game's one window. Between two screens, or in and out
        of full screen, the window just found may go before it is read, and the one replacing it
        may not stand alone yet: it is looked for again."""
        deadline = time.monotonic() + 5
        while True:
            window = self.window
            try:
                if window is not None:
                    return read(window)
            except (error.BadWindow, error.BadDrawable):
                self._window = None
            if time.monotonic() > deadline:
                raise AssertionError(f"no single window of the game to read; seen {self.titles()}")
            time.sleep(0.02)

    def client_geometry(self):
        def read(window):
            geometry = window.get_geometry()
            origin = window.translate_coords(self.root, 0, 0)
            return (-origin.x, -origin.y, geometry.width, geometry.height)
        return self.read_window(read)

    def frame_geometry(self):
        """The window with the frame the window manager drew around it."""
        window = self.window
        while True:
            parent = window.query_tree().parent
            if parent == self.root:
                break
            window = parent
        geometry = window.get_geometry()
        return (geometry.x, geometry.y, geometry.width, geometry.height)

    def framed_geometry(self):
        """The client area with the frame the window manager announces in _NET_FRAME_EXTENTS
        around it."""
        x, y, width, height = self.client_geometry()
        extents = self.read_window(lambda window: window.get_full_property(
            self.x.intern_atom("_NET_FRAME_EXTENTS"), Xatom.CARDINAL))
        left, right, top, bottom = extents.value if extents else (0, 0, 0, 0)
        return (x - left, y - top, width + left + right, height + top + bottom)

    def wait_for_client(self, expected, timeout=15.0):
        """The client area once the window manager has placed it as expected, or where it stands
        at the end. The deadline is generous: under the sanitizers on two loaded cores, a 4K
        monitor takes seconds."""
        deadline = time.monotonic() + timeout
        while self.client_geometry() != expected and time.monotonic() < deadline:
            time.sleep(0.05)
        return self.client_geometry()

    def net_wm_state(self):
        state = self.read_window(lambda window: window.get_full_property(
            self.x.intern_atom("_NET_WM_STATE"), X.AnyPropertyType))
        names = [self.x.get_atom_name(atom) for atom in state.value] if state else []
        return set(names)

    def pixels(self, rect):
        """The colours of a rectangle of the client area, row by row."""
        left, top, _, _ = self.client_geometry()
        x, y, w, h = rect
        image = self.root.get_image(left + x, top + y, w, h, X.ZPixmap, 0xFFFFFFFF)
        data = image.data
        return [[(data[(row * w + col) * 4 + 2], data[(row * w + col) * 4 + 1],
                  data[(row * w + col) * 4]) for col in range(w)] for row in range(h)]

    def image(self, size):
        """The client area's top left corner of the given size, as a picture (PIL's)."""
        from PIL import Image  # only the tests that compare pictures need it


        left, top, _, _ = self.client_geometry()
        width, height = size
        picture = self.root.get_image(left, top, width, height, X.ZPixmap, 0xFFFFFFFF)
        return Image.frombytes("RGB", (width, height), picture.data, "raw", "BGRX")

    def pixel(self, x, y):
        """The colour at a point of the client area."""
        return self.pixels((x, y, 1, 1))[0][0]

    def wait_for_pixel(self, x, y, colour, timeout=15.0):
        """The colour at a point once the window has repainted, or what it shows at the end."""
        deadline = time.monotonic() + timeout
        while True:
            seen = self.pixel(x, y)
            if seen == colour or time.monotonic() > deadline:
                return seen
            time.sleep(0.02)

    def wait_for_face(self, rect, colour, timeout=15.0):
        x, y, _, h = rect
        return self.wait_for_pixel(x + 2, y + h // 2, colour, timeout)

    def face(self, rect):
        """The colour a little inside a button's left edge, clear of its caption."""
        x, y, _, h = rect
        return self.pixel(x + 2, y + h // 2)

    def caption_colours(self, rect):
        """The colours inside a button other than its face: its caption and focus mark."""
        face = self.face(rect)
        x, y, w, h = rect
        inside = self.pixels((x + 5, y + 5, w - 10, h - 10))
        return {colour for row in inside for colour in row if colour != face}

    def wait_for_caption(self, rect, timeout=15.0):
        """The caption's colours once a caption is drawn, or what shows at the end."""
        deadline = time.monotonic() + timeout
        while True:
            colours = self.caption_colours(rect)
            if colours or time.monotonic() > deadline:
                return colours
            time.sleep(0.02)

    def settle(self, after, still=0.3):
        """The title and size of the game's one window once it has handled the input: once the
        window stays the same for a while (a window that goes, or the last events of a deleted
        screen, come within that time). No title when the game has ended."""
        deadline = time.monotonic() + 15
        seen, since = None, time.monotonic()
        while self.process.poll() is None:
            now = time.monotonic()
            try:
                shown = [(window.id, title, window.get_geometry())
                         for window, title in self.game_windows()]
                shown = [(id, title, (size.width, size.height)) for id, title, size in shown]
            except error.XError:
                shown = None  # gone while looked at
            if shown != seen:
                seen, since = shown, now
            elif shown and len(shown) == 1 and now - since > still:
                return shown[0][1:]
            if now > deadline:
                raise AssertionError(f"the game showed {seen} 15 s after {after}, not one window")
            time.sleep(0.02)
        return None, None

    def ended(self, timeout=5.0):
        try:
            return self.process.wait(timeout) == 0
        except subprocess.TimeoutExpired:
            return False

    # Real input.

    def xdotool(self, *args):
        subprocess.run(["xdotool", *args], env=dict(os.environ, DISPLAY=self.server.display),
                       check=True)

    def click(self, rect, repeat=1, place=None):
        """Clicks the middle of a design rectangle; place maps it to where it is drawn, as in
        full screen."""
        left, top, _, _ = self.client_geometry()
        x, y, w, h = place(rect) if place else rect
        self.xdotool("mousemove", str(left + x + w // 2),
                     str(top + y + h // 2), "click", "--repeat", str(repeat),
                     "--delay", "40", "1")
        # Past the double-click interval, so that the next click is a fresh gesture.
        time.sleep(0.5)

    def key(self, *keys):
        for name in keys:
            self.xdotool("key", name)
            time.sleep(0.05)

    def send_keys(self, *keys):
        """Presses and releases each key with XSendEvent, back to back, as remote controls and
        accessibility tools do: the X server stamps them with no time of its own."""
        window = self.window
        for name in keys:
            code = self.x.keysym_to_keycode(XK.string_to_keysym(name))
            for kind, mask in ((protocol.event.KeyPress, X.KeyPressMask),
                               (protocol.event.KeyRelease, X.KeyReleaseMask)):
                window.send_event(kind(time=X.CurrentTime, root=self.root, window=window,
                                       same_screen=1, child=X.NONE, root_x=0, root_y=0,
                                       event_x=0, event_y=0, state=0, detail=code),
                                  event_mask=mask, propagate=True)
        self.x.flush()

    def park_pointer(self):
        """Moves the pointer into a corner away from the window, so that keys cannot reach the
        game just because the pointer rests over it."""
        self.xdotool("mousemove", "1", "1")

    def let_go_of_keyboard(self):
        """Gives the keyboard to no window, as when the host turns to another program: the game
        draws no focus mark then."""
        self.x.set_input_focus(X.NONE, X.RevertToNone, X.CurrentTime)
        self.x.sync()

    def take_keyboard(self):
        self.x.set_input_focus(self.window, X.RevertToParent, X.CurrentTime)
        self.x.sync()

    def desktop_close(self):
        """What a window manager does for the close box: WM_DELETE_WINDOW."""
        protocols = self.x.intern_atom("WM_PROTOCOLS")
        delete = self.x.intern_atom("WM_DELETE_WINDOW")
        window = self.window
        event = protocol.event.ClientMessage(window=window, client_type=protocols,
                                             data=(32, [delete, X.CurrentTime, 0, 0, 0]))
        window.send_event(event)
        self.x.flush()


def run_in(root):
    """Starts the game in the system whose root folder is root, as installed there, through
    chroot; its runtime folder is one of that system's own."""
    inside = tempfile.mkdtemp(prefix="znaibor-session-", dir=os.path.join(root, "tmp"))
    LAUNCHER[:] = ["chroot", root, "/usr/bin/env", "XDG_RUNTIME_DIR=" + inside[len(root):]]
    return root


_evidence_folder = None


def evidence(name):
    """Where a failing test keeps what it saw, under name: in a folder of this run's own, made at
    the first failure in the build tree the game comes from (test-evidence/), or in the temporary
    folder for a game that comes from none, so that runs side by side keep each other's."""
    global _evidence_folder
    if _evidence_folder is None:
        build = next((folder for folder in pathlib.Path(BINARY).parents
                      if (folder / "CMakeCache.txt").is_file()), None)
        kept_in = None
        if build is not None:
            kept_in = build / "test-evidence"
            kept_in.mkdir(exist_ok=True)
        _evidence_folder = pathlib.Path(tempfile.mkdtemp(
            prefix=pathlib.Path(sys.argv[0]).stem + "-", dir=kept_in))
    return _evidence_folder / name


def take_option(name):
    """The value of the option name given on the command line, taken off it; None where it is
    not given."""
    if name not in sys.argv:
        return None
    at = sys.argv.index(name)
    value = sys.argv[at + 1]
    del sys.argv[at:at + 2]
    return value


def main():
    """Runs the calling module's tests against the game named on the command line, after
    --root ROOT for a game installed in another system; unittest's own arguments (test names)
    may follow."""
    global BINARY, _host_fonts
    root = "/"
    if sys.argv[1] == "--root":
        root = run_in(sys.argv[2])
        del sys.argv[1:3]
    BINARY = os.path.abspath(sys.argv.pop(1))
    _host_fonts = HostFonts(root)
    try:
        result = unittest.main(module="__main__", exit=False, verbosity=2).result
    finally:
        _host_fonts.remove()
        if _runtime_dir is not None:
            shutil.rmtree(_runtime_dir, ignore_errors=True)
    sys.exit(0 if result.wasSuccessful() else 1)
