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
#include <QWindow>

// - Enter presses the focused button, as Space does; F11 toggles full screen and Escape leaves
//   it, the display's own where it has one (a browser's for its page); the digits 1 to 5, on the
//   main row or the keypad, NumLock on or off, reveal that answer.
// - A held key acts once. Its repeats are dropped, marked or not: X repeats a held key as a
//   release and a press with one timestamp, and on a loaded machine Qt leaves them unmarked (a
//   press stamped with the time of the same key's last release is a repeat; a timestamp of 0,
//   which synthetic input carries, tells nothing); Qt on Windows forgets held keys when the next
//   screen takes the focus, and the desktop passes on Windows' own mark.
// - The clicks that follow the one that opened a screen, within its double-click time and where
//   it landed, press nothing on it.
// - The keys the desktop sends are held until every key that came with them has come, then taken
//   one by one on the open screen.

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
        if (event->spontaneous() && watched->isWindowType() && m_openScreen) {
            hold(*static_cast<QKeyEvent *>(event));
            return true;
        }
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

void InputPolicy::hold(const QKeyEvent &key)
{
    // Qt hands over the keys that came together (a burst, or what a machine that was held up
    // passes on at once) one after another before anything else runs, each to the window it was
    // sent to. A key that replaces the window (F11, Escape, Enter on "Далее =>") would take that
    // window from the keys behind it, which Qt then drops; held until all have come, each acts
    // on the screen the keys before it left, wherever it stands now.
    // The desktop knows a repeat only while it is the last press of its key.
    if (key.type() == QEvent::KeyPress && m_desktop && m_desktop->pressIsRepeat(key)) {
        return;
    }
    if (m_heldKeys.empty()) {
        QMetaObject::invokeMethod(this, &InputPolicy::takeHeldKeys, Qt::QueuedConnection);
    }
    m_heldKeys.emplace_back(key.clone());
}

void InputPolicy::takeHeldKeys()
{
    while (!m_heldKeys.empty()) {
        const std::unique_ptr<QKeyEvent> key = std::move(m_heldKeys.front());
        m_heldKeys.pop_front();
        if (QWindow *window = m_openScreen ? m_openScreen->window()->windowHandle() : nullptr) {
            m_takingHeldKey = true;
            QCoreApplication::sendEvent(window, key.get());
            m_takingHeldKey = false;
        }
    }
}

bool InputPolicy::isRepeat(const QKeyEvent &press) const
{
    if (press.isAutoRepeat()) {
        return true;
    }
    // A held key was asked when it came.
    if (!m_takingHeldKey && m_desktop && m_desktop->pressIsRepeat(press)) {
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

bool InputPolicy::continuesLastGesture(const QMouseEvent &press) const
{
    if (!m_lastPress) {
        return false;
    }
    // Within the double-click time of the last press, and as far from it as Qt lets the second
    // press of a double-click or a double tap stand from the first.
    const QStyleHints *hints = QGuiApplication::styleHints();
    const auto since = static_cast<qint64>(press.timestamp() - m_lastPress->timestamp);
    if (since < 0 || since > hints->mouseDoubleClickInterval()) {
        return false;
    }
    const int reach = std::max(hints->mouseDoubleClickDistance(), hints->touchDoubleTapDistance());
    const QPointF at = press.globalPosition();
    return qAbs(at.x() - m_lastPress->at.x()) <= reach
        && qAbs(at.y() - m_lastPress->at.y()) <= reach;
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
    const auto &mouse = static_cast<const QMouseEvent &>(event);
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        // Before any press of the screen's own, the presses that follow the click that opened
        // it, within its double-click time and where it landed, are still that gesture: a
        // double or triple click, or a burst, moves one screen, and presses nothing that the
        // new screen has where the last one had its button. Qt makes the second press of each
        // pair a double-click; on a touch screen it takes any two quick taps for a double tap,
        // wherever they land, and a tap elsewhere is the host's next one.
        if (!seen.freshPressSeen && continuesLastGesture(mouse)) {
            seen.swallowRelease = true;
            return true;
        }
        seen.freshPressSeen = true;
        m_lastPress = Press {mouse.globalPosition(), mouse.timestamp()};
        return false;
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
