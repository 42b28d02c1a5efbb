// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class QSocketNotifier;

// Turns the signals that end a session (SIGTERM at logout, SIGINT, SIGHUP) into a Qt signal on
// the event loop: the handler only writes the signal's number into a pipe, and the game ends
// there as "Конец работы" ends it, display let go.
class SignalWatcher : public QObject
{
    Q_OBJECT

public:
    explicit SignalWatcher(QObject *parent = nullptr);
    ~SignalWatcher() override;

Q_SIGNALS:
    void arrived(int signal);

private:
    QSocketNotifier *m_notifier = nullptr;
};
