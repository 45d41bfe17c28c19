/*
 * Turns the text of a VAT rate catalogue into dated entries and answers which rates and cash step
 * a country has on a day. Read loads the bytes and Parse checks them line by line, giving either a
 * complete catalogue or one that holds just a fault. Rates and cash steps are kept in two lists of
 * the same entry type, so PeriodOn can pick the period for both. RatesOn and CashStep ask Covers
 * first, and RateOn relies on RatesOn for that.
 */
#include "core/rates/RateCatalogue.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>

namespace corvelle {

namespace {

// Checks the form alone, two ASCII capitals: "XX" passes, "de" does not.
bool IsCountry(QStringView text)
{
    return text.size() == 2 && text[0] >= u'A' && text[0] <= u'Z' && text[1] >= u'A' &&
           text[1] <= u'Z';
}

// "20" and "25.5" pass; "25,5", ".5" and "-1" do not. The expression is compiled on the first call
// and then kept.
bool IsPlainDecimal(const QString &text)
{
    static const QRegularExpression decimal(QStringLiteral("^[0-9]+(\\.[0-9]+)?$"));
    return decimal.match(text).hasMatch();
}

// The place in this list is both the sort order and the test for a known kind, with -1 for an
// unknown one. A new kind has to be added here, or Parse refuses its lines.
int KindOrder(const QString &kind)
{
    static const QStringList order{QStringLiteral("standard"),      QStringLiteral("reduced"),
                                   QStringLiteral("reduced1"),      QStringLiteral("reduced2"),
                                   QStringLiteral("super-reduced"), QStringLiteral("parking")};
    return int(order.indexOf(kind));
}

} // namespace

QString BuiltInCatalogueName()
{
    return QStringLiteral(":/rates/eu-vat-rates.txt");
}

bool IsRateKind(const QString &kind)
{
    return KindOrder(kind) >= 0;
}

RateCatalogue RateCatalogue::Read(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        RateCatalogue missing;
        missing.m_fault = CatalogueFault::Missing;
        return missing;
    }
    return Parse(file.readAll());
}

// One bad line discards the whole text: damaged builds a fresh catalogue, so entries already read
// do not leak into the result.
RateCatalogue RateCatalogue::Parse(const QByteArray &text)
{
    RateCatalogue catalogue;
    const auto damaged = [](int line) {
        RateCatalogue bad;
        bad.m_fault = CatalogueFault::Damaged;
        bad.m_faultLine = line;
        return bad;
    };
    // Both "-" and an unreadable date give an invalid QDate. A rate line therefore tests for "-"
    // itself before it accepts an undated start; the other lines need a real day.
    const auto day = [](const QString &field) {
        return field == u'-' ? QDate() : QDate::fromString(field, Qt::ISODate);
    };
    const QList<QByteArray> lines = text.split('\n');
    int number = 0;
    for (const QByteArray &bytes : lines) {
        // Counted before blank lines and comments are skipped, so that the fault line matches the
        // file.
        ++number;
        const QString line = QString::fromUtf8(bytes).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList fields = line.split(u' ', Qt::SkipEmptyParts);
        const QString &key = fields[0];
        // A line has to fit its key, its number of fields and their form; whatever fits no branch
        // is damage. A source name with a space in it, for example, makes four fields and is
        // refused.
        if (key == QLatin1String("source") && fields.size() == 3) {
            catalogue.m_sourceName = fields[1];
            catalogue.m_sourceUrl = fields[2];
        } else if ((key == QLatin1String("date") || key == QLatin1String("first")) &&
                   fields.size() == 2 && day(fields[1]).isValid()) {
            (key == QLatin1String("date") ? catalogue.m_sourceDate : catalogue.m_firstDate) =
                day(fields[1]);
        } else if (key == QLatin1String("rate") && fields.size() == 5 && IsCountry(fields[1]) &&
                   (fields[2] == u'-' || day(fields[2]).isValid()) && IsRateKind(fields[3]) &&
                   IsPlainDecimal(fields[4])) {
            catalogue.m_rates.append({fields[1], day(fields[2]), fields[3], fields[4]});
        } else if (key == QLatin1String("cash") && fields.size() == 4 && IsCountry(fields[1]) &&
                   day(fields[2]).isValid() && IsPlainDecimal(fields[3])) {
            catalogue.m_cash.append({fields[1], day(fields[2]), QString(), fields[3]});
        } else {
            return damaged(number);
        }
    }
    // A catalogue without its source, its days or a single rate is no
    // catalogue: a file cut short or replaced.
    if (catalogue.m_sourceName.isEmpty() || !catalogue.m_sourceDate.isValid() ||
        !catalogue.m_firstDate.isValid() || catalogue.m_rates.isEmpty())
        return damaged(number);
    return catalogue;
}

// Built from the rates alone, so a country that has just a cash line is not listed.
QStringList RateCatalogue::Countries() const
{
    QStringList countries;
    for (const Entry &entry : m_rates) {
        if (!countries.contains(entry.country))
            countries << entry.country;
    }
    countries.sort();
    return countries;
}

bool RateCatalogue::HasCountry(const QString &country) const
{
    return std::any_of(m_rates.cbegin(), m_rates.cend(),
                       [&country](const Entry &entry) { return entry.country == country; });
}

// There is no upper limit: a day after the source's date still counts as covered.
bool RateCatalogue::Covers(const QDate &day) const
{
    return m_fault == CatalogueFault::None && day.isValid() && day >= m_firstDate;
}

QList<RateCatalogue::Entry> RateCatalogue::PeriodOn(const QList<Entry> &entries,
                                                    const QString &country, const QDate &day) const
{
    // The period is the latest start on or before the day; an undated start
    // comes before every dated one.
    std::optional<QDate> start;
    for (const Entry &entry : entries) {
        if (entry.country != country || (entry.from.isValid() && entry.from > day))
            continue;
        // With starts "-", 2020-07-01 and 2021-01-01, the day 2020-12-31 first takes the undated
        // start, then replaces it with 2020-07-01; the third start lies after the day and was
        // skipped.
        if (!start || (entry.from.isValid() && (!start->isValid() || entry.from > *start)))
            start = entry.from;
    }
    QList<Entry> period;
    if (!start)
        return period;
    // Two invalid dates compare equal, so this also gathers an undated period. Entries of earlier
    // periods are not carried over: each period has to list every kind that is in force in it.
    for (const Entry &entry : entries) {
        if (entry.country == country && entry.from == *start)
            period << entry;
    }
    return period;
}

QList<KindRate> RateCatalogue::RatesOn(const QString &country, const QDate &day) const
{
    QList<KindRate> rates;
    if (!Covers(day))
        return rates;
    for (const Entry &entry : PeriodOn(m_rates, country, day)) {
        // A rate is in force since the first of the periods in a row that
        // kept it, not since the last change of another kind.
        QDate since = entry.from;
        // Suppose standard is 20 in the periods from 2010-01-01 and 2014-01-01. Asked for 2015,
        // the loop looks at 2013-12-31, finds the same 20 and moves back to 2010-01-01. It ends
        // where the kind or value differs, no period is found, or an undated one is reached; each
        // turn goes to an earlier start.
        while (since.isValid()) {
            const QList<Entry> before = PeriodOn(m_rates, country, since.addDays(-1));
            const auto same = std::find_if(before.cbegin(), before.cend(), [&](const Entry &e) {
                return e.kind == entry.kind && e.value == entry.value;
            });
            if (same == before.cend())
                break;
            since = same->from;
        }
        rates.append({entry.kind, entry.value, since});
    }
    // Entries of the same kind keep the catalogue's order, so RateOn returns the first of them.
    std::stable_sort(rates.begin(), rates.end(), [](const KindRate &a, const KindRate &b) {
        return KindOrder(a.kind) < KindOrder(b.kind);
    });
    return rates;
}

std::optional<KindRate> RateCatalogue::RateOn(const QString &country, const QString &kind,
                                              const QDate &day) const
{
    for (const KindRate &rate : RatesOn(country, day)) {
        if (rate.kind == kind)
            return rate;
    }
    return std::nullopt;
}

// The value is the decimal text from the catalogue, not a number of cents. If two cash lines share
// country and start, the first one counts.
QString RateCatalogue::CashStep(const QString &country, const QDate &day) const
{
    const QList<Entry> rule = Covers(day) ? PeriodOn(m_cash, country, day) : QList<Entry>();
    return rule.isEmpty() ? QString() : rule.constFirst().value;
}

} // namespace corvelle
