// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#pragma once

#include "content.h"
#include "palette.h"

#include <array>
#include <string_view>

namespace game {

// One board round: a fixed question and five answers that the host reveals one by one, in any
// order. A revealed slot stays revealed for as long as the round is open.
class BoardRound
{
public:
    explicit BoardRound(const BoardQuestion &content);

    // Shows slot's answer; revealing it again, or a slot outside 0..4, changes nothing.
    void reveal(int slot);

    bool isRevealed(int slot) const;
    std::string_view question() const { return m_content->question; }
    std::string_view answerCaption(int slot) const;
    ColourRole answerColour(int slot) const;

private:
    const BoardQuestion *m_content;
    std::array<bool, slotCount> m_revealed {};
};

} // namespace game
