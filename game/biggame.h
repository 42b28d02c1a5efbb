// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#pragma once

#include "content.h"
#include "palette.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace game {

// The big game: five questions asked in turn on one board, then its own heading «Большая игра»
// again, round and round. QuestionNumber 0 is the heading's state (the "title state"); 1 to 5 is
// the question being asked.
class BigGame
{
public:
    // Steps to the next question (after the fifth, back to the heading) and blanks every answer.
    void changeQuestion();
    // Shows slot's answer to the current question; does nothing in the title state.
    void reveal(int slot);

    std::int16_t questionNumber() const { return m_questionNumber; }
    std::string_view label() const;
    bool isRevealed(int slot) const;
    std::string_view answerCaption(int slot) const;
    // Every answer keeps one colour whatever it shows, blank or revealed.
    ColourRole answerColour(int slot) const;

private:
    // A 16-bit signed counter, as the big game's question number is designed; it holds 0 to 5.
    std::int16_t m_questionNumber = 0;
    std::array<bool, slotCount> m_revealed {};
};

} // namespace game
