// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "stage.h"

#include "desktop/desktop.h"
#include "layouts.h"
#include "screenwindow.h"

#include <QChildEvent>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

void Stage::toggleFullScreen(ScreenWindow *screen)
{
    if (screen->inFullScreen()) {
        leaveFullScreen(screen);
    } else {
        enterFullScreen(screen, screen->QWidget::screen());
    }
}

void Stage::enterFullScreen(ScreenWindow *screen, QScreen *monitor)
{
    if (Stage *standing = of(screen)) {
        standing->setWindowState(standing->windowState() | Qt::WindowFullScreen);
        return;
    }
    const QMargins frame
        = screen->windowHandle() ? Desktop::shownFrame(*screen->windowHandle()) : QMargins();
    (new Stage(monitor, placeAsWindow(screen), frame, screen->windowState()))->standOn(screen);
}

void Stage::enterWholeDisplay(ScreenWindow *screen, QScreen *display)
{
    // Such a display draws no frame, and a framed window's own ground would show there until
    // the first paint, where the page's ground should.
    auto *stage = new Stage(display, placeAsWindow(screen), QMargins(), Qt::WindowNoState,
        Qt::Window | Qt::FramelessWindowHint);
    stage->m_displayFullScreen = false;
    stage->standOn(screen);
}

void Stage::standOn(ScreenWindow *screen)
{
    screen->closeOwnWindow();
    take(screen);
    show();
    activateWindow();
}

void Stage::leaveFullScreen(ScreenWindow *screen)
{
    const Stage *stage = of(screen);
    if (!stage) {
        return;
    }
    QWidget *focused = screen->focusWidget();
    // Qt leaves a window's focus on a widget that leaves it to be a window of its own: the stage,
    // still waiting for the screen before to go, would hand its next focus change or key to this
    // screen's button after it is deleted.
    if (QWidget *held = stage->focusWidget()) {
        held->clearFocus();
    }
    // Where it stood before, unless most of it stood on a monitor that has gone: without a
    // window manager nobody else would put it back.
    const WindowPlace place
        = keptOnDesktop(stage->m_windowPlace, stage->m_frame, screen->QWidget::screen());
    const Qt::WindowStates state = stage->m_stateAsWindow;
    screen->setParent(nullptr, Qt::Window);
    screen->setShrunkToFit(place.shrunk);
    screen->setGeometry(place.client);
    screen->setWindowState(state);
    screen->placeControls();
    screen->show();
    screen->activateWindow();
    if (focused) {
        focused->setFocus(Qt::OtherFocusReason);
    }
}

Stage *Stage::of(const ScreenWindow *screen)
{
    return qobject_cast<Stage *>(screen->parentWidget());
}

WindowPlace Stage::placeAsWindow(const ScreenWindow *screen)
{
    if (const Stage *standing = of(screen)) {
        return standing->m_windowPlace;
    }
    if (screen->windowState() & Qt::WindowMaximized && screen->normalGeometry().isValid()) {
        return {screen->normalGeometry(), screen->shrunkToFit()};
    }
    return {screen->geometry(), screen->shrunkToFit()};
}

Stage::Stage(QScreen *monitor, const WindowPlace &place, const QMargins &frame,
    Qt::WindowStates stateAsWindow, Qt::WindowFlags flags)
    : QWidget(nullptr, flags)
    , m_windowPlace(place)
    , m_frame(frame)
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

void Stage::childEvent(QChildEvent *event)
{
    QWidget::childEvent(event);
    if (event->removed() && !findChild<ScreenWindow *>(QString(), Qt::FindDirectChildrenOnly)) {
        // Its screen went back to a window, or the game ended: the stage goes at once from the
        // desktop, and from memory once its own events are done.
        m_pointer.setHiding(false);
        hide();
        deleteLater();
    }
}

void Stage::closeEvent(QCloseEvent *event)
{
    // Closing the stage closes the screen on it, as its own close box would.
    event->setAccepted(!m_screen || m_screen->close());
}
