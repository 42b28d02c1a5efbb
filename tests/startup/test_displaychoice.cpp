// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "desktop/linux/displaychoice.h"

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
        {{"", "", ""}, "no display is set (neither DISPLAY nor WAYLAND_DISPLAY)", "answers"},
        {{":7", "", ""}, "no X display answers at DISPLAY \":7\"", "Wayland"},
        {{"", "wl-1", ""}, "no Wayland display answers at WAYLAND_DISPLAY \"wl-1\"", "at DISPLAY"},
        {{":7", "wl-1", ""}, "no display answers at DISPLAY \":7\" nor at WAYLAND_DISPLAY \"wl-1\"",
            "platform"},
        {{":7", "", "eglfs"}, "the \"eglfs\" display platform did not start", "(DISPLAY"},
        {{":7", "wl-1", "xcb"}, "\"xcb\" display platform did not start (DISPLAY \":7\")", "wl-1"},
        {{":7", "wl-1", "wayland"},
            "\"wayland\" display platform did not start (WAYLAND_DISPLAY \"wl-1\")", ":7"},
    };
    for (const auto &test : cases) {
        const std::string line = noDisplayMessage(test.environment);
        EXPECT_NE(line.find(test.named), std::string::npos) << line;
        EXPECT_EQ(line.find(test.notNamed), std::string::npos) << line;
        EXPECT_EQ(line.rfind("znaibor: cannot open a window: ", 0), 0U) << line;
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    }
}

} // namespace
