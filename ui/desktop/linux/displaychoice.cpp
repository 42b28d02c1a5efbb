// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "displaychoice.h"

#include <cstdlib>

namespace {

std::string environmentValue(const char *name)
{
    const char *value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

} // namespace

DisplayEnvironment readDisplayEnvironment()
{
    return {environmentValue("DISPLAY"), environmentValue("WAYLAND_DISPLAY"),
        environmentValue("QT_QPA_PLATFORM")};
}

std::string preferredPlatform(const DisplayEnvironment &environment)
{
    if (!environment.chosenPlatform.empty()) {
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
    // Only the displays of the platforms that were tried: a platform the user chose names its
    // own, and ours follow the variables that are set.
    const std::string &chosen = environment.chosenPlatform;
    const bool anyPlatform = chosen.empty();
    const bool x11 = !environment.x11Display.empty()
        && (anyPlatform || chosen.find("xcb") != std::string::npos);
    const bool wayland = !environment.waylandDisplay.empty()
        && (anyPlatform || chosen.find("wayland") != std::string::npos);
    std::string displays;
    if (x11) {
        displays = "DISPLAY \"" + environment.x11Display + "\"";
    }
    if (wayland) {
        displays += (x11 ? " nor at WAYLAND_DISPLAY \"" : "WAYLAND_DISPLAY \"")
            + environment.waylandDisplay + "\"";
    }
    if (!anyPlatform) {
        return prefix + "the \"" + chosen + "\" display platform did not start"
            + (displays.empty() ? "" : " (" + displays + ")");
    }
    if (displays.empty()) {
        return prefix + "no display is set (neither DISPLAY nor WAYLAND_DISPLAY)";
    }
    const char *kind
        = x11 && wayland ? "no display" : (x11 ? "no X display" : "no Wayland display");
    return prefix + kind + " answers at " + displays;
}
