// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "pictures.h"

#include <algorithm>
#include <array>
#include <optional>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QtMath>
#include <utility>

namespace {

// Optional: a pixmap may be neither made before the application nor kept after it. Each picture
// comes in its own size and in the double-size drawing.
std::array<std::array<std::optional<QPixmap>, 2>, 3> pictureCache;

struct Covering
{
    QSize area;
    qreal devicePixelRatio;
    QPixmap pixmap;
};
std::array<std::optional<Covering>, 3> coveringCache;
// The monitor-sized image of a picture let go, kept for the next picture to be drawn into: at
// 4K a new one costs more to touch for the first time than the drawing itself.
std::optional<QPixmap> spareCovering;

QString pictureName(Picture which)
{
    switch (which) {
    case Picture::TitleBackground:
        return QStringLiteral("title.jpg");
    case Picture::RoundBackground:
        return QStringLiteral("round.jpg");
    case Picture::Banner:
        return QStringLiteral("banner.gif");
    }
    return {};
}

// Read straight into a pixmap: QPixmap's own file loading would keep a second reference in the
// global pixmap cache, and a picture released here would stay in memory.
QPixmap load(Picture which, bool large)
{
    // Nothing decoded may outlive the application.
    static const bool releasedAtExit = [] {
        qAddPostRoutine([] {
            for (const Picture picture : allPictures) {
                releasePicture(picture);
            }
            spareCovering.reset();
        });
        return true;
    }();
    Q_UNUSED(releasedAtExit)
    QString name = pictureName(which);
    if (large) {
        name.insert(name.lastIndexOf(QLatin1Char('.')), QLatin1String("@2x"));
    }
    QPixmap pixmap = QPixmap::fromImage(QImage(QStringLiteral(":/assets/") + name));
    if (large) {
        pixmap.setDevicePixelRatio(2.0);
    }
    return pixmap;
}

} // namespace

void releasePicture(Picture which)
{
    for (auto &cached : pictureCache[static_cast<std::size_t>(which)]) {
        cached.reset();
    }
    std::optional<Covering> &covering = coveringCache[static_cast<std::size_t>(which)];
    if (covering) {
        spareCovering = std::move(covering->pixmap);
        covering.reset();
    }
}

QPixmap coveringPicture(Picture which, QSize area, qreal devicePixelRatio)
{
    std::optional<Covering> &cached = coveringCache[static_cast<std::size_t>(which)];
    if (cached && cached->area == area && cached->devicePixelRatio == devicePixelRatio) {
        return cached->pixmap;
    }
    cached.reset();
    const QPixmap source = picture(which, 2.0);
    const QSizeF own = source.deviceIndependentSize();
    const qreal factor = std::max(area.width() / own.width(), area.height() / own.height());
    const QSizeF drawn = own * factor;
    // Only the part that shows, filtered as it is drawn: one image the size of the area, made in
    // a fraction of the time and memory that scaling the whole picture would take.
    const QSize pixels(
        qCeil(area.width() * devicePixelRatio), qCeil(area.height() * devicePixelRatio));
    QPixmap covering;
    if (spareCovering && spareCovering->size() == pixels) {
        covering = std::move(*spareCovering);
    } else {
        covering = QPixmap(pixels);
    }
    spareCovering.reset();
    covering.setDevicePixelRatio(devicePixelRatio);
    {
        QPainter painter(&covering);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(QRectF(QPointF((area.width() - drawn.width()) / 2,
                                      (area.height() - drawn.height()) / 2),
                               drawn),
            source, QRectF(QPointF(0, 0), source.size()));
    }
    cached = Covering {area, devicePixelRatio, covering};
    return covering;
}

QPixmap picture(Picture which, qreal magnification)
{
    // Drawn larger than its own size, on a high-density screen or magnified, the double-size
    // drawing keeps the picture sharp.
    const bool large = qApp->devicePixelRatio() * magnification > 1.0;
    std::optional<QPixmap> &cached = pictureCache[static_cast<std::size_t>(which)][large ? 1 : 0];
    if (!cached) {
        cached = load(which, large);
    }
    return *cached;
}
