// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#pragma once

#include "content.h"
#include "palette.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace game {

// The big game: five questions asked in turn on one board, then the title again, round and
// round. QuestionNumber 0 is the title state; 1 to 5 is the question being asked.
class BigGame
{
public:
    // Steps to the next question (after the fifth, back to the title) and blanks every answer.
    void changeQuestion();
    // Shows slot's answer to the current question; does nothing in the title state.
    void reveal(int slot);

    std::int16_t questionNumber() const { return m_questionNumber; }
    std::string_view label() const;
    std::string_view answerCaption(int slot) const;
    bool isShown(int slot) const;
    // The answers keep one colour whatever they show.
    static constexpr ColourRole answerColour() { return ColourRole::BigGameAnswer; }

private:
    std::int16_t m_questionNumber = 0;
    std::array<bool, slotCount> m_shown {};
};

} // namespace game
