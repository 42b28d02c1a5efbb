// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "pictures.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>

namespace {

TEST(CoveringPicture, anImageLetGoIsWhollyRedrawnByTheNextPicture)
{
    // The monitor-sized image of a picture let go is drawn into by the next one: not a pixel of
    // the picture it held may show through, on a monitor that cuts the picture at a fraction.
    const QSize monitor(1366, 768);
    const QImage fresh = coveringPicture(Picture::RoundBackground, monitor, 1.0).toImage();
    releasePicture(Picture::RoundBackground);
    ASSERT_EQ(coveringPicture(Picture::TitleBackground, monitor, 1.0).size(), monitor);
    releasePicture(Picture::TitleBackground);
    const QImage redrawn = coveringPicture(Picture::RoundBackground, monitor, 1.0).toImage();
    releasePicture(Picture::RoundBackground);
    EXPECT_TRUE(redrawn == fresh);
}

// The whole double-size drawing scaled to cover the area, centred on it and cut to its size.
QImage wholeDrawingCovering(Picture which, QSize area, qreal devicePixelRatio)
{
    const QPixmap source = picture(which, 2.0);
    const QSizeF own = source.deviceIndependentSize();
    const qreal factor = std::max(area.width() / own.width(), area.height() / own.height());
    const QSizeF drawn = own * factor;
    QImage image(area * devicePixelRatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(
        QRectF(QPointF((area.width() - drawn.width()) / 2, (area.height() - drawn.height()) / 2),
            drawn),
        source, QRectF(QPointF(0, 0), source.size()));
    return image;
}

TEST(CoveringPicture, isTheWholeDrawingCutThoughOnlyThePartThatShowsIsDecoded)
{
    // Decoding only what shows must not show: at every edge the filter still finds the pixels
    // beyond it, on monitors that cut the drawing at its sides, at its top and bottom, or
    // enlarge it past its own size, and on a high-density screen.
    struct Case
    {
        QSize area;
        qreal devicePixelRatio;
    };
    for (const Case &monitor :
        {Case {{1920, 1080}, 1.0}, Case {{3840, 2160}, 1.0}, Case {{1280, 1024}, 1.0},
            Case {{1080, 1920}, 1.0}, Case {{2560, 1080}, 1.0}, Case {{683, 384}, 2.0}}) {
        for (const Picture which : {Picture::TitleBackground, Picture::RoundBackground}) {
            SCOPED_TRACE(testing::Message()
                << monitor.area.width() << "x" << monitor.area.height() << " at "
                << monitor.devicePixelRatio << ", picture " << static_cast<int>(which));
            const QImage shown = coveringPicture(which, monitor.area, monitor.devicePixelRatio)
                                     .toImage()
                                     .convertToFormat(QImage::Format_RGB32);
            releasePicture(which);
            EXPECT_TRUE(
                shown == wholeDrawingCovering(which, monitor.area, monitor.devicePixelRatio));
        }
    }
}

} // namespace
