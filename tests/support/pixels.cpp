// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "pixels.h"

#include <cstdlib>
#include <QWidget>

QImage shot(QWidget *window)
{
    QImage image = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (image.devicePixelRatio() != 1.0) {
        image = image.scaled(window->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }
    return image;
}

QColor pixelAt(const QImage &image, QPoint pos)
{
    return QColor(image.pixel(pos));
}

InkTest differsFrom(QColor face)
{
    return [face](QColor colour) {
        const int distance = std::abs(colour.red() - face.red())
            + std::abs(colour.green() - face.green()) + std::abs(colour.blue() - face.blue());
        return distance > 120;
    };
}

bool isYellowInk(QColor colour)
{
    return colour.red() > 160 && colour.green() > 160 && colour.blue() < 110;
}

std::vector<Band> inkBands(const QImage &image, QRect area, const InkTest &isInk)
{
    std::vector<Band> bands;
    bool inBand = false;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        int left = -1;
        int right = -1;
        for (int x = area.left(); x <= area.right(); ++x) {
            if (isInk(pixelAt(image, {x, y}))) {
                if (left < 0) {
                    left = x;
                }
                right = x;
            }
        }
        if (left >= 0) {
            if (!inBand) {
                bands.push_back({y, y, left, right});
                inBand = true;
            } else {
                Band &band = bands.back();
                band.bottom = y;
                band.left = std::min(band.left, left);
                band.right = std::max(band.right, right);
            }
        } else {
            inBand = false;
        }
    }
    return bands;
}
