// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "look.h"

#include <gtest/gtest.h>
#include <QApplication>

int main(int argc, char *argv[])
{
    // The windows are drawn off screen; the style is set as the game sets it, so the pixels
    // checked are the ones a player sees.
#ifdef ZNAIBOR_TEST_PLATFORM
    qputenv("QT_QPA_PLATFORM", ZNAIBOR_TEST_PLATFORM);
#else
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
#endif
#ifdef ZNAIBOR_TEST_SCALE_FACTOR
    qputenv("QT_SCALE_FACTOR", ZNAIBOR_TEST_SCALE_FACTOR);
#endif
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    applyLook();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
