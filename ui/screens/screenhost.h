// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#pragma once

#include "game/walk.h"

#include <memory>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRect>

class InputPolicy;
class ScreenWindow;
class Stage;
class Desktop;

// Owns the open window and carries out the walk's steps on the desktop: nothing else creates
// or destroys a screen's window.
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
    // The open window wholly inside the available area of its monitor.
    void placeOpenWindow();
    void fitOpenWindowToItsFrame();
    void bringBackFromAMonitorGone();

    struct DeleteLater
    {
        void operator()(ScreenWindow *window) const;
    };

    game::Walk m_walk {this};
    InputPolicy *m_input;
    std::unique_ptr<ScreenWindow, DeleteLater> m_window;
    // Where the last screen stood, so that the next one appears in its place.
    QRect m_place;
    // The frame the window manager gave the last window, counted when the next one is placed.
    QMargins m_frame;
    bool m_maximised = false;
    // The full-screen stage the last screen stood on: the next one takes its place there.
    QPointer<Stage> m_stage;
    Desktop *m_desktop = nullptr;
    int m_exitStatus = 0;
};
