// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "look.h"
#include "pictures.h"
#include "screens/biggamescreen.h"
#include "uitest.h"

#include <QApplication>
#include <QPointer>

namespace {

using game::Screen;

TEST_F(HostTest, nextReplacesEachScreenByTheFollowingOneUntilTheBigGame)
{
    // Only one window is ever visible, and the walk runs title, three rounds, big game.
    for (const Screen expected : game::allScreens) {
        ASSERT_TRUE(window());
        EXPECT_EQ(window()->screen(), expected);
        int visible = 0;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            visible += widget->isVisible() ? 1 : 0;
        }
        EXPECT_EQ(visible, 1);
        if (expected != Screen::BigGame) {
            pressNext();
        }
    }
    EXPECT_FALSE(host.walk().hasEnded());
}

TEST_F(HostTest, eachScreenOpensWhereTheHostLeftThePreviousOne)
{
    // A host who dragged the game onto the projector keeps it there for the next screen.
    window()->move(300, 210);
    const QRect moved = window()->geometry();
    pressNext();
    EXPECT_EQ(window()->geometry(), QRect(moved.topLeft(), designSize));
    window()->showMaximized();
    settle();
    pressNext();
    EXPECT_TRUE(window()->isMaximized());
}

TEST_F(HostTest, fullScreenCarriesOverUntilTheHostLeavesIt)
{
    // On the projector each new screen opens in full screen, in the very window the last one
    // stood in, so that the room never sees the desktop between two; after Escape, the next one
    // opens as a window of its own. (Where that window stands, the window manager decides: see
    // the end-to-end test.)
    driver.key(Qt::Key_F11);
    ASSERT_TRUE(fillsItsMonitor());
    settle();
    const QPointer<QWidget> stage = window()->window();
    ASSERT_NE(stage.data(), window());
    const WId shown = stage->winId();
    for (const Screen screen : {Screen::SimpleGame, Screen::DoubleGame}) {
        pressNext();
        ASSERT_EQ(window()->screen(), screen);
        EXPECT_TRUE(fillsItsMonitor()) << game::screenName(screen);
        EXPECT_EQ(window()->magnification(), fullScreenMagnification());
        EXPECT_EQ(window()->window(), stage.data()) << game::screenName(screen);
        EXPECT_EQ(stage->winId(), shown) << game::screenName(screen);
        EXPECT_EQ(stage->windowTitle(), window()->windowTitle());
        EXPECT_TRUE(window()->isAncestorOf(QApplication::focusWidget()))
            << game::screenName(screen);
    }
    driver.key(Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window()->inFullScreen(); }));
    EXPECT_TRUE(window()->isWindow());
    settle();
    EXPECT_TRUE(stage.isNull()) << "the stage stayed after its screen left it";
    pressNext();
    EXPECT_FALSE(window()->inFullScreen());
    EXPECT_EQ(window()->magnification(), 1.0);
}

TEST_F(HostTest, leavingFullScreenKeepsTheFocusWhereTheHostHadIt)
{
    // The host tabs to an answer, shows the board in full screen and leaves it, by Escape or by
    // F11 again: Enter then reveals that answer, not the one the screen opens with.
    const auto focused = [] {
        const QWidget *widget = QApplication::focusWidget();
        return widget ? widget->objectName().toStdString() : std::string();
    };
    pressNext();
    driver.key(Qt::Key_Tab);
    const struct
    {
        const char *leave;
        int key;
        int slot;
    } cases[] = {{"Escape", Qt::Key_Escape, 1}, {"F11", Qt::Key_F11, 2}};
    for (const auto &leaving : cases) {
        SCOPED_TRACE(leaving.leave);
        driver.key(Qt::Key_Tab);
        const FlatButton *answer = window()->answerButton(leaving.slot);
        const std::string name = answer->objectName().toStdString();
        ASSERT_EQ(focused(), name);
        driver.key(Qt::Key_F11);
        ASSERT_TRUE(fillsItsMonitor());
        settle();
        EXPECT_EQ(focused(), name) << "in full screen";
        driver.key(leaving.key);
        ASSERT_TRUE(QTest::qWaitFor([this] { return !window()->inFullScreen(); }));
        settle();
        EXPECT_EQ(focused(), name);
        driver.key(Qt::Key_Return);
        EXPECT_FALSE(answer->text().isEmpty()) << "Enter did not reveal the answer tabbed to";
        EXPECT_TRUE(window()->answerButton(0)->text().isEmpty());
    }
}

TEST_F(HostTest, escapeGivesBackAMaximisedWindowMaximised)
{
    // Maximised, then full screen for a screen or two: Escape gives the maximised window back,
    // also for a screen that opened in full screen.
    window()->showMaximized();
    settle();
    driver.key(Qt::Key_F11);
    ASSERT_TRUE(fillsItsMonitor());
    pressNext();
    driver.key(Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window()->inFullScreen(); }));
    EXPECT_TRUE(window()->isMaximized());
    pressNext();
    EXPECT_TRUE(window()->isMaximized());
}

TEST_F(HostTest, theEndInFullScreenLeavesNoWindowStanding)
{
    driver.key(Qt::Key_F11);
    ASSERT_TRUE(fillsItsMonitor());
    walkTo(Screen::BigGame);
    driver.click(button("Command6"));
    ASSERT_TRUE(host.walk().hasEnded());
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        EXPECT_FALSE(widget->isVisible()) << widget->objectName().toStdString();
    }
}

// F11 toggles once per press however long it is held, whether or not the platform marked the
// repeats, and pressed again it leaves full screen.
TEST_F(HostTest, f11TogglesOncePerPressHoweverLongItIsHeld)
{
    driver.keyPress(Qt::Key_F11);
    ASSERT_TRUE(fillsItsMonitor());
    for (int repeat = 0; repeat < 3; ++repeat) {
        driver.keyRelease(Qt::Key_F11, Qt::NoModifier, true);
        driver.keyPress(Qt::Key_F11, Qt::NoModifier, true);
        settle();
    }
    for (int repeat = 0; repeat < 3; ++repeat) {
        driver.unmarkedRepeat(Qt::Key_F11);
        settle();
    }
    driver.keyRelease(Qt::Key_F11);
    settle();
    EXPECT_TRUE(fillsItsMonitor());
    driver.key(Qt::Key_F11);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !window()->inFullScreen(); }));
}

TEST_F(HostTest, escapeInAWindowLeavesItAWindow)
{
    // Escape only leaves full screen: in a window it must not enter it, as F11 would.
    driver.key(Qt::Key_Escape);
    settle();
    EXPECT_TRUE(window()->isWindow());
    EXPECT_FALSE(window()->inFullScreen());
}

TEST_F(HostTest, aDesktopCloseEndsTheProgramOnEveryScreen)
{
    // The close box of any screen, the title included, ends the game without another window.
    for (const Screen screen : game::allScreens) {
        SCOPED_TRACE(game::screenName(screen));
        ScreenHost fresh;
        fresh.start();
        for (int step = 0; step < static_cast<int>(screen); ++step) {
            driver.click(fresh.openWindow()->findChild<FlatButton *>(QStringLiteral("Command1")));
        }
        ASSERT_EQ(fresh.openWindow()->screen(), screen);
        ScreenWindow *closing = fresh.openWindow();
        EXPECT_TRUE(closing->close());
        EXPECT_TRUE(fresh.walk().hasEnded());
        EXPECT_EQ(fresh.openWindow(), nullptr);
        EXPECT_FALSE(closing->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(HostTest, aDoubleClickOnNextMovesOnlyOneScreen)
{
    // The second press of a double-click lands on the new screen's button in the same place:
    // it must not skip a round, nor on the reverse game end the program.
    for (const Screen expected :
        {Screen::SimpleGame, Screen::DoubleGame, Screen::ReverseGame, Screen::BigGame}) {
        SCOPED_TRACE(game::screenName(expected));
        const QPoint next = button("Command1")->mapToGlobal(QPoint(100, 30));
        driver.doubleClickAt(next);
        settle();
        ASSERT_TRUE(window());
        EXPECT_EQ(window()->screen(), expected);
        // Nor may it press the button there, which would then stand drawn pressed.
        const auto *under = qobject_cast<const FlatButton *>(QApplication::widgetAt(next));
        ASSERT_TRUE(under);
        EXPECT_FALSE(under->isDown()) << under->objectName().toStdString();
    }
    EXPECT_FALSE(host.walk().hasEnded());
    // Under the pointer now lies "Конец работы": a fresh click there is taken at once.
    driver.click(button("Command6"), QPoint(100, 30));
    EXPECT_TRUE(host.walk().hasEnded());
}

class ClickBurst : public HostTest, public ::testing::WithParamInterface<int>
{
};

// A triple click, or ten clicks, within the double-click time of the one that opened the big
// game: the later ones land on "Конец работы", which must not end the game.
TEST_P(ClickBurst, onNextMovesOnlyOneScreen)
{
    walkTo(Screen::ReverseGame);
    const QPoint next = button("Command1")->mapToGlobal(QPoint(100, 30));
    for (int click = 0; click < GetParam(); ++click) {
        driver.clickAt(next);
        driver.wait(20);
    }
    settle();
    ASSERT_TRUE(window());
    EXPECT_EQ(window()->screen(), Screen::BigGame);
    EXPECT_FALSE(host.walk().hasEnded());
}

INSTANTIATE_TEST_SUITE_P(Clicks, ClickBurst, ::testing::Values(3, 10));

TEST_F(HostTest, aClosedScreenNoLongerActs)
{
    // Input the desktop had sent to a screen just before it closed (the second click of a fast
    // double-click on a slow machine) must not move the walk again.
    QPointer<FlatButton> oldNext = button("Command1");
    driver.click(oldNext);
    ASSERT_EQ(window()->screen(), Screen::SimpleGame);
    ASSERT_TRUE(oldNext) << "the closed screen is gone before the late input could reach it";
    oldNext->click();
    EXPECT_EQ(window()->screen(), Screen::SimpleGame);
    EXPECT_FALSE(host.walk().hasEnded());
}

TEST_F(HostTest, aFreshClickRightAfterAScreenChangeIsTakenAtOnce)
{
    // No dead time: the first click on a new screen counts, however soon it comes.
    pressNext();
    driver.wait(1);
    driver.click(button("Command2"));
    EXPECT_FALSE(button("Command2")->text().isEmpty());
    driver.click(button("Command1"));
    settle();
    EXPECT_EQ(window()->screen(), Screen::DoubleGame);
}

TEST_F(HostTest, aQuickTapElsewhereOnANewScreenIsTakenAndADoubleTapMovesOneScreen)
{
    // Qt takes any two quick taps on a touch screen for a double tap, wherever they land: the
    // first tap on a new screen, on an answer right after "Далее =>", still reveals it, while
    // the second tap of a double tap on "Далее =>" presses nothing on the next screen.
    driver.tapAt(button("Command1")->mapToGlobal(QPoint(20, 20)));
    ASSERT_EQ(window()->screen(), Screen::SimpleGame);
    driver.tapAt(button("Command3")->mapToGlobal(QPoint(50, 20)));
    EXPECT_FALSE(button("Command3")->text().isEmpty());
    driver.pause();
    const QPoint next = button("Command1")->mapToGlobal(QPoint(20, 20));
    driver.tapAt(next);
    driver.tapAt(next);
    settle();
    EXPECT_EQ(window()->screen(), Screen::DoubleGame);
}

TEST_F(HostTest, aDoubleClickOnAnAnswerRevealsItAndStays)
{
    // A double-click begun on the screen itself is two presses of that screen's button.
    pressNext();
    const QPoint slot = button("Command3")->mapToGlobal(QPoint(50, 20));
    driver.doubleClickAt(slot);
    EXPECT_FALSE(button("Command3")->text().isEmpty());
    EXPECT_EQ(window()->screen(), Screen::SimpleGame);
}

TEST_F(HostTest, aHeldEnterMovesOneScreenAndAFreshOneTheNext)
{
    // Auto-repeated presses of a held key press nothing; releasing and pressing again does.
    driver.keyPress(Qt::Key_Return);
    settle();
    for (int repeat = 0; repeat < 10; ++repeat) {
        driver.keyPress(Qt::Key_Return, Qt::NoModifier, true);
        settle();
    }
    driver.keyRelease(Qt::Key_Return);
    ASSERT_TRUE(window());
    EXPECT_EQ(window()->screen(), Screen::SimpleGame);
    driver.key(Qt::Key_Return);
    settle();
    EXPECT_EQ(window()->screen(), Screen::DoubleGame);
}

TEST_F(HostTest, aHeldSpaceMovesOneScreen)
{
    // Space presses on release, as a button does; held, with or without the desktop's repeats,
    // it presses nothing yet, and its repeats neither press nor release anything.
    driver.keyPress(Qt::Key_Space);
    settle();
    EXPECT_EQ(window()->screen(), Screen::Title) << "pressed on the press";
    for (int repeat = 0; repeat < 5; ++repeat) {
        driver.keyPress(Qt::Key_Space, Qt::NoModifier, true);
    }
    settle();
    EXPECT_EQ(window()->screen(), Screen::Title) << "pressed by a repeat";
    driver.keyRelease(Qt::Key_Space);
    settle();
    EXPECT_EQ(window()->screen(), Screen::SimpleGame);
}

TEST(ScreenHostLifetime, destroyingTheHostTakesItsWindowAway)
{
    // A host that goes (the end of a run, a test) must not leave its screen on the desktop.
    QPointer<ScreenWindow> window;
    {
        ScreenHost host;
        host.start();
        window = host.openWindow();
        ASSERT_TRUE(window && window->isVisible());
    }
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window);
}

TEST_F(HostTest, picturesNoScreenAheadShowsAreLetGo)
{
    // The walk never goes back, so the title's pictures leave memory with the title screen; the
    // rounds' background stays decoded, once, for all four screens that show it.
    const QPixmap title = picture(Picture::TitleBackground);
    const QPixmap banner = picture(Picture::Banner);
    EXPECT_FALSE(title.isDetached());
    pressNext();
    EXPECT_TRUE(title.isDetached()) << "something still holds the title picture";
    EXPECT_TRUE(banner.isDetached()) << "something still holds the banner";
    const qint64 round = picture(Picture::RoundBackground).cacheKey();
    walkTo(game::Screen::BigGame);
    EXPECT_EQ(picture(Picture::RoundBackground).cacheKey(), round);
}

struct ActivatingKey
{
    const char *name;
    int key;
    Qt::KeyboardModifiers modifiers;
};

// Enter has a twin on the keypad, and Space presses on release: each must press once per hold,
// whether or not the platform marked the repeats (under load, X's are left unmarked).
TEST_F(HostTest, everyActivatingKeyPressesOnceHoweverLongItIsHeld)
{
    const ActivatingKey keys[] = {
        {"Return", Qt::Key_Return, Qt::NoModifier},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
        {"Space", Qt::Key_Space, Qt::NoModifier},
    };
    for (const ActivatingKey &held : keys) {
        SCOPED_TRACE(held.name);
        const Screen before = window()->screen();
        driver.keyPress(held.key, held.modifiers);
        settle();
        for (int repeat = 0; repeat < 3; ++repeat) {
            driver.keyRelease(held.key, held.modifiers, true);
            driver.keyPress(held.key, held.modifiers, true);
            settle();
        }
        for (int repeat = 0; repeat < 3; ++repeat) {
            driver.unmarkedRepeat(held.key, held.modifiers);
            settle();
        }
        driver.keyRelease(held.key, held.modifiers);
        settle();
        ASSERT_TRUE(window());
        EXPECT_EQ(window()->screen(), *game::nextScreen(before));
    }
}

struct FreshPress
{
    const char *name;
    void (Driver::*send)(int, Qt::KeyboardModifiers);
    int key;
    Qt::KeyboardModifiers modifiers;
};

class EveryFreshPress : public HostTest, public ::testing::WithParamInterface<FreshPress>
{
};

// Presses that are not repeats each press once, whatever their timestamps say: synthetic input
// stamps every event 0, which tells nothing about repeats.
TEST_P(EveryFreshPress, pressesTheFocusedButton)
{
    const FreshPress &press = GetParam();
    for (const Screen expected : {Screen::SimpleGame, Screen::DoubleGame, Screen::ReverseGame}) {
        (driver.*press.send)(press.key, press.modifiers);
        settle();
        ASSERT_TRUE(window());
        EXPECT_EQ(window()->screen(), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(StampedOrNot, EveryFreshPress,
    ::testing::Values(FreshPress {"Return", &Driver::key, Qt::Key_Return, Qt::NoModifier},
        FreshPress {"ReturnStamped0", &Driver::unstampedKey, Qt::Key_Return, Qt::NoModifier},
        FreshPress {
            "KeypadEnterStamped0", &Driver::unstampedKey, Qt::Key_Enter, Qt::KeypadModifier},
        FreshPress {"SpaceStamped0", &Driver::unstampedKey, Qt::Key_Space, Qt::NoModifier}),
    [](const ::testing::TestParamInfo<FreshPress> &tested) {
        return std::string(tested.param.name);
    });

enum class Opening { Click, DoubleClick, Enter };

class FirstDoubleClick : public HostTest, public ::testing::WithParamInterface<Opening>
{
};

// The gesture rule swallows only the second half of the click that opened a screen: the host's
// own first double-click on the new screen presses its button twice, however the screen opened.
TEST_P(FirstDoubleClick, onAScreensOwnButtonPressesTwice)
{
    walkTo(Screen::ReverseGame);
    FlatButton *next = button("Command1");
    switch (GetParam()) {
    case Opening::Click:
        driver.click(next);
        break;
    case Opening::DoubleClick:
        driver.doubleClickAt(next->mapToGlobal(QPoint(20, 20)));
        break;
    case Opening::Enter:
        driver.key(Qt::Key_Return);
        break;
    }
    settle();
    ASSERT_EQ(window()->screen(), Screen::BigGame);
    FlatButton *change = button("Command1");
    driver.doubleClickAt(change->mapToGlobal(change->rect().center()));
    const auto *bigGame = qobject_cast<const BigGameScreen *>(window());
    ASSERT_TRUE(bigGame);
    EXPECT_EQ(bigGame->bigGame().questionNumber(), 2);
}

std::string openingName(const ::testing::TestParamInfo<Opening> &opening)
{
    switch (opening.param) {
    case Opening::Click:
        return "Click";
    case Opening::DoubleClick:
        return "DoubleClick";
    case Opening::Enter:
        return "Enter";
    }
    return {};
}

INSTANTIATE_TEST_SUITE_P(HoweverTheScreenOpened, FirstDoubleClick,
    ::testing::Values(Opening::Click, Opening::DoubleClick, Opening::Enter), openingName);

} // namespace
