// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "pictures.h"

#include <gtest/gtest.h>
#include <QImage>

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

} // namespace
