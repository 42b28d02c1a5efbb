// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "keyrepeatfilter.h"

#include "desktop.h"

#include <QKeyEvent>

namespace {

bool activates(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

} // namespace

KeyRepeatFilter::KeyRepeatFilter(QObject *parent)
    : QObject(parent)
{
}

bool KeyRepeatFilter::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // Each key comes to its window first, once, and from there to the focused widget.
    if ((type == QEvent::KeyPress || type == QEvent::KeyRelease) && watched->isWindowType()) {
        const auto *key = static_cast<const QKeyEvent *>(event);
        if (activates(key->key())) {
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
