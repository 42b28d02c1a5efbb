// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "accessibility.h"

#include "flatbutton.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// What assistive tools read of a FlatButton: a button that can be pressed, named by its caption
// or, while the caption is empty, by its blank name.
class FlatButtonAccessible : public QAccessibleWidget
{
public:
    explicit FlatButtonAccessible(FlatButton *button)
        : QAccessibleWidget(button, QAccessible::Button)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name) {
            const FlatButton *button = flatButton();
            if (!button->accessibleName().isEmpty()) {
                return button->accessibleName();
            }
            return button->text().isEmpty() ? button->blankName() : button->text();
        }
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = flatButton()->isDown();
        return state;
    }

    QStringList actionNames() const override
    {
        return QStringList {pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        if (action == pressAction()) {
            flatButton()->click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    FlatButton *flatButton() const { return static_cast<FlatButton *>(widget()); }
};

// A screen in a window is that window, named by its caption, as a main window is. On the
// full-screen stage the stage is the window, and the screen a pane inside it.
class ScreenAccessible : public QAccessibleWidget
{
public:
    explicit ScreenAccessible(QWidget *screen)
        : QAccessibleWidget(screen, QAccessible::Window)
    {
    }

    QAccessible::Role role() const override
    {
        return widget()->isWindow() ? QAccessible::Window : QAccessible::Pane;
    }
};

QAccessibleInterface *accessibleWidget(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType()) {
        return nullptr;
    }
    if (className == QLatin1String("FlatButton")) {
        return new FlatButtonAccessible(static_cast<FlatButton *>(object));
    }
    if (className == QLatin1String("ScreenWindow")) {
        return new ScreenAccessible(static_cast<QWidget *>(object));
    }
    // The full-screen stage is the window, named by the caption of the screen it shows.
    if (className == QLatin1String("Stage")) {
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    }
    return nullptr;
}

} // namespace

void installAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleWidget);
        return true;
    }();
    Q_UNUSED(installed)
}
