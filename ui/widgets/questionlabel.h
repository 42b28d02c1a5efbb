// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#pragma once

#include "magnification.h"

#include <optional>
#include <QLabel>
#include <QString>
#include <QStringList>

// The question: a transparent label whose lines are centred from the top and cut at the bottom.
// Magnified, it lays its text out at the design size and draws it larger, so that the lines
// break where they break on the design.
class QuestionLabel : public QLabel, public Magnifiable
{
    Q_OBJECT

public:
    explicit QuestionLabel(QWidget *parent = nullptr);

    void setMagnification(qreal factor, QSize designSize) override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    Magnification m_magnification;
    // The lines of the text last drawn, broken at the width last drawn at, and the distance
    // between two lines in the label's font; each made anew when what it comes from changes.
    QString m_linesText;
    int m_linesWidth = -1;
    QStringList m_lines;
    std::optional<qreal> m_pitch;
};
