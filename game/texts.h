// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace game {

// Every text the game shows, each written once.
namespace text {
inline constexpr std::string_view gameName = "ЗНАЙБОР";
inline constexpr std::string_view titleCaption = "Игра \"ЗНАЙБОР\"";
inline constexpr std::string_view next = "Далее =>";
inline constexpr std::string_view changeQuestion = "Смена вопроса";
inline constexpr std::string_view endGame = "Конец работы";
inline constexpr std::string_view simpleGameCaption = "Простая игра";
inline constexpr std::string_view doubleGameCaption = "Двойная игра";
inline constexpr std::string_view reverseGameCaption = "Игра наоборот";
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

} // namespace game
