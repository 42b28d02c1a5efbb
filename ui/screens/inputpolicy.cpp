// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "inputpolicy.h"

#include "desktop/desktop.h"
#include "screenwindow.h"
#include "widgets/flatbutton.h"

#include <algorithm>
#include <array>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWidget>

// - Enter presses the focused button, as Space does; F11 toggles full screen and Escape leaves
//   it, the display's own where it has one (a browser's for its page); the digits 1 to 5, on the
//   main row or the keypad, NumLock on or off, reveal that answer.
// - A held key acts once. Its repeats are dropped, marked or not: X repeats a held key as a
//   release and a press with one timestamp, and on a loaded machine Qt leaves them unmarked (a
//   press stamped with the time of the same key's last release is a repeat; a timestamp of 0,
//   which synthetic input carries, tells nothing); Qt on Windows forgets held keys when the next
//   screen takes the focus, and the desktop passes on Windows' own mark.
// - The second half of the double-click that opened a screen presses nothing on it.

namespace {

enum class KeyAction { PressFocused, ToggleFullScreen, LeaveFullScreen, Reveal };

struct KeyRule
{
    int key;
    KeyAction action;
    int slot; // the answer a digit reveals; -1 for the other keys
    // Whether the key counts only from the keypad: with NumLock off its digits are the
    // arrows, Home, End and the page keys, which mean nothing else here.
    bool keypadOnly = false;
};

// Every key the game gives a meaning; each acts once however long it is held. Space presses
// the focused button on release, as every button does; here only its repeats are dropped.
constexpr std::array<KeyRule, 15> keys {{
    {Qt::Key_Return, KeyAction::PressFocused, -1},
    {Qt::Key_Enter, KeyAction::PressFocused, -1},
    {Qt::Key_Space, KeyAction::PressFocused, -1},
    {Qt::Key_F11, KeyAction::ToggleFullScreen, -1},
    {Qt::Key_Escape, KeyAction::LeaveFullScreen, -1},
    {Qt::Key_1, KeyAction::Reveal, 0},
    {Qt::Key_2, KeyAction::Reveal, 1},
    {Qt::Key_3, KeyAction::Reveal, 2},
    {Qt::Key_4, KeyAction::Reveal, 3},
    {Qt::Key_5, KeyAction::Reveal, 4},
    {Qt::Key_End, KeyAction::Reveal, 0, true},
    {Qt::Key_Down, KeyAction::Reveal, 1, true},
    {Qt::Key_PageDown, KeyAction::Reveal, 2, true},
    {Qt::Key_Left, KeyAction::Reveal, 3, true},
    // The keypad's 5 with NumLock off, which X calls Begin.
    {Qt::Key_Clear, KeyAction::Reveal, 4, true},
}};

const KeyRule *ruleFor(const QKeyEvent &event)
{
    const bool fromKeypad = event.modifiers().testFlag(Qt::KeypadModifier);
    const auto *rule = std::find_if(keys.begin(), keys.end(),
        [&](const KeyRule &r) { return r.key == event.key() && (fromKeypad || !r.keypadOnly); });
    return rule == keys.end() ? nullptr : rule;
}

// The screen a widget's event belongs to, if it is one of the game's: the one it stands in, or
// the one that shows in the window it is (the stage: a screen that has left it is hidden).
ScreenWindow *screenOf(QObject *watched)
{
    if (!watched->isWidgetType()) {
        return nullptr;
    }
    for (auto *widget = static_cast<QWidget *>(watched); widget; widget = widget->parentWidget()) {
        if (auto *screen = qobject_cast<ScreenWindow *>(widget)) {
            return screen;
        }
        if (widget->isWindow()) {
            const auto shown
                = widget->findChildren<ScreenWindow *>(QString(), Qt::FindDirectChildrenOnly);
            const auto screen = std::find_if(shown.begin(), shown.end(),
                [](const ScreenWindow *candidate) { return !candidate->isHidden(); });
            return screen == shown.end() ? nullptr : *screen;
        }
    }
    return nullptr;
}

} // namespace

InputPolicy::InputPolicy(QObject *parent)
    : QObject(parent)
{
}

bool InputPolicy::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (handleKey(watched, *static_cast<QKeyEvent *>(event))) {
            return true;
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
        if (handleMouse(watched, *event)) {
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

bool InputPolicy::isRepeat(const QKeyEvent &press) const
{
    if (press.isAutoRepeat()) {
        return true;
    }
    if (m_desktop && m_desktop->pressIsRepeat(press)) {
        return true;
    }
    const auto release = m_lastRelease.find(press.key());
    return release != m_lastRelease.end() && release->second != 0
        && release->second == press.timestamp();
}

bool InputPolicy::handleKey(QObject *watched, QKeyEvent &key)
{
    const KeyRule *rule = ruleFor(key);
    if (!rule) {
        return false;
    }
    // Each key comes to its window first, once: there it is told a fresh press from a repeat,
    // and a repeat goes no further.
    if (watched->isWindowType()) {
        // Qt on X marks a key as a repeat when the next one has its timestamp, and sent input
        // stamps every key 0, which tells nothing: a sent key goes on unmarked.
        if (key.isAutoRepeat() && key.timestamp() == 0) {
            QKeyEvent unmarked(key.type(), key.key(), key.modifiers(), key.nativeScanCode(),
                key.nativeVirtualKey(), key.nativeModifiers(), key.text(), false,
                static_cast<quint16>(key.count()));
            QCoreApplication::sendEvent(watched, &unmarked);
            return true;
        }
        if (key.type() == QEvent::KeyRelease) {
            m_lastRelease[key.key()] = key.timestamp();
            return false;
        }
        return isRepeat(key);
    }
    // Then to the focused widget, and from there to its parents unless it is taken: it acts
    // where it lands first.
    ScreenWindow *screen = screenOf(watched);
    if (!screen || key.type() != QEvent::KeyPress) {
        return false;
    }
    if (key.isAutoRepeat()) {
        return true;
    }
    switch (rule->action) {
    case KeyAction::PressFocused:
        if (key.key() == Qt::Key_Space) {
            return false;
        }
        if (auto *button = qobject_cast<FlatButton *>(watched)) {
            button->click();
            return true;
        }
        return false;
    case KeyAction::ToggleFullScreen:
        if (!changeDisplayFullScreen(Desktop::FullScreenChange::Toggle)) {
            Q_EMIT fullScreenToggleAsked();
        }
        return true;
    case KeyAction::LeaveFullScreen:
        if (!changeDisplayFullScreen(Desktop::FullScreenChange::Leave)) {
            Q_EMIT fullScreenLeaveAsked();
        }
        return true;
    case KeyAction::Reveal:
        if (FlatButton *answer = screen->answerButton(rule->slot)) {
            answer->click();
            return true;
        }
        return false;
    }
    return false;
}

bool InputPolicy::nearLastPress(QPointF at) const
{
    if (!m_lastPressAt) {
        return true;
    }
    // As far as Qt lets the second press of a double-click or a double tap stand from the first.
    const QStyleHints *hints = QGuiApplication::styleHints();
    const int reach = std::max(hints->mouseDoubleClickDistance(), hints->touchDoubleTapDistance());
    return qAbs(at.x() - m_lastPressAt->x()) <= reach && qAbs(at.y() - m_lastPressAt->y()) <= reach;
}

bool InputPolicy::changeDisplayFullScreen(Desktop::FullScreenChange change)
{
    return m_desktop && m_desktop->changeFullScreen(change);
}

bool InputPolicy::handleMouse(QObject *watched, QEvent &event)
{
    ScreenWindow *screen = screenOf(watched);
    if (!screen) {
        return false;
    }
    auto [gestures, added] = m_gestures.try_emplace(screen);
    if (added) {
        connect(
            screen, &QObject::destroyed, this, [this](QObject *gone) { m_gestures.erase(gone); });
    }
    Gestures &seen = gestures->second;
    const QPointF at = static_cast<const QMouseEvent &>(event).globalPosition();
    switch (event.type()) {
    case QEvent::MouseButtonPress:
        seen.freshPressSeen = true;
        m_lastPressAt = at;
        return false;
    case QEvent::MouseButtonDblClick: {
        // Qt turns the second press of a double-click into this event. Before any press of the
        // screen's own, it belongs to the click that opened the screen if it lands where that
        // one did: on a touch screen Qt takes any two quick taps for a double tap, wherever
        // they land, and a tap elsewhere is the host's next one.
        const bool secondHalf = !seen.freshPressSeen && nearLastPress(at);
        seen.freshPressSeen = true;
        m_lastPressAt = at;
        seen.swallowRelease = secondHalf;
        return secondHalf;
    }
    case QEvent::MouseButtonRelease:
        if (seen.swallowRelease) {
            seen.swallowRelease = false;
            return true;
        }
        return false;
    default:
        return false;
    }
}
