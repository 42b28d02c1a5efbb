// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "awakekeeper.h"

#include "game/texts.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <xcb/screensaver.h>
#include <xcb/xcb.h>

namespace {

const QString service = QStringLiteral("org.freedesktop.ScreenSaver");
const QString path = QStringLiteral("/org/freedesktop/ScreenSaver");

QDBusMessage screenSaverCall(const QString &method)
{
    return QDBusMessage::createMethodCall(service, path, service, method);
}

// The MIT-SCREEN-SAVER extension's Suspend request. Suspending the server's screen saver holds off
// its display power saving too.
bool suspendXBlanking(bool suspend)
{
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection) {
        return false;
    }
    const xcb_query_extension_reply_t *extension
        = xcb_get_extension_data(connection, &xcb_screensaver_id);
    if (!extension || !extension->present) {
        return false;
    }
    xcb_screensaver_suspend(connection, suspend ? 1U : 0U);
    xcb_flush(connection);
    return true;
}

} // namespace

AwakeKeeper::AwakeKeeper(QObject *parent)
    : QObject(parent)
{
}

AwakeKeeper::~AwakeKeeper()
{
    release();
}

void AwakeKeeper::hold()
{
    if (m_holding) {
        return;
    }
    m_holding = true;
    m_xSuspended = suspendXBlanking(true);

    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return;
    }
    QDBusMessage inhibit = screenSaverCall(QStringLiteral("Inhibit"));
    inhibit << QGuiApplication::desktopFileName()
            << QString::fromUtf8(game::text::keepAwakeReason.data(),
                   static_cast<qsizetype>(game::text::keepAwakeReason.size()));
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(inhibit), this);
    connect(
        watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *call) {
            const QDBusPendingReply<uint> reply = *call;
            call->deleteLater();
            if (reply.isValid()) {
                m_cookie = reply.value();
                if (!m_holding) {
                    // The game ended before the desktop answered.
                    release();
                }
            }
        });
}

void AwakeKeeper::release()
{
    if (m_xSuspended) {
        suspendXBlanking(false);
        m_xSuspended = false;
    }
    m_holding = false;
    if (m_cookie) {
        QDBusMessage uninhibit = screenSaverCall(QStringLiteral("UnInhibit"));
        uninhibit << *m_cookie;
        m_cookie.reset();
        // Sent, not waited for: the game ends at once even when the bus has stopped answering.
        // Qt writes a queued message before it closes the connection.
        QDBusConnection::sessionBus().send(uninhibit);
    }
}
