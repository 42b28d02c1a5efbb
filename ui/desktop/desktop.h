// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <QMargins>
#include <QObject>
#include <string>

class QKeyEvent;
class QWindow;

// What the game asks of the desktop it runs on beyond what Qt does. Each platform has its own
// implementation, chosen when the game is built: linux/ (X, Wayland, the session bus), windows/
// and web/ (a page in a browser).
class Desktop : public QObject
{
    Q_OBJECT

public:
    struct Preparation
    {
        // Why the game cannot serve this session at all, found before Qt starts; empty where it
        // can.
        std::string refusal;
        // The one line said when no display can be opened.
        std::string noDisplay;
    };
    // Before Qt starts: readies the process for the platform's display.
    static Preparation prepareForToolkit();
    // What the game tells the host outside its windows.
    enum class Telling {
        Answer, // to --help or --version, on standard output
        Refusal, // why the game does not start, a line on standard error
        Note, // how the game goes on, a line on standard error
    };
    // Says it where the host will see it: on the standard stream, and on Windows, where a program
    // with windows has no console, an answer or a refusal in a box too.
    static void tell(Telling telling, const std::string &text);
    static std::unique_ptr<Desktop> create();
    // The frame that shows around a top-level window, in Qt's pixels: Qt's own count, with what
    // Qt leaves out but the desktop shows counted in, so that a window placed by it lies wholly
    // where it is put.
    static QMargins shownFrame(const QWindow &window);

    // Whether this game may run: false when another game already runs in this session, which has
    // been asked to come to the front.
    virtual bool claimSession() = 0;
    // The open screen's window: its destruction from outside ends the game.
    virtual void watch(QWindow *window) = 0;
    // Keeps the display awake until letSleep(); asks without waiting, and a second call changes
    // nothing.
    virtual void keepAwake() = 0;
    virtual void letSleep() = 0;
    // Whether the platform itself marked this key press as a held key's repeat, where Qt may
    // have lost track: Qt on Windows forgets the keys that are down when the focus moves to
    // another window, as it does when the next screen opens. Answered from the press's own
    // native key, whatever key it is.
    virtual bool pressIsRepeat(const QKeyEvent &press) const
    {
        Q_UNUSED(press);
        return false;
    }

    // Whether the game's windows are the whole display, as a page is in its browser tab: the
    // screens stand on the stage, filling it, from the first one on, and the display begins out
    // of full screen.
    virtual bool isWholeDisplay() const { return false; }
    enum class FullScreenChange { Toggle, Leave };
    // F11 and Escape where full screen is the display's own to give, as only the browser can
    // fill the monitor with its page: asks for it and says true. False where the game's stage
    // goes full screen itself.
    virtual bool changeFullScreen(FullScreenChange change)
    {
        Q_UNUSED(change);
        return false;
    }
    // Whether the desktop keeps a full-screen window covering its monitor when the monitor
    // changes, as a window manager, a Wayland compositor, Windows and a browser do. A bare X
    // server (a kiosk) does not: the game follows the monitor itself there.
    virtual bool keepsFullScreenOnItsMonitor() const { return true; }
    // The game is over and the display outlives it, as a page stays open: says so there.
    virtual void sayGameOver() { }

Q_SIGNALS:
    void comeForwardRequested();
    void watchedWindowDestroyed();
    // The session asks the game to end, and to leave with this status.
    void endRequested(int status);
    // The display's own full screen began or ended (isWholeDisplay()), whoever asked.
    void fullScreenChanged(bool inFullScreen);
};
