// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "startup/linux/displaychoice.h"

#include <gtest/gtest.h>

namespace {

struct PlatformCase
{
    const char *name;
    DisplayEnvironment environment;
    const char *platform;
};

// X is preferred wherever the session offers it, because only there does each screen open where
// the last one stood; a platform the user named is never overridden.
TEST(DisplayChoice, xIsPreferredUnlessTheUserChoseAPlatform)
{
    const PlatformCase cases[] = {
        {"X alone", {":0", "", ""}, "xcb"},
        {"X beside Wayland", {":0", "wayland-0", ""}, "xcb;wayland"},
        {"Wayland alone", {"", "wayland-0", ""}, "wayland"},
        {"nothing: Qt's own choice", {"", "", ""}, ""},
        {"QT_QPA_PLATFORM stays", {":0", "wayland-0", "wayland"}, ""},
    };
    for (const PlatformCase &test : cases) {
        EXPECT_EQ(preferredPlatform(test.environment), test.platform) << test.name;
    }
}

// A platform that shows the room nothing is refused wherever the choice names it, with or
// without options, in any case and with the empty parts Qt skips; those that draw on a real
// display are not.
TEST(DisplayChoice, aPlatformThatShowsNothingIsNamed)
{
    const struct
    {
        const char *chosen;
        const char *refused;
    } cases[] = {
        {"", ""},
        {"xcb", ""},
        {"wayland;xcb", ""},
        {"eglfs", ""},
        {"linuxfb:fb=/dev/fb0", ""},
        {"vnc", "vnc"},
        {"vnc:size=800x600:depth=32", "vnc"},
        {"offscreen", "offscreen"},
        {"xcb;minimal", "minimal"},
        {"minimalegl", "minimalegl"},
        {"vncx", ""},
        {"VNC", "vnc"},
        {"Vnc", "vnc"},
        {"VNC:size=800x600", "vnc"},
        {"OFFSCREEN", "offscreen"},
        {"Minimal", "minimal"},
        {"xcb;MinimalEGL", "minimalegl"},
        {":vnc", "vnc"},
        {"::Vnc:size=800x600", "vnc"},
        {";;xcb;;vnc", "vnc"},
        {"vkkhrdisplay", "vkkhrdisplay"},
        // Qt lowers the Kelvin sign to k, and a capital I with a dot to an i with one.
        {"V\u212A\u212AHRDISPLAY", "vkkhrdisplay"},
        {"XCB", ""},
        {"M\u0130N\u0130MAL", ""},
    };
    for (const auto &test : cases) {
        EXPECT_EQ(platformShowingNothing({":0", "", test.chosen}), test.refused) << test.chosen;
    }
}

// The line names the display that was tried, and only that one, so a host over ssh sees at once
// what is missing.
TEST(DisplayChoice, theNoDisplayLineNamesWhatWasTried)
{
    const struct
    {
        DisplayEnvironment environment;
        const char *named;
        const char *notNamed;
    } cases[] = {
        {{"", "", ""}, "дисплей не задан (нет ни DISPLAY, ни WAYLAND_DISPLAY)", "отвечает"},
        {{":7", "", ""}, "не отвечает X-дисплей DISPLAY «:7»", "Wayland"},
        {{"", "wl-1", ""}, "не отвечает Wayland-дисплей WAYLAND_DISPLAY «wl-1»", " DISPLAY"},
        {{":7", "wl-1", ""}, "не отвечает ни DISPLAY «:7», ни WAYLAND_DISPLAY «wl-1»", "платформа"},
        {{":7", "", "eglfs"}, "не запустилась платформа «eglfs»", "(DISPLAY"},
        {{":7", "wl-1", "xcb"}, "не запустилась платформа «xcb» (DISPLAY «:7»)", "wl-1"},
        {{":7", "wl-1", "wayland"}, "не запустилась платформа «wayland» (WAYLAND_DISPLAY «wl-1»)",
            ":7"},
        {{":7", "", "XCB"}, "не запустилась платформа «XCB» (DISPLAY «:7»)", "отвечает"},
        {{":7", "wl-1", "xcb;wayland"},
            "не запустилась платформа «xcb;wayland» (DISPLAY «:7», WAYLAND_DISPLAY «wl-1»)",
            "отвечает"},
    };
    for (const auto &test : cases) {
        const std::string line = noDisplayMessage(test.environment);
        EXPECT_NE(line.find(test.named), std::string::npos) << line;
        EXPECT_EQ(line.find(test.notNamed), std::string::npos) << line;
        EXPECT_EQ(line.rfind("не удаётся открыть окно: ", 0), 0U) << line;
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    }
}

} // namespace
