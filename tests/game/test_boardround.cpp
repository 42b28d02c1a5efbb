// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "game/boardround.h"
#include "support/printers.h"

#include <gtest/gtest.h>
#include <set>

namespace {

using game::ColourRole;

// Checks every slot against the set that should be revealed: text on the revealed colour,
// or blank on the hidden colour.
void expectBoard(const game::BoardRound &round, const game::BoardQuestion &content,
    const std::set<int> &revealed)
{
    for (int slot = 0; slot < game::slotCount; ++slot) {
        SCOPED_TRACE(slot);
        const bool shown = revealed.count(slot) > 0;
        EXPECT_EQ(round.isRevealed(slot), shown);
        EXPECT_EQ(round.answerCaption(slot),
            shown ? content.answers[static_cast<std::size_t>(slot)] : std::string_view {});
        EXPECT_EQ(round.answerColour(slot),
            shown ? ColourRole::AnswerRevealed : ColourRole::AnswerHidden);
    }
}

class BoardRoundTest : public ::testing::TestWithParam<game::Screen>
{
protected:
    const game::BoardQuestion &content = game::boardRoundContent(GetParam());
    game::BoardRound round {content};
};

TEST_P(BoardRoundTest, opensWithEveryAnswerHiddenAndItsQuestionShown)
{
    // A fresh round shows nothing of its answers, only the question.
    expectBoard(round, content, {});
    EXPECT_EQ(round.question(), content.question);
}

TEST_P(BoardRoundTest, revealsOnlyThePressedSlotsInAnyOrder)
{
    // The host may reveal from the bottom up or at random; only pressed slots show.
    round.reveal(4);
    expectBoard(round, content, {4});
    round.reveal(1);
    round.reveal(3);
    expectBoard(round, content, {1, 3, 4});
}

TEST_P(BoardRoundTest, revealingTwiceOrAfterAllChangesNothing)
{
    // Reveal is idempotent: a second press of a revealed slot leaves the board as it was.
    round.reveal(2);
    round.reveal(2);
    expectBoard(round, content, {2});
    for (int slot = 0; slot < game::slotCount; ++slot) {
        round.reveal(slot);
    }
    round.reveal(0);
    expectBoard(round, content, {0, 1, 2, 3, 4});
}

TEST_P(BoardRoundTest, ignoresSlotsOutsideTheBoard)
{
    // A slot number that names no button must neither reveal nor read past the table.
    for (const int slot : {-1, 5, 1000, -32768}) {
        round.reveal(slot);
        EXPECT_FALSE(round.isRevealed(slot));
        EXPECT_TRUE(round.answerCaption(slot).empty());
        EXPECT_EQ(round.answerColour(slot), ColourRole::AnswerHidden);
    }
    expectBoard(round, content, {});
}

INSTANTIATE_TEST_SUITE_P(EveryRound, BoardRoundTest,
    ::testing::Values(
        game::Screen::SimpleGame, game::Screen::DoubleGame, game::Screen::ReverseGame),
    [](const auto &round) { return game::screenName(round.param); });

TEST(BoardRoundFresh, aNewRoundForgetsWhatAnEarlierOneRevealed)
{
    // Each opening starts from the design state: the state belongs to the instance.
    const auto &content = game::boardRoundContent(game::Screen::SimpleGame);
    game::BoardRound first {content};
    first.reveal(0);
    const game::BoardRound second {content};
    expectBoard(second, content, {});
}

} // namespace
