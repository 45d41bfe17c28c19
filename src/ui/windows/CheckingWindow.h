#pragma once

#include <QWidget>

class QLabel;

// The small borderless window shown while the update check reads the update
// page. It is made once at start-up and stays hidden until a check needs it.
class CheckingWindow : public QWidget
{
    Q_OBJECT
public:
    explicit CheckingWindow(QWidget *parent = nullptr);

    // The line the window shows.
    void SetMessage(const QString &text);

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The window's one control.
    struct Controls
    {
        QLabel *messagePanel = nullptr;
    };
    Controls m_controls;
};
