// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "game/content.h"
#include "pictures.h"
#include "screens/boardscreen.h"
#include "uitest.h"

#include <array>
#include <QApplication>
#include <set>

namespace {

using game::Screen;

constexpr QColor hidden(0, 192, 0);
constexpr QColor revealed(0, 255, 0);
constexpr std::array<const char *, 5> answerNames {
    "Command2", "Command3", "Command4", "Command5", "Comman6"};

class BoardWindow : public HostTest, public ::testing::WithParamInterface<Screen>
{
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        walkTo(GetParam());
    }

    FlatButton *answer(int slot) const
    {
        return button(answerNames[static_cast<std::size_t>(slot)]);
    }

    // Both what the buttons hold and what the window shows: revealed slots carry their own text on
    // the revealed colour, the others are blank on the hidden colour.
    void expectBoard(const std::set<int> &shown)
    {
        const auto &content = game::boardRoundContent(GetParam());
        const QImage image = shot(window());
        for (int slot = 0; slot < game::slotCount; ++slot) {
            SCOPED_TRACE(slot);
            FlatButton *button = answer(slot);
            const bool isShown = shown.count(slot) > 0;
            EXPECT_EQ(button->text(),
                isShown ? toQString(content.answers[static_cast<std::size_t>(slot)]) : QString());
            EXPECT_EQ(button->faceColour(), isShown ? revealed : hidden);
            EXPECT_EQ(pixelAt(image, button->geometry().topLeft()), isShown ? revealed : hidden);
            const QRect inside = button->geometry().adjusted(5, 5, -5, -5);
            EXPECT_EQ(inkBands(image, inside, differsFrom(button->faceColour())).empty(), !isShown);
        }
        EXPECT_EQ(
            qobject_cast<QLabel *>(window()->questionLabel())->text(), toQString(content.question));
        EXPECT_EQ(button("Command1")->text(), QStringLiteral("Далее =>"));
    }
};

TEST_P(BoardWindow, clicksRevealTheirOwnSlotInAnyOrderAndOnlyOnce)
{
    // The host reveals from the bottom, in any order; a second click changes nothing.
    expectBoard({});
    driver.click(answer(4));
    expectBoard({4});
    driver.click(answer(1));
    driver.click(answer(4));
    expectBoard({1, 4});
    for (int slot = 0; slot < game::slotCount; ++slot) {
        driver.click(answer(slot));
    }
    driver.click(answer(2));
    expectBoard({0, 1, 2, 3, 4});
    EXPECT_EQ(window()->screen(), GetParam());
}

TEST_P(BoardWindow, spaceAndEnterPressTheFocusedAnswer)
{
    // Keyboard alone plays the round: Tab to an answer, then Space or Enter reveals it.
    driver.key(Qt::Key_Tab);
    FlatButton *first = qobject_cast<FlatButton *>(QApplication::focusWidget());
    ASSERT_TRUE(first);
    driver.key(Qt::Key_Space);
    driver.key(Qt::Key_Tab);
    FlatButton *second = qobject_cast<FlatButton *>(QApplication::focusWidget());
    driver.key(Qt::Key_Return);
    std::set<int> shown;
    for (int slot = 0; slot < game::slotCount; ++slot) {
        if (answer(slot) == first || answer(slot) == second) {
            shown.insert(slot);
        }
    }
    EXPECT_EQ(shown.size(), 2U);
    expectBoard(shown);
}

TEST_P(BoardWindow, theDigitsOneToFiveRevealTheirAnswerWhereverTheFocusIs)
{
    // A host's keyboard or a presenter's remote: 1 to 5, on the main row or the keypad, reveal
    // answers 1 to 5 with the focus on "Далее =>"; other digits do nothing, and the focus stays.
    QWidget *focused = QApplication::focusWidget();
    driver.key(Qt::Key_4);
    driver.key(Qt::Key_2, Qt::KeypadModifier);
    driver.key(Qt::Key_0);
    driver.key(Qt::Key_6);
    driver.key(Qt::Key_9, Qt::KeypadModifier);
    expectBoard({1, 3});
    EXPECT_EQ(QApplication::focusWidget(), focused);
}

TEST_P(BoardWindow, theKeypadDigitsRevealWithNumLockOff)
{
    // With NumLock off the keypad's 1, 3 and 5 arrive as its End, Page Down and Begin (which Qt
    // calls Clear); the same keys off the keypad, and the main row's arrows, reveal nothing.
    driver.key(Qt::Key_End, Qt::KeypadModifier);
    driver.key(Qt::Key_PageDown, Qt::KeypadModifier);
    driver.key(Qt::Key_Clear, Qt::KeypadModifier);
    driver.key(Qt::Key_End);
    driver.key(Qt::Key_Down);
    driver.key(Qt::Key_Left);
    expectBoard({0, 2, 4});
}

TEST_P(BoardWindow, nextWithAnswersHiddenMovesOnWithoutShowingThem)
{
    // Hidden answers stay unseen: the round closes as it is.
    driver.click(answer(0));
    pressNext();
    ASSERT_TRUE(window());
    EXPECT_EQ(window()->screen(), *game::nextScreen(GetParam()));
}

TEST_P(BoardWindow, everyAnswerFitsOnOneCentredLineButTheOneMeantToBreak)
{
    // Answers stand on one line, centred both ways; only the double game's first answer breaks
    // after "ожидания", with its count centred on a second line.
    for (int slot = 0; slot < game::slotCount; ++slot) {
        driver.click(answer(slot));
    }
    const QImage image = shot(window());
    for (int slot = 0; slot < game::slotCount; ++slot) {
        SCOPED_TRACE(slot);
        const QRect face = answer(slot)->geometry();
        const auto lines = inkBands(image, face.adjusted(5, 5, -5, -5), differsFrom(revealed));
        const bool breaks = GetParam() == Screen::DoubleGame && slot == 0;
        ASSERT_EQ(lines.size(), breaks ? 2U : 1U);
        for (const Band &line : lines) {
            EXPECT_NEAR(line.left - face.left(), face.right() - line.right, 2);
            EXPECT_GT(line.left, face.left() + 5) << "text touches the left edge";
        }
        const int above = lines.front().top - face.top();
        const int below = face.bottom() - lines.back().bottom;
        // Descenders make the text sit a little high; the block is centred all the same.
        EXPECT_NEAR(above, below, 6);
        if (breaks) {
            // The second line holds only the count, "(22 чел.)": much narrower than the first.
            EXPECT_LT(lines[1].right - lines[1].left, (lines[0].right - lines[0].left) / 2);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryRound, BoardWindow,
    ::testing::Values(Screen::SimpleGame, Screen::DoubleGame, Screen::ReverseGame),
    [](const auto &round) { return game::screenName(round.param); });

TEST_F(HostTest, theReverseGameDrawsItsTopAnswerSmaller)
{
    // Slot 0 of the reverse game is in the 24 px face, slots 1 to 4 in the 32 px one.
    walkTo(Screen::ReverseGame);
    driver.click(button("Command2"));
    driver.click(button("Command3"));
    const QImage image = shot(window());
    auto height = [&](const char *name) {
        const QRect face = button(name)->geometry();
        const auto lines = inkBands(image, face.adjusted(5, 5, -5, -5), differsFrom(revealed));
        return lines.empty() ? 0 : lines.front().bottom - lines.front().top;
    };
    EXPECT_LT(height("Command2") * 10, height("Command3") * 9);
}

TEST_F(HostTest, aLongCaptionWrapsAtSpacesAndIsCutAtTheEdges)
{
    // Too long for its face, a caption breaks at spaces onto centred lines; what does not fit the
    // height is cut at the edges rather than drawn over the neighbours.
    walkTo(Screen::SimpleGame);
    FlatButton *top = button("Command2");
    top->setText(QStringLiteral("ОДИН ДВА ТРИ ЧЕТЫРЕ ПЯТЬ ШЕСТЬ СЕМЬ ВОСЕМЬ ДЕВЯТЬ"));
    const QImage image = shot(window());
    const QRect face = top->geometry();
    const auto lines = inkBands(image, face.adjusted(5, 0, -5, 0), differsFrom(hidden));
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_LE(lines.front().top, face.top() + 2) << "the first line runs out at the top";
    EXPECT_GE(lines.back().bottom, face.bottom() - 2) << "the second line runs out at the bottom";
    for (const Band &line : lines) {
        EXPECT_NEAR(line.left - face.left(), face.right() - line.right, 3);
    }
    // Just outside the face, the picture is untouched by the caption.
    const QImage picture = ::picture(Picture::RoundBackground).toImage();
    for (const int x : {face.left() + 50, face.center().x(), face.right() - 50}) {
        EXPECT_EQ(
            pixelAt(image, {x, face.bottom() + 2}), QColor(picture.pixel(x, face.bottom() + 2)));
    }
}

} // namespace
