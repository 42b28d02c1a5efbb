// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#pragma once

#include "screen.h"

#include <optional>

namespace game {

// Told of every step of the walk, in the order the steps happen.
class WalkObserver
{
public:
    virtual ~WalkObserver() = default;
    // An interface, not a value: copying one would copy a part of whatever implements it.
    WalkObserver(const WalkObserver &) = delete;
    WalkObserver &operator=(const WalkObserver &) = delete;

    virtual void screenClosed(Screen screen) = 0;
    virtual void screenOpened(Screen screen) = 0;
    virtual void programEnded() = 0;

protected:
    WalkObserver() = default;
};

// The walk through the five screens: one screen open at a time, only forward, and the program
// ends when an event leaves no screen open, or at once by End.
class Walk
{
public:
    explicit Walk(WalkObserver *observer = nullptr);

    // Opens the title screen; only the first call does anything.
    void start();
    // Closes the open screen, then opens the one after it. Does nothing where there is none.
    void next();
    // Ends the program at once, whatever is open.
    void end();
    // The desktop closed the open window: that screen closes, and with it the program.
    void closeOpenScreen();

    std::optional<Screen> openScreen() const { return m_open; }
    bool hasEnded() const { return m_ended; }

private:
    void close();
    void open(Screen screen);
    // Each operation is one event; once it is handled, no screen open means the end.
    void finishEvent();

    WalkObserver *m_observer;
    std::optional<Screen> m_open;
    bool m_started = false;
    bool m_ended = false;
};

} // namespace game
