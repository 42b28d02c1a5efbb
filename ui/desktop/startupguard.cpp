// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "startupguard.h"

#include "desktop.h"
#include "game/texts.h"

#include <cstdio>
#include <cstdlib>
#include <QGuiApplication>

namespace {

StartupGuard *guard = nullptr;

// Qt's own count: a number, or 1 for any other value that is set.
int fatalCount(const char *variable)
{
    bool number = false;
    const int count = qEnvironmentVariableIntValue(variable, &number);
    return number ? count : (qEnvironmentVariableIsEmpty(variable) ? 0 : 1);
}

} // namespace

StartupGuard::StartupGuard(std::string noDisplayMessage)
    : m_noDisplayMessage(std::move(noDisplayMessage))
    , m_fatalCriticals(fatalCount("QT_FATAL_CRITICALS"))
    , m_fatalWarnings(fatalCount("QT_FATAL_WARNINGS"))
{
    guard = this;
    m_previous = qInstallMessageHandler(handle);
}

StartupGuard::~StartupGuard()
{
    passOnHeld();
    qInstallMessageHandler(m_previous);
    guard = nullptr;
}

void StartupGuard::started()
{
    // A platform with no screen (linuxfb with no framebuffer) would abort at the first window.
    if (QGuiApplication::screens().isEmpty()) {
        const std::lock_guard lock(m_order);
        refuse(game::filled(game::text::noWindow,
                   {game::filled(
                       game::text::noScreen, {QGuiApplication::platformName().toStdString()})}),
            !m_platformCause.isEmpty() ? m_platformCause : m_firstCause);
    }
    passOnHeld();
}

void StartupGuard::passOnHeld()
{
    const std::lock_guard lock(m_order);
    if (!m_starting) {
        return;
    }
    m_starting = false;
    for (const QByteArray &message : m_held) {
        std::fprintf(stderr, "%s\n", message.constData());
    }
    m_held.clear();
}

bool StartupGuard::endsTheStart(QtMsgType type)
{
    if (type == QtFatalMsg) {
        return true;
    }
    if (type == QtCriticalMsg && m_fatalCriticals > 0 && --m_fatalCriticals == 0) {
        return true;
    }
    return (type == QtWarningMsg || type == QtCriticalMsg) && m_fatalWarnings > 0
        && --m_fatalWarnings == 0;
}

void StartupGuard::fail(const QString &message)
{
    // What stopped the start is the cause (no DRM device, a warning made fatal). Where that is
    // only Qt's closing advice to reinstall, which follows every platform that could not start,
    // the cause is what the platform said as it failed (the server refused), or else the first
    // thing Qt said.
    QString cause = message;
    if (message.contains(QLatin1String("no Qt platform plugin could be initialized"))) {
        cause = !m_platformCause.isEmpty() ? m_platformCause
            : !m_firstCause.isEmpty()      ? m_firstCause
                                           : message;
    }
    refuse(m_noDisplayMessage, cause);
}

void StartupGuard::refuse(const std::string &reason, const QString &cause)
{
    const QString said = cause.simplified();
    Desktop::tell(Desktop::Telling::Refusal,
        said.isEmpty() ? reason : game::filled(game::text::qtFound, {reason, said.toStdString()}));
    // Nothing crashed: leave without abort()'s core dump.
    std::_Exit(EXIT_FAILURE);
}

void StartupGuard::handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    StartupGuard &self = *guard;
    const std::lock_guard lock(self.m_order);
    if (self.m_starting) {
        if (self.endsTheStart(type)) {
            self.fail(message);
        }
        if (self.m_firstCause.isEmpty()) {
            self.m_firstCause = message;
        }
        // The platform's own words, not the plugin loader's that it could not be loaded.
        const QLatin1String category(context.category ? context.category : "");
        if (self.m_platformCause.isEmpty() && category.startsWith(QLatin1String("qt.qpa."))
            && category != QLatin1String("qt.qpa.plugin")) {
            self.m_platformCause = message;
        }
        self.m_held.push_back(qFormatLogMessage(type, context, message).toLocal8Bit());
        return;
    }
    // After the start, messages go out as Qt writes them, but a message that two threads both
    // give at once (Qt's Wayland connection tells of its end from its event thread and its main
    // thread) is said once.
    if (message == self.m_last) {
        return;
    }
    self.m_last = message;
    self.m_previous(type, context, message);
}
