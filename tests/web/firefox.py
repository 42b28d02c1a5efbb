# SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
# SPDX-License-Identifier: MIT
"""Debian's Firefox ESR, driven through its own WebDriver BiDi (Debian has no geckodriver): a
small client speaks it over the websocket that --remote-debugging-port opens, with the
websockets package's protocol over a plain socket. Firefox runs on an X server the caller
gives, under a window manager (its full screen is the window manager's)."""
import base64
import io
import itertools
import json
import os
import re
import shutil
import socket
import subprocess
import tempfile
import time

from PIL import Image
from websockets import client as websocket
from websockets.exceptions import WebSocketException
from websockets.frames import Opcode
from websockets.uri import parse_uri

from browser import KEY_VALUES, Engine

# The preferences of a profile that a test starts from: no first-run pages, no checks of its own
# in the background, and full screen entered at once, with no notice laid over the page.
PREFERENCES = {
    "browser.shell.checkDefaultBrowser": False,
    "browser.startup.homepage_override.mstone": "ignore",
    "datareporting.policy.dataSubmissionEnabled": False,
    "full-screen-api.transition-duration.enter": "0 0",
    "full-screen-api.transition-duration.leave": "0 0",
    "full-screen-api.warning.timeout": 0,
}


class BiDi:
    """One WebDriver BiDi connection: commands sent and their answers awaited, the events that
    come meanwhile kept by their method."""

    def __init__(self, address, timeout=60.0):
        address = parse_uri(address.rstrip("/") + "/session")
        self.socket = socket.create_connection((address.host, address.port), timeout=timeout)
        # Screenshots come in messages of megabytes.
        protocol = getattr(websocket, "ClientProtocol", None) or websocket.ClientConnection
        self.protocol = protocol(address, max_size=None)
        self.protocol.send_request(self.protocol.connect())
        self._flush()
        self.ids = itertools.count(1)
        self.events = []
        self.pending = []
        self.fragments = b""
        self.answered = False
        while not self.answered:
            self._receive()
        if self.protocol.handshake_exc:
            raise self.protocol.handshake_exc

    def _flush(self):
        for data in self.protocol.data_to_send():
            if data:
                self.socket.sendall(data)

    def _receive(self):
        data = self.socket.recv(1 << 20)
        if not data:
            raise ConnectionError("the browser closed its WebDriver BiDi connection")
        self.protocol.receive_data(data)
        for event in self.protocol.events_received():
            opcode = getattr(event, "opcode", None)
            if opcode is None:
                # The answer to the handshake.
                self.answered = True
            elif opcode in (Opcode.TEXT, Opcode.CONT):
                self.fragments += event.data
                if event.fin:
                    self.pending.append(json.loads(self.fragments))
                    self.fragments = b""
        # Pongs, and the answer to a close.
        self._flush()

    def send(self, method, **params):
        """Sends a command and returns its result; an error answer raises."""
        number = next(self.ids)
        self.protocol.send_text(json.dumps({"id": number, "method": method,
                                            "params": params}).encode())
        self._flush()
        while True:
            while self.pending:
                message = self.pending.pop(0)
                if message.get("id") == number:
                    if message.get("type") == "error":
                        raise RuntimeError(f"{method}: {message.get('error')}: "
                                           f"{message.get('message')}")
                    return message["result"]
                if message.get("type") == "event":
                    self.events.append(message)
            self._receive()

    def close(self):
        try:
            self.protocol.send_close()
            self._flush()
        except (OSError, WebSocketException):
            pass
        self.socket.close()


class Firefox(Engine):
    """One Firefox ESR with a profile of its own on the X server's display, its window at the
    given size."""

    name = "Firefox"

    def __init__(self, display, window=(1280, 1024)):
        self.profile = tempfile.mkdtemp(prefix="znaibor-firefox-")
        with open(os.path.join(self.profile, "user.js"), "w", encoding="utf-8") as settings:
            for name, value in PREFERENCES.items():
                settings.write(f"user_pref({json.dumps(name)}, {json.dumps(value)});\n")
        self.output = tempfile.TemporaryFile()
        # Opened on a page of its own, Firefox gives the keyboard to the page: on about:blank it
        # gives it to its address bar, and the pages it is sent to later never get it.
        self.process = subprocess.Popen(
            ["firefox-esr", "--remote-debugging-port=0", "--profile", self.profile,
             "--no-remote", "--new-instance", "data:text/html,"],
            env=dict(os.environ, DISPLAY=display, MOZ_CRASHREPORTER_DISABLE="1"),
            stdout=subprocess.DEVNULL, stderr=self.output)
        try:
            self.bidi = BiDi(self._address())
            self.bidi.send("session.new", capabilities={})
            top = self.bidi.send("browsingContext.getTree")["contexts"][0]
            self.context, self.window = top["context"], top["clientWindow"]
            self.set_window_size(*window)
            self.bidi.send("session.subscribe", events=["log.entryAdded"])
        except BaseException:
            self.close()
            raise

    def _address(self, timeout=60.0):
        """The websocket address Firefox says it listens on."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            self.output.seek(0)
            said = self.output.read().decode("utf-8", "replace")
            found = re.search(r"WebDriver BiDi listening on (ws://\S+)", said)
            if found:
                return found.group(1)
            if self.process.poll() is not None:
                break
            time.sleep(0.1)
        raise RuntimeError(f"Firefox opened no WebDriver BiDi; it said: {said.strip()}")

    def close(self):
        if hasattr(self, "bidi"):
            try:
                self.bidi.send("browser.close")
            except (OSError, RuntimeError, WebSocketException):
                pass
            self.bidi.close()
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        self.output.close()
        shutil.rmtree(self.profile, ignore_errors=True)

    def open(self, address):
        self.bidi.send("browsingContext.navigate", context=self.context, url=address,
                       wait="complete")

    def before_each_page(self, source):
        """Runs the script in every page opened from now on, before the page's own."""
        self.bidi.send("script.addPreloadScript", functionDeclaration=f"() => {{ {source} }}")

    def script(self, source, *arguments):
        """Runs the body of a function, as WebDriver's scripts are, and returns what it returns
        (as JSON carries it)."""
        result = self.bidi.send(
            "script.callFunction",
            functionDeclaration="(...of) => JSON.stringify((function () {\n"
                                f"{source}\n}}).apply(null, of))",
            arguments=[{"type": "string", "value": json.dumps(value)} for value in arguments],
            target={"context": self.context}, awaitPromise=False)
        if result.get("type") == "exception":
            raise RuntimeError(result["exceptionDetails"]["text"])
        value = result["result"]
        return json.loads(value["value"]) if value["type"] == "string" else None

    def errors(self):
        return [event["params"].get("text", "") for event in self.bidi.events
                if event.get("method") == "log.entryAdded"
                and event["params"].get("level") == "error"]

    def screenshot(self):
        data = self.bidi.send("browsingContext.captureScreenshot", context=self.context)["data"]
        return Image.open(io.BytesIO(base64.b64decode(data))).convert("RGB")

    def root_process(self):
        return self.process.pid

    def processor_time(self):
        page, others = super().processor_time()
        # Firefox's first process is the browser itself, not among those started from it.
        with open(f"/proc/{self.process.pid}/stat", encoding="utf-8") as stat:
            fields = stat.read().rsplit(")", 1)[1].split()
        return page, others + (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    def is_page_process(self, name, command):
        return "-contentproc" in command and " tab" in command

    def _window(self):
        windows = self.bidi.send("browser.getClientWindows")["clientWindows"]
        return next(window for window in windows if window["clientWindow"] == self.window)

    def window_size(self):
        window = self._window()
        return window["width"], window["height"]

    def set_window_size(self, width, height):
        self.bidi.send("browser.setClientWindowState", clientWindow=self.window, state="normal",
                       width=width, height=height, x=0, y=0)

    def _perform(self, *sources):
        self.bidi.send("input.performActions", context=self.context, actions=list(sources))

    def key(self, name):
        value = KEY_VALUES[name]
        self._perform({"type": "key", "id": "keyboard", "actions": [
            {"type": "keyDown", "value": value}, {"type": "keyUp", "value": value}]})

    def _pointer(self, point, *actions):
        self._perform({"type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"},
                       "actions": [{"type": "pointerMove", "x": point[0], "y": point[1],
                                    "origin": "viewport"}, *actions]})

    def click(self, point):
        self._pointer(point, {"type": "pointerDown", "button": 0},
                      {"type": "pointerUp", "button": 0})

    def move_pointer(self, point):
        self._pointer(point)
