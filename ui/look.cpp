// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "look.h"

#include <algorithm>
#include <array>
#include <optional>
#include <QApplication>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QtMath>
#include <utility>

namespace {

// The two built-in faces, each registered when a control first asks for it: the title screen
// needs only the serif one.
enum class Family { Serif, Sans };

QString family(Family which)
{
    struct BuiltIn
    {
        const char *name;
        const char *resource;
    };
    static constexpr std::array<BuiltIn, 2> faces {{
        {"Liberation Serif", ":/fonts/LiberationSerif-Bold.ttf"},
        {"DejaVu Sans Condensed", ":/fonts/DejaVuSansCondensed-Bold.ttf"},
    }};
    static std::array<bool, 2> registered {};
    const auto index = static_cast<std::size_t>(which);
    if (!registered[index]) {
        QFontDatabase::addApplicationFont(QString::fromLatin1(faces[index].resource));
        registered[index] = true;
    }
    return QString::fromLatin1(faces[index].name);
}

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

// The game's own palette, every role set: a style's standard palette follows the desktop's theme,
// and a dark theme would turn the captions white on the bright faces.
QPalette gamePalette()
{
    struct RoleColours
    {
        QPalette::ColorRole role;
        QRgb normal; // active and inactive windows
        QRgb disabled;
    };
    static constexpr std::array<RoleColours, 20> roles {{
        {QPalette::WindowText, 0x000000, 0xbebebe},
        {QPalette::Button, 0xefefef, 0xefefef},
        {QPalette::Light, 0xffffff, 0xffffff},
        {QPalette::Midlight, 0xcacaca, 0xcacaca},
        {QPalette::Dark, 0x9f9f9f, 0xbebebe},
        {QPalette::Mid, 0xb8b8b8, 0xb8b8b8},
        {QPalette::Text, 0x000000, 0xbebebe},
        {QPalette::BrightText, 0xffffff, 0xffffff},
        {QPalette::ButtonText, 0x000000, 0xbebebe},
        {QPalette::Base, 0xffffff, 0xefefef},
        {QPalette::Window, 0xefefef, 0xefefef},
        {QPalette::Shadow, 0x767676, 0xb1b1b1},
        {QPalette::Highlight, 0x308cc6, 0x919191},
        {QPalette::HighlightedText, 0xffffff, 0xffffff},
        {QPalette::Link, 0x0000ff, 0x0000ff},
        {QPalette::LinkVisited, 0xff00ff, 0xff00ff},
        {QPalette::AlternateBase, 0xf7f7f7, 0xf7f7f7},
        {QPalette::ToolTipBase, 0xffffdc, 0xffffdc},
        {QPalette::ToolTipText, 0x000000, 0x000000},
        {QPalette::PlaceholderText, 0x000000, 0x000000},
    }};
    QPalette palette;
    for (const RoleColours &entry : roles) {
        palette.setColor(QPalette::Active, entry.role, QColor(entry.normal));
        palette.setColor(QPalette::Inactive, entry.role, QColor(entry.normal));
        palette.setColor(QPalette::Disabled, entry.role, QColor(entry.disabled));
    }
    return palette;
}

} // namespace

void applyLook()
{
    // A fixed style and palette, so the faces and the black captions on them look the same
    // whatever the desktop's theme and whatever style the environment asks for.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Qt fills text larger than 64 pixels as outlines at every paint, which a 4K board does for
    // every caption (up to 183 pixels). With the painter's own glyph cache, and room in it for
    // that size, each glyph is drawn once per size and copied from then on. Both are read when
    // the first text is laid out.
    qputenv("QT_NO_FT_CACHE", "1");
    qputenv("QT_MAX_CACHED_GLYPH_SIZE", "256");
    QApplication::setPalette(gamePalette());
    // Lets the desktop match the windows to the menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("ru.znaibor.Znaibor"));
    qAddPostRoutine([] {
        for (const Picture which : allPictures) {
            releasePicture(which);
        }
        spareCovering.reset();
    });
}

void applyWindowIcon()
{
    static bool applied = false;
    if (applied) {
        return;
    }
    applied = true;
    // QIcon decodes each file as it is added, and every window hands all its sizes to the
    // desktop: work that costs more than the first screen's picture, so it waits until that
    // screen shows. Windows open by then take the icon at once; later ones are made with it.
    QIcon icon;
    for (const int size : {48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/assets/icons/znaibor-%1.png").arg(size), QSize(size, size));
    }
    QApplication::setWindowIcon(icon);
}

QColor colour(game::ColourRole role)
{
    const game::Rgb rgb = game::rgb(role);
    return QColor(rgb.red, rgb.green, rgb.blue);
}

QFont fontFor(FontRole role)
{
    struct Face
    {
        Family family;
        int pixelSize;
    };
    static constexpr std::array<Face, 5> faces {{
        {Family::Serif, 19},
        {Family::Serif, 40},
        {Family::Serif, 48},
        {Family::Sans, 32},
        {Family::Sans, 24},
    }};
    const Face &face = faces[static_cast<std::size_t>(role)];
    QFont result(family(face.family));
    result.setPixelSize(face.pixelSize);
    result.setBold(true);
#ifdef Q_OS_WIN
    // FreeType draws the text on Windows too (the platform is asked for it before Qt starts);
    // hinted on the vertical only, its glyphs stand where they stand on Debian.
    result.setHintingPreference(QFont::PreferVerticalHinting);
#endif
    return result;
}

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
