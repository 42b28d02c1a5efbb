// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#pragma once

#include "qtext.h"
#include "screens/layouts.h"
#include "screens/screenhost.h"
#include "screens/screenwindow.h"
#include "support/design.h"
#include "support/driver.h"
#include "support/pixels.h"
#include "support/printers.h"
#include "widgets/flatbutton.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <QCoreApplication>
#include <QLabel>
#include <QTest>
#include <string>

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
        return std::min(qreal(monitor.width()) / designSize.width(),
            qreal(monitor.height()) / designSize.height());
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
            ASSERT_TRUE(expected) << "walking to " << game::screenName(screen)
                                  << ", already past it on "
                                  << game::screenName(window()->screen());
            pressNext();
            ASSERT_TRUE(window()) << "the game ended on the way to " << game::screenName(screen);
            ASSERT_EQ(window()->screen(), *expected)
                << "walking to " << game::screenName(screen) << ", "
                << game::screenName(window()->screen()) << " came instead of "
                << game::screenName(*expected);
        }
    }

    Driver driver;
    ScreenHost host;
};
