// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "desktop/desktop.h"
#include "desktop/startupguard.h"
#include "game/texts.h"
#include "look.h"
#include "screens/screenhost.h"
#include "startup/commandline.h"

#include <cstdlib>
#include <QApplication>
#include <QScreen>
#include <string>
#if QT_CONFIG(thread)
#include <QThreadPool>
#endif

int main(int argc, char *argv[])
{
    const CommandLineVerdict verdict = readCommandLine(argc, argv);
    if (verdict.action != CommandLineVerdict::Action::Play) {
        Desktop::tell(verdict.action == CommandLineVerdict::Action::Print
                ? Desktop::Telling::Answer
                : Desktop::Telling::Refusal,
            verdict.text);
        return verdict.status;
    }
    if (const auto reason = unusableScaleFactor(
            std::getenv("QT_SCALE_FACTOR"), std::getenv("QT_SCREEN_SCALE_FACTORS"))) {
        Desktop::tell(Desktop::Telling::Refusal, *reason);
        return EXIT_FAILURE;
    }
    const Desktop::Preparation preparation = Desktop::prepareForToolkit();
    if (!preparation.refusal.empty()) {
        Desktop::tell(Desktop::Telling::Refusal, preparation.refusal);
        return EXIT_FAILURE;
    }
    StartupGuard guard(preparation.noDisplay);
    // Qt is given no argument of the user's: none of its options may act unchecked.
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    guard.started();
    // Qt paints nothing into fewer colours than that: the window would stay black.
    if (const QScreen *screen = QGuiApplication::primaryScreen(); screen && screen->depth() < 16) {
        Desktop::tell(Desktop::Telling::Refusal,
            game::filled(game::text::tooFewColours, {std::to_string(screen->depth())}));
        return EXIT_FAILURE;
    }

    const std::unique_ptr<Desktop> desktop = Desktop::create();
    if (!desktop->claimSession()) {
        Desktop::tell(Desktop::Telling::Note, std::string(game::text::alreadyRunning));
        return EXIT_SUCCESS;
    }
    // The walk alone decides when the game is over: between two screens none is open.
    QApplication::setQuitOnLastWindowClosed(false);
    applyLook();
    // In full screen Qt splits each large fill and scaling among a thread per core. Waking and
    // joining them cost a seventh of the full-screen walk's processor time, which a small board
    // behind a projector needs more than the milliseconds they save: the work is done in one.
#if QT_CONFIG(thread)
    QThreadPool::globalInstance()->setMaxThreadCount(1);
#endif

    ScreenHost host;
    host.attach(desktop.get());
    host.start();
    return QApplication::exec();
}
