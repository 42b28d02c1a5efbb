// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
//
// A long evening in one process: 100,000 big-game cycles of "Смена вопроса" and reveals, then
// 10,000 walks from the title to the big game and out by End. Prints resident memory before and
// after each part; fails if either grows by 1 MiB or more.
//
//     znaibor-soak [cycles] [walks]

#include "look.h"
#include "resident.h"
#include "screens/screenhost.h"
#include "screens/screenwindow.h"
#include "widgets/flatbutton.h"

#include <cstdio>
#include <cstdlib>
#include <QApplication>

namespace {

void press(ScreenWindow *window, const char *name)
{
    window->findChild<FlatButton *>(QString::fromLatin1(name))->click();
    // Let the window repaint what the press changed, and free what a closed screen left.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

const char *const answers[] = {"Command2", "Command3", "Command4", "Command5", "Comman6"};

void bigGameCycles(ScreenHost &host, long cycles)
{
    for (long cycle = 0; cycle < cycles; ++cycle) {
        press(host.openWindow(), "Command1");
        for (const char *answer : answers) {
            press(host.openWindow(), answer);
        }
    }
}

void walks(long count)
{
    for (long walk = 0; walk < count; ++walk) {
        ScreenHost host;
        host.start();
        QCoreApplication::processEvents();
        for (int next = 0; next < 4; ++next) {
            press(host.openWindow(), next == 1 ? "Command3" : "Command1");
            if (next == 1) {
                press(host.openWindow(), "Command1");
            }
        }
        press(host.openWindow(), "Command6");
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool report(const char *what, long before, long after)
{
    const long growth = after - before;
    std::printf(
        "%-34s resident %7ld KiB -> %7ld KiB, growth %+5ld KiB\n", what, before, after, growth);
    return growth < 1024;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const long cycles = argc > 1 ? std::atol(argv[1]) : 100000;
    const long walkCount = argc > 2 ? std::atol(argv[2]) : 10000;
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    applyLook();

    // One of each first, so that what is made once per process (fonts, pictures) is in place.
    walks(1);
    ScreenHost host;
    host.start();
    for (int next = 0; next < 4; ++next) {
        press(host.openWindow(), "Command1");
    }
    bigGameCycles(host, 10);

    const long beforeCycles = residentKiB();
    bigGameCycles(host, cycles);
    const long afterCycles = residentKiB();
    const bool cyclesOk = report("big-game cycles", beforeCycles, afterCycles);

    // The big game let the title's pictures go; a first walk decodes them again, once.
    walks(1);
    const long beforeWalks = residentKiB();
    walks(walkCount);
    const long afterWalks = residentKiB();
    const bool walksOk = report("walks from the title to the end", beforeWalks, afterWalks);

    std::printf("%ld cycles, %ld walks: %s\n", cycles, walkCount,
        cyclesOk && walksOk ? "memory stays flat" : "MEMORY GROWS");
    return cyclesOk && walksOk ? 0 : 1;
}
