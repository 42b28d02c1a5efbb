// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "windowplace.h"

#include "layouts.h"

#include <algorithm>
#include <QGuiApplication>
#include <QScreen>

WindowPlace fitInside(const QRect &wanted, const QMargins &frame, const QRect &available)
{
    const QRect outside = wanted.marginsAdded(frame);
    if (available.contains(outside)) {
        return {wanted, false};
    }
    const QSize room = available.marginsRemoved(frame).size();
    const QSize size(std::min(wanted.width(), std::max(room.width(), 1)),
        std::min(wanted.height(), std::max(room.height(), 1)));
    // The frame's corner as far into the area as it must go, and no further.
    const QSize framed = size.grownBy(frame);
    const int left = std::clamp(outside.left(), available.left(),
        std::max(available.left(), available.right() + 1 - framed.width()));
    const int top = std::clamp(outside.top(), available.top(),
        std::max(available.top(), available.bottom() + 1 - framed.height()));
    return {QRect(QPoint(left + frame.left(), top + frame.top()), size), size != wanted.size()};
}

namespace {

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
    return fitInside(QRect(area.topLeft() + QPoint(firstScreenX, firstScreenY), size), frame, area);
}

} // namespace

WindowPlace placeOnDesktop(const QRect &wanted, const QMargins &frame, const QScreen *fallback)
{
    const QRect outside = wanted.marginsAdded(frame);
    const QScreen *under = nullptr;
    qint64 most = 0;
    for (const QScreen *monitor : QGuiApplication::screens()) {
        const qint64 area = areaOf(monitor->geometry().intersected(outside));
        if (area > most) {
            most = area;
            under = monitor;
        }
    }
    if (under) {
        return fitInside(wanted, frame, under->availableGeometry());
    }
    return designPlaceOn(fallback, wanted.size(), frame, wanted);
}

WindowPlace keptOnDesktop(const WindowPlace &place, const QMargins &frame, const QScreen *fallback)
{
    const QRect outside = place.client.marginsAdded(frame);
    qint64 shown = 0;
    for (const QScreen *monitor : QGuiApplication::screens()) {
        shown += areaOf(monitor->geometry().intersected(outside));
    }
    if (2 * shown >= areaOf(outside)) {
        return place;
    }
    // Back at its design size, which the monitor left may fit better than the shrunk one did.
    return designPlaceOn(fallback, QSize(clientWidth, clientHeight), frame, place.client);
}
