#pragma once

#include "core/calc/Decimal.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

class QMenu;
class MenuItem;

// The Defaults menu of the main window: the six currency-symbol items and the
// sound switch, then the history switch and the saved rates (a submenu with
// Ctrl+1 to Ctrl+9, and the items that save and remove the current rate).
// It builds its items into the menu it is given, keeps their check marks and
// signals each choice.
class DefaultsMenu : public QObject
{
    Q_OBJECT
public:
    DefaultsMenu(QMenu *menu, QObject *parent);

    void SelectSymbol(MenuItem *sender);
    void SoundSwitchClick();
    // Marks the items that match the preferences read at start.
    void MarkDefaults(const QString &moneySymbol, qint32 soundSetting);

    // Whether a cue plays: the sound switch's check mark decides.
    bool SoundOn() const;

    void MarkKeepHistory(bool keep);
    // Lists the saved rates (plain) with the user's decimal separator and
    // the names given them ("Standard: 20 %"), checking the current rate.
    void ShowRates(const QList<corvelle::Rate> &rates, const QMap<corvelle::Rate, QString> &names,
                   QChar decimalSeparator, const std::optional<corvelle::Rate> &currentRate);
    // Whether saved rates from the catalogue are out of date: the update item is on.
    void MarkOutdated(bool any);

signals:
    void symbolChosen(const QString &moneySymbol);
    void soundSwitched(qint32 soundSetting);
    void keepHistorySwitched(bool keep);
    // A saved rate chosen from the list or with its Ctrl+digit (plain).
    void rateChosen(const QString &rate);
    void saveRateRequested();
    void removeRateRequested();
    void nameRateRequested();
    // Defaults > Rates of a Country..., and the update of saved rates the
    // rate catalogue says are out of date.
    void countryRatesRequested();
    void updateRatesRequested();

private:
    QString SymbolOf(const MenuItem *item) const;

    QMenu *m_menu;
    MenuItem *m_poundItem = nullptr;
    MenuItem *m_dollarItem = nullptr;
    MenuItem *m_euroItem = nullptr;
    MenuItem *m_francItem = nullptr;
    MenuItem *m_yenItem = nullptr;
    MenuItem *m_bolivarItem = nullptr;
    MenuItem *m_soundItem = nullptr;
    MenuItem *m_keepHistoryItem = nullptr;
    QMenu *m_taxRatesMenu = nullptr;
    QList<MenuItem *> m_rateItems;
    QList<corvelle::Rate> m_rates;
    MenuItem *m_saveRateItem = nullptr;
    MenuItem *m_removeRateItem = nullptr;
    MenuItem *m_nameRateItem = nullptr;
    MenuItem *m_countryRatesItem = nullptr;
    MenuItem *m_updateRatesItem = nullptr;
};
