// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// Which display the game asks Qt for, and what it says when it can reach none. Plain C++: it runs
// before Qt is set up.

struct DisplayEnvironment
{
    std::string x11Display; // DISPLAY
    std::string waylandDisplay; // WAYLAND_DISPLAY
    std::string chosenPlatform; // QT_QPA_PLATFORM
};

DisplayEnvironment readDisplayEnvironment();

// The platform to ask for, or empty to leave Qt's own choice. A Wayland client cannot place its
// windows, so where the session also offers X, the game goes through X: each screen then opens
// where the last one stood. A platform the user chose stays chosen.
std::string preferredPlatform(const DisplayEnvironment &environment);

// The platform the user chose that would show the room nothing (a VNC server, the off-screen
// and minimal test platforms); empty when the choice is one that draws on a display.
std::string platformShowingNothing(const DisplayEnvironment &environment);

// The one line said when no display could be opened.
std::string noDisplayMessage(const DisplayEnvironment &environment);
