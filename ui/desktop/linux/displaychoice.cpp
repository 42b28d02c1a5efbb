// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "displaychoice.h"

#include "game/texts.h"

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
    using game::filled;
    namespace text = game::text;
    // Only the displays of the platforms that were tried: a platform the user chose names its
    // own, and ours follow the variables that are set.
    const std::string &chosen = environment.chosenPlatform;
    const bool anyPlatform = chosen.empty();
    const std::string &x11 = environment.x11Display;
    const std::string &wayland = environment.waylandDisplay;
    const bool x11Tried = !x11.empty() && (anyPlatform || chosen.find("xcb") != std::string::npos);
    const bool waylandTried
        = !wayland.empty() && (anyPlatform || chosen.find("wayland") != std::string::npos);
    std::string why;
    if (!anyPlatform) {
        std::string displays = x11Tried ? filled(text::displayNamed, {"DISPLAY", x11}) : "";
        if (waylandTried) {
            displays += (x11Tried ? ", " : "")
                + filled(text::displayNamed, {"WAYLAND_DISPLAY", wayland});
        }
        why = displays.empty() ? filled(text::platformDidNotStart, {chosen})
                               : filled(text::platformDidNotStartAt, {chosen, displays});
    } else if (x11Tried && waylandTried) {
        why = filled(text::noDisplayAnswers, {x11, wayland});
    } else if (x11Tried) {
        why = filled(text::noXDisplayAnswers, {x11});
    } else if (waylandTried) {
        why = filled(text::noWaylandDisplayAnswers, {wayland});
    } else {
        why = text::noDisplaySet;
    }
    return filled(text::noWindow, {why});
}
