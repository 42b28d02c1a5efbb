// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "game/biggame.h"

#include <gtest/gtest.h>
#include <type_traits>

namespace {

void expectAllBlank(const game::BigGame &bigGame)
{
    for (int slot = 0; slot < game::slotCount; ++slot) {
        EXPECT_TRUE(bigGame.answerCaption(slot).empty()) << "slot " << slot;
    }
}

TEST(BigGame, questionNumberIsASixteenBitSignedCounterFromZero)
{
    // The counter's type and start value are part of the screen's design state.
    static_assert(std::is_same_v<decltype(game::BigGame {}.questionNumber()), std::int16_t>);
    const game::BigGame bigGame;
    EXPECT_EQ(bigGame.questionNumber(), 0);
    EXPECT_EQ(bigGame.label(), "Большая игра");
    expectAllBlank(bigGame);
}

TEST(BigGame, changeQuestionFollowsTheCycleAndBlanksTheBoard)
{
    // Seven presses: questions 1 to 5, the title, then question 1 again; after every press the
    // label shows the current question and every answer is blank.
    const auto &content = game::bigGameContent();
    struct Step
    {
        std::int16_t questionNumber;
        std::string_view label;
    };
    const Step steps[] = {
        {1, content[0].question},
        {2, content[1].question},
        {3, content[2].question},
        {4, content[3].question},
        {5, content[4].question},
        {0, "Большая игра"},
        {1, content[0].question},
    };
    game::BigGame bigGame;
    for (const Step &step : steps) {
        for (int slot = 0; slot < game::slotCount; ++slot) {
            bigGame.reveal(slot);
        }
        bigGame.changeQuestion();
        SCOPED_TRACE(step.questionNumber);
        EXPECT_EQ(bigGame.questionNumber(), step.questionNumber);
        EXPECT_EQ(bigGame.label(), step.label);
        expectAllBlank(bigGame);
    }
}

TEST(BigGame, revealShowsTheAnswerToTheCurrentQuestion)
{
    // Each slot shows its own answer to the question now asked, for every question.
    game::BigGame bigGame;
    for (int question = 1; question <= game::bigGameQuestionCount; ++question) {
        bigGame.changeQuestion();
        const auto &answers
            = game::bigGameContent()[static_cast<std::size_t>(question - 1)].answers;
        for (const int slot : {3, 0, 4, 1, 2, 3}) {
            bigGame.reveal(slot);
            EXPECT_EQ(bigGame.answerCaption(slot), answers[static_cast<std::size_t>(slot)]);
        }
    }
}

TEST(BigGame, revealInTheTitleStateDoesNothing)
{
    // Before the first question and after each full cycle there is nothing to reveal.
    game::BigGame bigGame;
    bigGame.reveal(0);
    expectAllBlank(bigGame);
    for (int press = 0; press < 6; ++press) {
        bigGame.changeQuestion();
    }
    ASSERT_EQ(bigGame.questionNumber(), 0);
    for (int slot = 0; slot < game::slotCount; ++slot) {
        bigGame.reveal(slot);
    }
    expectAllBlank(bigGame);
    EXPECT_EQ(bigGame.label(), "Большая игра");
}

TEST(BigGame, answersOfAQuestionAreBlankWhenItComesRoundAgain)
{
    // Shown answers vanish with the question and do not come back a cycle later.
    game::BigGame bigGame;
    bigGame.changeQuestion();
    bigGame.reveal(2);
    for (int press = 0; press < 6; ++press) {
        bigGame.changeQuestion();
    }
    ASSERT_EQ(bigGame.questionNumber(), 1);
    expectAllBlank(bigGame);
}

TEST(BigGame, revealOutsideTheBoardIsIgnoredAndColourNeverChanges)
{
    // Out-of-range slots must not touch the board; every answer keeps the orange colour.
    game::BigGame bigGame;
    bigGame.changeQuestion();
    for (const int slot : {-1, 5, 99}) {
        bigGame.reveal(slot);
        EXPECT_TRUE(bigGame.answerCaption(slot).empty());
    }
    expectAllBlank(bigGame);
    for (int slot = 0; slot < game::slotCount; ++slot) {
        bigGame.reveal(slot);
        EXPECT_EQ(bigGame.answerColour(slot), game::ColourRole::BigGameAnswer);
        EXPECT_EQ(game::rgb(bigGame.answerColour(slot)), (game::Rgb {255, 128, 0}));
    }
}

} // namespace
