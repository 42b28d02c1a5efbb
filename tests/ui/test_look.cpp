// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <QFile>
#include <QGuiApplication>

namespace {

// The windows name the menu entry that the package installs: the desktop matches them to its
// icon and, on Wayland, groups them by it. A letter in the wrong case breaks the match.
TEST(Look, theWindowsNameThePackagesMenuEntry)
{
    const QString entry = QGuiApplication::desktopFileName() + QStringLiteral(".desktop");
    EXPECT_TRUE(QFile::exists(QStringLiteral(ZNAIBOR_PACKAGING_DIR "/") + entry))
        << entry.toStdString() << " is not the packaging's menu entry";
}

} // namespace
