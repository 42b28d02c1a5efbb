// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QtGlobal>
#include <unordered_map>

class Desktop;
class QKeyEvent;

// How the game takes the host's keys and clicks, on every screen: one application-wide filter,
// ahead of every widget, with one table of the keys it governs (inputpolicy.cpp).
// - Enter presses the focused button, as Space does; F11 toggles full screen and Escape leaves
//   it; the digits 1 to 5, on the main row or the keypad, reveal that answer.
// - A held key acts once. Its repeats are dropped, marked or not: X repeats a held key as a
//   release and a press with one timestamp, and on a loaded machine Qt leaves them unmarked (a
//   press stamped with the time of the same key's last release is a repeat; a timestamp of 0,
//   which synthetic input carries, tells nothing); Qt on Windows forgets held keys when the next
//   screen takes the focus, and the desktop passes on Windows' own mark.
// - The second half of the double-click that opened a screen presses nothing on it.
class InputPolicy : public QObject
{
    Q_OBJECT

public:
    explicit InputPolicy(QObject *parent = nullptr);
    // The desktop that may know better than Qt which presses are repeats.
    void attach(const Desktop *desktop) { m_desktop = desktop; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isRepeat(const QKeyEvent &press) const;
    bool handleKey(QObject *watched, QKeyEvent &press);
    bool handleMouse(QObject *watched, QEvent &event);

    // The timestamp of each governed key's last release.
    std::unordered_map<int, quint64> m_lastRelease;
    const Desktop *m_desktop = nullptr;
    // Of each open screen, whether it has had a press of its own, and whether the release of
    // the swallowed second half of a double-click is still to come.
    struct Gestures
    {
        bool freshPressSeen = false;
        bool swallowRelease = false;
    };
    std::unordered_map<const QObject *, Gestures> m_gestures;
};
