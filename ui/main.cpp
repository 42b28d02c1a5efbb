// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "displaychoice.h"
#include "look.h"
#include "screenhost.h"
#include "startupguard.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    const DisplayEnvironment environment = readDisplayEnvironment(argc, argv);
    if (const std::string platform = preferredPlatform(environment); !platform.empty()) {
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(platform));
    }
    StartupGuard guard(noDisplayMessage(environment));
    QApplication application(argc, argv);
    guard.started();

    // The walk alone decides when the game is over: between two screens none is open.
    QApplication::setQuitOnLastWindowClosed(false);
    applyLook();

    ScreenHost host;
    host.start();
    return QApplication::exec();
}
