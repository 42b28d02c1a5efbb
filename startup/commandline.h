// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

// What the game does with its command line and with the settings that could stop Qt from showing
// a window, decided before Qt starts. Plain C++: nothing here needs the toolkit.

struct CommandLineVerdict
{
    enum class Action { Play, Print, Refuse };
    Action action = Action::Play;
    // What to print: to standard output for Print, one line to standard error for Refuse.
    std::string text;
    int status = 0;
};

// The game takes no command line: --help and --version print and end with 0, anything else is
// refused with status 2, Qt's own options too, so that none of them acts unchecked.
CommandLineVerdict readCommandLine(int argc, const char *const argv[]);

// The line said when QT_SCALE_FACTOR or QT_SCREEN_SCALE_FACTORS holds something other than
// numbers from 0.25 to 8, or when the two together scale a screen beyond that: Qt would draw no
// window, or one that fits no monitor. Nothing when both are usable, unset or empty, as Qt
// ignores an empty one. A value is nullptr when its variable is unset.
std::optional<std::string> unusableScaleFactor(
    const char *scaleFactor, const char *screenScaleFactors);
