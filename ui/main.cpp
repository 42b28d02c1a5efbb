// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "commandline.h"
#include "desktop/desktop.h"
#include "desktop/startupguard.h"
#include "look.h"
#include "screens/screenhost.h"

#include <cstdio>
#include <cstdlib>
#include <QApplication>
#include <QThreadPool>

int main(int argc, char *argv[])
{
    const CommandLineVerdict verdict = readCommandLine(argc, argv);
    if (verdict.action != CommandLineVerdict::Action::Play) {
        std::FILE *to = verdict.action == CommandLineVerdict::Action::Print ? stdout : stderr;
        std::fprintf(to, "%s", verdict.text.c_str());
        if (to == stderr) {
            std::fprintf(stderr, "\n");
        }
        return verdict.status;
    }
    if (const auto line = unusableScaleFactor(
            std::getenv("QT_SCALE_FACTOR"), std::getenv("QT_SCREEN_SCALE_FACTORS"))) {
        std::fprintf(stderr, "%s\n", line->c_str());
        return EXIT_FAILURE;
    }
    StartupGuard guard(Desktop::prepareForToolkit());
    // Qt is given no argument of the user's: none of its options may act unchecked.
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    guard.started();

    const std::unique_ptr<Desktop> desktop = Desktop::create();
    if (!desktop->claimSession()) {
        std::fprintf(stderr,
            "znaibor: a game is already running on this display; it has been "
            "brought to the front\n");
        return EXIT_SUCCESS;
    }
    // The walk alone decides when the game is over: between two screens none is open.
    QApplication::setQuitOnLastWindowClosed(false);
    applyLook();
    // In full screen Qt splits each large fill and scaling among a thread per core. Waking and
    // joining them cost a seventh of the full-screen walk's processor time, which a small board
    // behind a projector needs more than the milliseconds they save: the work is done in one.
    QThreadPool::globalInstance()->setMaxThreadCount(1);

    ScreenHost host;
    host.attach(desktop.get());
    host.start();
    return QApplication::exec();
}
