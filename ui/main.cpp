// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "busprobe.h"
#include "commandline.h"
#include "displaychoice.h"
#include "look.h"
#include "screenhost.h"
#include "signalwatcher.h"
#include "startupguard.h"
#include "xdesktop.h"

#include <cstdio>
#include <cstdlib>
#include <QApplication>
#include <string>

namespace {

std::string sessionBusAddress()
{
    if (const char *address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) {
        return address;
    }
    // Where DBUS_SESSION_BUS_ADDRESS is unset, libdbus looks for the user's bus here.
    if (const char *runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
        return std::string("unix:path=") + runtime + "/bus";
    }
    return {};
}

// A session bus that takes connections and never answers would hold Qt's first use of it, on the
// UI thread, for many seconds: the game then plays without the bus. libdbus gives up at once on
// an address of no known kind, and Qt with it.
void leaveASilentBusAlone()
{
    using namespace std::chrono_literals;
    const std::string address = sessionBusAddress();
    if (address.empty() || probeBus(address, 400ms) != BusAnswer::Silent) {
        return;
    }
    std::fprintf(stderr,
        "znaibor: the session bus does not answer; playing without it, so the display may blank "
        "and screen readers cannot follow the game\n");
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "none:", 1);
}

} // namespace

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
    leaveASilentBusAlone();

    const DisplayEnvironment environment = readDisplayEnvironment();
    if (const std::string platform = preferredPlatform(environment); !platform.empty()) {
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(platform));
    }
    StartupGuard guard(noDisplayMessage(environment));
    // Qt is given no argument of the user's: none of its options may act unchecked.
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    guard.started();

    XDesktop desktop;
    if (!desktop.claimDisplay()) {
        std::fprintf(stderr,
            "znaibor: a game is already running on this display; it has been "
            "brought to the front\n");
        return EXIT_SUCCESS;
    }
    // The walk alone decides when the game is over: between two screens none is open.
    QApplication::setQuitOnLastWindowClosed(false);
    applyLook();

    ScreenHost host;
    host.attach(&desktop);
    SignalWatcher signals;
    QObject::connect(&signals, &SignalWatcher::arrived, &host,
        [&host](int signal) { host.endWithStatus(128 + signal); });
    host.start();
    return QApplication::exec();
}
