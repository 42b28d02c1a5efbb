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

// Full screen: the one window the screens stand on in turn. F11 moves a screen onto a new stage,
// full screen on its monitor, and the stage keeps the place and the state (maximised or not) the
// screen had as a window, to give back when Escape takes it off. The next screen takes the last
// one's place inside it: the room never sees the desktop between two screens, and the
// monitor-sized picture is painted into memory that is already there. With no screen left on it,
// it goes.
class Stage : public QWidget
{
    Q_OBJECT

public:
    // F11: full screen on the screen's own monitor, or back to its window.
    static void toggleFullScreen(ScreenWindow *screen);
    // The screen moves onto a new stage, full screen on the monitor; a stage the window manager
    // took out of full screen is made full screen again.
    static void enterFullScreen(ScreenWindow *screen, QScreen *monitor);
    // The screen moves onto a new stage filling a display that is the game's whole desktop (a
    // page in its tab), out of the display's own full screen.
    static void enterWholeDisplay(ScreenWindow *screen, QScreen *display);
    // Escape: the screen goes back to a window of its own, where and as it stood before.
    static void leaveFullScreen(ScreenWindow *screen);
    // The stage the screen stands on; nullptr in a window.
    static Stage *of(const ScreenWindow *screen);
    // Where the screen stands as a window, or stood before it was enlarged.
    static WindowPlace placeAsWindow(const ScreenWindow *screen);

    // The screen fills the stage, the focus where the screen had it; the last one is left to
    // its owner, who closes it.
    void take(ScreenWindow *screen);
    ScreenWindow *screen() const { return m_screen; }
    // On a display that is the game's whole desktop (a page in its tab) the stage fills the
    // display in and out of the display's own full screen: the pointer hides at rest only while
    // the display is in full screen, as the room then sees the board alone.
    void setDisplayFullScreen(bool inFullScreen);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void childEvent(QChildEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Full screen on the monitor; place, frame and state are how the screens stood as a window.
    Stage(QScreen *monitor, const WindowPlace &place, const QMargins &frame,
        Qt::WindowStates stateAsWindow, Qt::WindowFlags flags = {});
    // Takes the screen from its own window and shows, active.
    void standOn(ScreenWindow *screen);
    bool pointerHides() const;

    QPointer<ScreenWindow> m_screen;
    WindowPlace m_windowPlace;
    QMargins m_frame;
    Qt::WindowStates m_stateAsWindow;
    // The display's own full screen, where it has one of its own.
    std::optional<bool> m_displayFullScreen;
    RestingPointer m_pointer {this};
};
