// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <QPixmap>
#include <QSize>

// The game's three pictures, decoded from its resources when first shown and kept only while a
// screen still to come shows them.

enum class Picture { TitleBackground, RoundBackground, Banner };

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
