// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace game {

// The five screens in the order of the walk; the names are the form designer's.
enum class Screen { Form1, Form2, Form3, Form4, Form5 };

inline constexpr std::array<Screen, 5> allScreens {
    Screen::Form1,
    Screen::Form2,
    Screen::Form3,
    Screen::Form4,
    Screen::Form5,
};

enum class ScreenRole { Title, BoardRound, BigGame };

std::string_view windowCaption(Screen screen);
ScreenRole screenRole(Screen screen);
// The screen that Next opens; none after the big game.
std::optional<Screen> nextScreen(Screen screen);

} // namespace game
