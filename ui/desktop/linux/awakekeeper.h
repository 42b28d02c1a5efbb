// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <QObject>

// Keeps the projector awake while the game runs: the desktop's screen saver is inhibited over
// the session bus (org.freedesktop.ScreenSaver), and on X the server's own blanking and display
// power saving are suspended. Where neither is there, the game plays on without a word.
class AwakeKeeper : public QObject
{
    Q_OBJECT

public:
    explicit AwakeKeeper(QObject *parent = nullptr);
    ~AwakeKeeper() override;

    // Asks without waiting for an answer; a second call changes nothing.
    void hold();
    // Lets the desktop blank the display again.
    void release();

private:
    bool m_holding = false;
    bool m_xSuspended = false;
    std::optional<uint> m_cookie;
};
