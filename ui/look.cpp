// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "look.h"

#include <array>
#include <optional>
#include <QApplication>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QIcon>
#include <QImage>
#include <QStyle>
#include <QStyleFactory>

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

// Optional: a pixmap may be neither made before the application nor kept after it.
std::array<std::optional<QPixmap>, 3> pictureCache;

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
// global pixmap cache, and a picture released here would stay in memory. On a high-density
// screen the double-size drawing keeps the pictures sharp.
QPixmap load(Picture which)
{
    QString name = pictureName(which);
    const bool large = qApp->devicePixelRatio() > 1.0;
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

void applyLook()
{
    // A fixed style and its standard palette, so the faces and the black captions on them look
    // the same whatever the desktop's theme.
    QStyle *style = QStyleFactory::create(QStringLiteral("Fusion"));
    QApplication::setStyle(style);
    QApplication::setPalette(style->standardPalette());
    QIcon icon;
    for (const int size : {48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/assets/icons/znaibor-%1.png").arg(size), QSize(size, size));
    }
    QApplication::setWindowIcon(icon);
    // Lets the desktop match the windows to the menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("ru.znaibor.Znaibor"));
    qAddPostRoutine([] {
        for (auto &cached : pictureCache) {
            cached.reset();
        }
    });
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
    return result;
}

void releasePicture(Picture which)
{
    pictureCache[static_cast<std::size_t>(which)].reset();
}

const QPixmap &picture(Picture which)
{
    std::optional<QPixmap> &cached = pictureCache[static_cast<std::size_t>(which)];
    if (!cached) {
        cached = load(which);
    }
    return *cached;
}
