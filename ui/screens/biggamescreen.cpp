// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "biggamescreen.h"

BigGameScreen::BigGameScreen(const ScreenLayout &layout, QWidget *parent)
    : ScreenWindow(layout, parent)
{
    showBoard();
}

void BigGameScreen::answerPressed(int slot)
{
    m_bigGame.reveal(slot);
    showSlot(slot);
}

void BigGameScreen::questionChangePressed()
{
    m_bigGame.changeQuestion();
    showBoard();
}

void BigGameScreen::showBoard()
{
    showQuestion(m_bigGame.label());
    for (int slot = 0; slot < game::slotCount; ++slot) {
        showSlot(slot);
    }
}

void BigGameScreen::showSlot(int slot)
{
    showAnswer(slot, m_bigGame.answerCaption(slot), m_bigGame.answerColour(slot),
        m_bigGame.isRevealed(slot) ? game::text::answerShown : game::text::answerBlank);
}
