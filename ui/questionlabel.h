// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#pragma once

#include "magnification.h"

#include <QLabel>

// The question: a transparent label whose lines are centred from the top and cut at the bottom.
// Magnified, it lays its text out at the design size and draws it larger, so that the lines
// break where they break on the design.
class QuestionLabel : public QLabel
{
    Q_OBJECT

public:
    explicit QuestionLabel(QWidget *parent = nullptr);

    void setMagnification(qreal factor, QSize designSize);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Magnification m_magnification;
};
