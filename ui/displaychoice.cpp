// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "displaychoice.h"

#include <cstdlib>
#include <string_view>

namespace {

std::string environmentValue(const char *name)
{
    const char *value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

} // namespace

DisplayEnvironment readDisplayEnvironment(int argc, char *argv[])
{
    DisplayEnvironment environment;
    environment.x11Display = environmentValue("DISPLAY");
    environment.waylandDisplay = environmentValue("WAYLAND_DISPLAY");
    environment.chosenPlatform = environmentValue("QT_QPA_PLATFORM");
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument(argv[index]);
        // Qt takes its options with one dash or two.
        if (argument == "-platform" || argument == "--platform") {
            environment.platformArgument = true;
        }
    }
    return environment;
}

std::string preferredPlatform(const DisplayEnvironment &environment)
{
    if (!environment.chosenPlatform.empty() || environment.platformArgument) {
        return {};
    }
    if (!environment.x11Display.empty()) {
        // Wayland stays the fallback when the X display cannot be reached.
        return environment.waylandDisplay.empty() ? "xcb" : "xcb;wayland";
    }
    if (!environment.waylandDisplay.empty()) {
        return "wayland";
    }
    return {};
}

std::string noDisplayMessage(const DisplayEnvironment &environment)
{
    const std::string prefix = "znaibor: cannot open a window: ";
    const bool x11 = !environment.x11Display.empty();
    const bool wayland = !environment.waylandDisplay.empty();
    std::string displays;
    if (x11) {
        displays = "DISPLAY \"" + environment.x11Display + "\"";
    }
    if (wayland) {
        displays += (x11 ? " nor at WAYLAND_DISPLAY \"" : "WAYLAND_DISPLAY \"")
            + environment.waylandDisplay + "\"";
    }
    if (!environment.chosenPlatform.empty() || environment.platformArgument) {
        const std::string platform = environment.chosenPlatform.empty()
            ? "given"
            : "\"" + environment.chosenPlatform + "\"";
        return prefix + "the " + platform + " display platform did not start"
            + (displays.empty() ? "" : " (" + displays + ")");
    }
    if (displays.empty()) {
        return prefix + "no display is set (neither DISPLAY nor WAYLAND_DISPLAY)";
    }
    const char *kind
        = x11 && wayland ? "no display" : (x11 ? "no X display" : "no Wayland display");
    return prefix + kind + " answers at " + displays;
}
