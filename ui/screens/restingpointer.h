// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <QObject>
#include <QPoint>
#include <QTimer>

class QWidget;

// Takes the pointer off a surface while it rests there (the full-screen board the room watches),
// and brings it back as soon as it moves. The rest is timed across surfaces: a pointer that has
// rested long enough is hidden at once on the next one.
class RestingPointer : public QObject
{
    Q_OBJECT

public:
    explicit RestingPointer(QWidget *surface);

    // Whether the pointer hides at rest; once not, it shows and stays.
    void setHiding(bool hiding);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void hide();
    // The pointer moved, to at: it shows, and its rest starts again.
    void moved(QPoint at);

    // How long the pointer may rest before it hides.
    static constexpr std::chrono::milliseconds restTime {2000};
    // While the pointer is hidden, how often it is looked for.
    static constexpr std::chrono::milliseconds watchTime {200};

    QWidget *m_surface;
    bool m_hiding = false;
    bool m_hidden = false;
    // Once a move has reached the surface, every move does: the pointer need not be looked for.
    bool m_movesArrive = false;
    QTimer m_rest;
    QTimer m_watch;
    // Where the pointer was last seen.
    QPoint m_at;
};
