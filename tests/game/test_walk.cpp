// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "game/walk.h"
#include "support/printers.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using game::Screen;

// Starts the walk and presses Next until the screen is open.
void walkTo(game::Walk &walk, Screen screen)
{
    walk.start();
    while (walk.openScreen() != screen) {
        walk.next();
    }
}

// Writes down every step the walk reports, so a test can read the order back.
class Recorder : public game::WalkObserver
{
public:
    void screenClosed(Screen screen) override { steps.push_back("close " + screenName(screen)); }
    void screenOpened(Screen screen) override { steps.push_back("open " + screenName(screen)); }
    void programEnded() override { steps.push_back("end"); }
    std::vector<std::string> steps;
};

class WalkTest : public ::testing::Test
{
protected:
    void walkTo(Screen screen)
    {
        ::walkTo(walk, screen);
        recorder.steps.clear();
    }

    Recorder recorder;
    game::Walk walk {&recorder};
};

TEST_F(WalkTest, startOpensTheTitleScreenOnlyOnce)
{
    // Start-up opens the title screen and nothing else; a second start must not reopen it.
    walk.start();
    walk.start();
    EXPECT_EQ(walk.openScreen(), Screen::Title);
    EXPECT_EQ(recorder.steps, (std::vector<std::string> {"open Title"}));
    EXPECT_FALSE(walk.hasEnded());
}

TEST_F(WalkTest, nextWalksForwardClosingEachScreenBeforeOpeningTheNext)
{
    // The walk is fixed and the old window disappears before the new one appears; the moment
    // with no screen open in between must not end the program.
    walk.start();
    for (int i = 0; i < 4; ++i) {
        walk.next();
    }
    EXPECT_EQ(recorder.steps,
        (std::vector<std::string> {"open Title", "close Title", "open SimpleGame",
            "close SimpleGame", "open DoubleGame", "close DoubleGame", "open ReverseGame",
            "close ReverseGame", "open BigGame"}));
    EXPECT_EQ(walk.openScreen(), Screen::BigGame);
    EXPECT_FALSE(walk.hasEnded());
}

TEST_F(WalkTest, nextOnTheBigGameDoesNothing)
{
    // The big game has no Next: the walk has nowhere further to go and must not end by it.
    walkTo(Screen::BigGame);
    walk.next();
    EXPECT_EQ(walk.openScreen(), Screen::BigGame);
    EXPECT_TRUE(recorder.steps.empty());
}

TEST_F(WalkTest, desktopCloseEndsTheProgramOnEveryScreen)
{
    // Closing the only open window leaves no screen open once the event is handled: the end.
    for (const Screen screen : game::allScreens) {
        SCOPED_TRACE(screenName(screen));
        Recorder fresh;
        game::Walk run {&fresh};
        ::walkTo(run, screen);
        fresh.steps.clear();
        run.closeOpenScreen();
        EXPECT_EQ(fresh.steps, (std::vector<std::string> {"close " + screenName(screen), "end"}));
        EXPECT_FALSE(run.openScreen());
        EXPECT_TRUE(run.hasEnded());
    }
}

TEST_F(WalkTest, endStopsAtOnceWithoutClosingTheScreen)
{
    // End tears the program down without the ordinary close of the open screen.
    walkTo(Screen::BigGame);
    walk.end();
    EXPECT_EQ(recorder.steps, (std::vector<std::string> {"end"}));
    EXPECT_TRUE(walk.hasEnded());
    EXPECT_FALSE(walk.openScreen());
}

TEST_F(WalkTest, nothingMovesAfterTheEnd)
{
    // Events that arrive after the end (a late click, a second close) must not reopen anything.
    walkTo(Screen::DoubleGame);
    walk.closeOpenScreen();
    recorder.steps.clear();
    walk.next();
    walk.closeOpenScreen();
    walk.end();
    walk.start();
    EXPECT_TRUE(recorder.steps.empty());
    EXPECT_FALSE(walk.openScreen());
}

TEST(WalkWithoutObserver, worksAlone)
{
    // The observer is optional: the model can be driven on its own.
    game::Walk walk;
    walk.start();
    walk.next();
    EXPECT_EQ(walk.openScreen(), Screen::SimpleGame);
    walk.end();
    EXPECT_TRUE(walk.hasEnded());
}

TEST(ScreenTable, captionsRolesAndSuccessors)
{
    // The window captions are shown to the players character for character.
    struct Row
    {
        Screen screen;
        std::string_view caption;
        game::ScreenRole role;
        std::optional<Screen> next;
    };
    const Row rows[] = {
        {Screen::Title, "Игра \"ЗНАЙБОР\"", game::ScreenRole::Title, Screen::SimpleGame},
        {Screen::SimpleGame, "Простая игра", game::ScreenRole::BoardRound, Screen::DoubleGame},
        {Screen::DoubleGame, "Двойная игра", game::ScreenRole::BoardRound, Screen::ReverseGame},
        {Screen::ReverseGame, "Игра наоборот", game::ScreenRole::BoardRound, Screen::BigGame},
        {Screen::BigGame, "Большая игра", game::ScreenRole::BigGame, std::nullopt},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(screenName(row.screen));
        EXPECT_EQ(game::windowCaption(row.screen), row.caption);
        EXPECT_EQ(game::screenRole(row.screen), row.role);
        EXPECT_EQ(game::nextScreen(row.screen), row.next);
    }
}

} // namespace
