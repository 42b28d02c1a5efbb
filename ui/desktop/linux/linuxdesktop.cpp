// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "awakekeeper.h"
#include "busprobe.h"
#include "desktop/desktop.h"
#include "displaychoice.h"
#include "game/texts.h"
#include "signalwatcher.h"
#include "xdesktop.h"

#include <cstdio>
#include <cstdlib>
#include <QWindow>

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
    Desktop::tell(Desktop::Telling::Note, std::string(game::text::silentBus));
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "none:", 1);
}

// The X server for one game per display, the session bus and X for the awake display, and the
// signals that end a session.
class LinuxDesktop : public Desktop
{
public:
    LinuxDesktop()
    {
        connect(&m_x, &XDesktop::comeForwardRequested, this, &Desktop::comeForwardRequested);
        connect(&m_x, &XDesktop::watchedWindowDestroyed, this, &Desktop::watchedWindowDestroyed);
        connect(&m_signals, &SignalWatcher::arrived, this,
            [this](int signal) { Q_EMIT endRequested(128 + signal); });
    }

    bool claimSession() override { return m_x.claimDisplay(); }
    void watch(QWindow *window) override { m_x.watch(window->winId()); }
    void keepAwake() override { m_awake.hold(); }
    void letSleep() override { m_awake.release(); }

private:
    XDesktop m_x;
    AwakeKeeper m_awake;
    SignalWatcher m_signals;
};

} // namespace

std::string Desktop::prepareForToolkit()
{
    leaveASilentBusAlone();
    const DisplayEnvironment environment = readDisplayEnvironment();
    if (const std::string platform = preferredPlatform(environment); !platform.empty()) {
        ::setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
    }
    return noDisplayMessage(environment);
}

void Desktop::tell(Telling telling, const std::string &text)
{
    if (telling == Telling::Answer) {
        std::fputs(text.c_str(), stdout);
        std::fflush(stdout);
        return;
    }
    std::fputs((std::string(game::text::lineLead) + text + '\n').c_str(), stderr);
    std::fflush(stderr);
}

std::unique_ptr<Desktop> Desktop::create()
{
    return std::make_unique<LinuxDesktop>();
}
