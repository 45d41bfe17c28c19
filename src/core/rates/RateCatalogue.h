#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace corvelle {

// The catalogue the program ships: ":/rates/eu-vat-rates.txt".
QString BuiltInCatalogueName();

// Why a catalogue could not be read.
enum class CatalogueFault { None, Missing, Damaged };

// A rate of one kind: "standard", "reduced" (or "reduced1" and "reduced2"
// when there are two, the lower first), "super-reduced" or "parking"; the
// rate a plain decimal ("25.5"), exact as the catalogue has it.
struct KindRate
{
    QString kind;
    QString rate;
    QDate since; // the first day of its period; invalid when undated
    bool operator==(const KindRate &) const = default;
};

// The VAT rates of countries (ISO 3166 codes, "DE") by the day they took
// effect, read from the catalogue's text: lines "rate CC FROM KIND RATE",
// "cash CC FROM STEP" and the source's name, date and first day covered.
class RateCatalogue
{
public:
    // A catalogue that could not be read has the fault and no rates.
    static RateCatalogue Read(const QString &fileName);
    static RateCatalogue Parse(const QByteArray &text);

    CatalogueFault Fault() const { return m_fault; }
    // The line (from 1) a damaged catalogue failed on.
    int FaultLine() const { return m_faultLine; }

    QString SourceName() const { return m_sourceName; }
    QString SourceUrl() const { return m_sourceUrl; }
    QDate SourceDate() const { return m_sourceDate; }
    // Days before this are not covered.
    QDate FirstDate() const { return m_firstDate; }

    QStringList Countries() const;
    bool HasCountry(const QString &country) const;
    // Whether the catalogue speaks for the day: from FirstDate() on.
    bool Covers(const QDate &day) const;
    // The country's rates on the day, standard first; none when the
    // country is unknown or the day not covered.
    QList<KindRate> RatesOn(const QString &country, const QDate &day) const;
    std::optional<KindRate> RateOn(const QString &country, const QString &kind,
                                   const QDate &day) const;
    // The step cash totals are rounded to by the country's law on the day
    // ("0.05"); empty when none.
    QString CashStep(const QString &country, const QDate &day) const;

private:
    struct Entry
    {
        QString country;
        QDate from; // invalid: from before the first dated change
        QString kind;
        QString value;
    };
    // The entries of the period that holds the day.
    QList<Entry> PeriodOn(const QList<Entry> &entries, const QString &country,
                          const QDate &day) const;

    CatalogueFault m_fault = CatalogueFault::None;
    int m_faultLine = 0;
    QString m_sourceName;
    QString m_sourceUrl;
    QDate m_sourceDate;
    QDate m_firstDate;
    QList<Entry> m_rates;
    QList<Entry> m_cash;
};

// Whether `kind` names a kind of rate.
bool IsRateKind(const QString &kind);

} // namespace corvelle
