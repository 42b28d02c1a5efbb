// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "flatbutton.h"

#include <QKeyEvent>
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
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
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

void FlatButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (isDown()) {
        QStyleOptionButton option;
        option.initFrom(this);
        option.state |= QStyle::State_Sunken;
        painter.fillRect(rect(), m_faceColour);
        style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &option, &painter, this);
    } else {
        painter.fillRect(rect(), m_faceColour);
    }

    if (!text().isEmpty()) {
        painter.setFont(font());
        painter.setPen(palette().color(QPalette::ButtonText));
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, text());
    }

    if (hasFocus()) {
        // A thin dotted frame in the caption's colour: the styles' own focus marks tint the face.
        QPen dotted(palette().color(QPalette::ButtonText), 1, Qt::DotLine);
        painter.setPen(dotted);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(focusInset, focusInset, -focusInset - 1, -focusInset - 1));
    }
}

void FlatButton::keyPressEvent(QKeyEvent *event)
{
    // Enter presses the focused button as Space does. A held key's repeats are never a fresh
    // press: they must not run through the screens or the questions.
    const int key = event->key();
    const bool activates = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    if (activates && event->isAutoRepeat()) {
        event->accept();
        return;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        event->accept();
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}
