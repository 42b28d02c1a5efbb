// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#pragma once

#include "desktop/desktop.h"

#include <deque>
#include <memory>
#include <optional>
#include <QKeyEvent>
#include <QObject>
#include <QPointer>
#include <QPointF>
#include <QtGlobal>
#include <unordered_map>

class QMouseEvent;
class ScreenWindow;

// How the game takes the host's keys and clicks, on every screen: one application-wide filter,
// ahead of every widget, with one table of the keys it governs. The keys the desktop sends are
// taken one by one on the open screen, whichever window Qt hands them to. A held key acts once,
// and the clicks that follow the one that opened a screen, within its double-click time, press
// nothing on it. Full screen is the host's to give: the policy only says that the keys ask for it.
class InputPolicy : public QObject
{
    Q_OBJECT

public:
    explicit InputPolicy(QObject *parent = nullptr);
    // The desktop that may know better than Qt which presses are repeats, and that may give full
    // screen itself.
    void attach(Desktop *desktop) { m_desktop = desktop; }
    // The screen the desktop's keys go to from now on, wherever it stands.
    void follow(ScreenWindow *screen) { m_openScreen = screen; }

Q_SIGNALS:
    // F11 and Escape, where the display has no full screen of its own to give.
    void fullScreenToggleAsked();
    void fullScreenLeaveAsked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Holds a key the desktop sent until every key that came with it has come too.
    void hold(const QKeyEvent &key);
    void takeHeldKeys();
    bool isRepeat(const QKeyEvent &press) const;
    bool handleKey(QObject *watched, QKeyEvent &press);
    bool handleMouse(QObject *watched, QEvent &event);
    // Whether the desktop took a change of full screen as the display's own.
    bool changeDisplayFullScreen(Desktop::FullScreenChange change);
    // Whether a press comes as the next of a double-click would after the last press.
    bool continuesLastGesture(const QMouseEvent &press) const;

    // The timestamp of each governed key's last release.
    std::unordered_map<int, quint64> m_lastRelease;
    Desktop *m_desktop = nullptr;
    QPointer<ScreenWindow> m_openScreen;
    std::deque<std::unique_ptr<QKeyEvent>> m_heldKeys;
    bool m_takingHeldKey = false;
    // Of each open screen, whether it has had a press of its own, and whether the release of
    // a press swallowed as part of the click that opened it is still to come.
    struct Gestures
    {
        bool freshPressSeen = false;
        bool swallowRelease = false;
    };
    std::unordered_map<const QObject *, Gestures> m_gestures;
    // Where on the desktop, and when, the last press of the host's own on any screen was.
    struct Press
    {
        QPointF at;
        quint64 timestamp;
    };
    std::optional<Press> m_lastPress;
};
