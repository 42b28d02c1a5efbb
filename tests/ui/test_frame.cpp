// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "game/content.h"
#include "look.h"
#include "pictures.h"
#include "uitest.h"
#include "widgets/questionlabel.h"

#include <map>
#include <QApplication>
#include <QFontInfo>
#include <QScreen>
#include <QtMath>
#include <vector>

namespace {

using game::Screen;

constexpr QColor navigation(0, 192, 192);
constexpr QColor hidden(0, 192, 0);
constexpr QColor bigAnswer(255, 128, 0);
constexpr QColor endColour(0, 255, 255);
constexpr QColor fill(0, 128, 128);

struct Expected
{
    const char *name;
    QRect geometry;
    int pixelSize; // 0 for the image
    bool serif;
    QColor face; // invalid for labels and the image
    const char *caption; // at opening; nullptr where the round's own text stands
};

struct ScreenCase
{
    Screen screen;
    const char *objectName; // the designer's, which tools find the window by
    const char *caption;
    std::vector<Expected> controls;
    std::vector<const char *> tabOrder;
};

const Expected nextButton {"Command1", {560, 496, 113, 41}, 19, true, navigation, "Далее =>"};

// Every control of every screen, as the players must see it when the screen opens.
const std::vector<ScreenCase> &screenCases()
{
    static const std::vector<ScreenCase> cases {
        {Screen::Title, "Form1", "Игра \"ЗНАЙБОР\"",
            {{"Image1", {32, 56, 649, 113}, 0, false, {}, nullptr}, nextButton}, {"Command1"}},
        {Screen::SimpleGame, "Form2", "Простая игра",
            {{"Label1", {8, 0, 681, 57}, 40, true, {}, "Что можно делать с информацией?"},
                {"Command2", {112, 72, 465, 57}, 32, false, hidden, ""},
                {"Command3", {112, 144, 465, 57}, 32, false, hidden, ""},
                {"Command4", {112, 216, 465, 57}, 32, false, hidden, ""},
                {"Command5", {112, 288, 465, 57}, 32, false, hidden, ""},
                {"Comman6", {112, 360, 465, 57}, 32, false, hidden, ""}, nextButton},
            {"Command1", "Command2", "Command3", "Command4", "Command5", "Comman6"}},
        {Screen::DoubleGame, "Form3", "Двойная игра",
            {{"Label1", {0, 0, 681, 89}, 40, true, {},
                 "Компьютер включен, но вдруг погас монитор. Почему?"},
                {"Command2", {104, 104, 465, 57}, 24, false, hidden, ""},
                {"Command3", {104, 176, 465, 57}, 24, false, hidden, ""},
                {"Command4", {104, 248, 465, 57}, 24, false, hidden, ""},
                {"Command5", {104, 320, 465, 57}, 24, false, hidden, ""},
                {"Comman6", {104, 400, 465, 57}, 24, false, hidden, ""}, nextButton},
            {"Command1", "Comman6", "Command5", "Command4", "Command3", "Command2"}},
        {Screen::ReverseGame, "Form4", "Игра наоборот",
            {{"Label1", {0, 0, 681, 89}, 40, true, {},
                 "Назовите одно из устройств ввода информации."},
                {"Command2", {104, 104, 465, 57}, 24, false, hidden, ""},
                {"Command3", {104, 176, 465, 57}, 32, false, hidden, ""},
                {"Command4", {104, 248, 465, 57}, 32, false, hidden, ""},
                {"Command5", {104, 320, 465, 57}, 32, false, hidden, ""},
                {"Comman6", {104, 400, 465, 57}, 32, false, hidden, ""}, nextButton},
            {"Command1", "Comman6", "Command5", "Command4", "Command3", "Command2"}},
        {Screen::BigGame, "Form5", "Большая игра",
            {{"Label1", {0, 0, 681, 113}, 48, true, {}, "Большая игра"},
                {"Command2", {8, 120, 673, 57}, 24, false, bigAnswer, ""},
                {"Command3", {8, 192, 673, 57}, 24, false, bigAnswer, ""},
                {"Command4", {8, 264, 673, 57}, 24, false, bigAnswer, ""},
                {"Command5", {8, 336, 673, 57}, 24, false, bigAnswer, ""},
                {"Comman6", {8, 408, 673, 57}, 24, false, bigAnswer, ""},
                {"Command1", {80, 496, 233, 41}, 19, true, navigation, "Смена вопроса"},
                {"Command6", {448, 496, 225, 41}, 24, false, endColour, "Конец работы"}},
            {"Command2", "Command3", "Command4", "Command5", "Comman6", "Command1", "Command6"}},
    };
    return cases;
}

void PrintTo(const ScreenCase &screenCase, std::ostream *out)
{
    game::PrintTo(screenCase.screen, out);
}

class ScreenFrame : public HostTest, public ::testing::WithParamInterface<ScreenCase>
{
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        walkTo(GetParam().screen);
    }
};

TEST_P(ScreenFrame, opensWithItsCaptionAndClientAreaInPlace)
{
    // Each screen is a top-level window with the designer's name and its own caption, its client
    // area 693 x 566 at (137, 130) when the host has not moved it.
    ScreenWindow *open = window();
    EXPECT_EQ(open->objectName().toStdString(), GetParam().objectName);
    EXPECT_EQ(open->windowTitle(), QString::fromUtf8(GetParam().caption));
    EXPECT_TRUE(open->isWindow());
    EXPECT_EQ(open->geometry(), designPlace);
    EXPECT_FALSE(open->windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint));
    EXPECT_EQ(open->minimumSize(), QSize(0, 0));
}

TEST_P(ScreenFrame, everyControlStandsWhereTheDesignPutsIt)
{
    // Geometry, font and opening colour of every control, by its designer's name.
    for (const Expected &control : GetParam().controls) {
        SCOPED_TRACE(control.name);
        auto *widget = window()->findChild<QWidget *>(QString::fromLatin1(control.name));
        ASSERT_TRUE(widget);
        EXPECT_EQ(widget->geometry(), control.geometry);
        if (control.pixelSize > 0) {
            const QFontInfo info(widget->font());
            EXPECT_EQ(info.pixelSize(), control.pixelSize);
            EXPECT_TRUE(info.bold());
            EXPECT_EQ(info.family(),
                control.serif ? QStringLiteral("Znaibor Serif")
                              : QStringLiteral("Znaibor Sans Condensed"));
        }
        if (auto *button = qobject_cast<FlatButton *>(widget)) {
            EXPECT_EQ(button->faceColour(), control.face);
            EXPECT_EQ(button->text(), QString::fromUtf8(control.caption));
        } else if (auto *label = qobject_cast<QLabel *>(widget); label && control.caption) {
            EXPECT_EQ(label->text(), QString::fromUtf8(control.caption));
            EXPECT_EQ(label->focusPolicy(), Qt::NoFocus);
        }
    }
    // Nothing else on the screen: no stray control.
    EXPECT_EQ(window()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly).size(),
        static_cast<qsizetype>(GetParam().controls.size()));
}

TEST_P(ScreenFrame, buttonFacesAreExactlyTheirColourOnScreen)
{
    // The face is filled with the given colour edge to edge; no style tint, no gradient, even on
    // the button that holds the focus.
    const QImage image = shot(window());
    for (const Expected &control : GetParam().controls) {
        if (!control.face.isValid()) {
            continue;
        }
        SCOPED_TRACE(control.name);
        const QRect face = control.geometry;
        for (const QPoint corner : {face.topLeft(), face.topRight(), face.bottomLeft(),
                 face.bottomRight(), face.topLeft() + QPoint(6, face.height() / 2)}) {
            EXPECT_EQ(pixelAt(image, corner), control.face) << corner.x() << "," << corner.y();
        }
    }
}

// Counts the paint events a widget receives.
class PaintCount : public QObject
{
public:
    explicit PaintCount(QWidget *watched) { watched->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        count += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

TEST_P(ScreenFrame, aButtonRepaintsAloneWithoutThePictureBehindIt)
{
    // A button's face covers it whole, so its repaint (pressed here; revealed or focused alike)
    // leaves the screen's picture alone: in full screen, drawing it again would copy much of the
    // monitor for every press. In a window and in full screen.
    for (const bool full : {false, true}) {
        SCOPED_TRACE(full ? "full screen" : "window");
        if (full) {
            driver.key(Qt::Key_F11);
            ASSERT_TRUE(fillsItsMonitor());
            settle();
        }
        QWidget *shown = window()->window();
        FlatButton *first = window()->tabOrder().front();
        PaintCount screenPaints(window());
        PaintCount buttonPaints(first);
        const QPoint middle = first->mapTo(shown, first->rect().center());
        driver.press(shown->windowHandle(), middle);
        EXPECT_TRUE(QTest::qWaitFor([&] { return buttonPaints.count > 0; }))
            << "the pressed button was not repainted";
        EXPECT_EQ(screenPaints.count, 0);
        // Let go away from the button, which does not press it.
        driver.release(shown->windowHandle(), QPoint(1, 1));
        driver.pause();
    }
}

TEST_P(ScreenFrame, focusStartsOnTheFirstButtonAndTabCyclesBothWays)
{
    // Keyboard hosts rely on the order: Tab walks it and wraps round, Shift+Tab walks it back.
    const auto &order = GetParam().tabOrder;
    auto focusName = [] { return QApplication::focusWidget()->objectName().toStdString(); };
    ASSERT_TRUE(QApplication::focusWidget());
    EXPECT_EQ(focusName(), order.front());
    for (std::size_t i = 1; i <= order.size(); ++i) {
        driver.key(Qt::Key_Tab);
        EXPECT_EQ(focusName(), order[i % order.size()]) << "after " << i << " Tab";
    }
    for (std::size_t i = order.size(); i-- > 0;) {
        driver.key(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(focusName(), order[i]) << "Shift+Tab back to " << i;
    }
    EXPECT_EQ(window()->tabOrder().size(), order.size());
}

TEST_P(ScreenFrame, theBackgroundPictureStaysAtItsSizeAndTheFillShowsBeyond)
{
    // Enlarged past its picture, the window shows the picture unscaled in its corner, the fill
    // colour beyond it, and every control where it was.
    const Picture which
        = GetParam().screen == Screen::Title ? Picture::TitleBackground : Picture::RoundBackground;
    const QImage picture = ::picture(which).toImage().convertToFormat(QImage::Format_RGB32);
    window()->resize(1200, 900);
    const QImage image = shot(window());
    const QSize size = picture.size();
    EXPECT_EQ(pixelAt(image, {1190, 890}), fill);
    EXPECT_EQ(pixelAt(image, {size.width(), 10}), fill);
    EXPECT_EQ(pixelAt(image, {10, size.height()}), fill);
    for (const QPoint inside :
        {QPoint(size.width() - 1, size.height() - 1), QPoint(690, 560), QPoint(1, 1)}) {
        EXPECT_EQ(pixelAt(image, inside), QColor(picture.pixel(inside)))
            << inside.x() << "," << inside.y();
    }
    for (const Expected &control : GetParam().controls) {
        EXPECT_EQ(window()->findChild<QWidget *>(QString::fromLatin1(control.name))->geometry(),
            control.geometry)
            << control.name;
    }
}

TEST_P(ScreenFrame, enterAtOpeningPressesTheFirstButton)
{
    // "Далее =>" is first in the tab order of the first four screens: Enter moves on at once.
    // On the big game the first button is the top answer, and the title state shows nothing.
    const Screen screen = GetParam().screen;
    driver.key(Qt::Key_Return);
    settle();
    if (const auto next = game::nextScreen(screen); next && screen != Screen::BigGame) {
        ASSERT_TRUE(window());
        EXPECT_EQ(window()->screen(), *next);
    } else {
        EXPECT_EQ(window()->screen(), Screen::BigGame);
        EXPECT_TRUE(button("Command2")->text().isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, ScreenFrame, ::testing::ValuesIn(screenCases()),
    [](const auto &screenCase) { return game::screenName(screenCase.param.screen); });

TEST_F(HostTest, theBannerIsStretchedAndShowsThePictureThroughItsTransparency)
{
    // The banner fills its box; where it is transparent, the night sky shows through.
    const QImage image = shot(window());
    const QImage sky = picture(Picture::TitleBackground).toImage();
    auto *banner = window()->findChild<QLabel *>(QStringLiteral("Image1"));
    ASSERT_TRUE(banner);
    EXPECT_TRUE(banner->hasScaledContents());
    // Top-left corner of the box is transparent in the banner.
    const QPoint corner = banner->geometry().topLeft() + QPoint(2, 2);
    EXPECT_EQ(pixelAt(image, corner), QColor(sky.pixel(corner)));
    // The first tile's orange lies where the stretched picture puts it.
    const double scaleX = 649.0 / 670.0;
    const double scaleY = 113.0 / 101.0;
    const QPoint tile = banner->geometry().topLeft()
        + QPoint(static_cast<int>((36 + 10) * scaleX), static_cast<int>((24 + 36) * scaleY));
    const QColor orange = pixelAt(image, tile);
    EXPECT_GT(orange.red(), 200);
    EXPECT_GT(orange.green(), 100);
    EXPECT_LT(orange.blue(), 80);
}

TEST_F(HostTest, labelsAreTransparentWithCentredLinesFromTheTop)
{
    // The question's lines are centred, the first line starts at the label's top, and the picture
    // shows around the letters.
    walkTo(Screen::DoubleGame);
    const QImage image = shot(window());
    const QImage picture = ::picture(Picture::RoundBackground).toImage();
    const QRect label(0, 0, 681, 89);
    const auto lines = inkBands(image, label, isYellowInk);
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_LE(lines[0].top, 10);
    for (const Band &line : lines) {
        const int leftMargin = line.left - label.left();
        const int rightMargin = label.right() - line.right;
        EXPECT_NEAR(leftMargin, rightMargin, 3);
    }
    EXPECT_EQ(pixelAt(image, {2, 86}), QColor(picture.pixel(2, 86)));
}

TEST(QuestionLines, standOneLineOfTheFaceApartWithItsLineGap)
{
    // Two equal lines, so their ink lies exactly one line apart: the face's height and its own
    // line gap, 46 px at 40 px as Qt 6.4 lays out. Qt 6.8 leaves the gap out, which would put
    // a question's second line 2 px higher there.
    QuestionLabel label;
    label.setFont(fontFor(FontRole::BoardQuestion));
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, colour(game::ColourRole::LabelText));
    label.setPalette(palette);
    label.setGeometry(0, 0, 80, 120);
    label.setText(QStringLiteral("Ш Ш"));
    QImage image(label.size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    label.render(&image);
    const auto lines = inkBands(image, image.rect(), isYellowInk);
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[1].top - lines[0].top, 46);
    EXPECT_EQ(lines[1].bottom - lines[0].bottom, 46);
}

} // namespace

namespace {

// The black dots of the focus mark along a button's top edge, 3 px inside its face.
int focusMarkDots(const QImage &image, const QWidget *button)
{
    const QRect face = button->geometry();
    int dots = 0;
    for (int x = face.left() + 3; x <= face.right() - 3; ++x) {
        dots += pixelAt(image, {x, face.top() + 3}) == QColor(Qt::black) ? 1 : 0;
    }
    return dots;
}

TEST_P(ScreenFrame, theFocusedButtonAloneWearsTheDottedMark)
{
    // A host who plays by keyboard sees where the focus is, wherever Tab takes it.
    const auto &order = GetParam().tabOrder;
    for (const char *focused : order) {
        SCOPED_TRACE(focused);
        const QImage image = shot(window());
        for (const char *name : order) {
            const int dots = focusMarkDots(image, button(name));
            if (std::string_view(name) == focused) {
                EXPECT_GE(dots, (button(name)->width() - 6) / 3) << name << " has no focus mark";
            } else {
                EXPECT_EQ(dots, 0) << name << " is marked without the focus";
            }
        }
        driver.key(Qt::Key_Tab);
    }
}

} // namespace

namespace {

// A design rectangle magnified by factor, with the design's corner at origin.
QRect magnified(const QRect &design, qreal factor, QPointF origin)
{
    const int left = qRound(origin.x() + design.left() * factor);
    const int top = qRound(origin.y() + design.top() * factor);
    return {left, top, qRound(origin.x() + (design.left() + design.width()) * factor) - left,
        qRound(origin.y() + (design.top() + design.height()) * factor) - top};
}

// How far the full-screen background, around the controls, is from the screen's picture drawn
// to cover the monitor and centred on it: the mean difference of a channel, 0 to 255.
double offCentre(ScreenWindow *window, const QImage &image)
{
    const Picture which = game::screenRole(window->screen()) == game::ScreenRole::Title
        ? Picture::TitleBackground
        : Picture::RoundBackground;
    // The double-size drawing, which full screen draws from.
    const QImage source = picture(which, 2.0).toImage().convertToFormat(QImage::Format_RGB32);
    const QSizeF own = QSizeF(source.size()) / 2;
    const qreal factor = std::max(image.width() / own.width(), image.height() / own.height());
    const QPointF corner(
        (image.width() - own.width() * factor) / 2, (image.height() - own.height() * factor) / 2);
    QRegion controls;
    for (const QWidget *control : window->findChildren<QWidget *>()) {
        controls += control->geometry().adjusted(-2, -2, 2, 2);
    }
    double difference = 0;
    int points = 0;
    for (int y = 4; y < image.height() - 4; y += 16) {
        for (int x = 4; x < image.width() - 4; x += 16) {
            if (controls.contains(QPoint(x, y))) {
                continue;
            }
            const QPointF from = (QPointF(x + 0.5, y + 0.5) - corner) / factor * 2;
            const QColor expected = source.pixelColor(from.toPoint());
            const QColor shown = pixelAt(image, QPoint(x, y));
            difference += std::abs(expected.red() - shown.red())
                + std::abs(expected.green() - shown.green())
                + std::abs(expected.blue() - shown.blue());
            points += 3;
        }
    }
    return points ? difference / points : 255;
}

// The lines of text each control shows, counted in the window's pixels.
std::map<std::string, std::size_t> linesShown(ScreenWindow *window)
{
    const QImage image = shot(window);
    std::map<std::string, std::size_t> lines;
    // Clear of the focus mark, which stands 3 px inside the face at the design size.
    const int inset = qCeil(6 * window->magnification());
    for (FlatButton *button : window->tabOrder()) {
        const QRect face = button->geometry().adjusted(inset, inset, -inset, -inset);
        lines[button->objectName().toStdString()]
            = inkBands(image, face, differsFrom(button->faceColour())).size();
    }
    if (QLabel *question = window->questionLabel()) {
        lines["Label1"] = inkBands(image, question->geometry(), isYellowInk).size();
    }
    return lines;
}

TEST_P(ScreenFrame, fullScreenMagnifiesTheDesignWithItsOwnLineBreaks)
{
    // F11 fills the monitor: every control stands at its design rectangle times one factor, the
    // magnified design centred on the monitor, and every text breaks where it breaks at the
    // design size. No pixel shows the fill colour. Escape brings the design back.
    const Screen screen = GetParam().screen;
    if (screen == Screen::BigGame) {
        for (int question = 0; question < 4; ++question) {
            driver.click(button("Command1")); // the fourth question, which needs three lines
        }
    }
    if (window()->answerButton(0)) {
        for (int slot = 0; slot < game::slotCount; ++slot) {
            driver.click(window()->answerButton(slot));
        }
    }
    const auto designLines = linesShown(window());

    driver.key(Qt::Key_F11);
    ASSERT_TRUE(QTest::qWaitFor([this] {
        return window()->inFullScreen() && window()->size() == window()->QWidget::screen()->size()
            && window()->isActiveWindow();
    }));
    const QSize monitor = window()->QWidget::screen()->size();
    const qreal factor = std::min(
        qreal(monitor.width()) / designSize.width(), qreal(monitor.height()) / designSize.height());
    const QPointF origin((monitor.width() - designSize.width() * factor) / 2,
        (monitor.height() - designSize.height() * factor) / 2);
    EXPECT_DOUBLE_EQ(window()->magnification(), factor);
    for (const Expected &control : GetParam().controls) {
        EXPECT_EQ(window()->findChild<QWidget *>(QString::fromLatin1(control.name))->geometry(),
            magnified(control.geometry, factor, origin))
            << control.name;
    }
    EXPECT_EQ(linesShown(window()), designLines);
    const QImage image = shot(window());
    for (const QPoint corner : {QPoint(0, 0), QPoint(image.width() - 1, 0),
             QPoint(0, image.height() - 1), QPoint(image.width() - 1, image.height() - 1)}) {
        EXPECT_NE(pixelAt(image, corner), fill) << corner.x() << "," << corner.y();
    }
    // The picture covers the monitor centred: on a monitor of another shape than the picture's
    // it is cut alike on both sides, not from one.
    EXPECT_LT(offCentre(window(), image), 8.0);

    driver.key(Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window()->inFullScreen(); }));
    EXPECT_EQ(window()->magnification(), 1.0);
    for (const Expected &control : GetParam().controls) {
        EXPECT_EQ(window()->findChild<QWidget *>(QString::fromLatin1(control.name))->geometry(),
            control.geometry)
            << control.name;
    }
}

TEST_P(ScreenFrame, aWindowShrunkToFitShowsTheWholeBoardOverItsPictureScaledAlike)
{
    // On a screen too small for the design (640×480, frame and panel counted) the window is as
    // large as fits and the board shrinks into it, centred; the picture shrinks with it, cut
    // alike on both sides, so that the scene behind the board keeps its place and no margin
    // shows the fill colour.
    const QSize fits(632, 452);
    window()->setShrunkToFit(true);
    window()->resize(fits);
    const qreal factor = std::min(
        qreal(fits.width()) / designSize.width(), qreal(fits.height()) / designSize.height());
    const QPointF origin((fits.width() - designSize.width() * factor) / 2,
        (fits.height() - designSize.height() * factor) / 2);
    EXPECT_DOUBLE_EQ(window()->magnification(), factor);
    for (const Expected &control : GetParam().controls) {
        EXPECT_EQ(window()->findChild<QWidget *>(QString::fromLatin1(control.name))->geometry(),
            magnified(control.geometry, factor, origin))
            << control.name;
    }
    const QImage image = shot(window());
    ASSERT_EQ(image.size(), fits);
    EXPECT_LT(offCentre(window(), image), 8.0);
    for (const QPoint corner : {QPoint(0, 0), QPoint(image.width() - 1, image.height() - 1)}) {
        EXPECT_NE(pixelAt(image, corner), fill) << corner.x() << "," << corner.y();
    }
}

} // namespace
