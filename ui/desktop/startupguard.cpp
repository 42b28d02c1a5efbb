// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "startupguard.h"

#include "desktop.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <vector>

namespace {

struct Held
{
    std::string noDisplayMessage;
    std::vector<QByteArray> messages;
    QtMessageHandler previous = nullptr;
};

std::optional<Held> held;
QtMessageHandler passOnTo = nullptr;

// After the start, messages go out as Qt writes them, but a message that two threads both give
// at once (Qt's Wayland connection tells of its end from its event thread and its main thread)
// is said once.
void passOnOnce(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    static std::mutex order;
    static QString last;
    const std::lock_guard lock(order);
    if (message == last) {
        return;
    }
    last = message;
    passOnTo(type, context, message);
}

std::mutex holding;

void holdMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    std::unique_lock lock(holding);
    if (!held) {
        // The start was over while this thread waited.
        lock.unlock();
        passOnOnce(type, context, message);
        return;
    }
    if (type == QtFatalMsg) {
        Desktop::tellStartupFailure(held->noDisplayMessage);
        // Nothing crashed: leave without abort()'s core dump.
        std::_Exit(EXIT_FAILURE);
    }
    held->messages.push_back(qFormatLogMessage(type, context, message).toLocal8Bit());
}

} // namespace

StartupGuard::StartupGuard(std::string noDisplayMessage)
{
    held.emplace(Held {std::move(noDisplayMessage), {}, nullptr});
    held->previous = qInstallMessageHandler(holdMessage);
}

StartupGuard::~StartupGuard()
{
    started();
}

void StartupGuard::started()
{
    if (!held) {
        return;
    }
    const std::lock_guard lock(holding);
    passOnTo = held->previous;
    qInstallMessageHandler(passOnOnce);
    for (const QByteArray &message : held->messages) {
        std::fprintf(stderr, "%s\n", message.constData());
    }
    held.reset();
}
