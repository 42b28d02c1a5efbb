// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "keyrepeatfilter.h"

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
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
        const auto *key = static_cast<const QKeyEvent *>(event);
        if (activates(key->key())) {
            if (type == QEvent::KeyRelease) {
                m_lastRelease[key->key()] = key->timestamp();
            } else if (!key->isAutoRepeat()) {
                const auto release = m_lastRelease.find(key->key());
                if (release != m_lastRelease.end() && release->second == key->timestamp()) {
                    return true;
                }
            }
        }
    }
    return QObject::eventFilter(watched, event);
}
