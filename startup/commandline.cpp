// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "commandline.h"

#include "game/texts.h"

#include <cerrno>
#include <cstdlib>
#include <optional>

namespace {

// The bounds the refusals name: beyond them the board is too small to read, or no window of it
// fits a monitor.
constexpr double smallestScaleFactor = 0.25;
constexpr double largestScaleFactor = 8;

bool withinBounds(double factor)
{
    return factor >= smallestScaleFactor && factor <= largestScaleFactor;
}

// A positive number written as Qt reads a factor; nothing otherwise.
std::optional<double> positiveNumber(std::string_view text)
{
    if (text.empty() || text.front() == ' ') {
        return std::nullopt;
    }
    const std::string copy(text);
    char *end = nullptr;
    errno = 0;
    const double value = std::strtod(copy.c_str(), &end);
    if (errno != 0 || end != copy.c_str() + copy.size() || !(value > 0)) {
        return std::nullopt;
    }
    return value;
}

} // namespace

CommandLineVerdict readCommandLine(int argc, const char *const argv[])
{
    if (argc <= 1) {
        return {};
    }
    const std::string_view first(argv[1]);
    if (argc == 2 && first == "--help") {
#ifdef _WIN32
        constexpr std::string_view more = game::text::helpMoreReadme;
#else
        constexpr std::string_view more = game::text::helpMoreManual;
#endif
        return {CommandLineVerdict::Action::Print, std::string(game::text::help).append(more), 0};
    }
    if (argc == 2 && first == "--version") {
#ifdef _WIN32
        constexpr std::string_view version = game::text::versionInBox;
#else
        constexpr std::string_view version = game::text::version;
#endif
        return {CommandLineVerdict::Action::Print, game::filled(version, {ZNAIBOR_VERSION}), 0};
    }
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument(argv[index]);
        if (argument != "--help" && argument != "--version") {
            return {CommandLineVerdict::Action::Refuse,
                game::filled(game::text::refusedArgument, {argument}), 2};
        }
    }
    return {CommandLineVerdict::Action::Refuse, std::string(game::text::refusedTogether), 2};
}

std::optional<std::string> unusableScaleFactor(
    const char *scaleFactor, const char *screenScaleFactors)
{
    // Qt takes an empty variable for an unset one.
    double overall = 1;
    if (scaleFactor && *scaleFactor) {
        const std::optional<double> factor = positiveNumber(scaleFactor);
        if (!factor || !withinBounds(*factor)) {
            return game::filled(game::text::refusedScaleFactor, {scaleFactor});
        }
        overall = *factor;
    }
    if (!screenScaleFactors || !*screenScaleFactors) {
        return std::nullopt;
    }
    // Either "2;1.5", one per screen in order, or "HDMI-1=2;eDP-1=1.5", by screen name. A
    // screen is drawn at both factors at once.
    const std::string_view factors(screenScaleFactors);
    bool withinTogether = true;
    std::size_t start = 0;
    while (start <= factors.size()) {
        const std::size_t end = std::min(factors.find(';', start), factors.size());
        std::string_view entry = factors.substr(start, end - start);
        if (const std::size_t equals = entry.rfind('='); equals != std::string_view::npos) {
            entry.remove_prefix(equals + 1);
        }
        const bool trailingSeparator = entry.empty() && end == factors.size() && start > 0;
        if (!trailingSeparator) {
            const std::optional<double> factor = positiveNumber(entry);
            if (!factor) {
                return game::filled(game::text::refusedScreenScaleFactors, {factors});
            }
            withinTogether = withinTogether && withinBounds(*factor * overall);
        }
        start = end + 1;
    }
    if (!withinTogether) {
        return scaleFactor && *scaleFactor
            ? game::filled(game::text::refusedScaleFactors, {factors, scaleFactor})
            : game::filled(game::text::refusedScreenScaleFactors, {factors});
    }
    return std::nullopt;
}
