// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QEvent>
#include <QPoint>
#include <Qt>

class QWidget;
class QWindow;

// Sends input the way the desktop does: through the platform layer, with timestamps on our own
// clock, so that Qt itself decides what is a double-click and which window gets each event.
class Driver
{
public:
    void press(QWindow *window, QPoint pos, Qt::MouseButton button = Qt::LeftButton);
    void release(QWindow *window, QPoint pos, Qt::MouseButton button = Qt::LeftButton);
    void move(QWindow *window, QPoint pos);

    // A click in the middle of the widget (or at pos in its coordinates), then a pause long
    // enough that the next click is a fresh one.
    void click(QWidget *widget, QPoint pos = QPoint(-1, -1));
    // The two clicks of a double-click at one point; the second may land on another window if the
    // first one replaced the screen, exactly as on the desktop.
    void doubleClickAt(QPoint globalPos);
    // A press and release at a desktop position, delivered to whatever window is there.
    void clickAt(QPoint globalPos);
    // A finger's tap at a desktop position, on a touch screen, delivered as clickAt() is: Qt
    // makes a click of it. Stamped on the real clock, as Qt stamps what QTest touches; each tap
    // is a touch point of its own.
    void tapAt(QPoint globalPos);

    void keyPress(
        int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool autoRepeat = false);
    void keyRelease(
        int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool autoRepeat = false);
    // A press and release to the focused window.
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // A press and release stamped 0, as XSendEvent, QTest and some remote controls and
    // assistive tools send them.
    void unstampedKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // One repeat of a held key as X sends it, a release and a press with one timestamp, which
    // the platform failed to mark as a repeat (it does so on a loaded machine).
    void unmarkedRepeat(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    // Lets time pass: beyond the double-click interval, the next press starts a new gesture.
    void pause();
    void wait(int milliseconds) { s_clock += static_cast<ulong>(milliseconds); }

private:
    ulong tick();
    void sendKey(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, bool autoRepeat,
        ulong timestamp);

    // Shared by every driver in the process: Qt remembers the last press, and a clock that went
    // back would turn the next press into a double-click.
    static ulong s_clock;
    Qt::MouseButtons m_buttons;
};

// The top-level window under a desktop position, or nullptr.
QWindow *windowAt(QPoint globalPos);
