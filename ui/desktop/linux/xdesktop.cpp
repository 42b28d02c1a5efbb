// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "xdesktop.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <QCoreApplication>
#include <QGuiApplication>
#include <xcb/xcb.h>

namespace {

template<typename Reply> struct Freed
{
    Reply *reply;
    ~Freed() { std::free(reply); }
    Reply *operator->() const { return reply; }
    explicit operator bool() const { return reply != nullptr; }
};

} // namespace

XDesktop::XDesktop(QObject *parent)
    : QObject(parent)
{
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    m_connection = x11 ? x11->connection() : nullptr;
    if (!m_connection) {
        return;
    }
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    m_claim = atom("_ZNAIBOR_GAME");
    m_comeForward = atom("_ZNAIBOR_COME_FORWARD");
    QCoreApplication::instance()->installNativeEventFilter(this);
}

XDesktop::~XDesktop()
{
    if (m_connection && QCoreApplication::instance()) {
        QCoreApplication::instance()->removeNativeEventFilter(this);
    }
}

std::uint32_t XDesktop::atom(const char *name) const
{
    const Freed<xcb_intern_atom_reply_t> reply {xcb_intern_atom_reply(m_connection,
        xcb_intern_atom(m_connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr)};
    return reply ? reply->atom : std::uint32_t {XCB_ATOM_NONE};
}

std::uint32_t XDesktop::supportingWindow(std::uint32_t window, std::uint32_t check) const
{
    const Freed<xcb_get_property_reply_t> reply {xcb_get_property_reply(m_connection,
        xcb_get_property(m_connection, 0, window, check, XCB_ATOM_WINDOW, 0, 1), nullptr)};
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.reply) < 4) {
        return 0;
    }
    return *static_cast<const std::uint32_t *>(xcb_get_property_value(reply.reply));
}

bool XDesktop::hasWindowManager() const
{
    if (!m_connection) {
        return true;
    }
    const std::uint32_t check = atom("_NET_SUPPORTING_WM_CHECK");
    const std::uint32_t announced = supportingWindow(m_root, check);
    // The window manager's own window names itself too: a window manager that has gone may
    // leave the root's property naming a window that is no more.
    return announced != 0 && supportingWindow(announced, check) == announced;
}

bool XDesktop::claimDisplay()
{
    if (!m_connection || m_claim == XCB_ATOM_NONE) {
        return true;
    }
    // Two starts at once (a double-click on the launcher): the server, grabbed, answers one at a
    // time, so exactly one of them finds the selection free.
    xcb_grab_server(m_connection);
    const Freed<xcb_get_selection_owner_reply_t> owner {xcb_get_selection_owner_reply(
        m_connection, xcb_get_selection_owner(m_connection, m_claim), nullptr)};
    const xcb_window_t running = owner ? owner->owner : xcb_window_t {XCB_WINDOW_NONE};
    if (running == XCB_WINDOW_NONE) {
        m_owner = xcb_generate_id(m_connection);
        xcb_create_window(m_connection, 0, m_owner, m_root, -1, -1, 1, 1, 0,
            XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_set_selection_owner(m_connection, m_owner, m_claim, XCB_CURRENT_TIME);
    }
    xcb_ungrab_server(m_connection);
    if (running != XCB_WINDOW_NONE) {
        xcb_client_message_event_t message {};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = running;
        message.type = m_comeForward;
        xcb_send_event(m_connection, 0, running, XCB_EVENT_MASK_NO_EVENT,
            reinterpret_cast<const char *>(&message));
    }
    // A round trip: everything above has reached the server before this process may leave.
    std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    return running == XCB_WINDOW_NONE;
}

void XDesktop::watch(WId window)
{
    const auto replaced = m_watched;
    m_watched = static_cast<std::uint32_t>(window);
    if (replaced == 0 || replaced == m_watched) {
        return;
    }
    // A key reaches a window only while it has the keyboard, and a new window takes it within
    // moments: the last few are enough.
    constexpr std::size_t kept = 8;
    std::erase(m_formerWindows, m_watched);
    m_formerWindows.push_back(replaced);
    if (m_formerWindows.size() > kept) {
        m_formerWindows.erase(m_formerWindows.begin());
    }
    // Until the window manager gives the new window the keyboard, the server sends the keys
    // typed to the root window, as the window that had it has gone: they are taken from there.
    // Qt's own choice of the root's events stays, and keys reach the root only while nothing
    // else has the keyboard.
    if (!m_connection) {
        return;
    }
    m_awaitingKeyboard = true;
    const Freed<xcb_get_window_attributes_reply_t> root {xcb_get_window_attributes_reply(
        m_connection, xcb_get_window_attributes(m_connection, m_root), nullptr)};
    if (root) {
        const std::uint32_t keys = XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_KEY_RELEASE;
        if ((root->your_event_mask & keys) != keys) {
            const std::uint32_t mask = root->your_event_mask | keys;
            xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
            xcb_flush(m_connection);
        }
    }
}

bool XDesktop::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    switch (event->response_type & 0x7f) {
    case XCB_KEY_PRESS:
    case XCB_KEY_RELEASE: {
        // Keys that came together may have been sent to the window before the one the first of
        // them opened, as keys typed before the window manager gave the new window the keyboard
        // are: Qt drops a key whose window has gone, and these go to the open screen instead.
        auto *key = static_cast<xcb_key_press_event_t *>(message);
        const bool toFormerWindow
            = std::find(m_formerWindows.begin(), m_formerWindows.end(), key->event)
            != m_formerWindows.end();
        if (m_watched != 0 && (toFormerWindow || (m_awaitingKeyboard && key->event == m_root))) {
            key->event = m_watched;
            key->child = XCB_WINDOW_NONE;
        }
        break;
    }
    case XCB_FOCUS_IN: {
        const auto *focus = static_cast<const xcb_focus_in_event_t *>(message);
        if (focus->event == m_watched && focus->detail != XCB_NOTIFY_DETAIL_POINTER) {
            m_awaitingKeyboard = false;
        }
        break;
    }
    case XCB_DESTROY_NOTIFY: {
        const auto *destroyed = static_cast<const xcb_destroy_notify_event_t *>(message);
        if (m_watched != 0 && destroyed->window == m_watched) {
            m_watched = 0;
            Q_EMIT watchedWindowDestroyed();
        }
        break;
    }
    case XCB_CLIENT_MESSAGE: {
        const auto *client = static_cast<const xcb_client_message_event_t *>(message);
        if (m_owner != 0 && client->window == m_owner && client->type == m_comeForward) {
            Q_EMIT comeForwardRequested();
            return true;
        }
        break;
    }
    case XCB_SELECTION_REQUEST: {
        // The selection holds no data: whoever asks for it is told so at once, not left waiting.
        const auto *request = static_cast<const xcb_selection_request_event_t *>(message);
        if (m_owner == 0 || request->owner != m_owner) {
            break;
        }
        xcb_selection_notify_event_t refusal {};
        refusal.response_type = XCB_SELECTION_NOTIFY;
        refusal.time = request->time;
        refusal.requestor = request->requestor;
        refusal.selection = request->selection;
        refusal.target = request->target;
        refusal.property = XCB_ATOM_NONE;
        xcb_send_event(m_connection, 0, request->requestor, XCB_EVENT_MASK_NO_EVENT,
            reinterpret_cast<const char *>(&refusal));
        xcb_flush(m_connection);
        return true;
    }
    default:
        break;
    }
    return false;
}
