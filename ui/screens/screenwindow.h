// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#pragma once

#include "layouts.h"

#include <array>
#include <QWidget>
#include <string_view>

class FlatButton;
class Magnifiable;
class QLabel;
class QuestionLabel;

// One screen of the game, built from its layout table: the fill colour, the background picture at
// its own size in the corner, and the controls at fixed places. In a window it is a top-level
// window of its own; in full screen it stands on the stage, magnified to fill it.
class ScreenWindow : public QWidget
{
    Q_OBJECT

public:
    explicit ScreenWindow(const ScreenLayout &layout, QWidget *parent = nullptr);

    game::Screen screen() const { return m_layout.screen; }
    // The answer button of a slot, or nullptr on a screen without a board.
    FlatButton *answerButton(int slot) const;
    QLabel *questionLabel() const;
    // How much larger than its design the screen is drawn: 1, but for full screen.
    qreal magnification() const { return m_magnification; }
    // Whether the screen shows in full screen: on the stage, while the stage is full screen.
    bool inFullScreen() const;
    // Whether the board is drawn smaller than its design, as a window smaller than the design
    // needs on a monitor too small for it; a window the host makes smaller shows the design cut.
    void setShrunkToFit(bool shrunk);
    bool shrunkToFit() const { return m_shrunkToFit; }
    // Lays the controls out for the screen's size and state: magnified and centred in full
    // screen, shrunk and centred in a window shrunk to fit, at their design places otherwise.
    void placeControls();
    // Hides and destroys the window of its own the screen stands in, before the host moves it
    // into another: rather than be reparented with its window still there.
    void closeOwnWindow();
    // The buttons in tab order; the first holds the focus at opening.
    const std::vector<FlatButton *> &tabOrder() const { return m_tabOrder; }

Q_SIGNALS:
    void nextRequested();
    void endRequested();
    // The desktop asked to close the window (its close box, or any other means).
    void closeRequested();
    // The window has been drawn for the first time: the players see it.
    void firstPainted();

protected:
    // A control of the screen's own was pressed: a screen with a board overrides these. Next and
    // End are the host's, through the signals above.
    virtual void answerPressed(int slot) { Q_UNUSED(slot); }
    virtual void questionChangePressed() { }
    void showQuestion(std::string_view text);
    // Shows an answer slot; state is what a screen reader says of it ("скрыт", "открыт").
    void showAnswer(
        int slot, std::string_view caption, game::ColourRole face, std::string_view state);

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    FlatButton *addButton(
        const ControlLayout &control, const ButtonLayout &look, const QRect &geometry);
    void announceFirstPaint();

    struct Placed
    {
        QWidget *widget;
        Magnifiable *control;
        QRect design;
    };

    const ScreenLayout &m_layout;
    std::array<FlatButton *, 5> m_answers {};
    QuestionLabel *m_question = nullptr;
    std::vector<Placed> m_placed;
    qreal m_magnification = 1.0;
    // Where the magnified design's corner stands: in the middle of the monitor in full screen.
    QPointF m_origin;
    bool m_shrunkToFit = false;
    bool m_painted = false;
    std::vector<FlatButton *> m_tabOrder;
};
