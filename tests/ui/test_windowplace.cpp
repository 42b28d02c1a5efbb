// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "screens/windowplace.h"
#include "support/design.h"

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

// A window stays where the host put it while most of it lies on a monitor, as on the edge of the
// projector; only where most of it has lost its monitor does it come back to the first screen's
// place, at the design size. Here the one monitor is 1280×1024 at the origin.
TEST(WindowPlace, aWindowStaysWhileMostOfItLiesOnAMonitor)
{
    const QMargins frame(4, 24, 4, 4);
    const WindowPlace atDesignPlace {designPlace, false};
    const struct
    {
        const char *stands;
        WindowPlace place;
        WindowPlace kept;
    } cases[] = {
        {"wholly on it", atDesignPlace, atDesignPlace},
        {"shrunk, wholly on it", {{4, 24, 632, 452}, true}, {{4, 24, 632, 452}, true}},
        {"about 70 % on it, off the right edge", {{793, 130, 693, 566}, false},
            {{793, 130, 693, 566}, false}},
        {"half on it, off the bottom edge", {{137, 751, 693, 566}, false},
            {{137, 751, 693, 566}, false}},
        {"about 30 % on it", {{1074, 130, 693, 566}, false}, atDesignPlace},
        {"shrunk, wholly off it", {{2000, 24, 632, 452}, true}, atDesignPlace},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.stands);
        const WindowPlace kept = keptOnDesktop(test.place, frame, nullptr);
        EXPECT_EQ(kept.client, test.kept.client);
        EXPECT_EQ(kept.shrunk, test.kept.shrunk);
    }
}

} // namespace
