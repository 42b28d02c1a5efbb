// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "stage.h"

#include "layouts.h"
#include "screenwindow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

Stage::Stage(QScreen *monitor, const WindowPlace &place, const QMargins &frame,
    Qt::WindowStates stateAsWindow, Qt::WindowFlags flags)
    : QWidget(nullptr, flags)
    , m_windowPlace(place)
    , m_frame(frame)
    , m_windowShown(shownOn(place.client, frame, monitorAreas()))
    , m_stateAsWindow(stateAsWindow & Qt::WindowMaximized)
{
    setObjectName(QStringLiteral("Stage"));
    // The screen on it paints every pixel.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(place.client);
    // The monitor's size first, then the state (a new geometry would end it): without a window
    // manager nobody else would give that size, and with one, the stage is laid out and painted
    // once, at its final size. Windows sizes a full-screen window itself: there it only moves
    // onto the monitor.
    if (monitor && QGuiApplication::platformName() == QLatin1String("windows")) {
        if (!monitor->geometry().intersects(place.client)) {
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
    m_screen = screen;
    screen->setParent(this);
    screen->setGeometry(rect());
    screen->show();
    (focused ? focused : screen)->setFocus(Qt::OtherFocusReason);
    // The keys have their target before the room sees the new caption, which a host may wait for
    // before pressing on.
    setWindowTitle(screen->windowTitle());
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
    if (event->type() == QEvent::WindowStateChange) {
        if (m_screen) {
            m_screen->placeControls();
        }
        if (isVisible()) {
            m_pointer.setHiding(pointerHides());
        }
    }
}

void Stage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // In full screen the pointer leaves the projected board once it rests.
    m_pointer.setHiding(pointerHides());
}

void Stage::fillMonitor()
{
    const QScreen *monitor = QWidget::screen();
    if (!monitor || !isFullScreen() || geometry() == monitor->geometry()) {
        return;
    }
    // The size first, then the state, which the new size ended.
    setGeometry(monitor->geometry());
    setWindowState(windowState() | Qt::WindowFullScreen);
}

void Stage::setDisplayFullScreen(bool inFullScreen)
{
    m_displayFullScreen = inFullScreen;
    if (isVisible()) {
        m_pointer.setHiding(pointerHides());
    }
}

bool Stage::pointerHides() const
{
    return isFullScreen() && m_displayFullScreen.value_or(true);
}

void Stage::leaveDesktop()
{
    m_screen.clear();
    m_pointer.setHiding(false);
    hide();
}

void Stage::closeEvent(QCloseEvent *event)
{
    // Closing the stage closes the screen on it, as its own close box would.
    event->setAccepted(!m_screen || m_screen->close());
}
