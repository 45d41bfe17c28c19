/*
 * Checks a catalogue of dated tax rates by country, and the saved rates that are taken from it.
 * One catalogue, read when the test object is built and not changed afterwards, serves the lookups
 * by day, the comparison with the JSON data behind it, the cash steps and the search for outdated
 * rates. Listed() turns a day's rates into one text, so a single comparison covers kinds, values
 * and order. The fault tests parse short texts of their own and expect a line number and an empty
 * catalogue. The rest covers the text form of a rate's origin, country names and a catalogue that
 * is not there.
 */
#include "core/rates/CatalogueSavedRates.h"
#include "core/rates/Cldr.h"
#include "core/rates/RateCatalogue.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <algorithm>

using corvelle::CatalogueFault;
using corvelle::RateCatalogue;

Q_DECLARE_METATYPE(corvelle::CatalogueFault)

namespace {

// "standard 19;reduced 7": the kinds and rates of a day, in the catalogue's order.
QString Listed(const QList<corvelle::KindRate> &rates)
{
    // No rates give an empty text, which is what the rows for an unknown country, an invalid date
    // or a day too early expect.
    QStringList parts;
    for (const corvelle::KindRate &rate : rates)
        parts << rate.kind + u' ' + rate.rate;
    return parts.join(u';');
}

QString Plain(double rate)
{
    // The g format drops trailing zeros, so a JSON number 19.0 becomes "19", while 25.5 keeps its
    // decimal.
    return QString::number(rate, 'g', 10);
}

const QByteArray Header =
    "source test https://example.invalid\ndate 2025-08-12\nfirst 2000-01-01\n";

} // namespace

class RateCatalogueTest : public QObject
{
    Q_OBJECT

private:
    // Read before the first slot runs, and const, so no test can alter it for the next one.
    const RateCatalogue m_catalogue = RateCatalogue::Read(corvelle::BuiltInCatalogueName());

private slots:
    void builtIn()
    {
        QCOMPARE(m_catalogue.Fault(), CatalogueFault::None);
        QCOMPARE(m_catalogue.SourceName(), QStringLiteral("ibericode/vat-rates"));
        QCOMPARE(m_catalogue.SourceDate(), QDate(2025, 8, 12));
        QCOMPARE(m_catalogue.Countries().size(), 28);
    }

    void ratesOn_data()
    {
        QTest::addColumn<QString>("country");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QString>("rates");
        const QString germany = QStringLiteral("standard 19;reduced 7");
        // The days sit on both sides of a change, because a period counts from its first day: 31
        // December 2020 still has 16, and 1 January 2021 has 19 again.
        QTest::newRow("DE cut") << "DE" << QDate(2020, 8, 15) << "standard 16;reduced 5";
        QTest::newRow("DE cut's first day") << "DE" << QDate(2020, 7, 1) << "standard 16;reduced 5";
        QTest::newRow("DE cut's last day")
            << "DE" << QDate(2020, 12, 31) << "standard 16;reduced 5";
        QTest::newRow("DE after") << "DE" << QDate(2021, 1, 1) << germany;
        // The clock supplies this day, so a new German period in the catalogue changes the
        // expected text as soon as it begins.
        QTest::newRow("DE today") << "DE" << QDate::currentDate() << germany;
        QTest::newRow("EE before")
            << "EE" << QDate(2025, 6, 30) << "standard 22;reduced1 9;reduced2 13";
        QTest::newRow("EE after") << "EE" << QDate(2025, 7, 1)
                                  << "standard 24;reduced1 9;reduced2 13";
        QTest::newRow("FI decimal")
            << "FI" << QDate(2024, 9, 1) << "standard 25.5;reduced1 10;reduced2 14";
        QTest::newRow("FI before")
            << "FI" << QDate(2024, 8, 31) << "standard 24;reduced1 10;reduced2 14";
        QTest::newRow("PL two reduced")
            << "PL" << QDate(2026, 1, 1) << "standard 23;reduced1 5;reduced2 8";
        // Shows the full order of kinds: standard, the reduced ones from the lowest up,
        // super-reduced, parking. Two kinds may have the same rate, here 13.5, and are both
        // listed.
        QTest::newRow("IE all kinds")
            << "IE" << QDate(2026, 1, 1)
            << "standard 23;reduced1 9;reduced2 13.5;super-reduced 4.8;parking 13.5";
        QTest::newRow("first day") << "BG" << QDate(2016, 1, 1) << "standard 20;reduced 9";
        QTest::newRow("before the first day") << "BG" << QDate(2015, 12, 31) << "";
        QTest::newRow("before the country's first date") << "GB" << QDate(2011, 1, 3) << "";
        QTest::newRow("unknown country") << "XX" << QDate(2026, 1, 1) << "";
        QTest::newRow("no date") << "DE" << QDate() << "";
    }
    void ratesOn()
    {
        QFETCH(QString, country);
        QFETCH(QDate, day);
        QFETCH(QString, rates);
        QCOMPARE(Listed(m_catalogue.RatesOn(country, day)), rates);
    }

    // The day a rate is in force since: the first of the periods in a row
    // that kept it.
    void since_data()
    {
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QDate>("since");
        QTest::newRow("EE standard") << "EE"
                                     << "standard" << QDate(2025, 7, 1);
        // The standard rate changed on 1 July 2025 and began a new period, but 13 % was kept, so
        // the date goes back to the period before.
        QTest::newRow("EE kept over two periods") << "EE"
                                                  << "reduced2" << QDate(2025, 1, 1);
        // 19 % applied before the cut as well, but the months at 16 % break the row, so the
        // earlier time does not count.
        QTest::newRow("DE back to 19") << "DE"
                                       << "standard" << QDate(2021, 1, 1);
        QTest::newRow("undated") << "FI"
                                 << "reduced1" << QDate();
    }
    void since()
    {
        QFETCH(QString, country);
        QFETCH(QString, kind);
        QFETCH(QDate, since);
        // Asked on a fixed day, so the result does not depend on the clock. QVERIFY returns on an
        // empty optional, which guards the access to since below it.
        const std::optional<corvelle::KindRate> rate =
            m_catalogue.RateOn(country, kind, QDate(2026, 3, 1));
        QVERIFY(rate);
        QCOMPARE(rate->since, since);
    }

    // The catalogue says what its source says, on the first day of every
    // period of every country it speaks for (the catalogue's first day for
    // a period that began before it; none for a period over by then).
    void sameAsSource()
    {
        // Needs CORVELLE_SOURCE_DIR in the environment. When it is unset the path starts at
        // /tests, and if opening it fails, the message shows that path.
        QFile file(qEnvironmentVariable("CORVELLE_SOURCE_DIR") +
                   QStringLiteral("/tests/data/eu-vat-rates/vat-rates.json"));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const QJsonObject items =
            QJsonDocument::fromJson(file.readAll()).object()[u"items"].toObject();
        // JSON that cannot be parsed gives an empty object, and the loop below would then compare
        // nothing. This count catches that first.
        QCOMPARE(items.size(), m_catalogue.Countries().size());
        int periods = 0;
        int over = 0;
        for (auto country = items.begin(); country != items.end(); ++country) {
            QList<QDate> starts; // the dated ones
            // Collected in a pass of its own, because whether a period is over depends on the
            // other periods of the country.
            for (const QJsonValue &period : country.value().toArray())
                starts << QDate::fromString(period[u"effective_from"].toString(), Qt::ISODate);
            for (const QJsonValue &period : country.value().toArray()) {
                const QDate start =
                    QDate::fromString(period[u"effective_from"].toString(), Qt::ISODate);
                const QDate day = start.isValid() ? std::max(start, m_catalogue.FirstDate())
                                                  : m_catalogue.FirstDate();
                // A period is over when a later one has begun by the day asked about. With a first
                // date of 2016-01-01, a period from 2012 is asked about on that day, and skipped
                // if another began in 2014. A period that starts after the first date is never
                // skipped, since nothing is both later than its start and not later than it. An
                // undated period counts as earlier than any dated one.
                if (std::any_of(starts.cbegin(), starts.cend(), [&](const QDate &next) {
                        return next.isValid() && (!start.isValid() || next > start) && next <= day;
                    })) {
                    ++over;
                    continue;
                }
                QStringList expected{QStringLiteral("standard ") +
                                     Plain(period[u"rates"][u"standard"].toDouble())};
                QList<double> reduced;
                const QJsonObject rates = period[u"rates"].toObject();
                for (auto rate = rates.begin(); rate != rates.end(); ++rate) {
                    // The key super_reduced does not begin with "reduced", so it stays out of this
                    // list and gets its own entry below.
                    if (rate.key().startsWith(QLatin1String("reduced")) ||
                        rate.key() == QLatin1String("press_publications"))
                        reduced << rate.value().toDouble();
                }
                // The numbers follow the size of the rate, not the JSON key, so sorting has to
                // come first: 13.5 and 9 become "reduced1 9" and "reduced2 13.5". A single reduced
                // rate carries no number.
                std::sort(reduced.begin(), reduced.end());
                for (qsizetype i = 0; i < reduced.size(); ++i)
                    expected << (reduced.size() == 1 ? QStringLiteral("reduced ")
                                                     : QStringLiteral("reduced%1 ").arg(i + 1)) +
                                    Plain(reduced[i]);
                if (rates.contains(u"super_reduced"))
                    expected << QStringLiteral("super-reduced ") +
                                    Plain(rates[u"super_reduced"].toDouble());
                if (rates.contains(u"parking"))
                    expected << QStringLiteral("parking ") + Plain(rates[u"parking"].toDouble());
                QCOMPARE(Listed(m_catalogue.RatesOn(country.key(), day)), expected.join(u';'));
                ++periods;
            }
        }
        // Fixed totals show when periods drop out of the data or the skipping changes: 53 in all,
        // 9 of them over, so 44 are compared.
        QCOMPARE(periods + over, 53);
        // Before 2016: the undated ones of AT, FR, GR, LU, NL, RO and SK, FR from
        // 2012 and LU from 2015.
        QCOMPARE(over, 9);
    }

    void cashRules_data()
    {
        QTest::addColumn<QString>("country");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QString>("step");
        QTest::newRow("NL") << "NL" << QDate(2026, 1, 1) << "0.05";
        // An empty step stands both for a day before the rule and for a country without one.
        QTest::newRow("NL before its rule") << "NL" << QDate(2004, 8, 31) << "";
        QTest::newRow("SK from its first day") << "SK" << QDate(2022, 7, 1) << "0.05";
        QTest::newRow("DE none") << "DE" << QDate(2026, 1, 1) << "";
    }
    void cashRules()
    {
        QFETCH(QString, country);
        QFETCH(QDate, day);
        QFETCH(QString, step);
        QCOMPARE(m_catalogue.CashStep(country, day), step);
    }

    void faults_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("line");
        QTest::newRow("empty") << QByteArray() << 1;
        QTest::newRow("no rates") << Header << 4;
        QTest::newRow("no source")
            << QByteArray("date 2025-08-12\nfirst 2000-01-01\nrate DE - standard 19\n") << 4;
        QTest::newRow("comma in a rate") << Header + "rate DE - standard 19,5\n" << 4;
        QTest::newRow("unknown kind") << Header + "rate DE - normal 19\n" << 4;
        QTest::newRow("bad date") << Header +
                                         "rate DE - standard 19\nrate DE 2020-02-30 standard 16\n"
                                  << 5;
        QTest::newRow("lower-case country") << Header + "rate de - standard 19\n" << 4;
        QTest::newRow("cut short") << Header + "rate DE - standard\n" << 4;
        QTest::newRow("unknown line") << Header + "rate DE - standard 19\nvat DE 19\n" << 5;
        QTest::newRow("bad cash step")
            << Header + "rate DE - standard 19\ncash NL 2004-09-01 five\n"
            << 5;
    }
    void faults()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, line);
        const RateCatalogue catalogue = RateCatalogue::Parse(text);
        QCOMPARE(catalogue.Fault(), CatalogueFault::Damaged);
        QCOMPARE(catalogue.FaultLine(), line);
        // A fault empties the whole catalogue. Some rows have a good DE line ahead of the bad one,
        // and a catalogue read halfway would still return its 19 here.
        QVERIFY(catalogue.Countries().isEmpty());
        QVERIFY(catalogue.RatesOn(QStringLiteral("DE"), QDate(2026, 1, 1)).isEmpty());
    }

    // Saved rates from the catalogue: one rate of two kinds is saved once,
    // and an update onto a rate saved already leaves one of them.
    void savedFromCatalogue()
    {
        const auto rate = [](const char *text) {
            return *corvelle::Rate::FromPlain(QString::fromLatin1(text));
        };
        const auto rates = [&](std::initializer_list<const char *> texts) {
            QList<corvelle::Rate> list;
            for (const char *text : texts)
                list << rate(text);
            return list;
        };
        corvelle::SavedRatesState saved;
        // "22.0" here and "22" below have to be the same rate, in comparisons and as a key of
        // names and origins, or the checks further down fail.
        saved.rates = rates({"13.5", "22.0"});
        saved.names.insert(rate("22"), QStringLiteral("Estonia standard"));
        saved.origins.insert(rate("22"), QStringLiteral("EE:standard"));
        saved.origins.insert(rate("13.5"), QStringLiteral("IE:parking"));
        const QList<corvelle::CatalogueChoice> ireland{
            {rate("23"),
             QStringLiteral("Ireland standard"),
             {QStringLiteral("IE"), QStringLiteral("standard")}},
            {rate("13.50"),
             QStringLiteral("Ireland reduced"),
             {QStringLiteral("IE"), QStringLiteral("reduced2")}},
            {rate("13.5"),
             QStringLiteral("Ireland parking"),
             {QStringLiteral("IE"), QStringLiteral("parking")}}};
        const corvelle::SavedRatesState added = corvelle::SaveCatalogueRates(saved, ireland, false);
        QCOMPARE(added.rates, rates({"13.5", "22", "23"}));
        // Where two choices have the same rate, the first one wins. It also replaces the origin
        // IE:parking that was saved for 13.5 before.
        QCOMPARE(added.names.value(rate("13.5")), QStringLiteral("Ireland reduced"));
        QCOMPARE(added.origins.value(rate("13.5")), QStringLiteral("IE:reduced2"));
        // Three choices, but two different rates: 23 and 13.5, the latter counted although it was
        // in the list already.
        QCOMPARE(added.saved, 2);

        const QDate july(2025, 7, 2);
        // Starts from the state before the Irish rates were added. Its 22 comes from EE:standard,
        // which has been 24 since the day before, while 13.5 is still the Irish parking rate.
        QList<corvelle::OutdatedRate> outdated = corvelle::OutdatedRates(m_catalogue, saved, july);
        QCOMPARE(outdated.size(), 1);
        QCOMPARE(outdated[0].savedRate, rate("22"));
        QCOMPARE(outdated[0].current.rate, QStringLiteral("24"));
        QCOMPARE(outdated[0].current.since, QDate(2025, 7, 1));
        // On a day before the catalogue begins there is no rate to compare with, and that must not
        // make a saved rate outdated.
        QVERIFY(corvelle::OutdatedRates(m_catalogue, saved, QDate(1999, 12, 31)).isEmpty());

        // With 24 in the list already, turning 22 into 24 would leave it there twice unless the
        // update merges them.
        saved.rates << rate("24");
        const corvelle::SavedRatesState updated = corvelle::UpdateOutdatedRates(saved, outdated);
        QCOMPARE(updated.rates, rates({"13.5", "24"}));
        // The origin must move to the new rate, as it ties a saved rate to its country and kind.
        // The old key has to go with the old rate.
        QCOMPARE(updated.origins.value(rate("24")), QStringLiteral("EE:standard"));
        QVERIFY(!updated.origins.contains(rate("22")));
        QVERIFY(corvelle::OutdatedRates(m_catalogue, updated, july).isEmpty());
    }

    void origins_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("read");
        // An origin is a country code in capitals, a colon and a known kind. Free text such as a
        // name must be turned down, not read in part.
        QTest::newRow("standard") << "EE:standard" << true;
        QTest::newRow("numbered kind") << "PL:reduced2" << true;
        QTest::newRow("lower-case country") << "ee:standard" << false;
        QTest::newRow("unknown kind") << "EE:normal" << false;
        QTest::newRow("no kind") << "EE" << false;
        QTest::newRow("a name") << "Estonia standard" << false;
    }
    void origins()
    {
        QFETCH(QString, text);
        QFETCH(bool, read);
        const std::optional<corvelle::RateOrigin> origin = corvelle::ParseRateOrigin(text);
        QCOMPARE(bool(origin), read);
        // Writing an origin back must give the very text it was read from.
        if (origin)
            QCOMPARE(corvelle::RateOriginText(*origin), text);
    }

    void countryNames_data()
    {
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("name");
        QTest::newRow("English") << "DE"
                                 << "en"
                                 << "Germany";
        // A locale with a region still gives the name in its language.
        QTest::newRow("German") << "DE"
                                << "de_AT"
                                << "Deutschland";
        QTest::newRow("Greek") << "GR"
                               << "el" << QString::fromUtf8("Ελλάδα");
        QTest::newRow("unknown code") << "QQ"
                                      << "en"
                                      << "";
    }
    void countryNames()
    {
        QFETCH(QString, country);
        QFETCH(QString, locale);
        QFETCH(QString, name);
        QCOMPARE(corvelle::CountryName(country, locale), name);
    }

    void missing()
    {
        // A catalogue that is not there is told apart from a damaged one, and covers no day.
        const RateCatalogue catalogue = RateCatalogue::Read(QStringLiteral(":/rates/none.txt"));
        QCOMPARE(catalogue.Fault(), CatalogueFault::Missing);
        QVERIFY(!catalogue.Covers(QDate(2026, 1, 1)));
    }
};

QTEST_APPLESS_MAIN(RateCatalogueTest)
#include "tst_core_ratecatalogue.moc"
