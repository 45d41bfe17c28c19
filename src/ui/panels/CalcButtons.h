#pragma once

#include "ui/mainwindow/CalcMode.h"

#include <QChar>
#include <QObject>

#include <memory>

class QAbstractButton;
class QColor;
class QWidget;

// The buttons that calculate: add the tax on, take it off, Clear, and in
// find-rate mode the wide button that works the rate out, in price mode the
// one that works the price out; each lies over the two tax buttons. Each
// press is signalled to the window.
class CalcButtons : public QObject
{
    Q_OBJECT
public:
    CalcButtons(QWidget *face, QObject *parent);
    ~CalcButtons() override;

    // The find-rate and price buttons are shown in their modes only.
    void ShowMode(CalcMode mode);
    // Take the Tax off is written in the window's red, readable on `background`.
    void ApplyTextColours(const QColor &background);
    // The button whose caption marks this character for Alt, or none.
    QAbstractButton *AcceleratorTarget(QChar ch) const;

signals:
    void addTaxPressed();
    void removeTaxPressed();
    void clearPressed();
    void findRatePressed();
    void pricePressed();

private:
    struct Buttons;
    std::unique_ptr<Buttons> m_buttons;
};
