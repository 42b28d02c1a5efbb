// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "biggame.h"

namespace game {

void BigGame::changeQuestion()
{
    ++m_questionNumber;
    if (m_questionNumber > bigGameQuestionCount) {
        m_questionNumber = 0;
    }
    m_revealed = {};
}

void BigGame::reveal(int slot)
{
    if (m_questionNumber != 0 && isSlot(slot)) {
        m_revealed[static_cast<std::size_t>(slot)] = true;
    }
}

std::string_view BigGame::label() const
{
    if (m_questionNumber == 0) {
        return text::bigGameTitle;
    }
    return bigGameContent()[static_cast<std::size_t>(m_questionNumber - 1)].question;
}

bool BigGame::isRevealed(int slot) const
{
    return isSlot(slot) && m_revealed[static_cast<std::size_t>(slot)];
}

std::string_view BigGame::answerCaption(int slot) const
{
    if (!isRevealed(slot)) {
        return {};
    }
    const auto &question = bigGameContent()[static_cast<std::size_t>(m_questionNumber - 1)];
    return question.answers[static_cast<std::size_t>(slot)];
}

ColourRole BigGame::answerColour(int) const
{
    return ColourRole::BigGameAnswer;
}

} // namespace game
