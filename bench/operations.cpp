// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
//
// The game's operations against the floor's least version of each, in one process on the
// offscreen platform. Every operation starts from a real click through the platform layer and
// ends when the changed widgets have painted.

#include "floorwindow.h"
#include "game/content.h"
#include "look.h"
#include "qtext.h"
#include "screens/biggamescreen.h"
#include "screens/screenhost.h"
#include "screens/screenwindow.h"
#include "widgets/flatbutton.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <set>

namespace {

// Waits until every widget expected to change has painted.
class PaintWatch : public QObject
{
public:
    void expect(QObject *widget) { m_pending.insert(widget); }
    // Any top-level window but the one being replaced.
    void expectNewWindow(QWidget *old)
    {
        m_newWindowOtherThan = old;
        m_waitingForWindow = true;
    }

    void wait()
    {
        for (int round = 0; round < 10000 && (!m_pending.empty() || m_waitingForWindow); ++round) {
            QCoreApplication::processEvents();
        }
        m_pending.clear();
        m_waitingForWindow = false;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            m_pending.erase(watched);
            if (m_waitingForWindow && watched != m_newWindowOtherThan && watched->isWidgetType()
                && static_cast<QWidget *>(watched)->isWindow()) {
                m_waitingForWindow = false;
            }
        }
        return false;
    }

private:
    std::set<QObject *> m_pending;
    QWidget *m_newWindowOtherThan = nullptr;
    bool m_waitingForWindow = false;
};

PaintWatch *paints = nullptr;

void settle()
{
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

FlatButton *button(ScreenHost &host, const char *name)
{
    return host.openWindow()->findChild<FlatButton *>(QString::fromLatin1(name));
}

const char *const answers[] = {"Command2", "Command3", "Command4", "Command5", "Comman6"};

// The measured part of every benchmark: a real click, then the paints it causes. Kept out of line
// so that a profiler can be pointed at it alone (callgrind --toggle-collect=*clickAndPaint*).
[[gnu::noinline]] void clickAndPaint(QWidget *target)
{
    // Through the platform layer, as the desktop delivers a click: Qt itself takes it to the
    // widget, and spaces the clicks so that no two make a double-click.
    QWidget *window = target->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
        target->mapTo(window, target->rect().center()));
    paints->wait();
}

void gameScreenChange(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto host = std::make_unique<ScreenHost>();
        host->start();
        settle();
        ScreenWindow *title = host->openWindow();
        FlatButton *next = button(*host, "Command1");
        state.ResumeTiming();

        paints->expectNewWindow(title);
        clickAndPaint(next);

        state.PauseTiming();
        host.reset();
        settle();
        state.ResumeTiming();
    }
}

void floorScreenChange(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        FloorWindow *title = makeFloorTitle();
        FloorWindow *board = nullptr;
        QObject::connect(
            title->findChild<QPushButton *>(), &QPushButton::clicked, title, [&board, title] {
                title->hide();
                title->deleteLater();
                board = makeFloorBoard().window;
                board->show();
            });
        title->show();
        settle();
        QPushButton *next = title->findChild<QPushButton *>();
        state.ResumeTiming();

        paints->expectNewWindow(title);
        clickAndPaint(next);

        state.PauseTiming();
        delete board;
        settle();
        state.ResumeTiming();
    }
}

void gameReveal(benchmark::State &state)
{
    std::unique_ptr<ScreenHost> host;
    int slot = game::slotCount;
    for (auto _ : state) {
        if (slot == game::slotCount) {
            // A revealed slot stays revealed: a fresh round for the next five.
            state.PauseTiming();
            host = std::make_unique<ScreenHost>();
            host->start();
            settle();
            button(*host, "Command1")->click();
            settle();
            slot = 0;
            state.ResumeTiming();
        }
        FlatButton *answer = button(*host, answers[slot++]);
        paints->expect(answer);
        clickAndPaint(answer);
    }
}

void floorReveal(benchmark::State &state)
{
    FloorBoard board = makeFloorBoard();
    board.window->show();
    int slot = game::slotCount;
    const auto &content = game::boardRoundContent(game::Screen::SimpleGame);
    for (std::size_t i = 0; i < 5; ++i) {
        const QString text = toQString(content.answers[i]);
        QObject::connect(board.buttons[i], &QPushButton::clicked, board.window,
            [&board, i, text] { floorRecolour(board.buttons[i], text, QColor(0, 255, 0)); });
    }
    for (auto _ : state) {
        if (slot == game::slotCount) {
            state.PauseTiming();
            for (std::size_t i = 0; i < 5; ++i) {
                floorRecolour(board.buttons[i], QString(), QColor(0, 192, 0));
            }
            settle();
            slot = 0;
            state.ResumeTiming();
        }
        QPushButton *answer = board.buttons[static_cast<std::size_t>(slot++)];
        paints->expect(answer);
        clickAndPaint(answer);
    }
    delete board.window;
    settle();
}

void gameChangeQuestion(benchmark::State &state)
{
    ScreenHost host;
    host.start();
    settle();
    for (int next = 0; next < 4; ++next) {
        button(host, "Command1")->click();
        settle();
    }
    auto *bigGame = static_cast<BigGameScreen *>(host.openWindow());
    for (auto _ : state) {
        state.PauseTiming();
        // From a question with every answer shown, so that the change blanks all five.
        while (
            bigGame->bigGame().questionNumber() == 0 || bigGame->bigGame().questionNumber() == 5) {
            button(host, "Command1")->click();
        }
        for (const char *answer : answers) {
            button(host, answer)->click();
        }
        settle();
        state.ResumeTiming();

        paints->expect(bigGame->questionLabel());
        for (const char *answer : answers) {
            paints->expect(button(host, answer));
        }
        clickAndPaint(button(host, "Command1"));
    }
}

void floorChangeQuestion(benchmark::State &state)
{
    // The same questions and answers as the big game's, on the same faces.
    FloorBoard board = makeFloorBoard(FloorBoardKind::BigGame);
    board.window->show();
    const auto &content = game::bigGameContent();
    std::size_t question = 0;
    QObject::connect(
        board.buttons[5], &QPushButton::clicked, board.window, [&board, &question, &content] {
            question = (question + 1) % content.size();
            board.label->setText(toQString(content[question].question));
            for (std::size_t i = 0; i < 5; ++i) {
                board.buttons[i]->setText(QString());
            }
        });
    for (auto _ : state) {
        state.PauseTiming();
        for (std::size_t i = 0; i < 5; ++i) {
            board.buttons[i]->setText(toQString(content[question].answers[i]));
        }
        settle();
        state.ResumeTiming();

        paints->expect(board.label);
        for (std::size_t i = 0; i < 5; ++i) {
            paints->expect(board.buttons[i]);
        }
        clickAndPaint(board.buttons[5]);
    }
    delete board.window;
    settle();
}

} // namespace

BENCHMARK(gameScreenChange)->Unit(benchmark::kMicrosecond);
BENCHMARK(floorScreenChange)->Unit(benchmark::kMicrosecond);
BENCHMARK(gameReveal)->Unit(benchmark::kMicrosecond);
BENCHMARK(floorReveal)->Unit(benchmark::kMicrosecond);
BENCHMARK(gameChangeQuestion)->Unit(benchmark::kMicrosecond);
BENCHMARK(floorChangeQuestion)->Unit(benchmark::kMicrosecond);

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    applyLook();
    floorSetUp();
    PaintWatch watch;
    paints = &watch;
    application.installEventFilter(&watch);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
