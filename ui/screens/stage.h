// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#pragma once

#include "restingpointer.h"
#include "windowplace.h"

#include <optional>
#include <QPointer>
#include <QRect>
#include <QWidget>

class QScreen;
class ScreenWindow;

// Full screen: the one window the screens stand on in turn, magnified to fill it. It keeps the
// place and the state (maximised or not) the screens had as a window, to give back when they
// leave it. The next screen takes the last one's place on it: the room never sees the desktop
// between two screens, and the monitor-sized picture is painted into memory that is already
// there. The host makes it, puts the screens on it and takes them off.
class Stage : public QWidget
{
    Q_OBJECT

public:
    // Full screen on the monitor; place, frame and state are how the screens stood as a window.
    Stage(QScreen *monitor, const WindowPlace &place, const QMargins &frame,
        Qt::WindowStates stateAsWindow, Qt::WindowFlags flags = {});

    // The screen fills the stage, the focus where the screen had it.
    void take(ScreenWindow *screen);
    // Where the screens stood as a window before they came on the stage, with which frame, and
    // whether maximised.
    const WindowPlace &windowPlace() const { return m_windowPlace; }
    const QMargins &frame() const { return m_frame; }
    Qt::WindowStates stateAsWindow() const { return m_stateAsWindow; }
    // How much of the window showed on the monitors there were then (shownOn).
    qint64 windowShown() const { return m_windowShown; }
    // On a display that is the game's whole desktop (a page in its tab) the stage fills the
    // display in and out of the display's own full screen: the pointer hides at rest only while
    // the display is in full screen, as the room then sees the board alone.
    void setDisplayFullScreen(bool inFullScreen);
    // Covers its monitor again, at the monitor's mode as it is now, where it is full screen.
    void fillMonitor();
    // No screen stands on it any more: it goes from the desktop, and the pointer shows again.
    void leaveDesktop();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    bool pointerHides() const;

    QPointer<ScreenWindow> m_screen;
    WindowPlace m_windowPlace;
    QMargins m_frame;
    qint64 m_windowShown;
    Qt::WindowStates m_stateAsWindow;
    // The display's own full screen, where it has one of its own.
    std::optional<bool> m_displayFullScreen;
    RestingPointer m_pointer {this};
};
