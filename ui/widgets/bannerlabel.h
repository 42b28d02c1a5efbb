// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#pragma once

#include "magnification.h"

#include <QLabel>

// The title's banner: the picture, drawn from its larger drawing when magnified.
class BannerLabel : public QLabel, public Magnifiable
{
    Q_OBJECT

public:
    explicit BannerLabel(QWidget *parent = nullptr);

    void setMagnification(qreal factor, QSize designSize) override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_enlarged = false;
};
