// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "screenfactory.h"

#include "biggamescreen.h"
#include "boardscreen.h"

std::unique_ptr<ScreenWindow> makeScreen(game::Screen screen)
{
    const ScreenLayout &layout = screenLayout(screen);
    switch (game::screenRole(screen)) {
    case game::ScreenRole::Title:
        return std::make_unique<ScreenWindow>(layout);
    case game::ScreenRole::BoardRound:
        return std::make_unique<BoardScreen>(layout);
    case game::ScreenRole::BigGame:
        return std::make_unique<BigGameScreen>(layout);
    }
    return nullptr;
}
