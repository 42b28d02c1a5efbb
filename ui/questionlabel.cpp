// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "questionlabel.h"

#include <QPainter>
#include <QStyle>

QuestionLabel::QuestionLabel(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}

void QuestionLabel::setMagnification(qreal factor, QSize designSize)
{
    if (m_magnification.change(factor, designSize)) {
        update();
    }
}

void QuestionLabel::paintEvent(QPaintEvent *event)
{
    if (!m_magnification.magnifies()) {
        QLabel::paintEvent(event);
        return;
    }
    // As QLabel draws plain wrapped text, under a magnifying painter.
    QPainter painter(this);
    painter.scale(m_magnification.factor, m_magnification.factor);
    style()->drawItemText(&painter, QRect(QPoint(0, 0), m_magnification.designSize),
        static_cast<int>(alignment()) | Qt::TextWordWrap, palette(), isEnabled(), text(),
        foregroundRole());
}
