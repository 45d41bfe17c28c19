#pragma once

#include "core/calc/PriceMath.h"
#include "core/settings/SavedRates.h"

#include <QDate>
#include <QMap>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>

class SettingsStore;

namespace corvelle {

// The user's preferences as the program holds them while it runs: the tax
// rate, the currency symbol, the sound switch and the window position. They
// are read from the store once at start; the rate is stored each time it
// changes, the others at Exit. One object owns them (the main window's); the
// windows ask it rather than reading the store themselves.
class Preferences
{
public:
    // Reads the values in the store's order: rate, Left, Top, Sound,
    // MoneySym, then the saved rates, the history switch and the rates' names. A value that
    // cannot be read throws there; what was read before it is kept and the
    // rest keep their defaults.
    void Read(const QPoint &defaultPosition);

    // Where reading moved a settings file that was no registry export at
    // all; empty when it moved none.
    QString MovedAsideTo() const { return m_movedAside; }

    QString TaxRate() const { return m_taxRate; }
    // False when reading failed before the rate was read.
    bool TaxRateRead() const { return m_taxRateRead; }
    // Stores the rate, as every change of the rate field does (the one at
    // start included); throws the store's error when the write fails, and
    // the rate held here then stays the old one.
    void SetTaxRate(const QString &rate);

    // The symbol put before money results, and the sound switch (1 on, 0 off;
    // any other stored value is kept as it is).
    QString MoneySymbol;
    qint32 SoundSetting = 0;

    QPoint Position() const { return m_position; }

    // The saved rates, plain, in the order saved; stored at each change.
    QList<Rate> SavedRates() const { return m_savedRates; }
    void SetSavedRates(const QList<Rate> &rates);

    // The names of saved rates, by plain rate; stored at each change.
    QMap<Rate, QString> RateNames() const { return m_rateNames; }
    void SetRateNames(const QMap<Rate, QString> &names);

    // Where saved rates from the rate catalogue came from ("EE:standard"),
    // by plain rate; stored at each change.
    QMap<Rate, QString> RateOrigins() const { return m_rateOrigins; }
    void SetRateOrigins(const QMap<Rate, QString> &origins);
    // The day the status bar last said a saved rate is out of date.
    QDate RateNoticeDay() const { return m_rateNoticeDay; }
    void SetRateNoticeDay(const QDate &day);

    // The step cash totals are rounded to, in cents; 0 for none. Stored at
    // each change.
    qint64 CashStep() const { return m_cashStep; }
    void SetCashStep(qint64 cents);

    // How the History window was left; stored when it changes.
    corvelle::TapeView TapeView() const { return m_tapeView; }
    void SetTapeView(const corvelle::TapeView &view);

    // Whether the history of calculations is kept on disk; stored at each change.
    bool KeepHistory() const { return m_keepHistory; }
    void SetKeepHistory(bool keep);

    // Whether a price is worked out from a margin or a mark-up; stored at
    // each change.
    corvelle::PriceShare PriceShare() const { return m_priceShare; }
    void SetPriceShare(corvelle::PriceShare share);

    // Stores position, sound and symbol in one save; throws the store's
    // error (naming "Left") when it fails, and nothing is written then.
    void StoreAtExit(const QPoint &position);

private:
    QString m_taxRate;
    bool m_taxRateRead = false;
    // The store that read the values, until the rate is first stored; a
    // copy of the preferences goes without it, to a store of its own.
    struct StartStore
    {
        StartStore();
        StartStore(const StartStore &);
        StartStore &operator=(const StartStore &);
        ~StartStore();
        std::unique_ptr<SettingsStore> store;
    } m_startStore;
    QPoint m_position;
    QString m_movedAside;
    QList<Rate> m_savedRates;
    QMap<Rate, QString> m_rateNames;
    QMap<Rate, QString> m_rateOrigins;
    QDate m_rateNoticeDay;
    qint64 m_cashStep = 0;
    corvelle::TapeView m_tapeView;
    bool m_keepHistory = true;
    corvelle::PriceShare m_priceShare = corvelle::PriceShare::Margin;
};

} // namespace corvelle
