// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "boardround.h"

namespace game {

BoardRound::BoardRound(const BoardQuestion &content)
    : m_content(&content)
{
}

void BoardRound::reveal(int slot)
{
    if (isSlot(slot)) {
        m_revealed[static_cast<std::size_t>(slot)] = true;
    }
}

bool BoardRound::isRevealed(int slot) const
{
    return isSlot(slot) && m_revealed[static_cast<std::size_t>(slot)];
}

std::string_view BoardRound::answerCaption(int slot) const
{
    return isRevealed(slot) ? m_content->answers[static_cast<std::size_t>(slot)]
                            : std::string_view {};
}

ColourRole BoardRound::answerColour(int slot) const
{
    return isRevealed(slot) ? ColourRole::AnswerRevealed : ColourRole::AnswerHidden;
}

} // namespace game
