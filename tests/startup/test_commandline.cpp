// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "startup/commandline.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using Action = CommandLineVerdict::Action;

// The game takes no command line: only --help and --version answer; everything else, Qt's own
// options first of all, is refused with status 2 before any window could open.
TEST(CommandLine, onlyHelpAndVersionAreTakenAndEverythingElseIsRefused)
{
    const struct
    {
        std::vector<const char *> arguments;
        Action action;
        int status;
        const char *said;
    } cases[] = {
        {{}, Action::Play, 0, ""},
#ifdef _WIN32
        {{"--help"}, Action::Print, 0, "README.txt"},
        {{"--version"}, Action::Print, 0, "ЗНАЙБОР " ZNAIBOR_VERSION "\n"},
#else
        {{"--help"}, Action::Print, 0, "man 6 znaibor"},
        {{"--version"}, Action::Print, 0, "znaibor " ZNAIBOR_VERSION "\n"},
#endif
        // The five answers, by their digits.
        {{"--help"}, Action::Print, 0, "цифры 1–5 открывают ответы"},
        {{"-reverse"}, Action::Refuse, 2, "«-reverse»"},
        {{"-geometry", "100x100+5000+5000"}, Action::Refuse, 2, "«-geometry»"},
        {{"-platform", "offscreen"}, Action::Refuse, 2, "«-platform»"},
        {{"-display", ":999"}, Action::Refuse, 2, "«-display»"},
        {{"game.txt"}, Action::Refuse, 2, "«game.txt»"},
        {{"--help", "--version"}, Action::Refuse, 2, "не вместе"},
        {{"--version", "-reverse"}, Action::Refuse, 2, "«-reverse»"},
        {{""}, Action::Refuse, 2, "«»"},
        {{"Вопросы.txt"}, Action::Refuse, 2, "«Вопросы.txt»"},
    };
    for (const auto &test : cases) {
        std::vector<const char *> argv {"znaibor"};
        argv.insert(argv.end(), test.arguments.begin(), test.arguments.end());
        const CommandLineVerdict verdict
            = readCommandLine(static_cast<int>(argv.size()), argv.data());
        const std::string name = test.arguments.empty() ? "none" : test.arguments.front();
        EXPECT_EQ(verdict.action, test.action) << name;
        EXPECT_EQ(verdict.status, test.status) << name;
        EXPECT_NE(verdict.text.find(test.said), std::string::npos) << name << ": " << verdict.text;
        if (test.action == Action::Refuse) {
            // One line, which the desktop leads with the program's name or shows in a box.
            EXPECT_EQ(verdict.text.rfind("znaibor", 0), std::string::npos) << verdict.text;
            EXPECT_EQ(verdict.text.find('\n'), std::string::npos) << verdict.text;
        }
    }
}

// A factor of zero or less would crash Qt or leave it without a window, and a huge or tiny one
// gives a window that never maps or fits no monitor: anything but a number from 0.25 to 8, on
// its own or times the screen's factor, is refused. Usable factors, per screen or by name, pass,
// and an empty variable counts as unset, as it does for Qt.
TEST(CommandLine, scaleFactorsMustBeNumbersWithinTheBounds)
{
    const struct
    {
        const char *scale;
        const char *screens;
        bool usable;
    } cases[] = {
        {nullptr, nullptr, true},
        {"2", nullptr, true},
        {"1.5", nullptr, true},
        {"0.25", nullptr, true},
        {"8", nullptr, true},
        {"", nullptr, true},
        {"", "", true},
        {nullptr, "", true},
        {"", "2", true},
        {nullptr, "2;1.5", true},
        {nullptr, "HDMI-1=2;eDP-1=1.25", true},
        {nullptr, "2;", true},
        {"2", "4;0.125", true},
        {"-1", nullptr, false},
        {"0", nullptr, false},
        {"two", nullptr, false},
        {"2x", nullptr, false},
        {"nan", nullptr, false},
        {"inf", nullptr, false},
        {"1e-300", nullptr, false},
        {"1e10", nullptr, false},
        {"100", nullptr, false},
        {"0.2", nullptr, false},
        {"8.5", nullptr, false},
        {nullptr, "0", false},
        {nullptr, "2;-1", false},
        {nullptr, "9", false},
        {nullptr, "HDMI-1=0", false},
        {nullptr, "HDMI-1=", false},
        {nullptr, ";", false},
        {"2", "1;abc", false},
        {"1,5", nullptr, false},
    };
    for (const auto &test : cases) {
        const std::optional<std::string> line = unusableScaleFactor(test.scale, test.screens);
        const std::string name = std::string(test.scale ? test.scale : "unset") + " / "
            + (test.screens ? test.screens : "unset");
        EXPECT_EQ(!line.has_value(), test.usable) << name;
        if (line) {
            // The line names the variable refused, what it held, and the bounds: here
            // QT_SCALE_FACTOR is refused only where QT_SCREEN_SCALE_FACTORS is unset.
            const bool scaleRefused = test.screens == nullptr;
            const std::string variable
                = scaleRefused ? "QT_SCALE_FACTOR " : "QT_SCREEN_SCALE_FACTORS ";
            const std::string held = scaleRefused ? test.scale : test.screens;
            EXPECT_EQ(line->rfind(variable, 0), 0U) << *line;
            EXPECT_NE(line->find("«" + held + "»"), std::string::npos) << *line;
            EXPECT_NE(line->find("от 0.25 до 8"), std::string::npos) << *line;
        }
    }
}

// Qt scales each screen by both variables at once: two factors that pass alone may together
// give a board too large or too small, and the line then names both.
TEST(CommandLine, aScreenIsScaledByBothFactorsTogether)
{
    const struct
    {
        const char *scale;
        const char *screens;
    } cases[] = {
        {"4", "4"},
        {"8", "1;2"},
        {"0.5", "HDMI-1=1;eDP-1=0.25"},
    };
    for (const auto &test : cases) {
        const std::optional<std::string> line = unusableScaleFactor(test.scale, test.screens);
        ASSERT_TRUE(line) << test.scale << " / " << test.screens;
        const std::string screens = std::string("QT_SCREEN_SCALE_FACTORS «") + test.screens + "»";
        const std::string scale = std::string("QT_SCALE_FACTOR «") + test.scale + "»";
        EXPECT_EQ(line->rfind(screens, 0), 0U) << *line;
        EXPECT_NE(line->find(scale), std::string::npos) << *line;
    }
}

} // namespace
