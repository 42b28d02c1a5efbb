// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "pictures.h"

#include <algorithm>
#include <array>
#include <optional>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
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
// The memory the last covering's part of its drawing was decoded into, kept for the next part
// for the same reason, while a picture still to come may need it.
std::optional<QImage> spareDecoded;
// The pictures let go: the walk shows them no more.
std::array<bool, 3> released {};

// Once every picture still to come has its covering, no part of a drawing is decoded again, but
// where the monitor changes: the memory a part was decoded into goes.
void keepDecodedOnlyForPicturesToCome()
{
    for (std::size_t index = 0; index < allPictures.size(); ++index) {
        if (!released[index] && !coveringCache[index]) {
            return;
        }
    }
    spareDecoded.reset();
}

void releaseAllAtExit()
{
    // Nothing decoded may outlive the application.
    static const bool registered = [] {
        qAddPostRoutine([] {
            for (const Picture picture : allPictures) {
                releasePicture(picture);
            }
            spareCovering.reset();
            spareDecoded.reset();
        });
        return true;
    }();
    Q_UNUSED(registered)
}

QString resourcePath(Picture which, bool large)
{
    struct Files
    {
        const char *own;
        const char *doubleSize;
    };
    // The double-size banner is a PNG of the GIF's palette and transparent colour: the same
    // pixels, decoded in a fifth of the time.
    static constexpr std::array<Files, 3> files {{
        {":/assets/title.jpg", ":/assets/title@2x.jpg"},
        {":/assets/round.jpg", ":/assets/round@2x.jpg"},
        {":/assets/banner.gif", ":/assets/banner@2x.png"},
    }};
    const Files &named = files[static_cast<std::size_t>(which)];
    return QString::fromLatin1(large ? named.doubleSize : named.own);
}

// Read straight into a pixmap: QPixmap's own file loading would keep a second reference in the
// global pixmap cache, and a picture released here would stay in memory.
QPixmap load(Picture which, bool large)
{
    releaseAllAtExit();
    QPixmap pixmap = QPixmap::fromImage(QImage(resourcePath(which, large)));
    if (large) {
        pixmap.setDevicePixelRatio(2.0);
    }
    return pixmap;
}

// The part of a picture's double-size drawing in its own pixels, decoded alone: the reader stops
// after its last row and keeps none of the rows above it.
QImage decodePart(QImageReader &reader, const QRect &part)
{
    releaseAllAtExit();
    reader.setClipRect(part);
    QImage decoded;
    const qsizetype bytes = qsizetype(part.width()) * part.height() * 4;
    if (spareDecoded && spareDecoded->format() == QImage::Format_RGB32
        && spareDecoded->sizeInBytes() >= bytes) {
        // An image of the part's size in the spare's memory: the reader decodes into it.
        decoded = QImage(spareDecoded->bits(), part.width(), part.height(), QImage::Format_RGB32);
    }
    if (!reader.read(&decoded)) {
        return {};
    }
    if (!spareDecoded || decoded.constBits() != spareDecoded->constBits()) {
        spareDecoded = decoded;
    }
    return decoded;
}

} // namespace

void releasePicture(Picture which)
{
    const auto index = static_cast<std::size_t>(which);
    released[index] = true;
    for (auto &cached : pictureCache[index]) {
        cached.reset();
    }
    std::optional<Covering> &covering = coveringCache[index];
    if (covering) {
        spareCovering = std::move(covering->pixmap);
        covering.reset();
    }
    keepDecodedOnlyForPicturesToCome();
}

QPixmap coveringPicture(Picture which, QSize area, qreal devicePixelRatio)
{
    released[static_cast<std::size_t>(which)] = false;
    std::optional<Covering> &cached = coveringCache[static_cast<std::size_t>(which)];
    if (cached && cached->area == area && cached->devicePixelRatio == devicePixelRatio) {
        return cached->pixmap;
    }
    cached.reset();
    QImageReader reader(resourcePath(which, true));
    const QSize source = reader.size();
    const QSizeF own = QSizeF(source) / 2;
    const qreal factor = std::max(area.width() / own.width(), area.height() / own.height());
    const QSizeF drawn = own * factor;
    const QPointF corner((area.width() - drawn.width()) / 2, (area.height() - drawn.height()) / 2);
    const qreal xScale = drawn.width() / source.width();
    const qreal yScale = drawn.height() / source.height();
    // Only the part that shows, filtered as it is drawn: one image the size of the area, made in
    // a fraction of the time and memory that scaling the whole picture would take. Of the drawing
    // only that part is decoded, and the pixel beyond each of its edges that the filter reads.
    const QRectF shows(
        -corner.x() / xScale, -corner.y() / yScale, area.width() / xScale, area.height() / yScale);
    const QRect part
        = shows.toAlignedRect().adjusted(-1, -1, 1, 1).intersected(QRect(QPoint(0, 0), source));
    const QImage decoded = decodePart(reader, part);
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
        painter.translate(corner);
        painter.scale(xScale, yScale);
        // At the part's place on the drawing, in the drawing's own pixels.
        painter.drawImage(QRectF(part), decoded, QRectF(decoded.rect()));
    }
    cached = Covering {area, devicePixelRatio, covering};
    keepDecodedOnlyForPicturesToCome();
    return covering;
}

QPixmap picture(Picture which, qreal magnification)
{
    // Drawn larger than its own size, on a high-density screen or magnified, the double-size
    // drawing keeps the picture sharp.
    const bool large = qApp->devicePixelRatio() * magnification > 1.0;
    const auto index = static_cast<std::size_t>(which);
    released[index] = false;
    std::optional<QPixmap> &cached = pictureCache[index][large ? 1 : 0];
    if (!cached) {
        cached = load(which, large);
    }
    return *cached;
}
