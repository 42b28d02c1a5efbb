// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// Watches Qt's start. Where no display can be opened, Qt would abort with a core dump and advice
// to reinstall; the game says instead in one line what it tried, and leaves with status 1.
// Whatever Qt says while it starts is held back, and passed on once a window can be shown; from
// then on a message repeated at once is said only once.
class StartupGuard
{
public:
    explicit StartupGuard(std::string noDisplayMessage);
    ~StartupGuard();
    StartupGuard(const StartupGuard &) = delete;
    StartupGuard &operator=(const StartupGuard &) = delete;

    // The display is open: from here on Qt's messages go out.
    void started();
};
