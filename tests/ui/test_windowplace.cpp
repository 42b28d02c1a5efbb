// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "screens/windowplace.h"
#include "support/design.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// A window opens wholly inside the area the panels leave, its frame counted: untouched where it
// fits, moved in at its design size where only its place does not fit, and made as large as
// fits, with the board shrunk, where not even the design's size does.
TEST(WindowPlace, aWindowOpensWhollyInsideTheAvailableArea)
{
    const QRect design = designPlace;
    const QMargins frame(4, 24, 4, 4);
    const struct
    {
        const char *monitor;
        QRect wanted;
        QRect available;
        QRect client;
        bool shrunk;
    } cases[] = {
        {"1280x1024", design, {0, 0, 1280, 1024}, design, false},
        {"1280x720, a 48 px panel below", design, {0, 0, 1280, 672}, {137, 102, 693, 566}, false},
        {"1280x720 at 150 %, a 48 px panel", design, {0, 0, 853, 448}, {137, 24, 693, 420}, true},
        {"800x600", design, {0, 0, 800, 600}, {103, 30, 693, 566}, false},
        {"640x480", design, {0, 0, 640, 480}, {4, 24, 632, 452}, true},
        {"a panel on top", {137, 10, 693, 566}, {0, 30, 1280, 994}, {137, 54, 693, 566}, false},
        {"dragged up and left off the monitor", {-300, -50, 693, 566}, {0, 0, 1280, 1024},
            {4, 24, 693, 566}, false},
        {"a second monitor on the right", {2200, 700, 693, 566}, {1280, 0, 1024, 768},
            {1607, 198, 693, 566}, false},
    };
    for (const auto &fit : cases) {
        SCOPED_TRACE(fit.monitor);
        const WindowPlace place = fitInside(fit.wanted, frame, fit.available);
        EXPECT_EQ(place.client, fit.client);
        EXPECT_EQ(place.shrunk, fit.shrunk);
        EXPECT_TRUE(fit.available.contains(place.client.marginsAdded(frame)));
    }
}

// After a change of monitors a window stays where the host put it while most of it lies on a
// monitor, as on the edge of the projector; one the change cut off moves inside, and only where
// most of it has lost its monitor does it come back to the first screen's place, at the design
// size. Here the one monitor is 1280×1024 at the origin.
TEST(WindowPlace, aWindowStaysWhereTheHostPutItUnlessTheChangeCutItOff)
{
    const QMargins frame(4, 24, 4, 4);
    const WindowPlace atDesignPlace {designPlace, false};
    const struct
    {
        const char *stands;
        WindowPlace place;
        // Whether it stood whole before the change, or as it stands now, as the host left it.
        bool cut;
        WindowPlace kept;
    } cases[] = {
        {"wholly on it", atDesignPlace, false, atDesignPlace},
        {"shrunk, wholly on it", {{4, 24, 632, 452}, true}, false, {{4, 24, 632, 452}, true}},
        {"about 70 % on it, off the right edge", {{793, 130, 693, 566}, false}, false,
            {{793, 130, 693, 566}, false}},
        {"half on it, off the bottom edge", {{137, 751, 693, 566}, false}, false,
            {{137, 751, 693, 566}, false}},
        {"about 70 % on it, the new mode narrower", {{793, 130, 693, 566}, false}, true,
            {{583, 130, 693, 566}, false}},
        {"half on it, the new mode lower", {{137, 751, 693, 566}, false}, true,
            {{137, 454, 693, 566}, false}},
        {"shrunk, about 70 % on it, the new mode narrower", {{793, 24, 632, 452}, true}, true,
            {{644, 24, 632, 452}, true}},
        {"about 30 % on it, the monitor under most of it gone", {{1074, 130, 693, 566}, false},
            true, atDesignPlace},
        {"about 30 % on it, as the host left it", {{1074, 130, 693, 566}, false}, false,
            atDesignPlace},
        {"shrunk, wholly off it", {{2000, 24, 632, 452}, true}, true, atDesignPlace},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.stands);
        const QRect outside = test.place.client.marginsAdded(frame);
        const qint64 shownBefore = test.cut ? qint64(outside.width()) * outside.height()
                                            : shownOn(test.place.client, frame, monitorAreas());
        const WindowPlace kept = keptOnDesktop(test.place, frame, shownBefore, nullptr);
        EXPECT_EQ(kept.client, test.kept.client);
        EXPECT_EQ(kept.shrunk, test.kept.shrunk);
    }
}

// What Qt does with a monitor's pixels at a scale, as its own high-DPI code rounds them: it
// tells an area and a frame in its pixels, each edge rounded to the nearest, and puts a window's
// corner and size each on the nearest of the monitor's pixels.
QRect toldArea(const QRect &pixels, const MonitorScale &scale)
{
    const qreal inverse = 1 / scale.factor;
    return {(pixels.topLeft() - scale.origin) * inverse + scale.origin, pixels.size() * inverse};
}

QMargins toldFrame(const QMargins &pixels, qreal factor)
{
    return {qRound(pixels.left() / factor), qRound(pixels.top() / factor),
        qRound(pixels.right() / factor), qRound(pixels.bottom() / factor)};
}

QRect inPixels(const QRect &client, const MonitorScale &scale)
{
    return {(client.topLeft() - scale.origin) * scale.factor + scale.origin,
        client.size() * scale.factor};
}

// At a fractional scale the frame lies inside the available area in the monitor's own pixels,
// whichever way Qt rounded what it told: none of them over an edge, and no more than a few of
// Qt's pixels given away. Each monitor here had a frame sticking out by one pixel or two.
TEST(WindowPlace, theFrameLiesInsideTheMonitorsPixelsAtEveryScale)
{
    const QRect design = designPlace;
    // openbox's frame, in the monitor's pixels.
    const QMargins frame(1, 20, 1, 5);
    const struct
    {
        const char *monitor;
        MonitorScale scale;
        QRect available; // in the monitor's pixels
        QRect wanted;
    } cases[] = {
        {"1366x768 at 125 %, a 30 px panel", {1.25, {}}, {0, 0, 1366, 738}, design},
        {"1366x768 at 150 %, a 30 px panel", {1.5, {}}, {0, 0, 1366, 738}, design},
        {"1366x768 at 175 %, a 30 px panel", {1.75, {}}, {0, 0, 1366, 738}, design},
        {"1920x1080 at 300 %", {3.0, {}}, {0, 0, 1920, 1080}, design},
        {"a second monitor at 150 %", {1.5, {1920, 0}}, {1920, 0, 1280, 720}, {2099, 13, 693, 566}},
        {"a panel on top at 150 %", {1.5, {}}, {0, 31, 1366, 737}, {137, 10, 693, 300}},
        {"dragged past the right edge at 175 %", {1.75, {}}, {0, 0, 1366, 738},
            {700, 20, 300, 200}},
    };
    for (const auto &fit : cases) {
        SCOPED_TRACE(fit.monitor);
        const QRect told = toldArea(fit.available, fit.scale);
        const QMargins toldMargins = toldFrame(frame, fit.scale.factor);
        const WindowPlace place = fitInside(fit.wanted, toldMargins, told, fit.scale);
        const QRect shown = inPixels(place.client, fit.scale).marginsAdded(frame);
        EXPECT_TRUE(fit.available.contains(shown)) << "shown at " << shown.x() << "," << shown.y()
                                                   << " " << shown.width() << "x" << shown.height();
        EXPECT_TRUE(liesInside(place.client, toldMargins, told, fit.scale));
        // Given away: at most a few of Qt's pixels beside what Qt's own count would fit.
        const WindowPlace rough = fitInside(fit.wanted, toldMargins, told);
        EXPECT_LE(std::abs(place.client.left() - rough.client.left()), 2);
        EXPECT_LE(std::abs(place.client.top() - rough.client.top()), 2);
        EXPECT_LE(rough.client.width() - place.client.width(), 2);
        EXPECT_LE(rough.client.height() - place.client.height(), 2);
        EXPECT_EQ(place.shrunk, place.client.size() != fit.wanted.size());
    }
}

// A place that lies inside already is kept to the pixel at every scale.
TEST(WindowPlace, aWindowInsideAlreadyStaysWhereItIsAtEveryScale)
{
    const QRect design = designPlace;
    for (const qreal factor : {1.0, 1.25, 1.5, 1.75, 2.0}) {
        SCOPED_TRACE(factor);
        const MonitorScale scale {factor, {}};
        const QRect told = toldArea({0, 0, 3840, 2160}, scale);
        const WindowPlace place = fitInside(design, toldFrame({1, 20, 1, 5}, factor), told, scale);
        EXPECT_EQ(place.client, design);
        EXPECT_FALSE(place.shrunk);
    }
}

// A window is whole on one monitor, or across two side by side; one that reaches below the
// shorter of the two, or past the last, is not, and what shows of it is counted.
TEST(WindowPlace, aWindowIsWholeOnOneMonitorOrAcrossTwo)
{
    const std::vector<MonitorArea> monitors {{{0, 0, 1920, 1080}, {}}, {{1920, 0, 1024, 768}, {}}};
    const QMargins frame(1, 20, 1, 5);
    const struct
    {
        const char *where;
        QRect client;
        bool whole;
        qint64 shown;
    } cases[] = {
        {"on the first", {137, 130, 693, 566}, true, 695 * 591},
        {"across the two", {1400, 100, 693, 566}, true, 695 * 591},
        {"below the second's edge", {1400, 300, 693, 566}, false,
            695 * 591 - (1400 + 694 - 1920) * (300 + 571 - 768)},
        {"past the last", {2800, 100, 693, 566}, false, (2944 - 2799) * 591},
        {"off every monitor", {3000, 100, 693, 566}, false, 0},
    };
    for (const auto &standing : cases) {
        SCOPED_TRACE(standing.where);
        EXPECT_EQ(standsWhole(standing.client, frame, monitors), standing.whole);
        EXPECT_EQ(shownOn(standing.client, frame, monitors), standing.shown);
    }
}

} // namespace
