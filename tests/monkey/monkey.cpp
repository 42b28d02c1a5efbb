// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "monkey.h"

#include "game/content.h"
#include "qtext.h"
#include "screens/biggamescreen.h"
#include "screens/boardscreen.h"
#include "screens/screenhost.h"
#include "screens/screenwindow.h"
#include "support/driver.h"
#include "widgets/flatbutton.h"

#include <array>
#include <memory>
#include <QApplication>
#include <QLabel>
#include <QWindow>
#include <random>
#include <sstream>

namespace {

using Kind = MonkeyEvent::Kind;

// What the game should show, learnt only from the buttons Qt reports as clicked.
struct Expectation
{
    int screenIndex = 0;
    std::array<bool, 5> pressed {};
    int changes = 0; // presses of "Смена вопроса" since the big game opened
    bool nextClicked = false;
    bool endClicked = false;
};

class Session
{
public:
    Session() { newGame(); }

    std::optional<std::string> apply(const MonkeyEvent &event);

private:
    void newGame();
    void watch(ScreenWindow *window);
    std::optional<std::string> check(bool closedNow, int indexBefore, bool pixels);
    ScreenWindow *window() const { return m_host->openWindow(); }
    void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    std::unique_ptr<ScreenHost> m_host;
    Driver m_driver;
    Expectation m_expected;
    int m_events = 0;
};

void Session::newGame()
{
    m_host = std::make_unique<ScreenHost>();
    QObject::connect(m_host.get(), &ScreenHost::windowOpened, m_host.get(),
        [this](ScreenWindow *window) { watch(window); });
    m_expected = {};
    m_host->start();
    QCoreApplication::processEvents();
}

void Session::watch(ScreenWindow *window)
{
    m_expected.screenIndex = static_cast<int>(window->screen());
    m_expected.pressed = {};
    m_expected.changes = 0;
    // Each connection knows its own screen: a click's handler may already have opened the next.
    const bool bigGame = window->screen() == game::Screen::BigGame;
    for (int slot = 0; slot < game::slotCount; ++slot) {
        if (FlatButton *button = window->answerButton(slot)) {
            QObject::connect(button, &FlatButton::clicked, window, [this, slot, bigGame] {
                if (bigGame && m_expected.changes % 6 == 0) {
                    return; // the title state shows nothing
                }
                m_expected.pressed[static_cast<std::size_t>(slot)] = true;
            });
        }
    }
    if (auto *command1 = window->findChild<FlatButton *>(QStringLiteral("Command1"))) {
        QObject::connect(command1, &FlatButton::clicked, window, [this, bigGame] {
            if (bigGame) {
                ++m_expected.changes;
                m_expected.pressed = {};
            } else {
                m_expected.nextClicked = true;
            }
        });
    }
    if (auto *command6 = window->findChild<FlatButton *>(QStringLiteral("Command6"))) {
        QObject::connect(
            command6, &FlatButton::clicked, window, [this] { m_expected.endClicked = true; });
    }
}

std::optional<std::string> Session::apply(const MonkeyEvent &event)
{
    ScreenWindow *open = window();
    if (!open) {
        return "no screen open before an event";
    }
    const int indexBefore = static_cast<int>(open->screen());
    m_expected.nextClicked = false;
    m_expected.endClicked = false;
    m_driver.wait(event.waitBefore);
    const QPoint global = open->mapToGlobal(event.pos);
    // The window the desktop shows the screen in: its own, or the full-screen stage.
    QWidget *frame = open->window();
    QWindow *handle = frame->windowHandle();
    bool closed = false;

    switch (event.kind) {
    case Kind::Click:
        m_driver.clickAt(global);
        break;
    case Kind::DoubleClick:
        m_driver.clickAt(global);
        m_driver.wait(30);
        m_driver.clickAt(global);
        break;
    case Kind::Press:
        if (QWindow *target = windowAt(global)) {
            m_driver.press(target, target->mapFromGlobal(global));
        }
        break;
    case Kind::Release:
        // A release goes to the window that took the press, wherever the pointer now is.
        m_driver.release(handle, event.pos);
        break;
    case Kind::Move:
        m_driver.move(handle, event.pos);
        break;
    case Kind::Tab:
        m_driver.key(Qt::Key_Tab);
        break;
    case Kind::BackTab:
        m_driver.key(Qt::Key_Backtab, Qt::ShiftModifier);
        break;
    case Kind::SpacePress:
        m_driver.keyPress(Qt::Key_Space);
        break;
    case Kind::SpaceRelease:
        m_driver.keyRelease(Qt::Key_Space);
        break;
    case Kind::Enter:
        m_driver.key(Qt::Key_Return);
        break;
    case Kind::RepeatedEnter:
        m_driver.keyPress(Qt::Key_Return, Qt::NoModifier, true);
        break;
    case Kind::RepeatedSpace:
        m_driver.keyPress(Qt::Key_Space, Qt::NoModifier, true);
        break;
    case Kind::OtherKey:
        m_driver.key(event.key);
        break;
    case Kind::Resize:
        frame->resize(event.size);
        break;
    case Kind::Maximise:
        frame->showMaximized();
        break;
    case Kind::Restore:
        frame->showNormal();
        break;
    case Kind::DesktopClose:
        frame->close();
        closed = true;
        break;
    }
    QCoreApplication::processEvents();
    ++m_events;
    auto broken = check(closed, indexBefore, m_events % 97 == 0);
    settle();
    if (!broken && !window()) {
        newGame();
    }
    return broken;
}

std::optional<std::string> Session::check(bool closedNow, int indexBefore, bool pixels)
{
    int visible = 0;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        visible += widget->isVisible() ? 1 : 0;
    }
    if (visible > 1) {
        return "more than one screen is visible";
    }
    const bool ended = m_host->walk().hasEnded();
    ScreenWindow *open = window();
    if (ended != (open == nullptr) || (open && !open->isVisible()) || (!open && visible != 0)) {
        return "a screen is open after the end, or none before it";
    }
    if (ended) {
        if (!closedNow && !m_expected.endClicked) {
            return "the game ended without End or a close";
        }
        return std::nullopt;
    }
    if (closedNow || m_expected.endClicked) {
        return "a close or End did not end the game";
    }

    const int index = static_cast<int>(open->screen());
    if (index < indexBefore) {
        return "the walk went backwards";
    }
    if (index > indexBefore + 1) {
        return "one gesture moved more than one screen";
    }
    if ((index == indexBefore + 1) != m_expected.nextClicked) {
        return m_expected.nextClicked ? "Next was pressed and the screen stayed"
                                      : "the screen changed without Next";
    }

    QWidget *focus = open->focusWidget();
    if (!qobject_cast<FlatButton *>(focus) || !open->isAncestorOf(focus)) {
        return "the focus is not on a button of the open screen";
    }

    const QImage image = pixels ? open->grab().toImage() : QImage();
    // The face's corner on screen; a window made smaller than the board hides it, which passes.
    auto faceShows = [&](FlatButton *button, QColor colour) {
        const QPoint corner = button->geometry().topLeft() * image.devicePixelRatio();
        return !pixels || !image.rect().contains(corner) || QColor(image.pixel(corner)) == colour;
    };

    if (auto *board = qobject_cast<BoardScreen *>(open)) {
        const auto &content = game::boardRoundContent(open->screen());
        for (int slot = 0; slot < game::slotCount; ++slot) {
            const bool pressed = m_expected.pressed[static_cast<std::size_t>(slot)];
            FlatButton *button = open->answerButton(slot);
            const QString text
                = pressed ? toQString(content.answers[static_cast<std::size_t>(slot)]) : QString();
            const QColor colour = pressed ? QColor(0, 255, 0) : QColor(0, 192, 0);
            if (board->round().isRevealed(slot) != pressed || button->text() != text
                || button->faceColour() != colour || !faceShows(button, colour)) {
                return "board slot " + std::to_string(slot) + " does not show what was pressed";
            }
        }
    } else if (auto *bigGame = qobject_cast<BigGameScreen *>(open)) {
        const int number = bigGame->bigGame().questionNumber();
        if (number < 0 || number > 5 || number != m_expected.changes % 6) {
            return "the question number is " + std::to_string(number) + " after "
                + std::to_string(m_expected.changes) + " changes";
        }
        const QString label = number == 0
            ? QStringLiteral("Большая игра")
            : toQString(game::bigGameContent()[static_cast<std::size_t>(number - 1)].question);
        if (open->questionLabel()->text() != label) {
            return "the label does not agree with the question number";
        }
        for (int slot = 0; slot < game::slotCount; ++slot) {
            FlatButton *button = open->answerButton(slot);
            const bool shown = m_expected.pressed[static_cast<std::size_t>(slot)];
            const QString text = shown
                ? toQString(game::bigGameContent()[static_cast<std::size_t>(number - 1)]
                                .answers[static_cast<std::size_t>(slot)])
                : QString();
            const QColor orange(255, 128, 0);
            if (button->text() != text || button->faceColour() != orange
                || !faceShows(button, orange)) {
                return "big game slot " + std::to_string(slot) + " does not agree with question "
                    + std::to_string(number);
            }
        }
    }
    return std::nullopt;
}

} // namespace

std::vector<MonkeyEvent> generateEvents(std::uint64_t seed, int count)
{
    std::mt19937_64 random(seed);
    auto uniform
        = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    // Weights: mostly clicks and keys, now and then a resize, rarely a close.
    const std::array<std::pair<Kind, int>, 17> weights {{
        {Kind::Click, 30},
        {Kind::DoubleClick, 8},
        {Kind::Press, 6},
        {Kind::Release, 6},
        {Kind::Move, 4},
        {Kind::Tab, 10},
        {Kind::BackTab, 6},
        {Kind::SpacePress, 5},
        {Kind::SpaceRelease, 5},
        {Kind::Enter, 8},
        {Kind::RepeatedEnter, 3},
        {Kind::RepeatedSpace, 2},
        {Kind::OtherKey, 4},
        {Kind::Resize, 2},
        {Kind::Maximise, 1},
        {Kind::Restore, 1},
        {Kind::DesktopClose, 1},
    }};
    int total = 0;
    for (const auto &entry : weights) {
        total += entry.second;
    }
    // F11 and Escape go in and out of full screen; keypad Enter presses like Return.
    const std::array<int, 10> otherKeys {Qt::Key_Escape, Qt::Key_A, Qt::Key_Left, Qt::Key_Down,
        Qt::Key_Up, Qt::Key_Right, Qt::Key_F1, Qt::Key_Delete, Qt::Key_F11, Qt::Key_Enter};

    std::vector<MonkeyEvent> events;
    events.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        int pick = uniform(0, total - 1);
        Kind kind = Kind::Click;
        for (const auto &[candidate, weight] : weights) {
            if (pick < weight) {
                kind = candidate;
                break;
            }
            pick -= weight;
        }
        MonkeyEvent event {kind, {uniform(-8, 720), uniform(-8, 590)}, 0, {}, 0};
        // Desktop closes are rarer still: one in about two thousand events.
        if (kind == Kind::DesktopClose && uniform(0, 19) != 0) {
            event.kind = Kind::Tab;
        }
        event.key = otherKeys[static_cast<std::size_t>(
            uniform(0, static_cast<int>(otherKeys.size()) - 1))];
        event.size = {uniform(200, 1300), uniform(150, 1000)};
        // Often within the double-click interval, sometimes well past it.
        event.waitBefore = uniform(0, 3) == 0 ? uniform(450, 2000) : uniform(0, 420);
        events.push_back(event);
    }
    return events;
}

std::optional<MonkeyFailure> play(const std::vector<MonkeyEvent> &events)
{
    Session session;
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (auto broken = session.apply(events[i])) {
            return MonkeyFailure {static_cast<int>(i), *broken};
        }
    }
    return std::nullopt;
}

std::vector<MonkeyEvent> shrink(std::vector<MonkeyEvent> events)
{
    if (auto failure = play(events)) {
        events.resize(static_cast<std::size_t>(failure->eventIndex) + 1);
    }
    for (std::size_t chunk = events.size() / 2; chunk >= 1; chunk /= 2) {
        for (std::size_t start = 0; start < events.size();) {
            std::vector<MonkeyEvent> candidate(
                events.begin(), events.begin() + static_cast<long>(start));
            const std::size_t end = std::min(events.size(), start + chunk);
            candidate.insert(
                candidate.end(), events.begin() + static_cast<long>(end), events.end());
            if (!candidate.empty() && play(candidate)) {
                events = std::move(candidate);
            } else {
                start += chunk;
            }
        }
    }
    return events;
}

std::string describe(const MonkeyEvent &event)
{
    static const char *const names[] = {"click", "double-click", "press", "release", "move", "Tab",
        "Shift+Tab", "Space down", "Space up", "Enter", "repeated Enter", "repeated Space",
        "other key", "resize", "maximise", "restore", "desktop close"};
    std::ostringstream out;
    out << "after " << event.waitBefore << " ms: " << names[static_cast<int>(event.kind)];
    switch (event.kind) {
    case Kind::Click:
    case Kind::DoubleClick:
    case Kind::Press:
    case Kind::Release:
    case Kind::Move:
        out << " at (" << event.pos.x() << ", " << event.pos.y() << ")";
        break;
    case Kind::OtherKey:
        out << " 0x" << std::hex << event.key;
        break;
    case Kind::Resize:
        out << " to " << event.size.width() << " x " << event.size.height();
        break;
    default:
        break;
    }
    return out.str();
}

std::string report(std::uint64_t seed, int count, const MonkeyFailure &failure,
    const std::vector<MonkeyEvent> &shortest)
{
    std::ostringstream out;
    out << "seed " << seed << " with " << count << " events broke a rule after event "
        << failure.eventIndex << ": " << failure.what << "\nshortest list that shows it ("
        << shortest.size() << " events):\n";
    for (const MonkeyEvent &event : shortest) {
        out << "  " << describe(event) << '\n';
    }
    out << "replay: znaibor-monkey --seed " << seed << " --events " << count << '\n';
    return out.str();
}
