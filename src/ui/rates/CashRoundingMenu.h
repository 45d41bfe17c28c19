#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QtGlobal>

#include <functional>

class MenuItem;
class QMenu;

// Defaults > Cash Rounding: off, or one of the steps cash totals are rounded
// to. The step of the user's country (its currency's, or the euro
// country's own rule) comes first, named for the country; it is worked out
// when the submenu first opens. It marks the step in use and signals a
// choice (0 for off).
class CashRoundingMenu : public QObject
{
    Q_OBJECT
public:
    // `countryStep` gives the user's country's step in cents (0: none) and
    // the country's name.
    using CountryStep = std::function<std::pair<qint64, QString>()>;
    CashRoundingMenu(QMenu *defaults, CountryStep countryStep, QObject *parent);

    void MarkStep(qint64 cents);

signals:
    void stepChosen(qint64 cents);

private:
    void OfferCountryFirst();

    QMenu *m_menu = nullptr;
    MenuItem *m_off = nullptr;
    QList<MenuItem *> m_steps; // in the order of kCashSteps
    CountryStep m_countryStep;
    bool m_ordered = false;
    qint64 m_marked = 0;
};
