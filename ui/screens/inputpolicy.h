// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#pragma once

#include "desktop/desktop.h"

#include <optional>
#include <QObject>
#include <QPointF>
#include <QtGlobal>
#include <unordered_map>

class QKeyEvent;

// How the game takes the host's keys and clicks, on every screen: one application-wide filter,
// ahead of every widget, with one table of the keys it governs. A held key acts once, and the
// second half of the double-click that opened a screen presses nothing on it. Full screen is the
// host's to give: the policy only says that the keys ask for it.
class InputPolicy : public QObject
{
    Q_OBJECT

public:
    explicit InputPolicy(QObject *parent = nullptr);
    // The desktop that may know better than Qt which presses are repeats, and that may give full
    // screen itself.
    void attach(Desktop *desktop) { m_desktop = desktop; }

Q_SIGNALS:
    // F11 and Escape, where the display has no full screen of its own to give.
    void fullScreenToggleAsked();
    void fullScreenLeaveAsked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isRepeat(const QKeyEvent &press) const;
    bool handleKey(QObject *watched, QKeyEvent &press);
    bool handleMouse(QObject *watched, QEvent &event);
    // Whether the desktop took a change of full screen as the display's own.
    bool changeDisplayFullScreen(Desktop::FullScreenChange change);
    // Whether a press stands where the last one did, as the second of a double-click would.
    bool nearLastPress(QPointF at) const;

    // The timestamp of each governed key's last release.
    std::unordered_map<int, quint64> m_lastRelease;
    Desktop *m_desktop = nullptr;
    // Of each open screen, whether it has had a press of its own, and whether the release of
    // the swallowed second half of a double-click is still to come.
    struct Gestures
    {
        bool freshPressSeen = false;
        bool swallowRelease = false;
    };
    std::unordered_map<const QObject *, Gestures> m_gestures;
    // Where the last press on any screen was, on the desktop.
    std::optional<QPointF> m_lastPressAt;
};
