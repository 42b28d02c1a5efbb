// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "flatbuttonaccessible.h"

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

QAccessibleInterface *accessibleButton(const QString &, QObject *object)
{
    if (auto *button = qobject_cast<FlatButton *>(object)) {
        return new FlatButtonAccessible(button);
    }
    return nullptr;
}

} // namespace

void installFlatButtonAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleButton);
        return true;
    }();
    Q_UNUSED(installed)
}
