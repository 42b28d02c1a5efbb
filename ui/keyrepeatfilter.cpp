// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "keyrepeatfilter.h"

#include "desktop.h"

#include <algorithm>
#include <array>
#include <QKeyEvent>

namespace {

// The keys whose hold acts once: the three that press the focused button, and F11, whose
// shortcut toggles full screen.
constexpr std::array<int, 4> governed {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_F11};

bool isGoverned(int key)
{
    return std::find(governed.begin(), governed.end(), key) != governed.end();
}

} // namespace

KeyRepeatFilter::KeyRepeatFilter(QObject *parent)
    : QObject(parent)
{
}

bool KeyRepeatFilter::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::ShortcutOverride) {
        // Sent once to the focused widget before a press: taken here, a repeat starts no
        // shortcut.
        auto *key = static_cast<QKeyEvent *>(event);
        if (isGoverned(key->key()) && (key->isAutoRepeat() || isUnmarkedRepeat(*key))) {
            key->accept();
            return true;
        }
    }
    // Each key comes to its window first, once, and from there to the focused widget.
    if ((type == QEvent::KeyPress || type == QEvent::KeyRelease) && watched->isWindowType()) {
        const auto *key = static_cast<const QKeyEvent *>(event);
        if (isGoverned(key->key())) {
            if (type == QEvent::KeyPress) {
                return isUnmarkedRepeat(*key);
            }
            m_lastRelease[key->key()] = key->timestamp();
        }
    }
    return QObject::eventFilter(watched, event);
}

bool KeyRepeatFilter::isUnmarkedRepeat(const QKeyEvent &press) const
{
    if (press.isAutoRepeat()) {
        return false;
    }
    if (m_desktop && m_desktop->pressIsRepeat(press.key())) {
        return true;
    }
    const auto release = m_lastRelease.find(press.key());
    return release != m_lastRelease.end() && release->second != 0
        && release->second == press.timestamp();
}
