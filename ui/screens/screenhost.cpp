// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "screenhost.h"

#include "desktop/desktop.h"
#include "inputpolicy.h"
#include "layouts.h"
#include "look.h"
#include "pictures.h"
#include "screenaccessible.h"
#include "screenfactory.h"
#include "screenwindow.h"
#include "stage.h"
#include "widgets/flatbutton.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

ScreenHost::ScreenHost(QObject *parent)
    : QObject(parent)
    , m_input(new InputPolicy(this))
    , m_place(firstScreenX, firstScreenY, clientWidth, clientHeight)
{
    QCoreApplication::instance()->installEventFilter(m_input);
    installScreenAccessibility();
    // Once Qt has moved the windows off the monitor that went.
    connect(qApp, &QGuiApplication::screenRemoved, this, &ScreenHost::bringBackFromAMonitorGone,
        Qt::QueuedConnection);
}

ScreenHost::~ScreenHost()
{
    dismissLastWindow();
}

void ScreenHost::start()
{
    m_walk.start();
}

void ScreenHost::attach(Desktop *desktop)
{
    m_desktop = desktop;
    m_input->attach(desktop);
    connect(desktop, &Desktop::comeForwardRequested, this, &ScreenHost::bringForward);
    connect(desktop, &Desktop::watchedWindowDestroyed, this, [this] { m_walk.closeOpenScreen(); });
    connect(desktop, &Desktop::endRequested, this, &ScreenHost::endWithStatus);
    connect(desktop, &Desktop::fullScreenChanged, this, [this](bool inFullScreen) {
        if (Stage *stage = m_window ? Stage::of(m_window.get()) : nullptr) {
            stage->setDisplayFullScreen(inFullScreen);
        }
    });
}

void ScreenHost::endWithStatus(int status)
{
    m_exitStatus = status;
    m_walk.end();
}

void ScreenHost::bringForward()
{
    if (m_window) {
        QWidget *window = m_window->window();
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        window->raise();
        window->activateWindow();
    }
}

void ScreenHost::DeleteLater::operator()(ScreenWindow *window) const
{
    // The window may be the one whose button is being handled right now.
    window->deleteLater();
}

void ScreenHost::screenClosed(game::Screen)
{
    if (!m_window) {
        return;
    }
    // Maximised, the next screen is too; in full screen it takes this one's place on the stage.
    // Its place as a window is where this one stood before it was enlarged.
    m_maximised = m_window->window()->isMaximized();
    m_place.moveTopLeft(Stage::placeAsWindow(m_window.get()).client.topLeft());
    m_stage = m_window->inFullScreen() ? Stage::of(m_window.get()) : nullptr;
    if (!Stage::of(m_window.get()) && m_window->windowHandle()) {
        m_frame = Desktop::shownFrame(*m_window->windowHandle());
    }
    dismissWindow();
}

void ScreenHost::screenOpened(game::Screen screen)
{
    // The walk never goes back: a picture no screen from here on shows need not stay decoded.
    for (const Picture picture : allPictures) {
        if (!shownFrom(screen, picture)) {
            releasePicture(picture);
        }
    }
    m_window.reset(makeScreen(screen).release());
    ScreenWindow *window = m_window.get();
    placeOpenWindow();
    connect(window, &ScreenWindow::nextRequested, this, [this] { m_walk.next(); });
    connect(window, &ScreenWindow::endRequested, this, [this] { m_walk.end(); });
    connect(window, &ScreenWindow::closeRequested, this, [this] { m_walk.closeOpenScreen(); });
    connect(window, &ScreenWindow::windowReplaced, this, &ScreenHost::watchOpenWindow);
    // Only once the screen shows, so that neither delays the first paint.
    connect(window, &ScreenWindow::firstPainted, this, [this] {
        fitOpenWindowToItsFrame();
        applyWindowIcon();
        if (m_desktop) {
            m_desktop->keepAwake();
        }
    });
    if (m_stage) {
        m_stage->take(window);
    } else if (m_desktop && m_desktop->isWholeDisplay()) {
        // The display is the monitor: the screens take turns on the stage from the first one on.
        // It begins out of full screen: a browser fills the monitor only once the host asks.
        Stage::enterWholeDisplay(window, QGuiApplication::primaryScreen());
    } else {
        window->setWindowState(m_maximised ? Qt::WindowMaximized : Qt::WindowNoState);
        window->setVisible(true);
    }
    m_stage.clear();
    watchOpenWindow();
    // The new screen takes over from the one the host was using: keys go to it at once.
    window->activateWindow();
    // With the focus on its first button in tab order. The browser's Qt makes a window active
    // while it is still being made, before its buttons show, and Qt then gives the focus to the
    // first button it finds that shows, which is not always that one.
    if (!window->tabOrder().empty()) {
        window->tabOrder().front()->setFocus(Qt::OtherFocusReason);
    }
    Q_EMIT windowOpened(window);
}

void ScreenHost::placeOpenWindow()
{
    const WindowPlace place = placeOnDesktop(m_place, m_frame, nullptr);
    m_window->setShrunkToFit(place.shrunk);
    m_window->setGeometry(place.client);
}

void ScreenHost::fitOpenWindowToItsFrame()
{
    // The frame the window manager gives a window is known once it shows: the first screen's,
    // or another window manager's, may not be the one the place was fitted with.
    if (!m_window || !m_window->isWindow() || !m_window->windowHandle()
        || m_window->windowState() != Qt::WindowNoState) {
        return;
    }
    const QMargins frame = Desktop::shownFrame(*m_window->windowHandle());
    if (frame != m_frame) {
        m_frame = frame;
        placeOpenWindow();
    }
}

void ScreenHost::bringBackFromAMonitorGone()
{
    // The board on the stage follows its monitor by itself; a window stays where the host put
    // it unless most of it stood on the monitor that went.
    if (!m_window || !m_window->isWindow()) {
        return;
    }
    const WindowPlace now = Stage::placeAsWindow(m_window.get());
    const WindowPlace kept = keptOnDesktop(now, m_frame, m_window->QWidget::screen());
    if (kept == now) {
        return;
    }
    const Qt::WindowStates state = m_window->windowState();
    m_window->setWindowState(Qt::WindowNoState);
    m_window->setShrunkToFit(kept.shrunk);
    m_window->setGeometry(kept.client);
    m_window->setWindowState(state);
}

void ScreenHost::watchOpenWindow()
{
    if (m_desktop && m_window) {
        m_desktop->watch(m_window->window()->windowHandle());
    }
}

void ScreenHost::programEnded()
{
    dismissLastWindow();
    if (m_desktop) {
        m_desktop->letSleep();
        m_desktop->sayGameOver();
    }
    QCoreApplication::exit(m_exitStatus);
}

void ScreenHost::dismissLastWindow()
{
    if (Stage *stage = m_window ? Stage::of(m_window.get()) : nullptr) {
        // Nothing takes the stage over: it goes from the desktop with its screen.
        stage->hide();
    }
    dismissWindow();
}

void ScreenHost::dismissWindow()
{
    if (m_window) {
        // Until it is deleted, a closed screen may still get input the desktop had already sent
        // it (on a slow machine, the second click of a double-click): it must no longer act.
        m_window->disconnect(this);
        m_window->hide();
        m_window.reset();
    }
}
