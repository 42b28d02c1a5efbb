// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "windowplace.h"

#include "layouts.h"

#include <algorithm>
#include <cmath>
#include <QGuiApplication>
#include <QRegion>
#include <QScreen>

MonitorScale scaleOf(const QScreen &monitor)
{
    // Where the platform scales by itself as well (a browser's page), this counts finer pixels
    // than the monitor's, which errs only inwards.
    return {monitor.devicePixelRatio(), monitor.geometry().topLeft()};
}

namespace {

// Qt tells a length of the monitor's pixels rounded to the nearest of its own; the least and
// the most of the monitor's pixels a told length can stand for. The slack keeps to the safe
// side where 1 / factor is not exact, as for 1.5.
constexpr qreal slack = 1e-6;

int leastPixels(int told, qreal factor)
{
    return int(std::ceil((told - 0.5) * factor - slack));
}

int mostPixels(int told, qreal factor)
{
    return int(std::floor((told + 0.5) * factor + slack));
}

// One axis of a window, in Qt's pixels, and what lies around it, in the monitor's: the frame
// before and after the client area, and the available area from its first pixel to the one
// past its last, the least it can be.
struct Axis
{
    int start;
    int length;
    int origin;
    int frameBefore;
    int frameAfter;
    int areaStart;
    int areaEnd;
};

// An axis from the window's start and length, the monitor's corner, and the frame before and
// after and the available area as Qt told them.
Axis axisOf(int start, int length, int origin, int before, int after, int areaStart, int areaLength,
    qreal factor)
{
    const int offset = areaStart - origin;
    return {start, length, origin, mostPixels(before, factor), mostPixels(after, factor),
        origin + mostPixels(offset, factor),
        origin + leastPixels(offset, factor) + leastPixels(areaLength, factor)};
}

Axis horizontal(
    const QRect &client, const QMargins &frame, const QRect &available, const MonitorScale &scale)
{
    return axisOf(client.left(), client.width(), scale.origin.x(), frame.left(), frame.right(),
        available.left(), available.width(), scale.factor);
}

Axis vertical(
    const QRect &client, const QMargins &frame, const QRect &available, const MonitorScale &scale)
{
    return axisOf(client.top(), client.height(), scale.origin.y(), frame.top(), frame.bottom(),
        available.top(), available.height(), scale.factor);
}

// Where the frame's edges fall in the monitor's pixels, each rounded as Qt rounds a window's
// corner and size.
int firstPixel(const Axis &axis, int start, qreal factor)
{
    return axis.origin + qRound((start - axis.origin) * factor) - axis.frameBefore;
}

int endPixel(const Axis &axis, int start, int length, qreal factor)
{
    return axis.origin + qRound((start - axis.origin) * factor) + qRound(length * factor)
        + axis.frameAfter;
}

bool fits(const Axis &axis, qreal factor)
{
    return firstPixel(axis, axis.start, factor) >= axis.areaStart
        && endPixel(axis, axis.start, axis.length, factor) <= axis.areaEnd;
}

// Where rounding leaves the frame over an edge: one of Qt's pixels further in, or, where the
// other edge is as far as it may go, one smaller, until it fits.
void roundInside(Axis &axis, qreal factor)
{
    for (int step = 0; step < 8 && axis.length > 1 && !fits(axis, factor); ++step) {
        if (firstPixel(axis, axis.start, factor) < axis.areaStart) {
            ++axis.start;
        } else if (firstPixel(axis, axis.start - 1, factor) >= axis.areaStart) {
            --axis.start;
        } else {
            --axis.length;
        }
    }
}

qint64 areaOf(const QRect &rect)
{
    return rect.isEmpty() ? 0 : qint64(rect.width()) * rect.height();
}

// The first screen's place on a monitor, at the size wanted, wholly inside its available area.
WindowPlace designPlaceOn(
    const QScreen *fallback, const QSize &size, const QMargins &frame, const QRect &otherwise)
{
    if (!fallback) {
        fallback = QGuiApplication::primaryScreen();
    }
    if (!fallback) {
        return {otherwise, false};
    }
    const QRect area = fallback->availableGeometry();
    return fitInside(QRect(area.topLeft() + QPoint(firstScreenX, firstScreenY), size), frame, area,
        scaleOf(*fallback));
}

const QScreen *monitorUnder(const QRect &outside)
{
    const QScreen *under = nullptr;
    qint64 most = 0;
    for (const QScreen *monitor : QGuiApplication::screens()) {
        const qint64 area = areaOf(monitor->geometry().intersected(outside));
        if (area > most) {
            most = area;
            under = monitor;
        }
    }
    return under;
}

} // namespace

bool liesInside(
    const QRect &client, const QMargins &frame, const QRect &available, const MonitorScale &scale)
{
    return fits(horizontal(client, frame, available, scale), scale.factor)
        && fits(vertical(client, frame, available, scale), scale.factor);
}

WindowPlace fitInside(
    const QRect &wanted, const QMargins &frame, const QRect &available, const MonitorScale &scale)
{
    if (liesInside(wanted, frame, available, scale)) {
        return {wanted, false};
    }
    const QRect outside = wanted.marginsAdded(frame);
    const QSize room = available.marginsRemoved(frame).size();
    const QSize size(std::min(wanted.width(), std::max(room.width(), 1)),
        std::min(wanted.height(), std::max(room.height(), 1)));
    // The frame's corner as far into the area as it must go, and no further.
    const QSize framed = size.grownBy(frame);
    const int left = std::clamp(outside.left(), available.left(),
        std::max(available.left(), available.right() + 1 - framed.width()));
    const int top = std::clamp(outside.top(), available.top(),
        std::max(available.top(), available.bottom() + 1 - framed.height()));
    const QRect fitted(QPoint(left + frame.left(), top + frame.top()), size);
    Axis across = horizontal(fitted, frame, available, scale);
    Axis down = vertical(fitted, frame, available, scale);
    roundInside(across, scale.factor);
    roundInside(down, scale.factor);
    const QRect client(across.start, down.start, across.length, down.length);
    return {client, client.size() != wanted.size()};
}

std::vector<MonitorArea> monitorAreas()
{
    std::vector<MonitorArea> areas;
    for (const QScreen *monitor : QGuiApplication::screens()) {
        areas.push_back({monitor->availableGeometry(), scaleOf(*monitor)});
    }
    return areas;
}

qint64 shownOn(const QRect &client, const QMargins &frame, const std::vector<MonitorArea> &monitors)
{
    QRegion shown;
    for (const MonitorArea &monitor : monitors) {
        shown += monitor.available;
    }
    shown &= client.marginsAdded(frame);
    qint64 area = 0;
    for (const QRect &part : shown) {
        area += areaOf(part);
    }
    return area;
}

bool standsWhole(
    const QRect &client, const QMargins &frame, const std::vector<MonitorArea> &monitors)
{
    // Inside one monitor, its pixels counted, or across some side by side.
    return std::any_of(monitors.begin(), monitors.end(), [&](const MonitorArea &monitor) {
        return liesInside(client, frame, monitor.available, monitor.scale);
    }) || shownOn(client, frame, monitors) == areaOf(client.marginsAdded(frame));
}

WindowPlace placeOnDesktop(const QRect &wanted, const QMargins &frame, const QScreen *fallback)
{
    if (const QScreen *under = monitorUnder(wanted.marginsAdded(frame))) {
        return fitInside(wanted, frame, under->availableGeometry(), scaleOf(*under));
    }
    return designPlaceOn(fallback, wanted.size(), frame, wanted);
}

WindowPlace keptOnDesktop(
    const WindowPlace &place, const QMargins &frame, qint64 shownBefore, const QScreen *fallback)
{
    const std::vector<MonitorArea> monitors = monitorAreas();
    if (standsWhole(place.client, frame, monitors)) {
        return place;
    }
    const qint64 shown = shownOn(place.client, frame, monitors);
    const QRect outside = place.client.marginsAdded(frame);
    if (2 * shown >= areaOf(outside)) {
        if (shown >= shownBefore) {
            return place;
        }
        if (const QScreen *under = monitorUnder(outside)) {
            const WindowPlace fitted
                = fitInside(place.client, frame, under->availableGeometry(), scaleOf(*under));
            return {fitted.client, place.shrunk || fitted.shrunk};
        }
    }
    // Back at its design size, which the monitor left may fit better than the shrunk one did.
    return designPlaceOn(fallback, QSize(clientWidth, clientHeight), frame, place.client);
}
