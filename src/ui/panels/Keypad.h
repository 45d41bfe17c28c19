#pragma once

#include <QChar>
#include <QObject>
#include <QRect>

#include <memory>

class QAbstractButton;
class QWidget;

// The on-screen keypad: the ten digit keys, the decimal point and Delete,
// laid on the window's face. It types nothing itself; each press is
// signalled to the window, which puts the character into the amount field.
class Keypad : public QObject
{
    Q_OBJECT
public:
    Keypad(QWidget *face, QObject *parent);
    ~Keypad() override;

    // The point key shows the decimal point the fields take.
    void SetPoint(QChar point);
    // The key whose caption marks this character for Alt, or none.
    QAbstractButton *AcceleratorTarget(QChar ch) const;
    // Where the keys are on the screen, all together: what a window opened
    // beside the calculator leaves free.
    QRect ScreenArea() const;

signals:
    void digitPressed(int digit);
    void pointPressed();
    void deletePressed();

private:
    struct Keys;
    std::unique_ptr<Keys> m_keys;
};
