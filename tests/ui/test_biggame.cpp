// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "game/content.h"
#include "screens/biggamescreen.h"
#include "uitest.h"

#include <array>
#include <QApplication>

namespace {

using game::Screen;

constexpr QColor orange(255, 128, 0);
constexpr std::array<const char *, 5> answerNames {
    "Command2", "Command3", "Command4", "Command5", "Comman6"};

class BigGameWindow : public HostTest
{
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        walkTo(Screen::BigGame);
    }

    FlatButton *answer(int slot) const
    {
        return button(answerNames[static_cast<std::size_t>(slot)]);
    }
    QString label() const { return window()->questionLabel()->text(); }
    void changeQuestion() { driver.click(button("Command1")); }

    // The label and the five answers agree with the question number, and every face is orange.
    void expectBoard(int questionNumber, const std::array<bool, 5> &shown)
    {
        const auto &content = game::bigGameContent();
        const QImage image = shot(window());
        EXPECT_EQ(label(),
            questionNumber == 0
                ? QStringLiteral("Большая игра")
                : toQString(content[static_cast<std::size_t>(questionNumber - 1)].question));
        for (int slot = 0; slot < game::slotCount; ++slot) {
            SCOPED_TRACE(slot);
            const bool isShown = shown[static_cast<std::size_t>(slot)];
            EXPECT_EQ(answer(slot)->text(),
                isShown ? toQString(content[static_cast<std::size_t>(questionNumber - 1)]
                                        .answers[static_cast<std::size_t>(slot)])
                        : QString());
            EXPECT_EQ(answer(slot)->faceColour(), orange);
            EXPECT_EQ(pixelAt(image, answer(slot)->geometry().topLeft()), orange);
        }
        EXPECT_EQ(qobject_cast<const BigGameScreen *>(window())->bigGame().questionNumber(),
            questionNumber);
    }
};

TEST_F(BigGameWindow, opensInTheTitleStateWhereAnswersShowNothing)
{
    // Before the first question, a press on any answer (click or key) changes nothing.
    expectBoard(0, {});
    EXPECT_EQ(QApplication::focusWidget(), answer(0));
    driver.key(Qt::Key_Space);
    driver.key(Qt::Key_Return);
    for (int slot = 0; slot < game::slotCount; ++slot) {
        driver.click(answer(slot));
    }
    expectBoard(0, {});
}

TEST_F(BigGameWindow, changeQuestionCyclesThroughFiveQuestionsAndTheTitle)
{
    // Seven presses: questions 1..5, the title, question 1 again; answers blank after each.
    const int expected[] = {1, 2, 3, 4, 5, 0, 1};
    for (const int questionNumber : expected) {
        for (int slot = 0; slot < game::slotCount; ++slot) {
            driver.click(answer(slot));
        }
        changeQuestion();
        SCOPED_TRACE(questionNumber);
        expectBoard(questionNumber, {});
    }
}

TEST_F(BigGameWindow, answersRevealForTheCurrentQuestionInAnyOrder)
{
    // Every question shows its own answers; a second press shows the same text; the colour stays.
    for (int questionNumber = 1; questionNumber <= 5; ++questionNumber) {
        changeQuestion();
        std::array<bool, 5> shown {};
        for (const int slot : {4, 1, 1, 3}) {
            driver.click(answer(slot));
            shown[static_cast<std::size_t>(slot)] = true;
        }
        expectBoard(questionNumber, shown);
    }
}

TEST_F(BigGameWindow, theDigitsRevealAnswersOfTheQuestionAskedAndNothingInTheTitleState)
{
    // 1 to 5 reveal as clicks do: nothing before the first question, the answers after it.
    driver.key(Qt::Key_1);
    expectBoard(0, {});
    changeQuestion();
    driver.key(Qt::Key_5, Qt::KeypadModifier);
    driver.key(Qt::Key_1);
    expectBoard(1, {true, false, false, false, true});
}

TEST_F(BigGameWindow, keyboardAlonePlaysTheBoard)
{
    // Tab order: the five answers, "Смена вопроса", "Конец работы", and round again.
    const char *order[] = {"Command2", "Command3", "Command4", "Command5", "Comman6", "Command1",
        "Command6", "Command2"};
    for (std::size_t i = 1; i < std::size(order); ++i) {
        driver.key(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(order[i]));
    }
    // Shift+Tab twice reaches "Смена вопроса"; Enter asks question 1; on to slot 2, Space.
    driver.key(Qt::Key_Backtab, Qt::ShiftModifier);
    driver.key(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), button("Command1"));
    driver.key(Qt::Key_Return);
    for (int step = 0; step < 4; ++step) {
        driver.key(Qt::Key_Tab);
    }
    ASSERT_EQ(QApplication::focusWidget(), answer(2));
    driver.key(Qt::Key_Space);
    expectBoard(1, {false, false, true, false, false});
}

TEST_F(BigGameWindow, questionsBreakIntoCentredLinesFromTheTopAndAreCutAtTheBottom)
{
    // The label keeps its size: a long question breaks onto centred lines starting at the top, and
    // a line that falls below the lower edge is cut off, as the fourth question's third line is.
    const QRect area(0, 0, 681, 113);
    const std::size_t visibleLines[] = {1, 1, 2, 2, 1};
    for (int questionNumber = 1; questionNumber <= 5; ++questionNumber) {
        changeQuestion();
        SCOPED_TRACE(questionNumber);
        const auto lines = inkBands(shot(window()), area, isYellowInk);
        ASSERT_EQ(lines.size(), visibleLines[questionNumber - 1]);
        EXPECT_LE(lines.front().top, 14);
        for (const Band &line : lines) {
            EXPECT_NEAR(line.left, area.right() - line.right, 3);
        }
    }
}

TEST_F(BigGameWindow, everyAnswerStandsOnOneCentredLine)
{
    // The wide board holds even the longest answers on one line.
    for (int questionNumber = 1; questionNumber <= 5; ++questionNumber) {
        changeQuestion();
        for (int slot = 0; slot < game::slotCount; ++slot) {
            driver.click(answer(slot));
        }
        const QImage image = shot(window());
        for (int slot = 0; slot < game::slotCount; ++slot) {
            SCOPED_TRACE(testing::Message() << "question " << questionNumber << " slot " << slot);
            const QRect face = answer(slot)->geometry();
            const auto lines = inkBands(image, face.adjusted(5, 5, -5, -5), differsFrom(orange));
            ASSERT_EQ(lines.size(), 1U);
            EXPECT_NEAR(lines.front().left - face.left(), face.right() - lines.front().right, 2);
        }
    }
}

TEST_F(BigGameWindow, endStopsTheProgramWhateverQuestionIsOn)
{
    // "Конец работы" ends at once, on any question.
    changeQuestion();
    changeQuestion();
    driver.click(answer(0));
    driver.click(button("Command6"));
    EXPECT_TRUE(host.walk().hasEnded());
    EXPECT_EQ(host.openWindow(), nullptr);
}

} // namespace
