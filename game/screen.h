// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#pragma once

#include "texts.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace game {

// The five screens, in the order of the walk.
enum class Screen { Title, SimpleGame, DoubleGame, ReverseGame, BigGame };

enum class ScreenRole { Title, BoardRound, BigGame };

struct ScreenEntry
{
    Screen screen;
    ScreenRole role;
    std::string_view caption; // the window's
};

// The walk, in its order: Next goes from each screen to the one below it, and the last ends
// nowhere. A new screen is one row here and one layout.
inline constexpr std::array<ScreenEntry, 5> walkOrder {{
    {Screen::Title, ScreenRole::Title, text::titleCaption},
    {Screen::SimpleGame, ScreenRole::BoardRound, text::simpleGameCaption},
    {Screen::DoubleGame, ScreenRole::BoardRound, text::doubleGameCaption},
    {Screen::ReverseGame, ScreenRole::BoardRound, text::reverseGameCaption},
    {Screen::BigGame, ScreenRole::BigGame, text::bigGameTitle},
}};

inline constexpr std::array<Screen, walkOrder.size()> allScreens = [] {
    std::array<Screen, walkOrder.size()> screens {};
    for (std::size_t index = 0; index < walkOrder.size(); ++index) {
        screens[index] = walkOrder[index].screen;
    }
    return screens;
}();

// A screen's place in the walk.
constexpr std::size_t walkIndex(Screen screen)
{
    for (std::size_t index = 0; index < walkOrder.size(); ++index) {
        if (walkOrder[index].screen == screen) {
            return index;
        }
    }
    return walkOrder.size();
}

// Every screen has its row, once.
static_assert(
    [] {
        for (std::size_t index = 0; index < walkOrder.size(); ++index) {
            if (walkIndex(walkOrder[index].screen) != index) {
                return false;
            }
        }
        return true;
    }(),
    "each screen stands in the walk once");

constexpr std::string_view windowCaption(Screen screen)
{
    return walkOrder[walkIndex(screen)].caption;
}

constexpr ScreenRole screenRole(Screen screen)
{
    return walkOrder[walkIndex(screen)].role;
}

// The screen that Next opens; none after the last.
constexpr std::optional<Screen> nextScreen(Screen screen)
{
    const std::size_t following = walkIndex(screen) + 1;
    if (following >= walkOrder.size()) {
        return std::nullopt;
    }
    return walkOrder[following].screen;
}

} // namespace game
