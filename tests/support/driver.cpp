// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "driver.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QStyleHints>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace {

QString keyText(int key, Qt::KeyboardModifiers modifiers)
{
    switch (key) {
    case Qt::Key_Space:
        return QStringLiteral(" ");
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QStringLiteral("\r");
    case Qt::Key_Tab:
        return modifiers.testFlag(Qt::ShiftModifier) ? QString() : QStringLiteral("\t");
    default:
        break;
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        return QString(QChar(key - Qt::Key_A + 'a'));
    }
    return {};
}

} // namespace

ulong Driver::s_clock = 1'000'000;

ulong Driver::tick()
{
    return ++s_clock;
}

void Driver::press(QWindow *window, QPoint pos, Qt::MouseButton button)
{
    m_buttons |= button;
    qt_handleMouseEvent(window, pos, window->mapToGlobal(pos), m_buttons, button,
        QEvent::MouseButtonPress, Qt::NoModifier, static_cast<int>(tick()));
}

void Driver::release(QWindow *window, QPoint pos, Qt::MouseButton button)
{
    m_buttons &= ~Qt::MouseButtons(button);
    qt_handleMouseEvent(window, pos, window->mapToGlobal(pos), m_buttons, button,
        QEvent::MouseButtonRelease, Qt::NoModifier, static_cast<int>(tick()));
}

void Driver::move(QWindow *window, QPoint pos)
{
    qt_handleMouseEvent(window, pos, window->mapToGlobal(pos), m_buttons, Qt::NoButton,
        QEvent::MouseMove, Qt::NoModifier, static_cast<int>(tick()));
}

void Driver::click(QWidget *widget, QPoint pos)
{
    if (pos == QPoint(-1, -1)) {
        pos = widget->rect().center();
    }
    clickAt(widget->mapToGlobal(pos));
    pause();
}

void Driver::clickAt(QPoint globalPos)
{
    QWindow *target = windowAt(globalPos);
    if (!target) {
        return;
    }
    press(target, target->mapFromGlobal(globalPos));
    // The press may have replaced the window; the release goes to whatever is there now.
    if (QWindow *now = windowAt(globalPos)) {
        release(now, now->mapFromGlobal(globalPos));
    }
}

void Driver::tapAt(QPoint globalPos)
{
    static QPointingDevice *const touchScreen = QTest::createTouchDevice();
    // Each touch is a point of its own, as a browser numbers them.
    static int touch = 0;
    ++touch;
    QWindow *target = windowAt(globalPos);
    if (!target) {
        return;
    }
    QTest::touchEvent(target, touchScreen).press(touch, target->mapFromGlobal(globalPos), target);
    // The press may have replaced the window; the release goes to whatever is there now.
    if (QWindow *now = windowAt(globalPos)) {
        QTest::touchEvent(now, touchScreen).release(touch, now->mapFromGlobal(globalPos), now);
    }
}

void Driver::doubleClickAt(QPoint globalPos)
{
    clickAt(globalPos);
    wait(40);
    clickAt(globalPos);
    pause();
}

void Driver::sendKey(
    QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, bool autoRepeat, ulong timestamp)
{
    QWindow *window = QGuiApplication::focusWindow();
    if (!window) {
        return;
    }
    const QString text = keyText(key, modifiers);
    // As the platform delivers a key: shortcuts first, then the window, stamped on our clock.
    if (type == QEvent::KeyPress
        && qt_sendShortcutOverrideEvent(window, timestamp, key, modifiers, text, autoRepeat)) {
        return;
    }
    QKeyEvent event(type, key, modifiers, text, autoRepeat);
    event.setTimestamp(timestamp);
    QGuiApplication::sendEvent(window, &event);
}

void Driver::keyPress(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat)
{
    sendKey(QEvent::KeyPress, key, modifiers, autoRepeat, tick());
}

void Driver::keyRelease(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat)
{
    sendKey(QEvent::KeyRelease, key, modifiers, autoRepeat, tick());
}

void Driver::unmarkedRepeat(int key, Qt::KeyboardModifiers modifiers)
{
    const ulong timestamp = tick();
    sendKey(QEvent::KeyRelease, key, modifiers, false, timestamp);
    sendKey(QEvent::KeyPress, key, modifiers, false, timestamp);
}

void Driver::key(int key, Qt::KeyboardModifiers modifiers)
{
    keyPress(key, modifiers);
    keyRelease(key, modifiers);
}

void Driver::unstampedKey(int key, Qt::KeyboardModifiers modifiers)
{
    sendKey(QEvent::KeyPress, key, modifiers, false, 0);
    sendKey(QEvent::KeyRelease, key, modifiers, false, 0);
}

void Driver::pause()
{
    wait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100);
}

QWindow *windowAt(QPoint globalPos)
{
    // The topmost visible window holding the point: the newest, as the desktop stacks them.
    const auto windows = QGuiApplication::topLevelWindows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        QWindow *window = *it;
        if (window->isVisible() && window->geometry().contains(globalPos)) {
            return window;
        }
    }
    return nullptr;
}
