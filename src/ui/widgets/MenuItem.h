#pragma once

#include <QAction>

#include <functional>

// A menu item whose check mark is set by the program alone: clicking it never
// toggles the mark by itself, the handler decides.
class MenuItem : public QAction
{
    Q_OBJECT
public:
    MenuItem(const QString &objectName, const QString &caption, QObject *parent);

    bool Checked() const { return isChecked(); }
    void SetChecked(bool checked);

    // Binds the click handler; an error it leaves unhandled is reported.
    void OnClick(QObject *context, std::function<void()> handler);
};
