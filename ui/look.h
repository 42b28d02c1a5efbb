// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#pragma once

#include "game/palette.h"

#include <QColor>
#include <QFont>

// The game's own look, the same on every desktop: its style, palette, fonts and icon.

enum class FontRole {
    Navigation, // serif 19 px: "Далее =>" and "Смена вопроса"
    BoardQuestion, // serif 40 px
    BigGameQuestion, // serif 48 px
    LargeAnswer, // sans 32 px
    SmallAnswer, // sans 24 px, also "Конец работы"
};

// Sets the style and the palette; call once, before any window.
void applyLook();
// Gives every window, open or still to come, the game's icon; once the first screen shows.
void applyWindowIcon();

QColor colour(game::ColourRole role);
QFont fontFor(FontRole role);
