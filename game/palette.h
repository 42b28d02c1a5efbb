// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace game {

struct Rgb
{
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

// What a colour is for; the model speaks in roles, the windows turn them into pixels.
enum class ColourRole {
    WindowFill,
    AnswerHidden,
    AnswerRevealed,
    Navigation,
    BigGameAnswer,
    End,
    LabelText,
};

constexpr Rgb rgb(ColourRole role)
{
    switch (role) {
    case ColourRole::WindowFill:
        return {0, 128, 128};
    case ColourRole::AnswerHidden:
        return {0, 192, 0};
    case ColourRole::AnswerRevealed:
        return {0, 255, 0};
    case ColourRole::Navigation:
        return {0, 192, 192};
    case ColourRole::BigGameAnswer:
        return {255, 128, 0};
    case ColourRole::End:
        return {0, 255, 255};
    case ColourRole::LabelText:
        return {255, 255, 0};
    }
    return {0, 0, 0};
}

} // namespace game
