/*
 * Writes history rows, and the totals if given, as the bytes of a CSV file. TapeCsv feeds one
 * Writer cell by cell: Number, Money and Text go through Cell, which places separators and quotes,
 * and EndLine closes the row. The order of the calls is therefore the order of the columns, and it
 * must match the headings in CsvWords, which nothing here checks. The text grows in memory and
 * becomes UTF-8 only in Bytes.
 */
#include "core/history/TapeCsv.h"

#include "core/calc/NumberText.h"
#include "core/calc/TaxMath.h"

#include <QDateTime>

namespace corvelle {

CsvForm CsvForm::Spreadsheet(QChar localeDecimal)
{
    CsvForm form;
    form.decimal = localeDecimal;
    // If the separator were the decimal sign too, Cell would have to quote every amount with
    // decimals.
    form.separator = localeDecimal == u',' ? QLatin1Char(';') : QLatin1Char(',');
    form.byteOrderMark = true;
    return form;
}

namespace {

class Writer
{
public:
    explicit Writer(const CsvForm &form) : m_form(form) {}

    // A number, as it is: no quotes are needed, its separator is no field's.
    void Number(const QString &plain) { Cell(LocalNumber(plain, m_form.decimal), false); }
    void Money(std::optional<__int128> cents)
    {
        // A missing amount still takes up a cell, or the columns after it would move to the left.
        if (!cents) {
            Cell(QString(), false);
            return;
        }
        Cell(FormatNumber(WideCents{*cents}, NumberFormat{m_form.decimal, QChar()}), false);
    }
    // Text: quoted where it holds a separator, a quote or a line break, and
    // made text where a spreadsheet would run it as a formula.
    void Text(const QString &text)
    {
        static const QString formulaStarts = QStringLiteral("=+-@\t\r");
        // Only the first character counts: "-5 off" becomes "'-5 off" in quotes, while "5-off"
        // stays as it is. Numbers do not pass here, so a minus sign leaves them numbers.
        if (!text.isEmpty() && formulaStarts.contains(text.front()))
            Cell(u'\'' + text, true);
        else
            Cell(text, false);
    }
    void EndLine()
    {
        m_text += QStringLiteral("\r\n");
        m_first = true;
    }
    QByteArray Bytes() const
    {
        // The mark is added to the returned bytes and not to m_text, so calling this again gives
        // the same result.
        return (m_form.byteOrderMark ? QByteArray("\xef\xbb\xbf") : QByteArray()) + m_text.toUtf8();
    }

private:
    void Cell(const QString &text, bool quote)
    {
        if (!m_first)
            m_text += m_form.separator;
        m_first = false;
        // A caller can ask for quotes, but cannot prevent them where the text needs them.
        quote = quote || text.contains(m_form.separator) || text.contains(u'"') ||
                text.contains(u'\n') || text.contains(u'\r');
        if (!quote) {
            m_text += text;
            return;
        }
        // Quotes inside are doubled, on a copy of the text: say "hi" is written as "say ""hi""".
        m_text += u'"' + QString(text).replace(u'"', QStringLiteral("\"\"")) + u'"';
    }

    // Held by reference: the form must outlive the writer.
    const CsvForm &m_form;
    QString m_text;
    bool m_first = true;
};

// An offset from UTC as ISO 8601 writes it: "+01:00", "-03:30", "+00:00".
QString Offset(int seconds)
{
    // The sign is taken off before dividing, so that hours and minutes both come out positive:
    // -12600 seconds are 210 minutes, written "-03:30".
    const int minutes = (seconds < 0 ? -seconds : seconds) / 60;
    return QStringLiteral("%1%2:%3")
        .arg(QChar(seconds < 0 ? u'-' : u'+'))
        .arg(minutes / 60, 2, 10, QChar(u'0'))
        .arg(minutes % 60, 2, 10, QChar(u'0'));
}

} // namespace

QByteArray TapeCsv(const QList<const HistoryEntry *> &rows, const CsvForm &form,
                   const CsvWords &words, const QMap<Rate, QString> &rateNames,
                   const std::optional<TapeTotals> &totals)
{
    Writer csv(form);
    for (const QString &heading : words.headings)
        csv.Text(heading);
    csv.EndLine();
    for (const HistoryEntry *e : rows) {
        const QDateTime local = e->time.toLocalTime();
        csv.Text(local.date().toString(Qt::ISODate));
        csv.Text(local.time().toString(QStringLiteral("HH:mm:ss")) + Offset(local.offsetFromUtc()));
        csv.Text(words.operations.value(int(e->operation)));
        // A tape marker has no money: its row ends after date, time and operation.
        if (e->operation == HistoryEntry::Operation::NewTape) {
            csv.EndLine();
            continue;
        }
        csv.Number(e->amount.Plain());
        csv.Number(e->rate.Plain());
        csv.Text(rateNames.value(e->rate));
        const bool findRate = e->operation == HistoryEntry::Operation::FindRate;
        const std::optional<TapeLine> line = TapeLineOf(*e);
        // TapeLineOf gives nothing for a find-rate row, so net and tax stay empty and the gross
        // comes from the entry's amount.
        csv.Money(line ? std::optional<__int128>(line->net) : std::nullopt);
        csv.Money(line ? std::optional<__int128>(line->tax) : std::nullopt);
        csv.Money(line ? std::optional<__int128>(line->gross)
                  : findRate ? std::optional<__int128>(e->amount.Cents()) : std::nullopt);
        // Tax paid is the last column, so the other rows can end before it without shifting
        // anything.
        if (findRate)
            csv.Money(e->taxPaid.Cents());
        csv.EndLine();
    }
    if (totals) {
        // Ending a line that has no cells writes the blank line before the totals.
        csv.EndLine();
        for (const QString &heading : words.totalsHeadings)
            csv.Text(heading);
        csv.EndLine();
        for (const RateTotal &rate : totals->rates) {
            csv.Number(rate.rate.Canonical());
            csv.Number(QString::number(rate.count));
            csv.Money(rate.net);
            csv.Money(rate.tax);
            // Empty where taxing the total net once gave the same tax, or no figure.
            csv.Money(rate.taxOnTotalNet);
            csv.Money(rate.gross);
            csv.EndLine();
        }
        csv.Text(words.allRates);
        csv.Number(QString::number(totals->count));
        csv.Money(totals->net);
        csv.Money(totals->tax);
        // The grand total has no such figure; the empty cell keeps the gross under its heading.
        csv.Money(std::nullopt);
        csv.Money(totals->gross);
        csv.EndLine();
    }
    return csv.Bytes();
}

} // namespace corvelle
