// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "stage.h"

#include "layouts.h"
#include "screenwindow.h"

#include <algorithm>
#include <QChildEvent>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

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
    auto *stage = new Stage(monitor, placeAsWindow(screen), screen->windowState());
    screen->closeOwnWindow();
    stage->take(screen);
    stage->show();
    stage->activateWindow();
}

void Stage::leaveFullScreen(ScreenWindow *screen)
{
    const Stage *stage = of(screen);
    if (!stage) {
        return;
    }
    QWidget *focused = screen->focusWidget();
    // Where it stood before, unless that monitor has gone: without a window manager nobody else
    // would put it back.
    const QRect place = placeAsWindow(screen);
    const Qt::WindowStates state = stage->m_stateAsWindow;
    screen->setParent(nullptr, Qt::Window);
    screen->setGeometry(place);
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

QRect Stage::placeAsWindow(const ScreenWindow *screen)
{
    QRect place = screen->geometry();
    if (const Stage *standing = of(screen)) {
        place = standing->m_windowPlace;
    } else if (screen->windowState() & Qt::WindowMaximized && screen->normalGeometry().isValid()) {
        place = screen->normalGeometry();
    }
    const QList<QScreen *> monitors = QGuiApplication::screens();
    if (std::any_of(monitors.begin(), monitors.end(),
            [&place](const QScreen *monitor) { return monitor->geometry().intersects(place); })) {
        return place;
    }
    // The monitor it stood on is gone (where the host put it partly off a monitor, it stays):
    // onto the one the window is on now, where the first screen would open on it, and wholly
    // inside it.
    const QScreen *current
        = screen->QWidget::screen() ? screen->QWidget::screen() : QGuiApplication::primaryScreen();
    if (!current) {
        return place;
    }
    const QRect area = current->availableGeometry();
    place.moveTopLeft(area.topLeft() + QPoint(firstScreenX, firstScreenY));
    if (place.right() > area.right()) {
        place.moveRight(area.right());
    }
    if (place.bottom() > area.bottom()) {
        place.moveBottom(area.bottom());
    }
    place.moveTopLeft(
        QPoint(std::max(place.left(), area.left()), std::max(place.top(), area.top())));
    return place;
}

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
    if (event->type() == QEvent::WindowStateChange) {
        if (m_screen) {
            m_screen->placeControls();
        }
        if (isVisible()) {
            m_pointer.setHiding(isFullScreen());
        }
    }
}

void Stage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // In full screen the pointer leaves the projected board once it rests.
    m_pointer.setHiding(isFullScreen());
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
