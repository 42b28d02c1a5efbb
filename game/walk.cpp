// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "walk.h"

namespace game {

Walk::Walk(WalkObserver *observer)
    : m_observer(observer)
{
}

void Walk::start()
{
    if (m_started) {
        return;
    }
    m_started = true;
    open(walkOrder.front().screen);
    finishEvent();
}

void Walk::next()
{
    if (m_ended || !m_open) {
        return;
    }
    const auto following = nextScreen(*m_open);
    if (!following) {
        return;
    }
    // The open screen goes first; for a moment none is open, which is not yet the end.
    close();
    open(*following);
    finishEvent();
}

void Walk::end()
{
    if (m_ended) {
        return;
    }
    // End does not close the screen in the ordinary way: the program simply stops.
    m_open.reset();
    m_ended = true;
    if (m_observer) {
        m_observer->programEnded();
    }
}

void Walk::closeOpenScreen()
{
    if (m_ended || !m_open) {
        return;
    }
    close();
    finishEvent();
}

void Walk::close()
{
    const Screen closing = *m_open;
    m_open.reset();
    if (m_observer) {
        m_observer->screenClosed(closing);
    }
}

void Walk::open(Screen screen)
{
    m_open = screen;
    if (m_observer) {
        m_observer->screenOpened(screen);
    }
}

void Walk::finishEvent()
{
    if (!m_open && !m_ended) {
        m_ended = true;
        if (m_observer) {
            m_observer->programEnded();
        }
    }
}

} // namespace game
