// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "monkey.h"

#include <gtest/gtest.h>

namespace {

class Monkey : public ::testing::TestWithParam<std::uint64_t>
{
};

TEST_P(Monkey, aRandomHostBreaksNoRule)
{
    // Fast clicks, double-clicks, key mashing, resizes and closes: after every event at most one
    // screen is open, the walk moves one screen per gesture, the board shows exactly what was
    // pressed, the big game agrees with its question number and the focus is on a button.
    constexpr int count = 2500;
    const auto events = generateEvents(GetParam(), count);
    if (const auto failure = play(events)) {
        ADD_FAILURE() << report(GetParam(), count, *failure, shrink(events));
    }
}

INSTANTIATE_TEST_SUITE_P(FixedSeeds, Monkey, ::testing::Values(1U, 2U, 3U, 20261222U, 424242U));

TEST(MonkeyEvents, theSameSeedGivesTheSameEvents)
{
    // A seed names its run: replaying it must play the very same events.
    const auto first = generateEvents(7, 300);
    const auto second = generateEvents(7, 300);
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(describe(first[i]), describe(second[i])) << i;
    }
    EXPECT_NE(describe(generateEvents(8, 1).front()) + describe(generateEvents(8, 2).back()),
        describe(first.front()) + describe(first[1]));
}

} // namespace
