// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QSize>

// How much larger than its design a control is drawn, and its size on the design: what it lays
// its text out in, so that lines break where they break at the design size.
struct Magnification
{
    qreal factor = 1.0;
    QSize designSize;

    bool magnifies() const { return factor != 1.0 && designSize.isValid(); }
    // Whether anything changed.
    bool change(qreal newFactor, QSize newDesignSize)
    {
        if (newFactor == factor && newDesignSize == designSize) {
            return false;
        }
        factor = newFactor;
        designSize = newDesignSize;
        return true;
    }
};

// A control that draws itself larger in full screen from its design size; the screen tells each
// of its controls through this, whatever kind it is.
class Magnifiable
{
public:
    // Drawn larger by factor, everything as at its design size: the same line breaks, only
    // magnified. Factor 1 draws it as it is.
    virtual void setMagnification(qreal factor, QSize designSize) = 0;

protected:
    ~Magnifiable() = default;
};
