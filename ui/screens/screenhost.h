// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#pragma once

#include "game/walk.h"
#include "windowplace.h"

#include <memory>
#include <QMargins>
#include <QObject>
#include <QRect>

class Desktop;
class InputPolicy;
class QScreen;
class ScreenWindow;
class Stage;

// Owns the open screen and the stage it may stand on, and carries out the walk's steps and the
// host's moves in and out of full screen on the desktop: nothing else creates, moves or
// destroys a screen's window.
class ScreenHost : public QObject, public game::WalkObserver
{
    Q_OBJECT

public:
    explicit ScreenHost(QObject *parent = nullptr);
    ~ScreenHost() override;

    void start();
    // Takes the desktop's word: a second start asks the open screen to come to the front, the
    // open window destroyed from outside ends the game as a close does, and the session's end
    // as "Конец работы" does. The display is kept awake from the first screen on.
    void attach(Desktop *desktop);
    // Ends the game as "Конец работы" does, leaving with the given status.
    void endWithStatus(int status);
    const game::Walk &walk() const { return m_walk; }
    // The open screen's window; nullptr when none is open.
    ScreenWindow *openWindow() const { return m_window.get(); }

Q_SIGNALS:
    void windowOpened(ScreenWindow *window);

private:
    void screenClosed(game::Screen screen) override;
    void screenOpened(game::Screen screen) override;
    void programEnded() override;
    void dismissWindow();
    void dismissLastWindow();
    void bringForward();
    void watchOpenWindow();
    // The new screen shows: on the stage the last one stood on in full screen, else as a window.
    void showOpenScreen();
    // The open window wholly inside the available area of its monitor.
    void placeOpenWindow();
    void fitOpenWindowToItsFrame();
    // A monitor's mode, place or available area changed, or a monitor came or went: the stage
    // covers its monitor as it now is, and the open window stays whole where it stood whole.
    void watchMonitor(QScreen *monitor);
    void monitorsChanged();
    void keepOpenWindowWhole();
    // F11: full screen on the open screen's monitor, or back to its window.
    void toggleFullScreen();
    // The open screen moves onto a new stage, full screen on the monitor; a stage the window
    // manager took out of full screen is made full screen again.
    void enterFullScreen(QScreen *monitor);
    // The open screen moves onto a new stage filling a display that is the game's whole desktop
    // (a page in its tab), out of the display's own full screen.
    void enterWholeDisplay(QScreen *display);
    // Escape: the open screen goes back to a window of its own, where and as it stood before.
    void leaveFullScreen();
    // The open screen leaves its own window for the new stage, which shows, active.
    void standOnStage();
    // The stage goes from the desktop at once, and from memory once its own events are done.
    void dropStage();
    // Where the open screen stands as a window, or stood before it was enlarged.
    WindowPlace placeAsWindow() const;

    struct DeleteLater
    {
        void operator()(QObject *object) const;
    };

    game::Walk m_walk {this};
    InputPolicy *m_input;
    std::unique_ptr<ScreenWindow, DeleteLater> m_window;
    // Where the last screen stood, so that the next one appears in its place.
    QRect m_place;
    // The frame the window manager gave the last window, counted when the next one is placed.
    QMargins m_frame;
    bool m_maximised = false;
    // The stage the open screen stands on in full screen; between two screens, the one the last
    // stood on, where the next takes its place if it is still full screen.
    std::unique_ptr<Stage, DeleteLater> m_stage;
    // The monitors as they were before they last changed, and how much of the open window
    // showed on them.
    std::vector<MonitorArea> m_monitors;
    bool m_monitorsChanging = false;
    qint64 m_shownBefore = 0;
    Desktop *m_desktop = nullptr;
    int m_exitStatus = 0;
};
