// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#pragma once

#include "screenwindow.h"

#include <memory>

// Opens the right kind of screen, in its design state.
std::unique_ptr<ScreenWindow> makeScreen(game::Screen screen);
