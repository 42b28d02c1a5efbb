// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "texts.h"

namespace game {

std::string filled(std::string_view pattern, std::initializer_list<std::string_view> values)
{
    std::string result;
    result.reserve(pattern.size());
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char next = at + 1 < pattern.size() ? pattern[at + 1] : '\0';
        const auto index = static_cast<std::size_t>(next - '1');
        if (pattern[at] == '%' && next >= '1' && next <= '9' && index < values.size()) {
            result += values.begin()[index];
            ++at;
        } else {
            result += pattern[at];
        }
    }
    return result;
}

} // namespace game
