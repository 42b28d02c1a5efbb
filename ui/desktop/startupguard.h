// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#pragma once

#include <mutex>
#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <string>
#include <vector>

// Watches Qt's start. Where no display can be opened, Qt would abort with a core dump and advice
// to reinstall; the game says instead in one line what it tried and what Qt found, and leaves
// with status 1, as it does where the platform started but found no screen to show a window on.
// That holds too where QT_FATAL_WARNINGS makes a warning fatal. Whatever Qt says while it starts
// is held back, and passed on once a window can be shown; from then on a message repeated at once
// is said only once. One guard at a time; it must outlive the QApplication.
class StartupGuard
{
public:
    explicit StartupGuard(std::string noDisplayMessage);
    ~StartupGuard();
    StartupGuard(const StartupGuard &) = delete;
    StartupGuard &operator=(const StartupGuard &) = delete;

    // Qt has started: unless it found no screen, from here on its messages go out.
    void started();

private:
    void passOnHeld();
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message);
    // Whether Qt aborts after this message: as Qt counts, QT_FATAL_CRITICALS and
    // QT_FATAL_WARNINGS say which critical or warning is the fatal one.
    bool endsTheStart(QtMsgType type);
    [[noreturn]] void fail(const QString &message);
    [[noreturn]] void refuse(const std::string &reason, const QString &cause);

    std::string m_noDisplayMessage;
    QtMessageHandler m_previous = nullptr;
    std::mutex m_order;
    bool m_starting = true;
    std::vector<QByteArray> m_held;
    // What Qt said first while it started, and what its display platform said first: the
    // cause, if the start fails only with Qt's advice to reinstall.
    QString m_firstCause;
    QString m_platformCause;
    QString m_last;
    int m_fatalCriticals = 0;
    int m_fatalWarnings = 0;
};
