// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "awakekeeper.h"
#include "desktop/desktop.h"
#include "game/texts.h"
#include "signalwatcher.h"
#include "startup/linux/busprobe.h"
#include "startup/linux/displaychoice.h"
#include "xdesktop.h"

#include <cstdio>
#include <cstdlib>
#include <QWindow>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool isFolder(const char *path)
{
    struct stat status
    {
    };
    return path && *path && ::stat(path, &status) == 0 && S_ISDIR(status.st_mode);
}

// The session's runtime folder, where the user's bus and Wayland's socket are. Qt makes one in the
// temporary folder where none is set; the user's own is taken where the system keeps it. A
// temporary folder that is not there would have Qt make its own at the root of the file system
// instead: the system's temporary folder stands in for it.
void findTheRuntimeFolder()
{
    if (!isFolder(std::getenv("TMPDIR"))) {
        ::unsetenv("TMPDIR");
    }
    if (isFolder(std::getenv("XDG_RUNTIME_DIR"))) {
        return;
    }
    const std::string own = "/run/user/" + std::to_string(::geteuid());
    struct stat status
    {
    };
    if (::lstat(own.c_str(), &status) == 0 && S_ISDIR(status.st_mode)
        && status.st_uid == ::geteuid() && (status.st_mode & 0777) == 0700) {
        ::setenv("XDG_RUNTIME_DIR", own.c_str(), 1);
    }
}

// Where libdbus would look for the session bus: the address given, else the user's bus in the
// runtime folder, else none (it would start a bus of its own for the display).
std::string sessionBusAddress()
{
    if (const char *address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) {
        return address;
    }
    if (const char *runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
        const std::string socket = std::string(runtime) + "/bus";
        struct stat status
        {
        };
        if (::stat(socket.c_str(), &status) == 0 && S_ISSOCK(status.st_mode)) {
            return "unix:path=" + socket;
        }
    }
    return {};
}

// libdbus gives up at once on an address of no known kind, and Qt with it: the game plays on
// without the bus.
void playWithoutTheBus()
{
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "none:", 1);
}

// With no session bus (a bare X session, a kiosk), libdbus would start one, with a launcher, that
// outlives the game until the X server ends: the game plays without. A bus that takes
// connections and never answers would hold Qt's first use of it, on the UI thread, for many
// seconds: the game plays without that one too, and says so. One that answers within a second,
// as an emulated machine's may take, is used.
void chooseTheSessionBus()
{
    using namespace std::chrono_literals;
    const std::string address = sessionBusAddress();
    if (address.empty()) {
        playWithoutTheBus();
    } else if (probeBus(address, 1s) == BusAnswer::Silent) {
        Desktop::tell(Desktop::Telling::Note, std::string(game::text::silentBus));
        playWithoutTheBus();
    }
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
    bool keepsFullScreenOnItsMonitor() const override { return m_x.hasWindowManager(); }

private:
    XDesktop m_x;
    AwakeKeeper m_awake;
    SignalWatcher m_signals;
};

} // namespace

Desktop::Preparation Desktop::prepareForToolkit()
{
    const DisplayEnvironment environment = readDisplayEnvironment();
    if (const std::string platform = platformShowingNothing(environment); !platform.empty()) {
        return {game::filled(game::text::platformShowsNothing, {platform}), {}};
    }
    findTheRuntimeFolder();
    chooseTheSessionBus();
    if (const std::string platform = preferredPlatform(environment); !platform.empty()) {
        ::setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
    }
    return {{}, noDisplayMessage(environment)};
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

QMargins Desktop::shownFrame(const QWindow &window)
{
    return window.frameMargins();
}
