// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "displaychoice.h"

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
        {"X alone", {":0", "", "", false}, "xcb"},
        {"X beside Wayland", {":0", "wayland-0", "", false}, "xcb;wayland"},
        {"Wayland alone", {"", "wayland-0", "", false}, "wayland"},
        {"nothing: Qt's own choice", {"", "", "", false}, ""},
        {"QT_QPA_PLATFORM stays", {":0", "wayland-0", "wayland", false}, ""},
        {"-platform stays", {":0", "wayland-0", "", true}, ""},
    };
    for (const PlatformCase &test : cases) {
        EXPECT_EQ(preferredPlatform(test.environment), test.platform) << test.name;
    }
}

// The line names the display that was tried, so a host over ssh sees at once what is missing.
TEST(DisplayChoice, theNoDisplayLineNamesWhatWasTried)
{
    const struct
    {
        DisplayEnvironment environment;
        const char *named;
    } cases[] = {
        {{"", "", "", false}, "neither DISPLAY nor WAYLAND_DISPLAY"},
        {{":7", "", "", false}, "DISPLAY \":7\""},
        {{"", "wl-1", "", false}, "WAYLAND_DISPLAY \"wl-1\""},
        {{":7", "wl-1", "", false}, "\":7\" nor at WAYLAND_DISPLAY \"wl-1\""},
        {{":7", "", "eglfs", false}, "\"eglfs\" display platform"},
    };
    for (const auto &test : cases) {
        const std::string line = noDisplayMessage(test.environment);
        EXPECT_NE(line.find(test.named), std::string::npos) << line;
        EXPECT_EQ(line.rfind("znaibor: ", 0), 0U) << line;
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    }
}

} // namespace
