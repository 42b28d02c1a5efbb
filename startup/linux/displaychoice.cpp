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

// As Qt lowers a platform's name: ASCII, and the one letter beyond it that Qt lowers into one
// of the names above, the Kelvin sign, which becomes k.
std::string lowered(std::string_view name)
{
    static constexpr std::string_view kelvinSign = "\u212A";
    std::string result;
    while (!name.empty()) {
        if (name.substr(0, kelvinSign.size()) == kelvinSign) {
            result += 'k';
            name.remove_prefix(kelvinSign.size());
            continue;
        }
        const char letter = name.front();
        result += letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
        name.remove_prefix(1);
    }
    return result;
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
    // Qt's own test platforms, a VNC server that would listen on every address, unasked, and
    // a platform that shows only Vulkan surfaces, never a window of widgets.
    static constexpr std::array<std::string_view, 5> showingNothing {
        "vnc", "offscreen", "minimal", "minimalegl", "vkkhrdisplay"};
    // Read as Qt reads it: a list of platforms to try in turn, each with its options after a
    // colon, empty parts skipped, the name in any case.
    std::string_view choice(environment.chosenPlatform);
    while (!choice.empty()) {
        const std::size_t end = std::min(choice.find(';'), choice.size());
        std::string_view entry = choice.substr(0, end);
        choice.remove_prefix(std::min(end + 1, choice.size()));
        entry.remove_prefix(std::min(entry.find_first_not_of(':'), entry.size()));
        const std::string name = lowered(entry.substr(0, entry.find(':')));
        if (std::find(showingNothing.begin(), showingNothing.end(), name) != showingNothing.end()) {
            return name;
        }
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
    const std::string chosenLowered = lowered(chosen);
    const bool anyPlatform = chosen.empty();
    const std::string &x11 = environment.x11Display;
    const std::string &wayland = environment.waylandDisplay;
    const bool x11Tried
        = !x11.empty() && (anyPlatform || chosenLowered.find("xcb") != std::string::npos);
    const bool waylandTried
        = !wayland.empty() && (anyPlatform || chosenLowered.find("wayland") != std::string::npos);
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
