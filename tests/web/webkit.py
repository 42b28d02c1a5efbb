# SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
# SPDX-License-Identifier: MIT
"""WebKit, Safari's engine, as Debian has it: WebKitGTK's MiniBrowser in its automation mode,
driven through WebKitWebDriver with selenium's WebKitGTK driver, on an X server the caller
gives, under a window manager (its full screen is the window manager's)."""
import io
import os
import warnings

from PIL import Image
from selenium import webdriver
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.webkitgtk.options import Options

from browser import KEY_VALUES, Engine

MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"
# What the page writes to its console as an error, and any error it does not catch, kept from
# the moment the page has loaded: the driver gives a test neither the console nor a script run
# before the page's own.
WATCH_ERRORS = """
if (!window.pageErrors) {
    window.pageErrors = [];
    const error = console.error;
    console.error = (...what) => {
        pageErrors.push(what.join(" "));
        error.apply(console, what);
    };
    addEventListener("error", event => pageErrors.push(String(event.message)));
    addEventListener("unhandledrejection", event => pageErrors.push(String(event.reason)));
}
"""


class WebKit(Engine):
    """One MiniBrowser on the X server's display, its window at the given size."""

    name = "WebKit"

    def __init__(self, display, window=(1280, 1024)):
        options = Options()
        options.binary_location = MINIBROWSER
        options.add_argument("--automation")
        environment = os.environ.get("DISPLAY")
        os.environ["DISPLAY"] = display
        try:
            # Debian's selenium passes its WebKitGTK driver's options on in a way it calls
            # deprecated itself.
            with warnings.catch_warnings():
                warnings.simplefilter("ignore", DeprecationWarning)
                self.driver = webdriver.WebKitGTK(executable_path="/usr/bin/WebKitWebDriver",
                                                  options=options)
        finally:
            if environment is None:
                del os.environ["DISPLAY"]
            else:
                os.environ["DISPLAY"] = environment
        self.driver.set_window_rect(0, 0, *window)

    def close(self):
        self.driver.quit()

    def open(self, address):
        self.driver.get(address)
        self.script(WATCH_ERRORS)

    def script(self, source, *arguments):
        return self.driver.execute_script(source, *arguments)

    def errors(self):
        return self.script("return window.pageErrors ?? []")

    def screenshot(self):
        return Image.open(io.BytesIO(self.driver.get_screenshot_as_png())).convert("RGB")

    def root_process(self):
        return self.driver.service.process.pid

    def is_page_process(self, name, command):
        return name.startswith("WebKitWebProces")

    def window_size(self):
        size = self.driver.get_window_size()
        return size["width"], size["height"]

    def set_window_size(self, width, height):
        self.driver.set_window_size(width, height)

    def key(self, name):
        value = KEY_VALUES[name]
        ActionChains(self.driver).key_down(value).key_up(value).perform()

    def click(self, point):
        actions = ActionBuilder(self.driver)
        actions.pointer_action.move_to_location(*point)
        actions.pointer_action.click()
        actions.perform()

    def move_pointer(self, point):
        actions = ActionBuilder(self.driver)
        actions.pointer_action.move_to_location(*point)
        actions.perform()
