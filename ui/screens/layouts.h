// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#pragma once

#include "look.h"
#include "palette.h"
#include "screen.h"

#include <span>

// What a control does on its screen.
enum class ControlKind { Next, Answer, ChangeQuestion, End, Question, Banner };

struct ControlLayout
{
    const char *objectName; // the form designer's name
    ControlKind kind;
    int slot; // answer slot 0..4; -1 for the other controls
    int x, y, width, height; // pixels within the client area
    FontRole font;
    game::ColourRole colour; // face of a button at opening; text of a label
    int tabIndex; // place in the tab order; -1 where the control takes no focus
};

struct ScreenLayout
{
    game::Screen screen;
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
