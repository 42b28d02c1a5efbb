// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "bannerlabel.h"

#include "game/texts.h"
#include "pictures.h"
#include "qtext.h"

#include <QPainter>

BannerLabel::BannerLabel(QWidget *parent)
    : QLabel(parent)
{
    setScaledContents(true);
    setPixmap(::picture(Picture::Banner));
    setAccessibleName(toQString(game::text::gameName));
}

void BannerLabel::setMagnification(qreal factor, QSize)
{
    m_enlarged = factor > 1.0;
    setPixmap(::picture(Picture::Banner, factor));
}

void BannerLabel::paintEvent(QPaintEvent *event)
{
    if (!m_enlarged) {
        QLabel::paintEvent(event);
        return;
    }
    // Enlarged, the larger drawing is filtered as it is drawn: the label would first scale a
    // copy of it smoothly, which costs several times as much as drawing it.
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), pixmap());
}
