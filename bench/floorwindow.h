// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <QPixmap>
#include <QWidget>

class QLabel;
class QPushButton;

// The floor the game is measured against: the least Qt Widgets code that shows what a screen
// shows, with stock widgets and nothing of the game's own.

// Registers the embedded serif face and decodes the pictures, as any such program must.
void floorSetUp();

// A window at the game's place and size with its picture drawn at the corner.
class FloorWindow : public QWidget
{
public:
    explicit FloorWindow(const QPixmap &picture);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_picture;
};

// What the title screen shows: the picture, the banner in a box, one button.
FloorWindow *makeFloorTitle();

// A board: the picture, a word-wrapped label and six coloured buttons, with the faces and sizes
// of the game's simple round, or of its big game.
struct FloorBoard
{
    FloorWindow *window;
    QLabel *label;
    std::array<QPushButton *, 6> buttons;
};
enum class FloorBoardKind { Round, BigGame };
FloorBoard makeFloorBoard(FloorBoardKind kind = FloorBoardKind::Round);

// Gives a button new text and colour.
void floorRecolour(QPushButton *button, const QString &text, const QColor &colour);

const QPixmap &floorTitlePicture();
const QPixmap &floorRoundPicture();
