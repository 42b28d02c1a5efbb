// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QWindow>
#include <vector>

struct xcb_connection_t;

// What the game asks of the X server beyond what Qt does: one game per display, the end of the
// game when its window is destroyed from outside, and the keys the server sent to a window the
// game has since replaced, or to the root window before the window manager gave the new one the
// keyboard, handed to the open one. The running game owns an X selection; a second start finds
// it owned, asks the owner to come to the front and leaves. The server lets the selection go
// with the game's connection, so a crashed game blocks no later start. Off X (Wayland alone,
// the offscreen platform) there is nothing to claim or watch.
class XDesktop : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    explicit XDesktop(QObject *parent = nullptr);
    ~XDesktop() override;

    // Whether this game may run: false when another game holds the display, which has been asked
    // to come to the front.
    bool claimDisplay();
    // The window whose destruction from outside ends the game: the open screen's, where the keys
    // sent to the windows before it go.
    void watch(WId window);
    // Whether a window manager runs on the X server, as it announces itself; off X, where a
    // compositor manages every window, true.
    bool hasWindowManager() const;

Q_SIGNALS:
    void comeForwardRequested();
    void watchedWindowDestroyed();

protected:
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    std::uint32_t atom(const char *name) const;
    // The window a window's _NET_SUPPORTING_WM_CHECK names; 0 where it names none.
    std::uint32_t supportingWindow(std::uint32_t window, std::uint32_t check) const;

    xcb_connection_t *m_connection = nullptr;
    std::uint32_t m_root = 0;
    std::uint32_t m_claim = 0; // the selection
    std::uint32_t m_comeForward = 0; // the message a second start sends
    std::uint32_t m_owner = 0; // this game's window that owns the selection
    std::uint32_t m_watched = 0;
    // The last windows the open screen stood in before.
    std::vector<std::uint32_t> m_formerWindows;
    // Whether the open screen's window has yet to get the keyboard since it took over.
    bool m_awaitingKeyboard = false;
};
