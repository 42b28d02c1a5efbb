// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#pragma once

#include "game/screen.h"

#include <array>
#include <ostream>
#include <string>

namespace game {

// A screen by its name, for failures and for the names of parameterised tests.
inline std::string screenName(Screen screen)
{
    static constexpr std::array<const char *, allScreens.size()> names {
        "Title", "SimpleGame", "DoubleGame", "ReverseGame", "BigGame"};
    return names[walkIndex(screen)];
}

// Failures name the screen, not four bytes.
inline void PrintTo(Screen screen, std::ostream *out)
{
    *out << screenName(screen);
}

} // namespace game
