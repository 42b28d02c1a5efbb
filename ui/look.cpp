// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "look.h"

#include <array>
#include <QApplication>
#include <QFontDatabase>
#include <QIcon>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

namespace {

// The two built-in faces, each registered when a control first asks for it: the title screen
// needs only the serif one. They are Liberation Serif and DejaVu Sans Condensed under family
// names of the game's own (ui/CMakeLists.txt), so that no host's font of the same name is drawn
// in their place.
enum class Family { Serif, Sans };

QString family(Family which)
{
    struct BuiltIn
    {
        const char *name;
        const char *resource;
    };
    static constexpr std::array<BuiltIn, 2> faces {{
        {"Znaibor Serif", ":/fonts/ZnaiborSerif-Bold.ttf"},
        {"Znaibor Sans Condensed", ":/fonts/ZnaiborSansCondensed-Bold.ttf"},
    }};
    static std::array<bool, 2> registered {};
    const auto index = static_cast<std::size_t>(which);
    if (!registered[index]) {
        QFontDatabase::addApplicationFont(QString::fromLatin1(faces[index].resource));
        registered[index] = true;
    }
    return QString::fromLatin1(faces[index].name);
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
}

void applyWindowIcon()
{
#ifdef Q_OS_WIN
    // Windows gives every window the icon the program carries (IDI_ICON1), each size drawn for
    // itself, from its first frame: one set here would replace it with sizes scaled from others.
    return;
#endif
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
