// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "look.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QTemporaryFile>

int main(int argc, char *argv[])
{
    // The windows are drawn off screen, on a monitor of 1280 x 1024 (at the scale factor tested)
    // as the end-to-end tests have, where each screen opens at its design place; the style is set
    // as the game sets it, so the pixels checked are the ones a player sees.
#ifdef ZNAIBOR_TEST_SCALE_FACTOR
    qputenv("QT_SCALE_FACTOR", ZNAIBOR_TEST_SCALE_FACTOR);
#endif
    // In the working folder, named without a drive: the platform's options are split at colons.
    QTemporaryFile monitors(QStringLiteral("offscreen-monitors-XXXXXX.json"));
#ifdef ZNAIBOR_TEST_PLATFORM
    qputenv("QT_QPA_PLATFORM", ZNAIBOR_TEST_PLATFORM);
#else
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen") {
        const int scale = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
            ? qEnvironmentVariableIntValue("QT_SCALE_FACTOR")
            : 1;
        if (!monitors.open()) {
            return EXIT_FAILURE;
        }
        monitors.write(
            QStringLiteral(R"({"screens": [{"name": "monitor", "width": %1, "height": %2}]})")
                .arg(1280 * scale)
                .arg(1024 * scale)
                .toUtf8());
        monitors.close();
        qputenv("QT_QPA_PLATFORM",
            "offscreen:configfile="
                + QDir::current().relativeFilePath(monitors.fileName()).toLocal8Bit());
    }
#endif
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    applyLook();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
