// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#pragma once

#include "palette.h"

#include <array>
#include <QColor>
#include <QFont>
#include <QPixmap>

// The game's own look, the same on every desktop: its style, palette, fonts and pictures.

enum class FontRole {
    Navigation, // serif 19 px: "Далее =>" and "Смена вопроса"
    BoardQuestion, // serif 40 px
    BigGameQuestion, // serif 48 px
    LargeAnswer, // sans 32 px
    SmallAnswer, // sans 24 px, also "Конец работы"
};

enum class Picture { TitleBackground, RoundBackground, Banner };

// Sets the style and the palette; call once, before any window.
void applyLook();
// Gives every window, open or still to come, the game's icon; once the first screen shows.
void applyWindowIcon();

QColor colour(game::ColourRole role);
QFont fontFor(FontRole role);
inline constexpr std::array<Picture, 3> allPictures {
    Picture::TitleBackground, Picture::RoundBackground, Picture::Banner};

// Decoded on first use and shared by every window that shows it; magnification is how much larger
// than its own size the picture will be drawn.
QPixmap picture(Picture which, qreal magnification = 1.0);
// The picture as it covers an area (device-independent pixels, at the device pixel ratio), centred
// on it and cut to its size: drawn smoothly from the double-size drawing once per size, and kept
// while that size holds.
QPixmap coveringPicture(Picture which, QSize area, qreal devicePixelRatio);
// Frees a decoded picture that no screen still to come will show.
void releasePicture(Picture which);
