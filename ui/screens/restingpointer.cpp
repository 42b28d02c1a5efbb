// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "restingpointer.h"

#include <QCoreApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

namespace {

// When the pointer last moved over a surface that hides it, whichever surface it was.
QElapsedTimer &lastMoved()
{
    static QElapsedTimer timer;
    return timer;
}

} // namespace

RestingPointer::RestingPointer(QWidget *surface)
    : m_surface(surface)
{
    m_rest.setSingleShot(true);
    m_rest.setInterval(restTime);
    connect(&m_rest, &QTimer::timeout, this, [this] {
        // It may have moved with no event to tell (see below): then it has not rested.
        if (const QPoint at = QCursor::pos(); at != m_at) {
            moved(at);
        } else {
            hide();
        }
    });
    // A window that opens under a resting pointer gets no move events until the pointer has
    // crossed into it, so until one comes, a hidden pointer is also looked for where it stands.
    m_watch.setInterval(watchTime);
    connect(&m_watch, &QTimer::timeout, this, [this] {
        if (const QPoint at = QCursor::pos(); at != m_at) {
            moved(at);
        }
    });
}

void RestingPointer::setHiding(bool hiding)
{
    if (hiding == m_hiding) {
        return;
    }
    m_hiding = hiding;
    if (!hiding) {
        QCoreApplication::instance()->removeEventFilter(this);
        m_rest.stop();
        m_watch.stop();
        m_hidden = false;
        m_surface->unsetCursor();
        return;
    }
    // Every move, over the surface or any control on it, tracked by its widget or not.
    QCoreApplication::instance()->installEventFilter(this);
    const qint64 rested = lastMoved().isValid() ? lastMoved().elapsed() : 0;
    const auto left = restTime - std::chrono::milliseconds(rested);
    if (left.count() <= 0) {
        hide();
    } else {
        m_at = QCursor::pos();
        m_rest.start(left);
    }
}

bool RestingPointer::eventFilter(QObject *watched, QEvent *event)
{
    // Only the host's own moves: Qt also sends moves of its own when a widget appears or goes
    // under a resting pointer, as each new screen does.
    if (event->type() == QEvent::MouseMove && event->spontaneous() && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        if (widget == m_surface || m_surface->isAncestorOf(widget)) {
            m_movesArrive = true;
            // Where the event says: asking the display server would cost a round trip per move.
            moved(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
        }
    }
    return QObject::eventFilter(watched, event);
}

void RestingPointer::hide()
{
    m_at = QCursor::pos();
    m_hidden = true;
    m_surface->setCursor(Qt::BlankCursor);
    if (!m_movesArrive) {
        m_watch.start();
    }
}

void RestingPointer::moved(QPoint at)
{
    lastMoved().start();
    m_at = at;
    if (m_hidden) {
        m_hidden = false;
        m_watch.stop();
        m_surface->unsetCursor();
    }
    m_rest.start(restTime);
}
