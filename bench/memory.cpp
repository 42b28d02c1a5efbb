// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
//
// Prints the resident memory, in KiB, with one screen open:
//
//     znaibor-memory game N    the game walked from the title to screen N (1..5)
//     znaibor-memory floor     the floor program's window

#include "floorwindow.h"
#include "look.h"
#include "resident.h"
#include "screens/screenhost.h"
#include "screens/screenwindow.h"
#include "widgets/flatbutton.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <QApplication>

namespace {

void settle()
{
    for (int round = 0; round < 5; ++round) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: znaibor-memory game N | floor\n");
        return 2;
    }
    const bool floor = std::strcmp(argv[1], "floor") == 0;
    const int screen = argc > 2 ? std::atoi(argv[2]) : 1;
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    if (floor) {
        floorSetUp();
        std::unique_ptr<FloorWindow> window(makeFloorTitle());
        window->show();
        settle();
        std::printf("%ld\n", residentKiB());
        return 0;
    }
    QApplication::setQuitOnLastWindowClosed(false);
    applyLook();
    ScreenHost host;
    host.start();
    settle();
    for (int next = 1; next < screen; ++next) {
        host.openWindow()->findChild<FlatButton *>(QStringLiteral("Command1"))->click();
        settle();
    }
    std::printf("%ld\n", residentKiB());
    return 0;
}
