// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#pragma once

#include "game/boardround.h"
#include "screenwindow.h"

// A board round: the question, and five answers the host reveals by pressing them.
class BoardScreen : public ScreenWindow
{
    Q_OBJECT

public:
    explicit BoardScreen(const ScreenLayout &layout, QWidget *parent = nullptr);

    const game::BoardRound &round() const { return m_round; }

protected:
    // An answer pressed shows what it hides.
    void answerPressed(int slot) override;

private:
    void showSlot(int slot);

    game::BoardRound m_round;
};
