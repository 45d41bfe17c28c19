// The rate catalogue on the command line: its rates listed, and rates
// written "DE:standard" read for the sums.
#include "core/cli/RatesCommand.h"

#include "core/cli/ConsoleOutput.h"
#include "core/rates/RateCatalogue.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>

namespace corvelle {

namespace {

// Lends tr() to the free functions here. Its name is the translation context, so it has to match
// the "RatesCommand" that RatesHelpText looks its text up under.
struct RatesCommand
{
    Q_DECLARE_TR_FUNCTIONS(RatesCommand)
};

void Print(FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    WriteText(stream, bytes.constData(), size_t(bytes.size()));
}

// Makes text the user typed fit for a one-line message: control characters, DEL and the range 0x80
// to 0x9f become \x and two hex digits, so a tab shows as \x09 and an escape as \x1b instead of
// acting on the terminal.
QString Printable(QStringView text)
{
    QString shown;
    for (const QChar ch : text) {
        if (ch.unicode() < 0x20 || (ch.unicode() >= 0x7f && ch.unicode() < 0xa0))
            shown += QStringLiteral("\\x%1").arg(ch.unicode(), 2, 16, QLatin1Char('0'));
        else
            shown += ch;
    }
    return shown;
}

// To be called only once Fault() is known not to be None: anything but Missing is reported as
// damage at a line.
QString CatalogueFaultMessage(const RateCatalogue &catalogue)
{
    if (catalogue.Fault() == CatalogueFault::Missing)
        return RatesCommand::tr("the rate catalogue is missing");
    return RatesCommand::tr("the rate catalogue is damaged at line %1").arg(catalogue.FaultLine());
}

// Why the country has no rates on the day, or nothing when it has.
std::optional<QString> CountryProblem(const RateCatalogue &catalogue, const QString &country,
                                      const QDate &day)
{
    // The fault comes first, so that a catalogue that could not be read is not reported as an
    // unknown country.
    if (catalogue.Fault() != CatalogueFault::None)
        return CatalogueFaultMessage(catalogue);
    if (!catalogue.HasCountry(country))
        return RatesCommand::tr("unknown country '%1'; the catalogue has %2")
            .arg(Printable(country), catalogue.Countries().join(QLatin1String(", ")));
    // The country is a known one by now, so it goes into the message without Printable.
    if (catalogue.RatesOn(country, day).isEmpty())
        return RatesCommand::tr("the catalogue has no rates of %1 on %2")
            .arg(country, day.toString(Qt::ISODate));
    return std::nullopt;
}

} // namespace

std::optional<QDate> ReadIsoDay(const QString &text)
{
    // The pattern holds the text to four, two and two digits; isValid() then turns down days the
    // calendar lacks, so "2021-02-30" passes the first test and fails the second.
    static const QRegularExpression form(QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}$"));
    const QDate day = QDate::fromString(text, Qt::ISODate);
    if (!form.match(text).hasMatch() || !day.isValid())
        return std::nullopt;
    return day;
}

QString BadDayMessage(const QString &text)
{
    return RatesCommand::tr("not a date: '%1' (YYYY-MM-DD)").arg(Printable(text));
}

// A refusal writes one message to standard error and returns 2 with nothing on standard output; a
// listing returns 0.
int RunRatesCommand(const QStringList &countries, const QDate &day)
{
    const auto refuse = [](const QString &why) {
        Print(stderr, QStringLiteral("corvelle-calc: ") + why + QLatin1Char('\n'));
        return 2;
    };
    if (countries.size() > 1)
        return refuse(RatesCommand::tr("rates takes one country at most"));
    const RateCatalogue catalogue = RateCatalogue::Read(BuiltInCatalogueName());
    QStringList listed = catalogue.Countries();
    // A named country gets its checks, the catalogue's fault among them, from CountryProblem.
    // Without one, the fault has to be ruled out before Covers() and FirstDate() are asked about
    // the day.
    if (!countries.isEmpty()) {
        const QString country = countries.constFirst().toUpper();
        if (const std::optional<QString> problem = CountryProblem(catalogue, country, day))
            return refuse(*problem);
        listed = {country};
    } else if (catalogue.Fault() != CatalogueFault::None) {
        return refuse(CatalogueFaultMessage(catalogue));
    } else if (!catalogue.Covers(day)) {
        return refuse(RatesCommand::tr("the catalogue has no rates before %1")
                          .arg(catalogue.FirstDate().toString(Qt::ISODate)));
    }
    QString out;
    // A country without rates on the day adds no line and is no error here.
    for (const QString &country : listed) {
        for (const KindRate &rate : catalogue.RatesOn(country, day)) {
            out += country + u'\t' + rate.kind + u'\t' + rate.rate + u'\t' +
                   (rate.since.isValid() ? rate.since.toString(Qt::ISODate) : QStringLiteral("-")) +
                   u'\n';
        }
    }
    Print(stdout, out);
    return 0;
}

CatalogueRateText CatalogueRates::Read(QStringView text, const QDate &day)
{
    // Two letters, a colon, a kind up to any "@", then an optional day. "de:reduced@2020-08-15"
    // gives "de", "reduced", "@2020-08-15" and "2020-08-15"; "19" does not match and is left to
    // the caller as no reference.
    static const QRegularExpression form(QStringLiteral("^([A-Za-z]{2}):([^@]+)(@(.*))?$"));
    const QRegularExpressionMatch match = form.match(text);
    CatalogueRateText result;
    if (!match.hasMatch())
        return result;
    result.reference = true;
    QDate on = day;
    // Group 3 includes the "@", so "DE:standard@" counts as having a day and is refused as a bad
    // date, rather than falling back to `day`.
    if (match.hasCaptured(3)) {
        const std::optional<QDate> given = ReadIsoDay(match.captured(4));
        if (!given) {
            result.error = BadDayMessage(match.captured(4));
            return result;
        }
        on = *given;
    }
    const QString country = match.captured(1).toUpper();
    const QString kind = match.captured(2).toLower();
    // Read once and kept for later calls, a faulty catalogue too: each later reference that gets
    // this far then reports the same fault.
    if (!m_catalogue)
        m_catalogue = RateCatalogue::Read(BuiltInCatalogueName());
    const RateCatalogue &catalogue = *m_catalogue;
    if (const std::optional<QString> problem = CountryProblem(catalogue, country, on)) {
        result.error = *problem;
        return result;
    }
    if (const std::optional<KindRate> rate = catalogue.RateOn(country, kind, on)) {
        result.rate = rate->rate;
        return result;
    }
    // CountryProblem has made sure that the country has rates on this day, so there are kinds to
    // offer.
    QStringList kinds;
    for (const KindRate &rate : catalogue.RatesOn(country, on))
        kinds << rate.kind;
    result.error = RatesCommand::tr("%1 has no rate of the kind '%2' on %3; its kinds then: %4")
                       .arg(country, Printable(kind), on.toString(Qt::ISODate),
                            kinds.join(QLatin1String(", ")));
    return result;
}

QString RatesHelpText()
{
    // QT_TRANSLATE_NOOP only marks the text for translation and leaves it as it is; the same
    // English text is the key for both lookups below.
    static const char text[] = QT_TRANSLATE_NOOP(
        "RatesCommand",
        "\n"
        "       corvelle-calc [OPTIONS] rates [COUNTRY]\n"
        "\n"
        "rates   the VAT rates of COUNTRY (DE) or of every country on the day, one a\n"
        "        line: country, kind, rate and the day it took effect, between tabs\n"
        "A rate may also be written DE:standard or DE:reduced@2020-08-15.\n"
        "  --date DAY     the day of the rates, YYYY-MM-DD (default: today)\n"
        "  --cash STEP    adds the cash total, rounded to STEP (0.05, 0.10, 0.50 or 1)\n"
        "                 with a half away from zero\n");
    // As the help before it: the catalogue of the user's language read
    // directly, corvelle-calc having no application object to install it in.
    const QLocale locale;
    // English needs no catalogue, being the source text. Loading by locale tries the user's
    // further languages as well, so without this test someone with English first and German second
    // could get German help.
    if (!locale.uiLanguages().value(0).startsWith(QLatin1String("en"))) {
        QTranslator catalogue;
        if (catalogue.load(locale, QStringLiteral("corvelle"), QStringLiteral("_"),
                           QStringLiteral(":/i18n"))) {
            // Empty when the loaded catalogue lacks this text; the function then falls through to
            // tr() below, which gives the English when no translator is installed.
            const QString translated = catalogue.translate("RatesCommand", text);
            if (!translated.isEmpty())
                return translated;
        }
    }
    return RatesCommand::tr(text);
}

} // namespace corvelle
