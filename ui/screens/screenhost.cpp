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
    connect(m_input, &InputPolicy::fullScreenToggleAsked, this, &ScreenHost::toggleFullScreen);
    connect(m_input, &InputPolicy::fullScreenLeaveAsked, this, &ScreenHost::leaveFullScreen);
    installScreenAccessibility();
    m_monitors = monitorAreas();
    for (QScreen *monitor : QGuiApplication::screens()) {
        watchMonitor(monitor);
    }
    connect(qApp, &QGuiApplication::screenAdded, this, [this](QScreen *monitor) {
        watchMonitor(monitor);
        monitorsChanged();
    });
    connect(qApp, &QGuiApplication::screenRemoved, this, &ScreenHost::monitorsChanged);
}

void ScreenHost::watchMonitor(QScreen *monitor)
{
    connect(monitor, &QScreen::geometryChanged, this, &ScreenHost::monitorsChanged);
    connect(monitor, &QScreen::availableGeometryChanged, this, &ScreenHost::monitorsChanged);
}

void ScreenHost::monitorsChanged()
{
    if (m_monitorsChanging) {
        return;
    }
    // How much of the window showed is counted at once, on the monitors as they were, before a
    // window manager moves it; what it takes, once Qt has moved the windows off a monitor gone,
    // and once every change that came at once is in.
    m_monitorsChanging = true;
    m_shownBefore = m_window && m_window->isWindow()
        ? shownOn(placeAsWindow().client, m_frame, m_monitors)
        : 0;
    QMetaObject::invokeMethod(this, &ScreenHost::keepOpenWindowWhole, Qt::QueuedConnection);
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
        if (m_stage) {
            m_stage->setDisplayFullScreen(inFullScreen);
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

void ScreenHost::DeleteLater::operator()(QObject *object) const
{
    // The window may be the one whose button is being handled right now.
    object->deleteLater();
}

void ScreenHost::screenClosed(game::Screen)
{
    if (!m_window) {
        return;
    }
    // Maximised, the next screen is too; in full screen it takes this one's place on the stage.
    // Its place as a window is where this one stood before it was enlarged.
    m_maximised = m_window->window()->isMaximized();
    m_place.moveTopLeft(placeAsWindow().client.topLeft());
    if (!m_stage && m_window->windowHandle()) {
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
    // Only once the screen shows, so that neither delays the first paint.
    connect(window, &ScreenWindow::firstPainted, this, [this] {
        fitOpenWindowToItsFrame();
        applyWindowIcon();
        if (m_desktop) {
            m_desktop->keepAwake();
        }
    });
    showOpenScreen();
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

void ScreenHost::showOpenScreen()
{
    ScreenWindow *window = m_window.get();
    if (m_stage && m_stage->isFullScreen()) {
        m_stage->take(window);
        return;
    }
    // A stage the window manager took out of full screen goes once the new screen shows.
    const std::unique_ptr<Stage, DeleteLater> last = std::move(m_stage);
    if (m_desktop && m_desktop->isWholeDisplay()) {
        // The display is the monitor: the screens take turns on the stage from the first one on.
        // It begins out of full screen: a browser fills the monitor only once the host asks.
        enterWholeDisplay(QGuiApplication::primaryScreen());
    } else {
        window->setWindowState(m_maximised ? Qt::WindowMaximized : Qt::WindowNoState);
        window->setVisible(true);
    }
    if (last) {
        last->leaveDesktop();
    }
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

void ScreenHost::keepOpenWindowWhole()
{
    m_monitorsChanging = false;
    m_monitors = monitorAreas();
    if (m_stage) {
        // Without a window manager nobody else makes the stage follow a new mode of its
        // monitor, or the monitor left when its own went.
        if (m_desktop && !m_desktop->keepsFullScreenOnItsMonitor()) {
            m_stage->fillMonitor();
        }
        return;
    }
    if (!m_window || !m_window->isWindow()) {
        return;
    }
    const WindowPlace now = placeAsWindow();
    const WindowPlace kept
        = keptOnDesktop(now, m_frame, m_shownBefore, m_window->QWidget::screen());
    if (kept == now) {
        return;
    }
    const Qt::WindowStates state = m_window->windowState();
    m_window->setWindowState(Qt::WindowNoState);
    m_window->setShrunkToFit(kept.shrunk);
    m_window->setGeometry(kept.client);
    m_window->setWindowState(state);
}

void ScreenHost::toggleFullScreen()
{
    if (!m_window) {
        return;
    }
    if (m_window->inFullScreen()) {
        leaveFullScreen();
    } else {
        enterFullScreen(m_window->QWidget::screen());
    }
}

void ScreenHost::enterFullScreen(QScreen *monitor)
{
    if (!m_window) {
        return;
    }
    if (m_stage) {
        // The window manager took the stage out of full screen.
        m_stage->setWindowState(m_stage->windowState() | Qt::WindowFullScreen);
        return;
    }
    const QWindow *own = m_window->windowHandle();
    const QMargins frame = own ? Desktop::shownFrame(*own) : QMargins();
    const WindowPlace place = placeAsWindow();
    m_stage.reset(new Stage(monitor, place, frame, m_window->windowState()));
    standOnStage();
}

void ScreenHost::enterWholeDisplay(QScreen *display)
{
    // Such a display draws no frame, and a framed window's own ground would show there until
    // the first paint, where the page's ground should.
    const WindowPlace place = placeAsWindow();
    m_stage.reset(new Stage(
        display, place, QMargins(), Qt::WindowNoState, Qt::Window | Qt::FramelessWindowHint));
    m_stage->setDisplayFullScreen(false);
    standOnStage();
}

void ScreenHost::standOnStage()
{
    m_window->closeOwnWindow();
    m_stage->take(m_window.get());
    m_stage->show();
    m_stage->activateWindow();
    watchOpenWindow();
}

void ScreenHost::leaveFullScreen()
{
    // Escape leaves only a full screen of the game's own.
    if (!m_window || !m_stage || !m_window->inFullScreen()) {
        return;
    }
    ScreenWindow *screen = m_window.get();
    QWidget *focused = screen->focusWidget();
    // Qt leaves a window's focus on a widget that leaves it to be a window of its own: the stage,
    // still waiting for its events to be done before it goes, would hand its next focus change
    // or key to this screen's button after it is deleted.
    if (QWidget *held = m_stage->focusWidget()) {
        held->clearFocus();
    }
    // Where it stood before, as far as the monitors as they are now allow: without a window
    // manager nobody else would put it back.
    const WindowPlace place = keptOnDesktop(m_stage->windowPlace(), m_stage->frame(),
        m_stage->windowShown(), screen->QWidget::screen());
    const Qt::WindowStates state = m_stage->stateAsWindow();
    screen->setParent(nullptr, Qt::Window);
    dropStage();
    // The screen still holds the state it had before it stood on the stage, which its new
    // window does not have: asked for again as it stands, the state would never reach it.
    screen->setWindowState(Qt::WindowNoState);
    screen->setShrunkToFit(place.shrunk);
    screen->setGeometry(place.client);
    screen->setWindowState(state);
    screen->placeControls();
    screen->show();
    screen->activateWindow();
    if (focused) {
        focused->setFocus(Qt::OtherFocusReason);
    }
    watchOpenWindow();
}

void ScreenHost::dropStage()
{
    if (m_stage) {
        m_stage->leaveDesktop();
        m_stage.reset();
    }
}

WindowPlace ScreenHost::placeAsWindow() const
{
    if (m_stage) {
        return m_stage->windowPlace();
    }
    if (m_window->windowState() & Qt::WindowMaximized && m_window->normalGeometry().isValid()) {
        return {m_window->normalGeometry(), m_window->shrunkToFit()};
    }
    return {m_window->geometry(), m_window->shrunkToFit()};
}

void ScreenHost::watchOpenWindow()
{
    m_input->follow(m_window.get());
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
    // Nothing takes the stage over: it goes from the desktop with its screen.
    dropStage();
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
