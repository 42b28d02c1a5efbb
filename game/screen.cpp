// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "screen.h"

#include "content.h"

namespace game {

std::string_view windowCaption(Screen screen)
{
    switch (screen) {
    case Screen::Form1:
        return text::titleCaption;
    case Screen::Form2:
        return "Простая игра";
    case Screen::Form3:
        return "Двойная игра";
    case Screen::Form4:
        return "Игра наоборот";
    case Screen::Form5:
        return text::bigGameTitle;
    }
    return {};
}

ScreenRole screenRole(Screen screen)
{
    switch (screen) {
    case Screen::Form1:
        return ScreenRole::Title;
    case Screen::Form5:
        return ScreenRole::BigGame;
    case Screen::Form2:
    case Screen::Form3:
    case Screen::Form4:
        break;
    }
    return ScreenRole::BoardRound;
}

std::optional<Screen> nextScreen(Screen screen)
{
    switch (screen) {
    case Screen::Form1:
        return Screen::Form2;
    case Screen::Form2:
        return Screen::Form3;
    case Screen::Form3:
        return Screen::Form4;
    case Screen::Form4:
        return Screen::Form5;
    case Screen::Form5:
        break;
    }
    return std::nullopt;
}

} // namespace game
