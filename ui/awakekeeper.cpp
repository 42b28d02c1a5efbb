// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "awakekeeper.h"

#include "content.h"
#include "qtext.h"

#include <cstdint>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <sys/uio.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

namespace {

const QString service = QStringLiteral("org.freedesktop.ScreenSaver");
const QString path = QStringLiteral("/org/freedesktop/ScreenSaver");

QDBusMessage screenSaverCall(const QString &method)
{
    return QDBusMessage::createMethodCall(service, path, service, method);
}

// The MIT-SCREEN-SAVER extension's Suspend request, sent through libxcb's own request machinery
// as its generated bindings send it; libxcb finds the extension's opcode and fills in the length.
// Suspending the server's screen saver holds off its display power saving too.
xcb_extension_t screenSaverExtension {"MIT-SCREEN-SAVER", 0};
constexpr std::uint8_t suspendRequest = 5;

bool suspendXBlanking(bool suspend)
{
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection) {
        return false;
    }
    const xcb_query_extension_reply_t *extension
        = xcb_get_extension_data(connection, &screenSaverExtension);
    if (!extension || !extension->present) {
        return false;
    }
    struct
    {
        std::uint8_t majorOpcode;
        std::uint8_t minorOpcode;
        std::uint16_t length;
        std::uint32_t suspend;
    } request {0, 0, 0, suspend ? 1U : 0U};
    static const xcb_protocol_request_t protocol {2, &screenSaverExtension, suspendRequest, 1};
    iovec parts[4] {};
    parts[2].iov_base = &request;
    parts[2].iov_len = sizeof request;
    xcb_send_request(connection, 0, parts + 2, &protocol);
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
    inhibit << QGuiApplication::desktopFileName() << toQString(game::text::keepAwakeReason);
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
