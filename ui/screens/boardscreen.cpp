// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "boardscreen.h"

BoardScreen::BoardScreen(const ScreenLayout &layout, QWidget *parent)
    : ScreenWindow(layout, parent)
    , m_round(game::boardRoundContent(layout.screen))
{
    showQuestion(m_round.question());
    for (int slot = 0; slot < game::slotCount; ++slot) {
        showSlot(slot);
    }
}

void BoardScreen::answerPressed(int slot)
{
    m_round.reveal(slot);
    showSlot(slot);
}

void BoardScreen::showSlot(int slot)
{
    showAnswer(slot, m_round.answerCaption(slot), m_round.answerColour(slot),
        m_round.isRevealed(slot) ? game::text::answerShown : game::text::answerHidden);
}
