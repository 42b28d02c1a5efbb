// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "commandline.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace {

constexpr std::string_view help
    = "Usage: znaibor\n"
      "ZNAIBOR (ЗНАЙБОР), a survey quiz game for a host and a projector: a title screen,\n"
      "three board rounds whose hidden answers the host reveals, and the big game.\n"
      "\n"
      "Keys: Tab and Shift+Tab move the focus; Enter or Space press the focused button;\n"
      "F11 shows the board on the whole monitor and Escape leaves it. Closing a window\n"
      "ends the game.\n"
      "\n"
      "  --help     print this text\n"
      "  --version  print the version\n"
      "\n"
      "The manual page tells more: man 6 znaibor\n";

bool isPositiveNumber(std::string_view text)
{
    if (text.empty() || text.front() == ' ') {
        return false;
    }
    const std::string copy(text);
    char *end = nullptr;
    errno = 0;
    const double value = std::strtod(copy.c_str(), &end);
    return errno == 0 && end == copy.c_str() + copy.size() && std::isfinite(value) && value > 0;
}

} // namespace

CommandLineVerdict readCommandLine(int argc, const char *const argv[])
{
    if (argc <= 1) {
        return {};
    }
    const std::string_view first(argv[1]);
    if (argc == 2 && first == "--help") {
        return {CommandLineVerdict::Action::Print, std::string(help), 0};
    }
    if (argc == 2 && first == "--version") {
        return {CommandLineVerdict::Action::Print, "znaibor " ZNAIBOR_VERSION "\n", 0};
    }
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument(argv[index]);
        if (argument != "--help" && argument != "--version") {
            return {CommandLineVerdict::Action::Refuse,
                "znaibor: the game takes no command line, and \"" + std::string(argument)
                    + "\" is not --help or --version",
                2};
        }
    }
    return {CommandLineVerdict::Action::Refuse,
        "znaibor: give --help or --version alone, not together", 2};
}

std::optional<std::string> unusableScaleFactor(
    const char *scaleFactor, const char *screenScaleFactors)
{
    if (scaleFactor && !isPositiveNumber(scaleFactor)) {
        return "znaibor: QT_SCALE_FACTOR must be a positive number, not \""
            + std::string(scaleFactor) + "\"";
    }
    if (screenScaleFactors) {
        // Either "2;1.5", one per screen in order, or "HDMI-1=2;eDP-1=1.5", by screen name.
        const std::string_view factors(screenScaleFactors);
        std::size_t start = 0;
        while (start <= factors.size()) {
            const std::size_t end = std::min(factors.find(';', start), factors.size());
            std::string_view entry = factors.substr(start, end - start);
            if (const std::size_t equals = entry.rfind('='); equals != std::string_view::npos) {
                entry.remove_prefix(equals + 1);
            }
            const bool trailingSeparator = entry.empty() && end == factors.size() && start > 0;
            if (!trailingSeparator && !isPositiveNumber(entry)) {
                return "znaibor: QT_SCREEN_SCALE_FACTORS must hold positive numbers, not \""
                    + std::string(factors) + "\"";
            }
            start = end + 1;
        }
    }
    return std::nullopt;
}
