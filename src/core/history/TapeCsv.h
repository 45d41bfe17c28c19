#pragma once

#include "core/history/History.h"
#include "core/history/Tape.h"

#include <QByteArray>
#include <QChar>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace corvelle {

// How a CSV file is written for what reads it: a spreadsheet of this
// computer takes the locale's list and decimal separators and needs a
// byte-order mark to see UTF-8; a script takes the plain form.
struct CsvForm
{
    QChar separator = QLatin1Char(',');
    QChar decimal = QLatin1Char('.');
    bool byteOrderMark = false;

    static CsvForm Plain() { return {}; }
    // The separators a spreadsheet of the locale with this decimal
    // separator reads: ";" between fields where "," is the decimal one.
    static CsvForm Spreadsheet(QChar localeDecimal);
};

// The words of the file, in the language it is written for.
struct CsvWords
{
    // Date, Time, Operation, Amount, Rate, Rate name, Net, Tax, Gross, Tax paid.
    QStringList headings;
    // Add tax, remove tax, find rate, new tape: in the order of HistoryEntry::Operation.
    QStringList operations;
    // Rate, Sums, Net, Tax, Tax on total net, Gross; and the grand total's row.
    QStringList totalsHeadings;
    QString allRates;
};

// The tape's rows as CSV, in the order given, each with its local date and
// time (ISO 8601, with the offset from UTC), then, with `totals`, a blank
// line and the totals per rate and of all rates. Money is in cents with
// two decimals, numbers have no symbol and no grouping; every money column
// holds what its heading names (a find-rate row: its gross and the tax paid).
// A text cell a spreadsheet would take for a formula is written as text.
// Lines end in CRLF.
QByteArray TapeCsv(const QList<const HistoryEntry *> &rows, const CsvForm &form,
                   const CsvWords &words, const QMap<Rate, QString> &rateNames,
                   const std::optional<TapeTotals> &totals = std::nullopt);

} // namespace corvelle
