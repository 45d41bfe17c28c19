#pragma once

#include <QString>
#include <QWidget>

// Tells a screen reader something that happened away from the keyboard focus,
// such as a result shown after Alt+T. It is an object of the notification
// role, named with the message and shown anew for each message: screen
// readers (Orca among them) speak a notification as it appears. It draws
// nothing and takes no input.
class Announcer : public QWidget
{
    Q_OBJECT
public:
    explicit Announcer(const QString &objectName, QWidget *parent);

    void Announce(const QString &message);
    QString Message() const { return m_message; }

private:
    QString m_message;
};
