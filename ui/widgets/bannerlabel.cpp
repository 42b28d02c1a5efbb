// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "bannerlabel.h"

#include "game/texts.h"
#include "pictures.h"
#include "qtext.h"

BannerLabel::BannerLabel(QWidget *parent)
    : QLabel(parent)
{
    setScaledContents(true);
    setPixmap(::picture(Picture::Banner));
    setAccessibleName(toQString(game::text::gameName));
}

void BannerLabel::setMagnification(qreal factor, QSize)
{
    setPixmap(::picture(Picture::Banner, factor));
}
