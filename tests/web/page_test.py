#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
# SPDX-License-Identifier: MIT
"""Plays the browser page in Debian's Chromium, headless, driven through its WebDriver: the page
opened from its file, in a network namespace that has loopback alone, so that anything the page
would fetch from elsewhere fails. Reads back what the page shows from screenshots.

    page_test.py BUILD_FOLDER [unittest arguments]

The page is BUILD_FOLDER/znaibor-VERSION.html, VERSION as the build has it; the screenshots of
the walk are left in BUILD_FOLDER/page-test/.
"""
import io
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

from PIL import Image
from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from design import CLIENT, END, END_COLOUR, FILL, NAVIGATION, NEXT, TITLES  # noqa: E402

OFFLINE = "ZNAIBOR_PAGE_TEST_OFFLINE"
PAGE = None
SHOTS = None
CANNOT_PLAY = "Для игры нужен браузер с включёнными JavaScript и WebAssembly."

# What the page's Qt shows, read from its screen's shadow tree: the open window's caption and
# where its client area stands in the page.
OPEN_WINDOW = """
const root = document.getElementById("qt-shadow-container")?.shadowRoot;
const windows = root ? [...root.querySelectorAll(".qt-window")] : [];
return windows.map(window => {
    const client = window.querySelector(".qt-window-content").getBoundingClientRect();
    return [window.querySelector(".window-name")?.textContent ?? "",
            [client.x, client.y, client.width, client.height]];
});
"""


def go_offline():
    """Runs this script again in a network namespace of its own, with loopback up for the
    WebDriver alone. As another user than root, a user namespace maps it to root."""
    if os.environ.get(OFFLINE):
        return
    unshare = ["unshare", "-n"] if os.geteuid() == 0 else ["unshare", "-rn"]
    os.environ[OFFLINE] = "1"
    command = unshare + ["sh", "-c", 'ip link set lo up && exec "$0" "$@"', sys.executable,
                         os.path.abspath(__file__)] + sys.argv[1:]
    sys.exit(subprocess.call(command))


class Browser:
    """One Chromium, headless, with a profile of its own, and the WebDriver that drives it."""

    def __init__(self, *arguments):
        self.profile = tempfile.mkdtemp(prefix="znaibor-chromium-")
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        for argument in ("--headless", "--disable-gpu", "--no-first-run",
                         "--disable-background-networking", "--disable-component-update",
                         "--disable-sync", "--window-size=1280,1024",
                         f"--user-data-dir={self.profile}") + arguments:
            options.add_argument(argument)
        # Chromium refuses to run as root with its sandbox.
        if os.geteuid() == 0:
            options.add_argument("--no-sandbox")
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        self.driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)

    def close(self):
        self.driver.quit()
        shutil.rmtree(self.profile, ignore_errors=True)

    def screenshot(self):
        return Image.open(io.BytesIO(self.driver.get_screenshot_as_png())).convert("RGB")

    def errors(self):
        return [entry["message"] for entry in self.driver.get_log("browser")
                if entry["level"] == "SEVERE"]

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


def centre(rect, client):
    return (round(client[0] + rect[0] + rect[2] / 2), round(client[1] + rect[1] + 3))


class PagePlaysFromItsFile(unittest.TestCase):
    def setUp(self):
        self.browser = Browser()
        self.addCleanup(self.browser.close)

    def open_page(self):
        """Opens the page and waits for the title screen's first paint, read back from the
        screenshot: the face of "Далее =>" over the window fill around it. Returns the seconds
        from asking for the page to the screenshot that showed it."""
        browser = self.browser
        asked = time.monotonic()
        browser.driver.get(PAGE.as_uri())

        def painted():
            windows = browser.driver.execute_script(OPEN_WINDOW)
            if not windows:
                return None
            client = windows[0][1]
            shot = browser.screenshot()
            face = shot.getpixel(centre(NEXT, client))
            fill = shot.getpixel((shot.width - 2, shot.height - 2))
            return shot if face == NAVIGATION and fill == FILL else None

        shot = browser.wait_for("the title screen's first paint", painted)
        return time.monotonic() - asked, shot

    def test_the_title_screen_paints_within_seconds_of_opening_the_file(self):
        # The page's own title and fill are there from the start; the game's first screen stands
        # where the design puts it, and nothing the page says is an error.
        seconds, shot = self.open_page()
        driver = self.browser.driver
        loaded = driver.execute_script(
            "return performance.getEntriesByType('navigation')[0].loadEventEnd / 1000")
        print(f"\nthe page loaded in {loaded:.2f} s; its title screen painted "
              f"{seconds:.2f} s after it was asked for", file=sys.stderr)
        self.assertEqual(driver.title, "ЗНАЙБОР")
        self.assertEqual(driver.execute_script(
            "return getComputedStyle(document.body).backgroundColor"), "rgb(0, 128, 128)")
        icon = driver.execute_script("return document.querySelector('link[rel=icon]').href")
        self.assertTrue(icon.startswith("data:image/svg+xml,"), icon[:40])
        self.assertEqual(driver.execute_script(OPEN_WINDOW), [[TITLES[0], list(CLIENT)]])
        self.assertEqual(self.browser.errors(), [])
        shot.save(SHOTS / "1-title.png")

    def test_enter_walks_the_five_screens(self):
        # Enter presses the focused "Далее =>" on each of the first four screens; the fifth is
        # the big game, with "Конец работы" in its own colour. One window at a time.
        self.open_page()
        browser = self.browser
        for index, title in enumerate(TITLES[1:], start=2):
            ActionChains(browser.driver).send_keys(Keys.ENTER).perform()
            button, face = (NEXT, NAVIGATION) if index < 5 else (END, END_COLOUR)

            def shown():
                windows = browser.driver.execute_script(OPEN_WINDOW)
                if [name for name, _ in windows] != [title]:
                    return None
                shot = browser.screenshot()
                return shot if shot.getpixel(centre(button, windows[0][1])) == face else None

            shot = browser.wait_for(f'the screen "{title}"', shown)
            name = re.sub(r"\W+", "-", title.lower()).strip("-")
            shot.save(SHOTS / f"{index}-{name}.png")
        self.assertEqual(browser.errors(), [])


class PageSaysWhyItCannotPlay(unittest.TestCase):
    def test_a_browser_without_scripts_or_webassembly_gets_one_line(self):
        # Where the page's scripts are blocked, or WebAssembly is missing, it shows one line
        # saying what the game needs, instead of a page that stays empty.
        cases = [
            ("scripts blocked", ["--blink-settings=scriptEnabled=false"], None),
            # Chromium always has WebAssembly: the page is opened with it taken away first.
            ("no WebAssembly", [], "delete globalThis.WebAssembly;"),
        ]
        for name, arguments, before in cases:
            with self.subTest(name):
                browser = Browser(*arguments)
                try:
                    if before:
                        browser.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                                       {"source": before})
                    browser.driver.get(PAGE.as_uri())
                    text = browser.wait_for("the page's text", lambda: browser.driver.execute_script(
                        "return document.body.innerText.trim()"))
                    self.assertEqual(text, CANNOT_PLAY)
                    # In white at the top, on the fill that the page shows everywhere else.
                    shot = browser.screenshot()
                    band = shot.crop((0, 0, shot.width, 80))
                    self.assertIn((255, 255, 255), {colour for _, colour in band.getcolors(1 << 16)})
                    self.assertEqual(shot.getpixel((shot.width // 2, shot.height // 2)), FILL)
                finally:
                    browser.close()


def main():
    global PAGE, SHOTS
    go_offline()
    # The browser is started from here, in this namespace: it can reach nothing but itself.
    interfaces = [line.split(":")[0].strip()
                  for line in pathlib.Path("/proc/self/net/dev").read_text().splitlines()[2:]]
    if interfaces != ["lo"]:
        sys.exit(f"page_test: the network namespace has {interfaces}")
    build = pathlib.Path(sys.argv[1]).resolve()
    version = re.search(r"^CMAKE_PROJECT_VERSION:STATIC=(.+)$",
                        (build / "CMakeCache.txt").read_text(), re.MULTILINE).group(1)
    PAGE = build / f"znaibor-{version}.html"
    if not PAGE.is_file():
        sys.exit(f"page_test: there is no page {PAGE}")
    SHOTS = build / "page-test"
    SHOTS.mkdir(exist_ok=True)
    unittest.main(argv=[sys.argv[0]] + sys.argv[2:], verbosity=2)


if __name__ == "__main__":
    main()
