// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#pragma once

#include "screen.h"
#include "texts.h"

#include <array>
#include <string_view>

namespace game {

inline constexpr int slotCount = 5;

constexpr bool isSlot(int slot)
{
    return slot >= 0 && slot < slotCount;
}

using Answers = std::array<std::string_view, slotCount>;

struct BoardQuestion
{
    std::string_view question;
    Answers answers; // slot 0, the most frequent answer, first
};

// The board round shown on a screen of the board round role.
const BoardQuestion &boardRoundContent(Screen screen);

inline constexpr int bigGameQuestionCount = 5;
// Question n of the big game is at index n - 1.
const std::array<BoardQuestion, bigGameQuestionCount> &bigGameContent();

} // namespace game
