// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <string_view>

// The page the game runs in, as the browser shows it: its keys before Qt takes them, its full
// screen, its screen wake lock and the lines it says. One game per page: one of these.
class Page : public QObject
{
    Q_OBJECT

public:
    Page();
    ~Page() override;

    // Whether the key press the browser is dispatching now is one the browser itself marked as
    // a held key's repeat: Qt loses that mark on the keys it reads through its input element.
    bool keyIsRepeat() const;
    // F11: asks the browser to fill the monitor with the page, or to give the page its window
    // back. The browser fills it only in answer to a key or a click.
    void toggleFullScreen();
    // Escape: back from the monitor to the window, if the page is in full screen.
    void leaveFullScreen();
    // Asks the browser to keep the display awake, again each time the page shows after it was
    // hidden (the browser lets the lock go then), until letSleep().
    void keepAwake();
    void letSleep();
    // The game is over: the page gives up the keys the game kept from the browser, and says the
    // line instead of the board.
    void sayInstead(std::string_view line);
    // Qt starts each window of the page with a hidden button that turns on what screen readers
    // are told, named in English: it is named in the game's language.
    void nameScreenReaderSwitches(std::string_view name);

Q_SIGNALS:
    void fullScreenChanged(bool inFullScreen);
    // The browser would not keep the display awake (it has no wake lock, or said no).
    void awakeRefused();
};
