// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
//
// The floor program: the least Qt Widgets program that shows what the title screen shows.

#include "floorwindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    floorSetUp();
    FloorWindow *window = makeFloorTitle();
    window->show();
    const int status = QApplication::exec();
    delete window;
    return status;
}
