// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "screenwindow.h"

#include "biggamescreen.h"
#include "boardscreen.h"
#include "content.h"
#include "flatbutton.h"
#include "qtext.h"

#include <algorithm>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QLabel>
#include <QPainter>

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

// A screen is a window of its own to assistive tools, named by its caption, as a main window is.
QAccessibleInterface *accessibleScreen(const QString &className, QObject *object)
{
    if (className == QLatin1String("ScreenWindow") && object && object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    }
    return nullptr;
}

} // namespace

ScreenWindow::ScreenWindow(const ScreenLayout &layout, QWidget *parent)
    : QWidget(parent)
    , m_layout(layout)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(accessibleScreen);
        return true;
    }();
    Q_UNUSED(factoryInstalled)
    const int number = static_cast<int>(layout.screen) + 1;
    setObjectName(QStringLiteral("Form%1").arg(number));
    setWindowTitle(toQString(game::windowCaption(layout.screen)));
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(clientWidth, clientHeight);

    std::vector<std::pair<int, FlatButton *>> focusable;
    for (const ControlLayout &control : layout.controls) {
        const QRect geometry(control.x, control.y, control.width, control.height);
        switch (control.kind) {
        case ControlKind::Question: {
            m_question = new QLabel(this);
            m_question->setObjectName(QString::fromLatin1(control.objectName));
            m_question->setGeometry(geometry);
            m_question->setFont(fontFor(control.font));
            m_question->setTextFormat(Qt::PlainText);
            m_question->setWordWrap(true);
            // Each line centred, the first at the top; what does not fit is cut at the bottom.
            m_question->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            QPalette palette = m_question->palette();
            palette.setColor(QPalette::WindowText, colour(control.colour));
            m_question->setPalette(palette);
            break;
        }
        case ControlKind::Banner: {
            auto *image = new QLabel(this);
            image->setObjectName(QString::fromLatin1(control.objectName));
            image->setGeometry(geometry);
            image->setScaledContents(true);
            image->setPixmap(picture(Picture::Banner));
            image->setAccessibleName(toQString(game::text::gameName));
            break;
        }
        case ControlKind::Next:
        case ControlKind::Answer:
        case ControlKind::ChangeQuestion:
        case ControlKind::End:
            focusable.emplace_back(control.tabIndex, addButton(control));
            break;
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
    installEventFilter(this);
}

FlatButton *ScreenWindow::addButton(const ControlLayout &control)
{
    auto *button = new FlatButton(this);
    button->setObjectName(QString::fromLatin1(control.objectName));
    button->setGeometry(control.x, control.y, control.width, control.height);
    button->setFont(fontFor(control.font));
    button->setFaceColour(colour(control.colour));
    button->setText(toQString(fixedCaption(control.kind)));
    button->installEventFilter(this);

    switch (control.kind) {
    case ControlKind::Next:
        connect(button, &FlatButton::clicked, this, &ScreenWindow::nextRequested);
        break;
    case ControlKind::End:
        connect(button, &FlatButton::clicked, this, &ScreenWindow::endRequested);
        break;
    case ControlKind::ChangeQuestion:
        connect(button, &FlatButton::clicked, this, [this] { changeQuestionPressed(); });
        break;
    case ControlKind::Answer: {
        const int slot = control.slot;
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

FlatButton *ScreenWindow::answerButton(int slot) const
{
    return game::isSlot(slot) ? m_answers[static_cast<std::size_t>(slot)] : nullptr;
}

void ScreenWindow::answerPressed(int) { }

void ScreenWindow::changeQuestionPressed() { }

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
    const QPixmap &background = picture(m_layout.background);
    const QRect pictureArea(QPoint(0, 0), background.deviceIndependentSize().toSize());
    // The fill colour shows only where the window is larger than its picture.
    const QRegion beyond = QRegion(event->rect()).subtracted(pictureArea);
    for (const QRect &part : beyond) {
        painter.fillRect(part, colour(game::ColourRole::WindowFill));
    }
    painter.drawPixmap(QPoint(0, 0), background);
}

void ScreenWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    Q_EMIT closeRequested();
}

bool ScreenWindow::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        m_freshPressSeen = true;
        break;
    case QEvent::MouseButtonDblClick:
        // Qt turns the second press of a double-click into this event. Before any press of its
        // own, it can only belong to the click that opened the screen.
        if (!m_freshPressSeen) {
            m_freshPressSeen = true;
            m_swallowRelease = true;
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (m_swallowRelease) {
            m_swallowRelease = false;
            return true;
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

std::unique_ptr<ScreenWindow> makeScreen(game::Screen screen)
{
    const ScreenLayout &layout = screenLayout(screen);
    switch (game::screenRole(screen)) {
    case game::ScreenRole::Title:
        return std::make_unique<ScreenWindow>(layout);
    case game::ScreenRole::BoardRound:
        return std::make_unique<BoardScreen>(layout);
    case game::ScreenRole::BigGame:
        return std::make_unique<BigGameScreen>(layout);
    }
    return nullptr;
}
