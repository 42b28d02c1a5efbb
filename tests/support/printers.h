// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#pragma once

#include "screen.h"

#include <ostream>

namespace game {

// Failures name the screen as the designer did, not as four bytes.
inline void PrintTo(Screen screen, std::ostream *out)
{
    *out << "Form" << static_cast<int>(screen) + 1;
}

} // namespace game
