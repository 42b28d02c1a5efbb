// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "stage.h"

#include "layouts.h"
#include "screenwindow.h"

#include <QChildEvent>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

Stage::Stage(QScreen *monitor, const QRect &place, Qt::WindowStates stateAsWindow)
    : m_windowPlace(place)
    , m_stateAsWindow(stateAsWindow & Qt::WindowMaximized)
{
    setObjectName(QStringLiteral("Stage"));
    // The screen on it paints every pixel.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(place);
    // The monitor's size first, then the state (a new geometry would end it): without a window
    // manager nobody else would give that size, and with one, the stage is laid out and painted
    // once, at its final size. Windows sizes a full-screen window itself: there it only moves
    // onto the monitor.
    if (monitor && QGuiApplication::platformName() == QLatin1String("windows")) {
        if (!monitor->geometry().intersects(place)) {
            move(monitor->geometry().topLeft() + QPoint(firstScreenX, firstScreenY));
        }
    } else if (monitor) {
        setGeometry(monitor->geometry());
    }
    setWindowState(Qt::WindowFullScreen);
}

void Stage::take(ScreenWindow *screen)
{
    QWidget *focused = screen->focusWidget();
    setWindowTitle(screen->windowTitle());
    m_screen = screen;
    screen->setParent(this);
    screen->setGeometry(rect());
    screen->show();
    (focused ? focused : screen)->setFocus(Qt::OtherFocusReason);
}

void Stage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_screen) {
        m_screen->setGeometry(rect());
    }
}

void Stage::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && m_screen) {
        m_screen->placeControls();
    }
}

void Stage::childEvent(QChildEvent *event)
{
    QWidget::childEvent(event);
    if (event->removed() && !findChild<ScreenWindow *>(QString(), Qt::FindDirectChildrenOnly)) {
        // Its screen went back to a window, or the game ended: the stage goes at once from the
        // desktop, and from memory once its own events are done.
        hide();
        deleteLater();
    }
}

void Stage::closeEvent(QCloseEvent *event)
{
    // Closing the stage closes the screen on it, as its own close box would.
    event->setAccepted(!m_screen || m_screen->close());
}
