// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "displaychoice.h"

#include "game/texts.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>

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

std::string platformShowingNothing(const DisplayEnvironment &environment)
{
    // Qt's own test platforms, and a VNC server that would listen on every address, unasked.
    static constexpr std::array<std::string_view, 4> showingNothing {
        "vnc", "offscreen", "minimal", "minimalegl"};
    // A list of platforms to try in turn, each with its options after a colon.
    std::string_view choice(environment.chosenPlatform);
    while (!choice.empty()) {
        const std::size_t end = std::min(choice.find(';'), choice.size());
        const std::string_view entry = choice.substr(0, end);
        const std::string_view name = entry.substr(0, entry.find(':'));
        if (std::find(showingNothing.begin(), showingNothing.end(), name) != showingNothing.end()) {
            return std::string(name);
        }
        choice.remove_prefix(std::min(end + 1, choice.size()));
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
