// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "flatbutton.h"

#include "flatbuttonaccessible.h"

#include <QAccessible>
#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace {
// The focus mark sits this far inside the face, clear of the edge.
constexpr int focusInset = 3;

} // namespace

FlatButton::FlatButton(QWidget *parent)
    : QAbstractButton(parent)
{
    installFlatButtonAccessibility();
    setFocusPolicy(Qt::StrongFocus);
}

bool FlatButton::event(QEvent *event)
{
    const bool handled = QAbstractButton::event(event);
    // The face covers the button whole, but Fusion's polish marks every button see-through:
    // each repaint of one (a reveal, the focus moving on) would repaint the picture behind it,
    // and at 4K that is a copy of a large part of the monitor.
    if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    return handled;
}

void FlatButton::setFaceColour(const QColor &colour)
{
    if (colour == m_faceColour) {
        return;
    }
    m_faceColour = colour;
    // The style draws the pressed look from the palette; one palette per colour lets it reuse
    // what it drew before instead of drawing the bevel afresh on every press.
    QPalette faces = palette();
    faces.setColor(QPalette::Button, colour);
    setPalette(faces);
    update();
}

void FlatButton::setBlankName(const QString &name)
{
    if (name == m_blankName) {
        return;
    }
    m_blankName = name;
    if (text().isEmpty()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void FlatButton::setMagnification(qreal factor, QSize designSize)
{
    if (m_magnification.change(factor, designSize)) {
        update();
    }
}

void FlatButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_faceColour);
    if (isDown()) {
        QStyleOptionButton option;
        option.initFrom(this);
        option.state |= QStyle::State_Sunken;
        style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &option, &painter, this);
    }

    // The caption and the focus mark are laid out at the design size and drawn magnified, so
    // that a caption breaks where it breaks on the design.
    QRect face = rect();
    if (m_magnification.magnifies()) {
        painter.scale(m_magnification.factor, m_magnification.factor);
        face = QRect(QPoint(0, 0), m_magnification.designSize);
    }
    if (!text().isEmpty()) {
        painter.setFont(font());
        painter.setPen(palette().color(QPalette::ButtonText));
        painter.drawText(face, Qt::AlignCenter | Qt::TextWordWrap, text());
    }

    if (hasFocus()) {
        // A thin dotted frame in the caption's colour: the styles' own focus marks tint the face.
        QPen dotted(palette().color(QPalette::ButtonText), 1, Qt::DotLine);
        painter.setPen(dotted);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(face.adjusted(focusInset, focusInset, -focusInset - 1, -focusInset - 1));
    }
}
