# SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
# SPDX-License-Identifier: MIT
"""The game in a page, as the page tests read it in any browser: where the design's controls
stand, which screen shows, and what the page says."""
import sys
import time
from pathlib import Path

from PIL import ImageChops

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "e2e"))
from browser import board_point, go_offline, page_in  # noqa: E402
from design import (BIG_SLOT0, CHANGE_QUESTION, DOUBLE_SLOT4, END, END_COLOUR,  # noqa: E402
                    HIDDEN, NAVIGATION, NEXT, ORANGE, REVEALED, SIMPLE_SLOT0, TITLES)

GAME_OVER = "Игра окончена. Чтобы начать её заново, нажмите F5."


def simple_slot(slot):
    x, y, width, height = SIMPLE_SLOT0
    return (x, y + 72 * slot, width, height)


def board_slot(index, slot):
    """An answer slot of the board round at index of the walk: the simple game's, or the double
    and reverse games', whose bottom slot stands lower than the rest."""
    if index == 1:
        return simple_slot(slot)
    x, y, width, height = DOUBLE_SLOT4
    return (x, 104 + 72 * slot if slot < 4 else y, width, height)


def big_slot(slot):
    x, y, width, height = BIG_SLOT0
    return (x, y + 72 * slot, width, height)


def page_and_shots(script, old_shots):
    """Runs the test script again with no network (the browsers it starts can reach nothing
    but themselves), and returns the page of the build folder its first argument names and the
    folder for the screenshots, BUILD_FOLDER/page-test, emptied of the old ones that match
    old_shots."""
    go_offline(script)
    build = Path(sys.argv[1]).resolve()
    shots = build / "page-test"
    shots.mkdir(exist_ok=True)
    for old in shots.glob(old_shots):
        old.unlink()
    return page_in(build), shots


# The window Qt shows in the page (the stage the screens take turns on): its caption, where it
# and its canvas stand, and the pointer over it.
STAGE = """
const root = document.getElementById("qt-shadow-container")?.shadowRoot;
const rect = element => {
    const r = element.getBoundingClientRect();
    return [r.x, r.y, r.width, r.height];
};
return [...(root?.querySelectorAll(".qt-window") ?? [])]
    .filter(window => window.style.display !== "none")
    .map(window => ({
        caption: window.querySelector(".window-name")?.textContent ?? "",
        frame: rect(window),
        canvas: rect(window.querySelector("canvas")),
        pointer: window.querySelector(".qt-window-contents").style.cursor,
    }));
"""

# Every key press from here on: the browser acts on those whose default the page let stand.
WATCH_KEYS = """
window.keyPresses = [];
addEventListener("keydown", event => keyPresses.push(event), true);
"""
KEYS_LEFT_TO_THE_BROWSER = \
    "return keyPresses.filter(press => !press.defaultPrevented).map(press => press.key)"


class GamePage:
    """The page with the game in one browser, read from its screenshots and its DOM."""

    def __init__(self, browser, page):
        self.browser = browser
        self.address = page.as_uri()
        self.shots = None

    def open(self):
        """Opens the page and waits for the title screen's first paint. Returns the seconds
        from asking for the page to the screenshot that showed it, and that screenshot."""
        asked = time.monotonic()
        self.browser.open(self.address)
        shot = self.wait_for_screen(0)
        return time.monotonic() - asked, shot

    def stage(self):
        windows = self.browser.script(STAGE)
        return windows[0] if len(windows) == 1 else None

    def caption(self):
        stage = self.stage()
        return stage["caption"] if stage else None

    def colour_at(self, rect, shot=None, inset=10):
        """The colour inside a control's left edge, where the magnified board puts it."""
        shot = shot or self.browser.screenshot()
        return shot.getpixel(board_point(rect, shot.size, inset))

    def wait_for_screen(self, index):
        """Waits for the screen of the walk at index, painted: its caption, and the face of
        its bottom right button where the magnified board puts it. Returns the screenshot."""
        title = TITLES[index]
        button, face = (NEXT, NAVIGATION) if index < 4 else (END, END_COLOUR)

        def shown():
            if self.caption() != title:
                return None
            shot = self.browser.screenshot()
            return shot if self.colour_at(button, shot) == face else None

        return self.browser.wait_for(f'the screen "{title}"', shown)

    def wait_for_the_end(self):
        """Waits for the page to say, in place of the board, that the game is over."""
        self.browser.wait_for("the end", lambda: self.browser.script(
            "return document.body.innerText.trim()") == GAME_OVER)

    def wait_for_colour(self, rect, colour, what):
        return self.browser.wait_for(what, lambda: self.colour_at(rect) == colour)

    def keys(self, *names):
        for name in names:
            self.browser.key(name)

    def walk_to(self, index):
        """From the title, Enter on each screen up to the one at index."""
        for step in range(1, index + 1):
            self.browser.key("Enter")
            self.wait_for_screen(step)

    def point(self, rect, inset=None):
        return board_point(rect, self.browser.viewport(), inset)

    def area(self, rect):
        """Where a control of the design stands in the page: left, top, right, bottom."""
        x, y, width, height = rect
        left, top = self.point((x, y, width, 0), inset=0)
        right, bottom = self.point((x, y + height, width, 0), inset=width)
        return (left, top, right, bottom)

    def save(self, name, shot=None):
        """Keeps a screenshot to look at, in the folder named by shots."""
        if self.shots:
            (shot or self.browser.screenshot()).save(self.shots / f"{name}.png")

    def reveal_by_keys(self):
        """On the simple game as it opens: Tab and Space reveal the top answer, the keypad's 3
        and the main row's 5 the third and fifth, and the others stay hidden. Fails where one
        does not; returns the screenshot of the board then."""
        self.keys("Tab", "Space")
        self.wait_for_colour(simple_slot(0), REVEALED, "slot 1 revealed by Tab and Space")
        self.keys("Keypad3", "5")
        self.wait_for_colour(simple_slot(2), REVEALED, "slot 3 revealed by the keypad's 3")
        self.wait_for_colour(simple_slot(4), REVEALED, "slot 5 revealed by 5")
        shot = self.browser.screenshot()
        hidden = [self.colour_at(simple_slot(slot), shot) for slot in (1, 3)]
        if hidden != [HIDDEN, HIDDEN]:
            raise AssertionError(f"slots 2 and 4 show {hidden}, not the hidden colour")
        return shot

    def play_by_clicks(self):
        """From the title to the end by clicks alone: a click on a slot reveals it, on
        "Далее =>" moves on; on the big game "Смена вопроса" asks the first question, whose
        answers the slots then show, and "Конец работы" ends. Fails where one does not."""
        browser = self.browser
        browser.click(self.point(NEXT))
        self.wait_for_screen(1)
        # An answer between two clicks on "Далее =>", as a host plays: two clicks there in a
        # row would be a double-click.
        for index in (2, 3, 4):
            slot = board_slot(index - 1, 1)
            browser.click(self.point(slot))
            self.wait_for_colour(slot, REVEALED, f"slot 2 of {TITLES[index - 1]}")
            browser.click(self.point(NEXT))
            self.wait_for_screen(index)
        top = self.area(big_slot(0))
        blank = browser.screenshot().crop(top)
        browser.click(self.point(CHANGE_QUESTION))
        browser.click(self.point(big_slot(0)))
        browser.wait_for("the first question's top answer", lambda: ImageChops.difference(
            blank, browser.screenshot().crop(top)).getbbox())
        self.wait_for_colour(big_slot(0), ORANGE, "the big game's slots in their colour")
        browser.click(self.point(END))
        self.wait_for_the_end()
