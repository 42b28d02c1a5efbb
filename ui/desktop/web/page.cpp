// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "page.h"

#include <emscripten.h>
#include <emscripten/bind.h>
#include <emscripten/val.h>
#include <string>

// The page's side, in the page's own language. Module.znaiborPage keeps what the game asked
// for: whether the display is to stay awake (and the browser's lock while it holds one), the
// key press last seen, and whether the game still has the keys.
//
// Keys: every press is seen on its way down to Qt, before Qt's own handlers take it. Qt stops
// it there, so its own mark of a held key (repeat) is read back while it is still dispatched
// (its phase is not NONE yet). While the game plays, what the browser would do with the game's
// keys is cancelled: Space scrolling, Tab leaving the board, F11 filling the screen its own way,
// Backspace going back.
//
// The wake lock: asked for again whenever the page shows (the browser lets it go when the page
// is hidden); kept only while the game wants it, and given back at once if it came too late.
//
// Qt reads the keys through a text field of its own, unseen, that holds the focus: a focused
// field blinks its caret, and WebKit draws the page again at every blink, a tenth of a core on
// a board nobody touches. The game takes no text: read only, the field has no caret and still
// gets every key.
// clang-format off
EM_JS(void, installPageWatch, (), {
    for (const field of document.querySelectorAll("body > input")) {
        field.readOnly = true;
    }
    const page = { awake: false, lock: null, asking: false, key: null, playing: true };
    Module.znaiborPage = page;
    page.holdAwake = () => {
        if (!page.awake || page.lock || page.asking || document.visibilityState !== "visible") {
            return;
        }
        if (!navigator.wakeLock) {
            Module.znaiborAwakeRefused();
            return;
        }
        page.asking = true;
        navigator.wakeLock.request("screen").then(
            lock => {
                page.asking = false;
                if (!page.awake) {
                    lock.release();
                    return;
                }
                page.lock = lock;
                lock.addEventListener("release", () => {
                    if (page.lock === lock) {
                        page.lock = null;
                    }
                });
            },
            () => {
                page.asking = false;
                Module.znaiborAwakeRefused();
            });
    };
    document.addEventListener("visibilitychange", page.holdAwake);
    document.addEventListener("fullscreenchange",
        () => Module.znaiborFullScreenChanged(document.fullscreenElement !== null));
    const browsersOwn = ["Tab", " ", "F11", "Backspace"];
    addEventListener("keydown", event => {
        page.key = event;
        if (page.playing && browsersOwn.includes(event.key)) {
            event.preventDefault();
        }
    }, true);
});

EM_JS(int, pageKeyIsRepeat, (), {
    const key = Module.znaiborPage.key;
    return key !== null && key.eventPhase !== Event.NONE && key.repeat;
});

EM_JS(void, changePageFullScreen, (int leaveOnly), {
    if (document.fullscreenElement) {
        document.exitFullscreen().catch(() => {});
    } else if (!leaveOnly && document.documentElement.requestFullscreen) {
        document.documentElement.requestFullscreen().catch(() => {});
    }
});

EM_JS(void, holdPageAwake, (int awake), {
    const page = Module.znaiborPage;
    page.awake = awake !== 0;
    if (page.awake) {
        page.holdAwake();
    } else if (page.lock) {
        page.lock.release();
        page.lock = null;
    }
});

EM_JS(void, givePageItsKeys, (), {
    Module.znaiborPage.playing = false;
});
// clang-format on

namespace {

// The one page, for what its side calls back.
Page *thePage = nullptr;

void pageFullScreenChanged(bool inFullScreen)
{
    if (thePage) {
        Q_EMIT thePage->fullScreenChanged(inFullScreen);
    }
}

void pageRefusedAwake()
{
    if (thePage) {
        Q_EMIT thePage->awakeRefused();
    }
}

} // namespace

EMSCRIPTEN_BINDINGS(znaiborPage)
{
    emscripten::function("znaiborFullScreenChanged", &pageFullScreenChanged);
    emscripten::function("znaiborAwakeRefused", &pageRefusedAwake);
}

Page::Page()
{
    thePage = this;
    installPageWatch();
}

Page::~Page()
{
    thePage = nullptr;
}

bool Page::keyIsRepeat() const
{
    return pageKeyIsRepeat() != 0;
}

void Page::toggleFullScreen()
{
    changePageFullScreen(0);
}

void Page::leaveFullScreen()
{
    changePageFullScreen(1);
}

void Page::keepAwake()
{
    holdPageAwake(1);
}

void Page::letSleep()
{
    holdPageAwake(0);
}

void Page::sayInstead(std::string_view line)
{
    givePageItsKeys();
    // The page's loader says its lines one way (Module.sayLine), the game's as its own.
    emscripten::val::module_property("sayLine")(std::string(line));
}

void Page::nameScreenReaderSwitches(std::string_view name)
{
    using emscripten::val;
    // Qt's screen, in the shadow tree of its container, holds one switch per window.
    const val container
        = val::global("document").call<val>("getElementById", std::string("qt-shadow-container"));
    if (container.isNull() || container["shadowRoot"].isNull()) {
        return;
    }
    const val switches = container["shadowRoot"].call<val>(
        "querySelectorAll", std::string("button.hidden-visually-read-by-screen-reader"));
    const int count = switches["length"].as<int>();
    for (int index = 0; index < count; ++index) {
        switches[index].set("textContent", std::string(name));
    }
}
