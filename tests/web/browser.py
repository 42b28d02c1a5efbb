# SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
# SPDX-License-Identifier: MIT
"""The browsers the page is played in, with no network but loopback: Debian's Chromium,
headless, driven through its WebDriver and its DevTools protocol; and what every browser's driver
shares, which the page's tests and its benchmark use."""
import io
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import time

from PIL import Image
from selenium import webdriver
from selenium.webdriver.chrome.service import Service

# The design's numbers are the end-to-end tests'.
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "e2e"))
from design import DESIGN  # noqa: E402

OFFLINE = "ZNAIBOR_PAGE_OFFLINE"

# The keys the tests press, as the browser reports them (key, code, Windows key code, text,
# location: 3 is the keypad).
KEYS = {
    "Enter": ("Enter", "Enter", 13, "\r", 0),
    "Space": (" ", "Space", 32, " ", 0),
    "Tab": ("Tab", "Tab", 9, "", 0),
    "F11": ("F11", "F11", 122, "", 0),
    "Escape": ("Escape", "Escape", 27, "", 0),
    "Backspace": ("Backspace", "Backspace", 8, "", 0),
    **{str(digit): (str(digit), f"Digit{digit}", 48 + digit, str(digit), 0)
       for digit in range(10)},
    **{f"Keypad{digit}": (str(digit), f"Numpad{digit}", 96 + digit, str(digit), 3)
       for digit in range(10)},
}

# The same keys as WebDriver names them, for the browsers driven through its actions.
KEY_VALUES = {
    "Enter": "\ue007", "Space": " ", "Tab": "\ue004", "F11": "\ue03b", "Escape": "\ue00c",
    "Backspace": "\ue003",
    **{str(digit): str(digit) for digit in range(10)},
    **{f"Keypad{digit}": chr(0xe01a + digit) for digit in range(10)},
}


def go_offline(script):
    """Runs the script again in a network namespace of its own, with loopback up for the
    WebDriver alone, and checks there that loopback is all it has. As another user than root,
    a user namespace maps it to root."""
    if not os.environ.get(OFFLINE):
        unshare = ["unshare", "-n"] if os.geteuid() == 0 else ["unshare", "-rn"]
        os.environ[OFFLINE] = "1"
        command = unshare + ["sh", "-c", 'ip link set lo up && exec "$0" "$@"', sys.executable,
                             os.path.abspath(script)] + sys.argv[1:]
        sys.exit(subprocess.call(command))
    interfaces = [line.split(":")[0].strip()
                  for line in pathlib.Path("/proc/self/net/dev").read_text().splitlines()[2:]]
    if interfaces != ["lo"]:
        sys.exit(f"{os.path.basename(script)}: the network namespace has {interfaces}")


def page_in(build):
    """The page a build made: BUILD/znaibor-VERSION.html, VERSION as the build has it."""
    build = pathlib.Path(build).resolve()
    version = re.search(r"^CMAKE_PROJECT_VERSION:STATIC=(.+)$",
                        (build / "CMakeCache.txt").read_text(), re.MULTILINE).group(1)
    page = build / f"znaibor-{version}.html"
    if not page.is_file():
        sys.exit(f"there is no page {page}")
    return page


def board_point(rect, viewport, inset=None):
    """Where a point of a control of the design stands in the page: the design is magnified to
    fit the viewport and centred in it. The point is inset design pixels inside the control's
    left edge, half way down (clear of its caption and focus mark), or its middle."""
    factor = min(viewport[0] / DESIGN[0], viewport[1] / DESIGN[1])
    left = (viewport[0] - DESIGN[0] * factor) / 2
    top = (viewport[1] - DESIGN[1] * factor) / 2
    x, y, width, height = rect
    dx = width / 2 if inset is None else inset
    return (int(left + (x + dx) * factor), int(top + (y + height / 2) * factor))


def processes_under(root):
    """The processes started from the one with the id root, however deep: for each its id, the
    name the kernel has for it, its command line and the processor time it has used, in
    seconds."""
    children = {}
    for entry in pathlib.Path("/proc").iterdir():
        if not entry.name.isdigit():
            continue
        try:
            stat = (entry / "stat").read_text()
            command = (entry / "cmdline").read_bytes().replace(b"\0", b" ").decode("utf-8",
                                                                                   "replace")
        except OSError:
            continue
        name = stat[stat.index("(") + 1:stat.rindex(")")]
        fields = stat[stat.rindex(")") + 2:].split()
        seconds = (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")
        children.setdefault(int(fields[1]), []).append((int(entry.name), name, command, seconds))
    found, waiting = [], [root]
    while waiting:
        for child in children.get(waiting.pop(), []):
            found.append(child)
            waiting.append(child[0])
    return found


class Engine:
    """What a page test does with any browser, whatever drives it. Each engine's class says how
    it opens a page, runs a script in it, takes its screenshot, presses a key (by its name in
    KEYS) and clicks; which of its processes is the page's; and how it stops."""

    # The processes that run the page, among the browser's: a test of the process's name and
    # command line.
    def is_page_process(self, name, command):
        raise NotImplementedError

    def root_process(self):
        """The id of the process the browser's processes all come from."""
        raise NotImplementedError

    def processor_time(self):
        """The processor time the page's processes and the whole browser have used, in
        seconds."""
        processes = processes_under(self.root_process())
        return (sum(seconds for _, name, command, seconds in processes
                    if self.is_page_process(name, command)),
                sum(seconds for *_, seconds in processes))

    def wait_for(self, what, check, timeout=30.0):
        """Calls check until it gives something true; fails with what did not come."""
        deadline = time.monotonic() + timeout
        while True:
            seen = check()
            if seen:
                return seen
            if time.monotonic() > deadline:
                raise AssertionError(f"{what} did not come in {timeout:.0f} s; the page said: "
                                     f"{self.errors()}")
            time.sleep(0.05)

    def viewport(self):
        return tuple(self.script("return [innerWidth, innerHeight]"))

    def window_size(self):
        raise NotImplementedError

    def set_window_size(self, width, height):
        raise NotImplementedError

    def resize_viewport(self, width, height):
        """Sizes the window so that the page inside it gets width × height: the browser's
        frame around the page is measured at each size, as it may change with the size."""
        for _ in range(3):
            seen = self.viewport()
            if seen == (width, height):
                return
            window = self.window_size()
            self.set_window_size(window[0] + width - seen[0], window[1] + height - seen[1])
            self.wait_for("the page resized", lambda: self.viewport() != seen)
        self.wait_for(f"a page of {width}×{height}", lambda: self.viewport() == (width, height))


class Chromium(Engine):
    """One Chromium with a profile of its own, on a monitor of the given size."""

    name = "Chromium"

    def __init__(self, *arguments, monitor=(1920, 1080)):
        self.profile = tempfile.mkdtemp(prefix="znaibor-chromium-")
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        for argument in ("--headless", "--disable-gpu", "--no-first-run",
                         "--disable-background-networking", "--disable-component-update",
                         "--disable-sync", "--window-size=1280,1024",
                         "--screen-info={%dx%d}" % monitor,
                         f"--user-data-dir={self.profile}") + arguments:
            options.add_argument(argument)
        # Chromium refuses to run as root with its sandbox.
        if os.geteuid() == 0:
            options.add_argument("--no-sandbox")
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        self.driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
        self.log = []

    def close(self):
        self.driver.quit()
        shutil.rmtree(self.profile, ignore_errors=True)

    def script(self, source, *arguments):
        return self.driver.execute_script(source, *arguments)

    def before_each_page(self, source):
        """Runs the script in every page opened from now on, before the page's own."""
        self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": source})

    def screenshot(self):
        return Image.open(io.BytesIO(self.driver.get_screenshot_as_png())).convert("RGB")

    def messages(self, level):
        """What the page wrote to its console at this level (SEVERE, WARNING, INFO), so far."""
        self.log += self.driver.get_log("browser")
        return [entry["message"] for entry in self.log if entry["level"] == level]

    def open(self, address):
        self.driver.get(address)

    def errors(self):
        return self.messages("SEVERE")

    def root_process(self):
        return self.driver.service.process.pid

    def is_page_process(self, name, command):
        return "--type=renderer" in command

    def window_size(self):
        size = self.driver.get_window_size()
        return size["width"], size["height"]

    def set_window_size(self, width, height):
        self.driver.set_window_size(width, height)

    def key(self, name, repeats=0):
        """Presses and releases a key, held through so many repeats of the browser's."""
        key, code, virtual, text, location = KEYS[name]
        event = {"key": key, "code": code, "windowsVirtualKeyCode": virtual,
                 "nativeVirtualKeyCode": virtual, "location": location}
        down = dict(event, type="keyDown", text=text) if text else dict(event, type="rawKeyDown")
        self.driver.execute_cdp_cmd("Input.dispatchKeyEvent", down)
        for _ in range(repeats):
            self.driver.execute_cdp_cmd("Input.dispatchKeyEvent", dict(down, autoRepeat=True))
        self.driver.execute_cdp_cmd("Input.dispatchKeyEvent", dict(event, type="keyUp"))

    def click(self, point, count=1):
        """A left click at a point of the page, or the clicks of a double-click."""
        for click in range(1, count + 1):
            for kind in ("mousePressed", "mouseReleased"):
                self.driver.execute_cdp_cmd("Input.dispatchMouseEvent", {
                    "type": kind, "x": point[0], "y": point[1], "button": "left",
                    "buttons": 1 if kind == "mousePressed" else 0, "clickCount": click})

    def move_pointer(self, point):
        self.driver.execute_cdp_cmd("Input.dispatchMouseEvent", {
            "type": "mouseMoved", "x": point[0], "y": point[1]})

    def tap(self, point, count=1):
        """A finger's tap at a point of the page, or the taps of a double tap."""
        for _ in range(count):
            self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {
                "type": "touchStart", "touchPoints": [{"x": point[0], "y": point[1]}]})
            self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {
                "type": "touchEnd", "touchPoints": []})
