// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "uitest.h"

#include <QApplication>

namespace {

using game::Screen;

// Run at a device pixel ratio of 2, as on a HiDPI desktop (QT_SCALE_FACTOR=2, set by main).
class HighDpi : public HostTest
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(qApp->devicePixelRatio(), 2.0) << "this suite runs at a scale factor of 2";
        HostTest::SetUp();
    }

    // The window at device resolution, one pixel per device pixel.
    QImage deviceShot() const
    {
        return window()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
};

// Columns of a band drawn natively differ from their neighbours; scaled-up 1x text comes in
// identical pairs.
double pairedColumnShare(const QImage &image, const Band &band)
{
    int pairs = 0;
    int same = 0;
    for (int x = band.left - band.left % 2; x + 1 <= band.right; x += 2) {
        bool equal = true;
        for (int y = band.top; y <= band.bottom && equal; ++y) {
            equal = image.pixel(x, y) == image.pixel(x + 1, y);
        }
        ++pairs;
        same += equal ? 1 : 0;
    }
    return pairs == 0 ? 1.0 : static_cast<double>(same) / pairs;
}

TEST_F(HighDpi, theWholeWindowScalesAsOne)
{
    // Logical geometry is unchanged; the device image is twice as large in each direction.
    for (const Screen screen : game::allScreens) {
        SCOPED_TRACE(game::screenName(screen));
        walkTo(screen);
        EXPECT_EQ(window()->geometry(), designPlace);
        const QImage image = deviceShot();
        EXPECT_EQ(image.size(), QSize(1386, 1132));
        auto *first = window()->tabOrder().front();
        const QRect face = first->geometry();
        const QColor colour = first->faceColour();
        EXPECT_EQ(QColor(image.pixel(face.left() * 2, face.top() * 2)), colour);
        EXPECT_EQ(QColor(image.pixel(face.right() * 2 + 1, face.bottom() * 2 + 1)), colour);
    }
}

TEST_F(HighDpi, picturesComeFromTheirDoubleSizeDrawings)
{
    // Device pixels of the background match the 2x drawing itself, not a scaled-up 1x one.
    for (const auto &[screen, file] : {std::pair {Screen::Title, ":/assets/title@2x.jpg"},
             std::pair {Screen::SimpleGame, ":/assets/round@2x.jpg"}}) {
        SCOPED_TRACE(file);
        walkTo(screen);
        const QImage source
            = QImage(QString::fromLatin1(file)).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(source.width() % 2, 0);
        const QImage image = deviceShot();
        for (const QPoint device : {QPoint(3, 1131), QPoint(1385, 1131), QPoint(1001, 1031)}) {
            EXPECT_EQ(QColor(image.pixel(device)), QColor(source.pixel(device)))
                << device.x() << "," << device.y();
        }
    }
}

TEST_F(HighDpi, captionsAndQuestionsAreDrawnAtDeviceResolution)
{
    // Text rendered for the device has no doubled columns; scaled-up text would be all pairs.
    walkTo(Screen::SimpleGame);
    driver.click(button("Command2"));
    const QImage image = deviceShot();
    const QRect face = button("Command2")->geometry();
    const QRect deviceFace(face.topLeft() * 2, face.size() * 2);
    const auto captions
        = inkBands(image, deviceFace.adjusted(12, 12, -12, -12), differsFrom(QColor(0, 255, 0)));
    ASSERT_EQ(captions.size(), 1U);
    EXPECT_GT(captions.front().bottom - captions.front().top, 40);
    EXPECT_LT(pairedColumnShare(image, captions.front()), 0.5);

    const auto question = inkBands(image, QRect(16, 0, 1362, 114), isYellowInk);
    ASSERT_FALSE(question.empty());
    EXPECT_LT(pairedColumnShare(image, question.front()), 0.5);
}

} // namespace
