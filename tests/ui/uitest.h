// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#pragma once

#include "driver.h"
#include "flatbutton.h"
#include "layouts.h"
#include "pixels.h"
#include "printers.h"
#include "qtext.h"
#include "screenhost.h"
#include "screenwindow.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <QCoreApplication>
#include <QLabel>
#include <QTest>
#include <string>

inline std::string formName(game::Screen screen)
{
    return "Form" + std::to_string(static_cast<int>(screen) + 1);
}

// Runs the real game: the host opens the title screen, and the test plays it with real input.
class HostTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host.start();
        settle();
    }

    void TearDown() override { settle(); }

    ScreenWindow *window() const { return host.openWindow(); }

    FlatButton *button(const char *name) const
    {
        return window() ? window()->findChild<FlatButton *>(QString::fromLatin1(name)) : nullptr;
    }

    // Lets the window appear and take the focus, and deletes the screens already closed.
    void settle()
    {
        if (ScreenWindow *open = window()) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(open));
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Full screen as the host sees it: the window at its monitor's size, whatever that size is.
    bool fillsItsMonitor() const
    {
        return QTest::qWaitFor([this] {
            return window() && window()->inFullScreen()
                && window()->size() == window()->QWidget::screen()->size();
        });
    }

    qreal fullScreenMagnification() const
    {
        const QSize monitor = window()->QWidget::screen()->size();
        return std::min(
            qreal(monitor.width()) / clientWidth, qreal(monitor.height()) / clientHeight);
    }

    void pressNext()
    {
        driver.click(button("Command1"));
        settle();
    }

    // Presses "Далее =>" until the screen opens; a screen skipped on the way fails at once,
    // saying which came instead, rather than pressing on forever.
    void walkTo(game::Screen screen)
    {
        ASSERT_TRUE(window());
        while (window()->screen() != screen) {
            const std::optional<game::Screen> expected = game::nextScreen(window()->screen());
            ASSERT_TRUE(expected) << "walking to " << formName(screen) << ", already past it on "
                                  << formName(window()->screen());
            pressNext();
            ASSERT_TRUE(window()) << "the game ended on the way to " << formName(screen);
            ASSERT_EQ(window()->screen(), *expected)
                << "walking to " << formName(screen) << ", " << formName(window()->screen())
                << " came instead of " << formName(*expected);
        }
    }

    Driver driver;
    ScreenHost host;
};
