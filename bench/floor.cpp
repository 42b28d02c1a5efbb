// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
//
// The floor program: the least Qt Widgets program that shows what the title screen shows;
// with --full-screen, on the whole monitor.

#include "floorwindow.h"

#include <cstring>
#include <QApplication>

int main(int argc, char *argv[])
{
    const bool fullScreen = argc > 1 && std::strcmp(argv[1], "--full-screen") == 0;
    QApplication application(argc, argv);
    floorSetUp();
    FloorWindow *window = makeFloorTitle();
    if (fullScreen) {
        window->showFullScreen();
    } else {
        window->show();
    }
    const int status = QApplication::exec();
    delete window;
    return status;
}
