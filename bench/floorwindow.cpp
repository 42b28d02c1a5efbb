// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "floorwindow.h"

#include <optional>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

QFont face(const QString &family, int pixels)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(true);
    return font;
}

QFont serif(int pixels)
{
    return face(QStringLiteral("Liberation Serif"), pixels);
}

QFont sans(int pixels)
{
    return face(QStringLiteral("DejaVu Sans Condensed"), pixels);
}

std::optional<QPixmap> titlePicture;
std::optional<QPixmap> roundPicture;

} // namespace

void floorSetUp()
{
    QFontDatabase::addApplicationFont(QStringLiteral(":/floor/LiberationSerif-Bold.ttf"));
}

const QPixmap &floorTitlePicture()
{
    if (!titlePicture) {
        titlePicture = QPixmap(QStringLiteral(":/floor/title.jpg"));
        qAddPostRoutine([] {
            titlePicture.reset();
            roundPicture.reset();
        });
    }
    return *titlePicture;
}

const QPixmap &floorRoundPicture()
{
    if (!roundPicture) {
        roundPicture = QPixmap(QStringLiteral(":/floor/round.jpg"));
    }
    return *roundPicture;
}

FloorWindow::FloorWindow(const QPixmap &picture)
    : m_picture(picture)
{
    setGeometry(137, 130, 693, 566);
}

void FloorWindow::paintEvent(QPaintEvent *)
{
    QPainter(this).drawPixmap(0, 0, m_picture);
}

FloorWindow *makeFloorTitle()
{
    auto *window = new FloorWindow(floorTitlePicture());
    auto *banner = new QLabel(window);
    banner->setGeometry(32, 56, 649, 113);
    banner->setScaledContents(true);
    banner->setPixmap(QPixmap(QStringLiteral(":/floor/banner.gif")));
    auto *button = new QPushButton(QStringLiteral("Далее =>"), window);
    button->setGeometry(560, 496, 113, 41);
    button->setFont(serif(19));
    return window;
}

FloorBoard makeFloorBoard(FloorBoardKind kind)
{
    const bool big = kind == FloorBoardKind::BigGame;
    FloorBoard board {new FloorWindow(floorRoundPicture()), nullptr, {}};
    board.label = new QLabel(QStringLiteral("Что можно делать с информацией?"), board.window);
    board.label->setGeometry(big ? QRect(0, 0, 681, 113) : QRect(8, 0, 681, 57));
    board.label->setFont(serif(big ? 48 : 40));
    board.label->setWordWrap(true);
    for (std::size_t i = 0; i < 5; ++i) {
        auto *button = new QPushButton(board.window);
        const int y = (big ? 120 : 72) + 72 * static_cast<int>(i);
        button->setGeometry(big ? QRect(8, y, 673, 57) : QRect(112, y, 465, 57));
        button->setFont(sans(big ? 24 : 32));
        floorRecolour(button, QString(), big ? QColor(255, 128, 0) : QColor(0, 192, 0));
        board.buttons[i] = button;
    }
    // The sixth moves the game on: "Далее =>" on a round, "Смена вопроса" on the big game.
    auto *navigation = new QPushButton(board.window);
    navigation->setGeometry(big ? QRect(80, 496, 233, 41) : QRect(560, 496, 113, 41));
    navigation->setFont(serif(19));
    floorRecolour(navigation, big ? QStringLiteral("Смена вопроса") : QStringLiteral("Далее =>"),
        QColor(0, 192, 192));
    board.buttons[5] = navigation;
    return board;
}

void floorRecolour(QPushButton *button, const QString &text, const QColor &colour)
{
    button->setText(text);
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, colour);
    button->setPalette(palette);
}
