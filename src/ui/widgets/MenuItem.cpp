#include "ui/widgets/MenuItem.h"

#include "ui/widgets/RunHandler.h"

#include <QSignalBlocker>

MenuItem::MenuItem(const QString &objectName, const QString &caption, QObject *parent)
    : QAction(caption, parent)
{
    setObjectName(objectName);
}

void MenuItem::SetChecked(bool checked)
{
    const QSignalBlocker blocker(this);
    // Only a marked item is checkable, so an unmarked one shows no empty box.
    setCheckable(checked);
    setChecked(checked);
}

void MenuItem::OnClick(QObject *context, std::function<void()> handler)
{
    connect(this, &QAction::triggered, context, [this, handler = std::move(handler)] {
        // A click toggles a checkable item; only marked items are checkable,
        // so the mark goes back on before the handler decides.
        SetChecked(isCheckable());
        corvelle::RunHandler(handler);
    });
}
