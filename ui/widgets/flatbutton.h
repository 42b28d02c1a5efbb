// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#pragma once

#include "magnification.h"

#include <QAbstractButton>
#include <QColor>

// A push button whose face is exactly its colour, with its caption centred both ways and broken
// at spaces onto further lines. Only the pressed look and the focus mark come from the style.
class FlatButton : public QAbstractButton, public Magnifiable
{
    Q_OBJECT

public:
    explicit FlatButton(QWidget *parent = nullptr);

    QColor faceColour() const { return m_faceColour; }
    void setFaceColour(const QColor &colour);

    void setMagnification(qreal factor, QSize designSize) override;

    // The name screen readers give the button while its caption is empty; with a caption, the
    // caption is its name. A change of caption announces the new name.
    QString blankName() const { return m_blankName; }
    void setBlankName(const QString &name);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_faceColour;
    QString m_blankName;
    Magnification m_magnification;
};
