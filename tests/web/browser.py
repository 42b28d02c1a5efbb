# SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
# SPDX-License-Identifier: MIT
"""Debian's Chromium, headless, driven through its WebDriver and its DevTools protocol, with no
network but loopback: what the page test and the page's benchmark share."""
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


class Browser:
    """One Chromium with a profile of its own, on a monitor of the given size."""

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

    def wait_for(self, what, check, timeout=30.0):
        """Calls check until it gives something true; fails with what did not come."""
        deadline = time.monotonic() + timeout
        while True:
            seen = check()
            if seen:
                return seen
            if time.monotonic() > deadline:
                raise AssertionError(f"{what} did not come in {timeout:.0f} s; the page said: "
                                     f"{self.messages('SEVERE')}")
            time.sleep(0.05)

    def viewport(self):
        return tuple(self.script("return [innerWidth, innerHeight]"))

    def resize_viewport(self, width, height):
        """Sizes the window so that the page inside it gets width × height: the browser's
        frame around the page is measured at each size, as it may change with the size."""
        for _ in range(3):
            seen = self.viewport()
            if seen == (width, height):
                return
            window = self.driver.get_window_size()
            self.driver.set_window_size(window["width"] + width - seen[0],
                                        window["height"] + height - seen[1])
            self.wait_for("the page resized", lambda: self.viewport() != seen)
        self.wait_for(f"a page of {width}×{height}", lambda: self.viewport() == (width, height))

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
