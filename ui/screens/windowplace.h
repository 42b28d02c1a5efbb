// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QMargins>
#include <QRect>

class QScreen;

// Where a screen's window stands on the desktop: its client area, and whether the board is drawn
// smaller than its design because not even the design's size fits the monitor.
struct WindowPlace
{
    QRect client;
    bool shrunk = false;

    bool operator==(const WindowPlace &other) const = default;
};

// A client area wanted at `wanted`, with `frame` around it, wholly inside `available`: where it
// lies inside already, as it is; where not, moved inside at its size; where even its size does
// not fit, as large as fits, and shrunk.
WindowPlace fitInside(const QRect &wanted, const QMargins &frame, const QRect &available);

// Where a screen's window opens when it is wanted at `wanted` (its client area), with `frame`
// around it: wholly inside the available area of the monitor under most of it, or, where no
// monitor is under it (the one it stood on has gone), at the first screen's place on `fallback`
// (the primary monitor when nullptr).
WindowPlace placeOnDesktop(const QRect &wanted, const QMargins &frame, const QScreen *fallback);

// Where a window that stands at `place` stays: there, as the host put it, while at least half
// of it lies on the monitors there are; else (the monitor under most of it has gone) at the
// first screen's place on `fallback`, wholly inside it.
WindowPlace keptOnDesktop(const WindowPlace &place, const QMargins &frame, const QScreen *fallback);
