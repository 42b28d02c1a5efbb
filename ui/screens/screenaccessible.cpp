// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "screenaccessible.h"

#include "screenwindow.h"
#include "stage.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

class ScreenAccessible : public QAccessibleWidget
{
public:
    explicit ScreenAccessible(ScreenWindow *screen)
        : QAccessibleWidget(screen, QAccessible::Window)
    {
    }

    QAccessible::Role role() const override
    {
        return widget()->isWindow() ? QAccessible::Window : QAccessible::Pane;
    }
};

QAccessibleInterface *accessibleScreen(const QString &, QObject *object)
{
    if (auto *screen = qobject_cast<ScreenWindow *>(object)) {
        return new ScreenAccessible(screen);
    }
    if (auto *stage = qobject_cast<Stage *>(object)) {
        return new QAccessibleWidget(stage, QAccessible::Window);
    }
    return nullptr;
}

} // namespace

void installScreenAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleScreen);
        return true;
    }();
    Q_UNUSED(installed)
}
