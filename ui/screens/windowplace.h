// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <vector>

class QScreen;

// Where a screen's window stands on the desktop: its client area, and whether the board is drawn
// smaller than its design because not even the design's size fits the monitor.
struct WindowPlace
{
    QRect client;
    bool shrunk = false;

    bool operator==(const WindowPlace &other) const = default;
};

// How Qt's pixels lie on a monitor's own: scaled by the monitor's factor about its top-left
// corner, where the two agree. Qt rounds each window's corner and size to the monitor's pixels
// by itself, and tells its frame and the monitor's available area rounded the other way.
struct MonitorScale
{
    qreal factor = 1.0;
    QPoint origin;
};

MonitorScale scaleOf(const QScreen &monitor);

// Whether a client area at `client`, with `frame` around it, lies wholly inside `available`,
// counted in the monitor's pixels, whichever way Qt rounded the frame and the area it tells.
bool liesInside(
    const QRect &client, const QMargins &frame, const QRect &available, const MonitorScale &scale);

// A client area wanted at `wanted`, with `frame` around it, wholly inside `available`: where it
// lies inside already, as it is; where not, moved inside at its size; where even its size does
// not fit, as large as fits, and shrunk.
WindowPlace fitInside(const QRect &wanted, const QMargins &frame, const QRect &available,
    const MonitorScale &scale = {});

// A monitor as a window may stand on it: its available area, and its scale.
struct MonitorArea
{
    QRect available;
    MonitorScale scale;
};

// The monitors there are now.
std::vector<MonitorArea> monitorAreas();

// Whether the window lies wholly inside the available areas of the monitors: inside one, or
// across some side by side.
bool standsWhole(
    const QRect &client, const QMargins &frame, const std::vector<MonitorArea> &monitors);

// How much of the window, frame and all, lies on the available areas of the monitors, in Qt's
// pixels.
qint64 shownOn(
    const QRect &client, const QMargins &frame, const std::vector<MonitorArea> &monitors);

// Where a screen's window opens when it is wanted at `wanted` (its client area), with `frame`
// around it: wholly inside the available area of the monitor under most of it, or, where no
// monitor is under it (the one it stood on has gone), at the first screen's place on `fallback`
// (the primary monitor when nullptr).
WindowPlace placeOnDesktop(const QRect &wanted, const QMargins &frame, const QScreen *fallback);

// Where a window that stands at `place` stays once the monitors have changed, `shownBefore` of
// it (shownOn) having shown on them before. Whole, it stays. Partly off the monitors as the host
// left it, it stays while at least half of it shows. One the change cut off moves wholly inside
// the monitor under most of it. One that lost most of its monitor (the monitor has gone) comes
// back to the first screen's place on `fallback`, wholly inside it.
WindowPlace keptOnDesktop(
    const WindowPlace &place, const QMargins &frame, qint64 shownBefore, const QScreen *fallback);
