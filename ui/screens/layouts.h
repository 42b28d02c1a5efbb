// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#pragma once

#include "game/palette.h"
#include "game/screen.h"
#include "look.h"
#include "pictures.h"

#include <span>
#include <variant>

// What a control does on its screen.
enum class ControlKind { Next, Answer, ChangeQuestion, End, Question, Banner };

// Pixels within the client area.
struct Place
{
    int x, y, width, height;
};

// A button: its font, its face at opening, its place in the tab order.
struct ButtonLayout
{
    FontRole font;
    game::ColourRole face;
    int tabIndex;
};

// An answer button, which shows the answer of its slot (0..4).
struct AnswerLayout
{
    int slot;
    ButtonLayout button;
};

struct QuestionLayout
{
    FontRole font;
    game::ColourRole text;
};

// The banner is the picture alone.
struct BannerLayout
{
};

// Each kind of control carries what it uses: Next, ChangeQuestion and End a ButtonLayout, an
// Answer an AnswerLayout, the Question and the Banner their own.
struct ControlLayout
{
    const char *objectName; // the form designer's name
    ControlKind kind;
    Place place;
    std::variant<ButtonLayout, AnswerLayout, QuestionLayout, BannerLayout> details;
};

// The button part of a button's layout, answer or not; nullptr for the labels.
constexpr const ButtonLayout *buttonLayout(const ControlLayout &control)
{
    if (const auto *button = std::get_if<ButtonLayout>(&control.details)) {
        return button;
    }
    if (const auto *answer = std::get_if<AnswerLayout>(&control.details)) {
        return &answer->button;
    }
    return nullptr;
}

struct ScreenLayout
{
    game::Screen screen;
    const char *objectName; // the form designer's name of the window
    Picture background;
    std::span<const ControlLayout> controls;
};

inline constexpr int clientWidth = 693;
inline constexpr int clientHeight = 566;
inline constexpr int firstScreenX = 137;
inline constexpr int firstScreenY = 130;

const ScreenLayout &screenLayout(game::Screen screen);
// Whether a screen shows a picture, as its background or in a control.
bool screenShows(game::Screen screen, Picture picture);
// Whether this screen or one the walk reaches after it shows a picture.
bool shownFrom(game::Screen screen, Picture picture);
