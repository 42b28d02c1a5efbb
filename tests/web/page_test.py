#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
# SPDX-License-Identifier: MIT
"""Plays the browser page in Debian's Chromium, headless, driven through its WebDriver and its
DevTools protocol (keys, clicks, taps, pinches and the accessibility tree as the browser has
them): the page opened from its file, in a network namespace that has loopback alone, so that
anything the page would fetch from elsewhere fails. Reads back what the page shows from
screenshots.

    page_test.py BUILD_FOLDER [unittest arguments]

The page is BUILD_FOLDER/znaibor-VERSION.html, VERSION as the build has it; the screenshots
are left in BUILD_FOLDER/page-test/.
"""
import re
import sys
import time
import unittest
from pathlib import Path

from PIL import Image, ImageChops

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent / "e2e"))
from browser import Chromium  # noqa: E402
from design import END, FILL, NEXT, REVEALED, TITLES  # noqa: E402
from gamepage import (KEYS_LEFT_TO_THE_BROWSER, WATCH_KEYS, GamePage, board_slot,  # noqa: E402
                      page_and_shots, simple_slot)
from likeness import SHARE_APART, share_apart  # noqa: E402

PAGE = None
SHOTS = None
DOCS = HERE.parents[1] / "docs"
CANNOT_PLAY = "Для игры нужен браузер с включёнными JavaScript и WebAssembly."
AWAKE_REFUSED = "браузер не держит экран включённым; игра идёт, но экран может погаснуть"
SCREEN_READER_SWITCH = "Включить чтение с экрана"
# The screenshots of the walk, screen by screen.
SHOT_NAMES = ["1-title", "2-simple-game", "3-double-game", "4-reverse-game", "5-big-game"]
# The answers of the simple game, slot by slot.
SIMPLE_ANSWERS = ["Удалять (32 человека)", "Копировать (29 человек)", "Хранить (27 человек)",
                  "Перемещать (18 человек)", "Изменять (14 человек)"]


# Each change of the page's visibility from here on.
WATCH_VISIBILITY = """
if (!window.visibilities) {
    document.addEventListener("visibilitychange",
                              () => visibilities.push(document.visibilityState));
}
window.visibilities = [];
"""
# Every screen wake lock the page is given, recorded before the page's own script runs.
WATCH_WAKE_LOCKS = """
window.wakeLocks = [];
const request = WakeLock.prototype.request;
WakeLock.prototype.request = function (...how) {
    const asked = request.apply(this, how);
    asked.then(lock => wakeLocks.push(lock), () => wakeLocks.push(null));
    return asked;
};
"""
HELD_LOCKS = "return wakeLocks.filter(lock => lock && !lock.released).length"
# What each frame shows before the game's first paint: the page's ground, its text, its pictures
# and the ground of each window Qt shows.
WATCH_FRAMES = """
window.framesBeforePaint = [];
const put = CanvasRenderingContext2D.prototype.putImageData;
CanvasRenderingContext2D.prototype.putImageData = function (...how) {
    window.painted = true;
    return put.apply(this, how);
};
const look = () => {
    if (window.painted) {
        return;
    }
    const root = document.getElementById("qt-shadow-container")?.shadowRoot;
    const windows = [...(root?.querySelectorAll(".qt-window") ?? [])]
        .filter(window => window.style.display !== "none");
    framesBeforePaint.push({
        ground: document.body ? getComputedStyle(document.body).backgroundColor : "",
        text: document.body?.innerText.trim() ?? "",
        pictures: document.querySelectorAll("img, svg, video").length,
        windowGrounds: windows.map(window => getComputedStyle(window).backgroundColor),
    });
    requestAnimationFrame(look);
};
requestAnimationFrame(look);
"""
# What the page lets move: the document's scroll, and the zoom of a pinch or a double tap.
MOVED = "return [scrollX, scrollY, visualViewport.scale, visualViewport.pageLeft, " \
        "visualViewport.pageTop]"
STILL = [0, 0, 1, 0, 0]


class PageTest(unittest.TestCase):
    monitor = (1920, 1080)

    def setUp(self):
        self.browser = self.start_browser()
        self.page = GamePage(self.browser, PAGE)
        self.page.shots = SHOTS

    def start_browser(self, *arguments):
        browser = Chromium(*arguments, monitor=self.monitor)
        self.addCleanup(browser.close)
        return browser

    def assertNoErrors(self):
        self.assertEqual(self.browser.messages("SEVERE"), [])

    def hide_and_show(self):
        """Hides the page and shows it again in each way a host may, one after the other, with
        a name for each: another tab in front, then the window minimised and restored. Each
        time, once the page shows again, the page has been hidden and shown."""
        driver = self.browser.driver
        first = driver.current_window_handle
        size = driver.get_window_size()

        def another_tab():
            driver.switch_to.new_window("tab")
            driver.close()
            driver.switch_to.window(first)

        def minimised():
            driver.minimize_window()
            self.browser.wait_for("the page hidden", lambda: self.browser.script(
                "return document.visibilityState") == "hidden")
            driver.set_window_size(size["width"], size["height"])

        for name, hide_and_show in [("another tab in front", another_tab),
                                    ("the window minimised", minimised)]:
            self.browser.script(WATCH_VISIBILITY)
            hide_and_show()
            self.browser.wait_for("the page shown", lambda: self.browser.script(
                "return visibilities") == ["hidden", "visible"])
            yield name


class ThePagePlays(PageTest):
    def test_the_title_fills_the_page_from_its_first_paint(self):
        # The page's own title, icon and fill are there from the start; the title screen is
        # the page's one window, with no frame, magnified to fill it and centred, its picture
        # behind the margins; nothing the page says is an error.
        seconds, shot = self.page.open()
        driver = self.browser.driver
        loaded = self.browser.script(
            "return performance.getEntriesByType('navigation')[0].loadEventEnd / 1000")
        print(f"\nthe page loaded in {loaded:.2f} s; its title screen painted "
              f"{seconds:.2f} s after it was asked for", file=sys.stderr)
        self.assertEqual(driver.title, "ЗНАЙБОР")
        self.assertEqual(self.browser.script(
            "return getComputedStyle(document.body).backgroundColor"), "rgb(0, 128, 128)")
        icon = self.browser.script("return document.querySelector('link[rel=icon]').href")
        self.assertTrue(icon.startswith("data:image/svg+xml,"), icon[:40])
        width, height = self.browser.viewport()
        stage = self.page.stage()
        self.assertEqual(stage["caption"], TITLES[0])
        self.assertEqual(stage["frame"], [0, 0, width, height])
        self.assertEqual(stage["canvas"], [0, 0, width, height])
        self.assertEqual(shot.size, (width, height))
        corners = {shot.getpixel(point) for point in
                   [(1, 1), (width - 2, 1), (1, height - 2), (width - 2, height - 2)]}
        self.assertNotIn(FILL, corners)
        self.assertNoErrors()
        self.page.save(SHOT_NAMES[0], shot)

    def test_until_the_first_paint_the_page_shows_its_fill_alone(self):
        # Frame by frame from the start until the game first paints, nothing but the design's
        # fill shows: no text, no window's own ground, no logo.
        self.browser.before_each_page(WATCH_FRAMES)
        self.page.open()
        frames = self.browser.wait_for("the first paint", lambda: self.browser.script(
            "return window.painted && framesBeforePaint"))
        self.assertTrue(frames, "no frame came before the first paint")
        clear = "rgba(0, 0, 0, 0)"
        for frame in frames:
            self.assertEqual(frame, {"ground": "rgb(0, 128, 128)", "text": "", "pictures": 0,
                                     "windowGrounds": [clear] * len(frame["windowGrounds"])})
        self.assertNoErrors()

    def test_keys_play_the_five_screens_and_the_browser_does_nothing_with_them(self):
        # Enter presses the focused button; Tab moves the focus along the tab order and
        # around; Space presses; the digits, on the main row and the keypad, reveal. The
        # browser's own uses of Space, Tab, F11 and Backspace never act: the page does not
        # scroll, the keyboard focus stays with the game, and the window stays the game's.
        page = self.page
        page.open()
        self.browser.script(WATCH_KEYS)
        page.walk_to(1)
        shot = page.reveal_by_keys()
        page.save(SHOT_NAMES[1], shot)
        # From the first answer, five Tabs come round to "Далее =>".
        page.keys("Tab", "Tab", "Tab", "Tab", "Tab", "Backspace", "Enter")
        page.save(SHOT_NAMES[2], page.wait_for_screen(2))
        for index in (3, 4):
            page.keys("Enter")
            page.save(SHOT_NAMES[index], page.wait_for_screen(index))
        self.assertEqual(self.browser.script(MOVED), STILL)
        focused = self.browser.script(
            "return document.activeElement === document.body ? 'the page itself' : "
            "document.activeElement.tagName")
        self.assertNotEqual(focused, "the page itself")
        self.assertEqual(self.browser.script(KEYS_LEFT_TO_THE_BROWSER), [])
        # The big game opens on its top answer: six Tabs reach "Конец работы".
        page.keys("Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Enter")
        page.wait_for_the_end()
        self.assertNoErrors()

    def test_clicks_play_the_five_screens(self):
        # A click on a slot reveals it, on "Далее =>" moves on; on the big game "Смена вопроса"
        # asks the first question, whose answers the slots then show, and "Конец работы" ends.
        self.page.open()
        self.page.play_by_clicks()
        self.assertNoErrors()

    def test_taps_play_as_clicks_and_never_move_or_zoom_the_page(self):
        # On a tablet a tap is a click: it reveals a slot or presses "Далее =>", once, whatever
        # the browser makes of it besides; a double tap leaves the page where it is.
        self.browser.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": 1024, "height": 768, "deviceScaleFactor": 1, "mobile": True})
        self.browser.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {
            "enabled": True, "maxTouchPoints": 5})
        page = self.page
        page.open()
        self.assertEqual(self.browser.viewport(), (1024, 768))
        # Each answer right after "Далее =>": Qt takes two quick taps anywhere for a double
        # tap, and the second must still reveal.
        for index in (1, 2, 3):
            self.browser.tap(page.point(NEXT))
            page.wait_for_screen(index)
            self.browser.tap(page.point(board_slot(index, 3)))
            page.wait_for_colour(board_slot(index, 3), REVEALED,
                                 f"slot 4 of {TITLES[index]} tapped")
            self.assertEqual(self.browser.script(MOVED), STILL)
        self.browser.tap(page.point(board_slot(3, 0)), count=2)
        page.wait_for_colour(board_slot(3, 0), REVEALED, "slot 1 double tapped")
        self.assertEqual(self.browser.script(MOVED), STILL)
        self.browser.tap(page.point(NEXT))
        page.wait_for_screen(4)
        self.browser.tap(page.point(END))
        page.wait_for_the_end()
        self.assertNoErrors()

    def test_a_pinch_never_zooms_the_page(self):
        # Two fingers on the screen, or on a Chromebook's touchpad (which the browser reads as
        # the wheel with Ctrl held), would zoom into the page: the board stays as it is.
        page = self.page
        page.open()
        page.walk_to(1)
        centre = page.point(simple_slot(1))
        for source in ("touch", "mouse"):
            with self.subTest(source):
                self.browser.driver.execute_cdp_cmd("Input.synthesizePinchGesture", {
                    "x": centre[0], "y": centre[1], "scaleFactor": 2.0,
                    "gestureSourceType": source})
                self.assertEqual(self.browser.script(MOVED), STILL)
        self.assertNoErrors()

    def test_one_gesture_moves_one_screen(self):
        # The second click of a double-click, the second tap of a double tap and the repeats of
        # a held Enter or Space land on the screen the first one opened: they press nothing
        # there. The next gesture comes after the double-click time, as a host's does: clicks
        # within it are one burst, which moves one screen.
        self.browser.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {
            "enabled": True, "maxTouchPoints": 5})
        gestures = {
            "a double-click": lambda point: self.browser.click(point, count=2),
            "a double tap": lambda point: self.browser.tap(point, count=2),
            "Enter held through 8 repeats": lambda point: self.browser.key("Enter", repeats=8),
            "Space held through 8 repeats": lambda point: self.browser.key("Space", repeats=8),
        }
        for name, gesture in gestures.items():
            with self.subTest(name):
                self.page.open()
                for index in (1, 2):
                    gesture(self.page.point(NEXT))
                    self.page.wait_for_screen(index)
                    # The page takes each event whole before the browser sends the next.
                    self.assertEqual(self.page.caption(), TITLES[index])
                    time.sleep(0.5)
        self.assertNoErrors()


class FullScreenInThePage(PageTest):
    def test_f11_fills_the_monitor_and_escape_or_f11_gives_the_window_back(self):
        # F11 asks the browser to fill the monitor with the page, and the board is laid out
        # again for it; Escape gives the window back, and so does F11. The pointer hides once
        # it rests over the board in full screen only, and shows as soon as it moves.
        page = self.page
        page.open()
        window = self.browser.viewport()
        self.browser.move_pointer(page.point(simple_slot(1)))
        rested_since = time.monotonic()
        page.walk_to(1)
        for slot, leave in [(2, "Escape"), (3, "F11")]:
            with self.subTest(leave):
                self.browser.key("F11")
                self.browser.wait_for("full screen", lambda: self.browser.script(
                    "return document.fullscreenElement === document.documentElement"))
                monitor = self.browser.wait_for("the page at the monitor's width", lambda: (
                    self.browser.viewport()[0] == self.monitor[0] and self.browser.viewport()))
                shot = page.wait_for_screen(1)
                page.save(f"full-screen-left-by-{leave}", shot)
                self.assertEqual(shot.size, monitor)
                self.assertEqual(self.page.stage()["canvas"], [0, 0, *monitor])
                self.assertNotIn(FILL, {shot.getpixel((1, 1)),
                                        shot.getpixel((monitor[0] - 2, monitor[1] - 2))})
                self.browser.wait_for("the pointer hidden at rest",
                                      lambda: self.page.stage()["pointer"] == "none")
                self.browser.move_pointer(page.point(simple_slot(slot)))
                self.browser.wait_for("the pointer back once moved",
                                      lambda: self.page.stage()["pointer"] != "none")
                self.browser.key(leave)
                self.browser.wait_for("the window back", lambda: self.browser.script(
                    "return document.fullscreenElement === null") and
                    self.browser.viewport() == window)
                page.wait_for_screen(1)
        # Out of full screen the pointer shows however long it rests.
        time.sleep(max(0.0, 2.5 - (time.monotonic() - rested_since)))
        self.assertNotEqual(self.page.stage()["pointer"], "none")
        self.assertNoErrors()


class TheDisplayStaysAwake(PageTest):
    def test_the_wake_lock_is_held_while_the_game_runs_and_asked_again_after_hiding(self):
        # From the first screen on the page holds a screen wake lock; the browser lets it go
        # while the page is hidden (another tab in front, the window minimised), and the page
        # asks for a new one once it shows; at the end the lock is given back.
        self.browser.before_each_page(WATCH_WAKE_LOCKS)
        page = self.page
        page.open()
        held = lambda: self.browser.script(HELD_LOCKS)  # noqa: E731
        self.browser.wait_for("a wake lock", lambda: held() == 1)
        for asked, name in enumerate(self.hide_and_show(), start=2):
            with self.subTest(name):
                self.browser.wait_for("a lock again once shown", lambda: self.browser.script(
                    "return wakeLocks.length") == asked and held() == 1)
        page.walk_to(4)
        self.browser.click(page.point(END))
        self.browser.wait_for("the lock given back at the end", lambda: held() == 0)
        self.assertNoErrors()

    def test_where_the_browser_refuses_the_lock_the_game_plays_on(self):
        # Without the permission the page's request is refused: the game says so once in the
        # console, as a warning, and plays on.
        self.browser.driver.execute_cdp_cmd("Browser.setPermission", {
            "permission": {"name": "screen-wake-lock"}, "setting": "denied"})
        self.page.open()
        said = self.browser.wait_for("the warning", lambda: [
            line for line in self.browser.messages("WARNING") if AWAKE_REFUSED in line])
        self.assertEqual(len(said), 1)
        self.page.walk_to(2)
        self.assertNoErrors()


class BadInput(PageTest):
    def test_a_hidden_and_shown_page_shows_the_same_screen_and_reveals(self):
        # Hidden behind another tab or minimised, and shown again, the page shows the same
        # screen with the same answers revealed, pixel for pixel.
        page = self.page
        page.open()
        page.walk_to(1)
        page.keys("1", "3")
        page.wait_for_colour(simple_slot(2), REVEALED, "slot 3 revealed")
        before = self.browser.screenshot()
        for name in self.hide_and_show():
            with self.subTest(name):
                self.assertEqual(self.browser.viewport(), before.size)
                self.assertEqual(page.caption(), TITLES[1])
                self.browser.wait_for("the same board", lambda: not ImageChops.difference(
                    before, self.browser.screenshot()).getbbox())
        self.assertNoErrors()

    def test_any_window_size_shows_the_whole_board_and_never_scrolls(self):
        # However small or oddly shaped the browser's window, the board shrinks or grows to
        # fit it whole, centred, and the page never scrolls.
        page = self.page
        page.open()
        page.walk_to(1)
        page.keys("1")
        for size in [(320, 240), (240, 320), (1000, 400), (1280, 881)]:
            with self.subTest(f"{size[0]}×{size[1]}"):
                self.browser.resize_viewport(*size)
                shot = page.wait_for_screen(1)
                self.assertEqual(page.colour_at(simple_slot(0), shot), REVEALED)
                page.save(f"size-{size[0]}x{size[1]}", shot)
                self.assertEqual(self.browser.script(MOVED), STILL)
                self.assertEqual(self.browser.script(
                    "const page = document.scrollingElement; "
                    "return [page.scrollWidth, page.scrollHeight]"), list(size))
        self.assertNoErrors()


class TheBoardLooksAsOnTheDesktop(PageTest):
    def test_the_simple_game_at_1920x1080_is_the_desktop_full_screen_picture(self):
        # Magnified to a 1920×1080 page, the simple game with answers 1 and 3 revealed is the
        # Linux build's full-screen picture, but for the rasteriser's edges.
        page = self.page
        self.browser.resize_viewport(1920, 1080)
        page.open()
        page.walk_to(1)
        page.keys("1", "3")
        page.wait_for_colour(simple_slot(2), REVEALED, "slot 3 revealed")
        seen = self.browser.screenshot()
        page.save("full-screen-16x9", seen)
        expected = Image.open(DOCS / "full-screen-16x9.png").convert("RGB")
        share = share_apart(expected, seen)
        print(f"\nfull-screen-16x9.png: {share:.3%} of the pixels apart", file=sys.stderr)
        self.assertLessEqual(share, SHARE_APART)


class TheEndPage(PageTest):
    def test_the_end_leaves_one_line_and_gives_the_browser_its_keys_back(self):
        # "Конец работы" cannot close the tab: the board goes, the page says in one line that
        # the game is over and that F5 starts it again, and the browser has its keys back.
        # Reloading, as F5 does, starts a new game at the title.
        page = self.page
        page.open()
        page.walk_to(4)
        self.browser.script(WATCH_KEYS)
        self.browser.click(page.point(END))
        page.wait_for_the_end()
        self.assertIsNone(page.stage())
        shot = self.browser.screenshot()
        self.assertEqual(shot.getpixel((shot.width // 2, shot.height // 2)), FILL)
        page.save("6-end", shot)
        page.keys("Space", "Tab", "Backspace")
        self.assertEqual(self.browser.script(KEYS_LEFT_TO_THE_BROWSER), [" ", "Tab", "Backspace"])
        self.browser.driver.refresh()
        page.wait_for_screen(0)
        self.assertNoErrors()


class WhatScreenReadersAreTold(PageTest):
    def test_the_answer_slots_reach_the_accessibility_tree_without_their_answers(self):
        # Qt shows screen readers the game once its hidden switch is pressed, named in the
        # game's language. Each answer slot is named by its place and state until it is
        # revealed, and then by its answer; a hidden answer is never in the tree.
        page = self.page
        page.open()
        driver = self.browser.driver
        driver.execute_cdp_cmd("Accessibility.enable", {})

        def buttons():
            nodes = driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
            return {node.get("name", {}).get("value", ""):
                    node.get("description", {}).get("value", "")
                    for node in nodes if node.get("role", {}).get("value") == "button"
                    and not node.get("ignored")}

        self.assertIn(SCREEN_READER_SWITCH, buttons())
        self.browser.script(
            "document.getElementById('qt-shadow-container').shadowRoot"
            ".querySelector('button.hidden-visually-read-by-screen-reader').click()")
        page.walk_to(1)
        blank = {f"Ответ {slot + 1}": "скрыт" for slot in range(5)}
        self.browser.wait_for("the hidden slots named", lambda: blank.items() <= buttons().items())
        page.keys("3")
        shown = dict(blank)
        del shown["Ответ 3"]
        shown[SIMPLE_ANSWERS[2]] = "открыт"
        seen = self.browser.wait_for("the third answer named", lambda: (
            shown.items() <= buttons().items() and buttons()))
        for hidden in SIMPLE_ANSWERS[:2] + SIMPLE_ANSWERS[3:]:
            self.assertNotIn(hidden, " ".join(seen))
        self.assertNoErrors()


class ThePageCarriesItsLicences(unittest.TestCase):
    def test_what_the_page_is_built_from_stands_at_its_top_and_beside_it(self):
        # Qt's platform for the browser, built in, is under the GNU GPL 3 only, and so is the
        # page as it is handed out: a comment at its top says what it is built from, where the
        # source of each part is, and holds every licence, the same text as LICENSES.txt
        # beside it; the template's own MIT header does not stand in it.
        text = PAGE.read_text(encoding="utf-8")
        top = re.match(r"<!doctype html>\n<!--\n(.*?)\n-->\n<html", text, re.DOTALL)
        self.assertTrue(top, text[:200])
        licences = top.group(1)
        self.assertEqual(licences, (PAGE.parent / "LICENSES.txt").read_text(encoding="utf-8"))
        for part in ["GNU GPL версии 3", "GNU GENERAL PUBLIC LICENSE", "Version 3, 29 June 2007",
                     "apt-get source qt6-base=", "==== Qt: LGPL-3.0-only ====",
                     "==== Qt: freetype ====", "==== Qt: harfbuzz-ng ====", "==== Qt: libjpeg ====",
                     "SIL OPEN FONT LICENSE", "Bitstream Vera", "The Emscripten Authors",
                     "Rich Felker"]:
            self.assertIn(part, licences)
        # The game's two faces, with their versions and their licences' whole texts.
        for face in ("Znaibor Serif Bold: Liberation Serif Bold",
                     "Znaibor Sans Condensed Bold: DejaVu Sans Condensed Bold"):
            self.assertRegex(licences, rf"\n==== Шрифт {face} \d[\d.]* ====\n")
        for part in ("with Reserved Font Name Liberation.", "Arev Fonts Copyright"):
            self.assertIn(part, licences)
        self.assertNotIn("==== Qt: dejayvu ====", licences)
        self.assertNotIn("SPDX-License-Identifier", text[:top.end() + 1000])


class PageSaysWhyItCannotPlay(unittest.TestCase):
    def test_a_browser_without_scripts_or_webassembly_gets_one_line(self):
        # Where the page's scripts are blocked, or WebAssembly is missing, or the unpacking of
        # the game's WebAssembly, it shows one line saying what the game needs, instead of a
        # page that stays empty.
        cases = [
            ("scripts blocked", ["--blink-settings=scriptEnabled=false"], None),
            # Chromium has both: the page is opened with one taken away first.
            ("no WebAssembly", [], "delete globalThis.WebAssembly;"),
            ("no DecompressionStream", [], "delete globalThis.DecompressionStream;"),
        ]
        for name, arguments, before in cases:
            with self.subTest(name):
                browser = Chromium(*arguments)
                try:
                    if before:
                        browser.before_each_page(before)
                    browser.driver.get(PAGE.as_uri())
                    text = browser.wait_for("the page's text", lambda: browser.script(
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
    PAGE, SHOTS = page_and_shots(__file__, "*.png")
    unittest.main(argv=[sys.argv[0]] + sys.argv[2:], verbosity=2)


if __name__ == "__main__":
    main()
