// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <QColor>
#include <QImage>
#include <QRect>
#include <vector>

class QWidget;

// What the window shows, in its own device-independent pixels.
QImage shot(QWidget *window);
QColor pixelAt(const QImage &image, QPoint pos);

using InkTest = std::function<bool(QColor)>;

// Ink is whatever differs clearly from a face colour, or what looks yellow on the dark pictures.
InkTest differsFrom(QColor face);
bool isYellowInk(QColor colour);

struct Band
{
    int top;
    int bottom; // inclusive
    int left;
    int right; // inclusive
};

// The runs of rows in area that hold ink, each with its horizontal extent: one per line of text.
std::vector<Band> inkBands(const QImage &image, QRect area, const InkTest &isInk);
