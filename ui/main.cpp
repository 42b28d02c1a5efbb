// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "look.h"
#include "screenhost.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // The walk alone decides when the game is over: between two screens none is open.
    QApplication::setQuitOnLastWindowClosed(false);
    applyLook();

    ScreenHost host;
    host.start();
    return QApplication::exec();
}
