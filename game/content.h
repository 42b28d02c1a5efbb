// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#pragma once

#include "screen.h"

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

// Every text the game shows, each written once.
namespace text {
inline constexpr std::string_view gameName = "ЗНАЙБОР";
inline constexpr std::string_view titleCaption = "Игра \"ЗНАЙБОР\"";
inline constexpr std::string_view next = "Далее =>";
inline constexpr std::string_view changeQuestion = "Смена вопроса";
inline constexpr std::string_view endGame = "Конец работы";
inline constexpr std::string_view bigGameTitle = "Большая игра";

// What a screen reader says of an answer button, never the hidden answer itself: while it shows
// no answer, its place ("Ответ 1" at the top) and its state.
inline constexpr std::string_view answerPlace = "Ответ";
inline constexpr std::string_view answerHidden = "скрыт";
inline constexpr std::string_view answerBlank = "пусто";
inline constexpr std::string_view answerShown = "открыт";

// Why the desktop must not blank the display, as its screen-saver settings may show it.
inline constexpr std::string_view keepAwakeReason = "Идёт игра";
} // namespace text

// The board round shown on a screen of the board round role.
const BoardQuestion &boardRoundContent(Screen screen);

inline constexpr int bigGameQuestionCount = 5;
// Question n of the big game is at index n - 1.
const std::array<BoardQuestion, bigGameQuestionCount> &bigGameContent();

} // namespace game
