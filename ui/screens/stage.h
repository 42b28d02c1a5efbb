// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>

class QScreen;
class ScreenWindow;

// The one full-screen window the screens stand on in turn. The next screen takes the last one's
// place inside it: the room never sees the desktop between two screens, and the monitor-sized
// picture is painted into memory that is already there instead of into a new window's.
// With no screen left on it, it goes.
class Stage : public QWidget
{
    Q_OBJECT

public:
    // Full screen on the monitor; place and state are how the screens stood as a window, to give
    // back (maximised or not).
    Stage(QScreen *monitor, const QRect &place, Qt::WindowStates stateAsWindow);

    // The screen fills the stage, the focus where the screen had it; the last one is left to
    // its owner, who closes it.
    void take(ScreenWindow *screen);
    ScreenWindow *screen() const { return m_screen; }
    QRect windowPlace() const { return m_windowPlace; }
    Qt::WindowStates stateAsWindow() const { return m_stateAsWindow; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void childEvent(QChildEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QPointer<ScreenWindow> m_screen;
    QRect m_windowPlace;
    Qt::WindowStates m_stateAsWindow;
};
