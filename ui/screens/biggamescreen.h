// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#pragma once

#include "game/biggame.h"
#include "screenwindow.h"

// The big game: five questions in turn on one board, stepped by "Смена вопроса".
class BigGameScreen : public ScreenWindow
{
    Q_OBJECT

public:
    explicit BigGameScreen(const ScreenLayout &layout, QWidget *parent = nullptr);

    const game::BigGame &bigGame() const { return m_bigGame; }

protected:
    // An answer pressed shows the answer to the question asked; the change of question moves on
    // to the next one.
    void answerPressed(int slot) override;
    void questionChangePressed() override;

private:
    void showBoard();
    void showSlot(int slot);

    game::BigGame m_bigGame;
};
