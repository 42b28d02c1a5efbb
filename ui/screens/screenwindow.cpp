// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "screenwindow.h"

#include "game/content.h"
#include "pictures.h"
#include "qtext.h"
#include "widgets/bannerlabel.h"
#include "widgets/flatbutton.h"
#include "widgets/questionlabel.h"

#include <algorithm>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>

namespace {

std::string_view fixedCaption(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Next:
        return game::text::next;
    case ControlKind::ChangeQuestion:
        return game::text::changeQuestion;
    case ControlKind::End:
        return game::text::endGame;
    case ControlKind::Answer:
    case ControlKind::Question:
    case ControlKind::Banner:
        break;
    }
    return {};
}

} // namespace

ScreenWindow::ScreenWindow(const ScreenLayout &layout, QWidget *parent)
    : QWidget(parent)
    , m_layout(layout)
{
    setObjectName(QString::fromLatin1(layout.objectName));
    setWindowTitle(toQString(game::windowCaption(layout.screen)));
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(clientWidth, clientHeight);

    std::vector<std::pair<int, FlatButton *>> focusable;
    for (const ControlLayout &control : layout.controls) {
        const QRect geometry(
            control.place.x, control.place.y, control.place.width, control.place.height);
        if (const auto *question = std::get_if<QuestionLayout>(&control.details)) {
            m_question = new QuestionLabel(this);
            m_question->setObjectName(QString::fromLatin1(control.objectName));
            m_question->setGeometry(geometry);
            m_question->setFont(fontFor(question->font));
            QPalette palette = m_question->palette();
            palette.setColor(QPalette::WindowText, colour(question->text));
            m_question->setPalette(palette);
            m_placed.push_back({m_question, m_question, geometry});
        } else if (std::holds_alternative<BannerLayout>(control.details)) {
            auto *banner = new BannerLabel(this);
            banner->setObjectName(QString::fromLatin1(control.objectName));
            banner->setGeometry(geometry);
            m_placed.push_back({banner, banner, geometry});
        } else if (const ButtonLayout *button = buttonLayout(control)) {
            focusable.emplace_back(button->tabIndex, addButton(control, *button, geometry));
        }
    }

    std::sort(focusable.begin(), focusable.end(),
        [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &[tabIndex, button] : focusable) {
        if (!m_tabOrder.empty()) {
            setTabOrder(m_tabOrder.back(), button);
        }
        m_tabOrder.push_back(button);
    }
    if (!m_tabOrder.empty()) {
        m_tabOrder.front()->setFocus(Qt::OtherFocusReason);
    }
}

bool ScreenWindow::inFullScreen() const
{
    return window()->isFullScreen();
}

void ScreenWindow::closeOwnWindow()
{
    hide();
    destroy();
}

void ScreenWindow::setShrunkToFit(bool shrunk)
{
    m_shrunkToFit = shrunk;
    placeControls();
}

void ScreenWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeControls();
}

void ScreenWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        placeControls();
    }
}

void ScreenWindow::placeControls()
{
    // In full screen the whole design is magnified to fill the monitor as far as its shape
    // allows, and stands in its middle; a window of any other size shows the design at its own
    // size in the corner.
    qreal factor = 1.0;
    QPointF origin;
    const qreal fit = std::min(width() / qreal(clientWidth), height() / qreal(clientHeight));
    if (inFullScreen() || (m_shrunkToFit && fit < 1.0)) {
        factor = fit;
        origin
            = QPointF((width() - clientWidth * factor) / 2, (height() - clientHeight * factor) / 2);
    }
    if (factor == m_magnification && origin == m_origin) {
        return;
    }
    m_magnification = factor;
    m_origin = origin;
    for (const Placed &placed : m_placed) {
        const QRect &design = placed.design;
        const int left = qRound(origin.x() + design.left() * factor);
        const int top = qRound(origin.y() + design.top() * factor);
        // Edges rounded, not sizes, so that neighbours neither overlap nor gap.
        placed.widget->setGeometry(left, top,
            qRound(origin.x() + (design.left() + design.width()) * factor) - left,
            qRound(origin.y() + (design.top() + design.height()) * factor) - top);
        placed.control->setMagnification(factor, design.size());
    }
    update();
}

FlatButton *ScreenWindow::addButton(
    const ControlLayout &control, const ButtonLayout &look, const QRect &geometry)
{
    auto *button = new FlatButton(this);
    button->setObjectName(QString::fromLatin1(control.objectName));
    button->setGeometry(geometry);
    m_placed.push_back({button, button, geometry});
    button->setFont(fontFor(look.font));
    button->setFaceColour(colour(look.face));
    button->setText(toQString(fixedCaption(control.kind)));

    switch (control.kind) {
    case ControlKind::Next:
        connect(button, &FlatButton::clicked, this, &ScreenWindow::nextRequested);
        break;
    case ControlKind::End:
        connect(button, &FlatButton::clicked, this, &ScreenWindow::endRequested);
        break;
    case ControlKind::ChangeQuestion:
        connect(button, &FlatButton::clicked, this, [this] { questionChangePressed(); });
        break;
    case ControlKind::Answer: {
        const int slot = std::get<AnswerLayout>(control.details).slot;
        m_answers[static_cast<std::size_t>(slot)] = button;
        button->setBlankName(
            QStringLiteral("%1 %2").arg(toQString(game::text::answerPlace)).arg(slot + 1));
        connect(button, &FlatButton::clicked, this, [this, slot] { answerPressed(slot); });
        break;
    }
    case ControlKind::Question:
    case ControlKind::Banner:
        break;
    }
    return button;
}

QLabel *ScreenWindow::questionLabel() const
{
    return m_question;
}

FlatButton *ScreenWindow::answerButton(int slot) const
{
    return game::isSlot(slot) ? m_answers[static_cast<std::size_t>(slot)] : nullptr;
}

void ScreenWindow::showQuestion(std::string_view text)
{
    if (m_question) {
        m_question->setText(toQString(text));
    }
}

void ScreenWindow::showAnswer(
    int slot, std::string_view caption, game::ColourRole face, std::string_view state)
{
    if (FlatButton *button = answerButton(slot)) {
        // The state first: when the new name is announced, the description already agrees.
        button->setAccessibleDescription(toQString(state));
        button->setText(toQString(caption));
        button->setFaceColour(colour(face));
    }
}

void ScreenWindow::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    if (inFullScreen() || m_magnification < 1.0) {
        // The picture covers the whole monitor (or the window it is shrunk to), centred, so that
        // no margin beside the magnified design shows the fill colour or a seam.
        painter.drawPixmap(0, 0, coveringPicture(m_layout.background, size(), devicePixelRatioF()));
        announceFirstPaint();
        return;
    }
    // The picture at its own size in the corner; the fill colour shows only where the window is
    // larger than the picture.
    const QPixmap background = picture(m_layout.background);
    const QRect pictureArea(QPoint(0, 0), background.deviceIndependentSize().toSize());
    const QRegion beyond = QRegion(event->rect()).subtracted(pictureArea);
    for (const QRect &part : beyond) {
        painter.fillRect(part, colour(game::ColourRole::WindowFill));
    }
    painter.drawPixmap(pictureArea, background);
    announceFirstPaint();
}

void ScreenWindow::announceFirstPaint()
{
    if (!m_painted) {
        m_painted = true;
        // Told once this paint has reached the screen.
        QMetaObject::invokeMethod(this, &ScreenWindow::firstPainted, Qt::QueuedConnection);
    }
}

void ScreenWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    Q_EMIT closeRequested();
}
