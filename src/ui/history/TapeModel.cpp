/*
 * Presents the history's entries of one time span as a flat table. Reload picks the entries and
 * keeps two parallel lists: each row's index in the log, and the optional tape line worked out
 * from that entry. Views then ask through data(), which formats text on request, or hands out sort
 * keys and log indexes under roles of their own. The rows are positions in the log as of the last
 * Reload, so a changed log needs another one.
 */
#include "ui/history/TapeModel.h"

#include "core/calc/NumberText.h"
#include "ui/history/TapeDates.h"

#include <QCoreApplication>
#include <QLocale>

using corvelle::HistoryEntry;

TapeModel::TapeModel(const corvelle::HistoryLog &log, QObject *parent)
    : QAbstractTableModel(parent), m_log(log)
{}

void TapeModel::SetMoneyForm(const corvelle::NumberFormat &format, const QString &symbol)
{
    m_format = format;
    m_symbol = symbol;
    // Cells are formatted when asked for, so a repaint is enough and the rows stay. An empty table
    // has no last row to name in the signal.
    if (!m_rows.isEmpty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

void TapeModel::SetRateNames(const QMap<corvelle::Rate, QString> &names)
{
    m_rateNames = names;
}

void TapeModel::SetSpan(const corvelle::TimeSpan &span, qsizetype first)
{
    // Both limits must be set before Reload, which reads them. With `first` at 3, entries 0 to 2
    // stay out even if their time lies in the span.
    m_span = span;
    m_first = first;
    Reload();
}

void TapeModel::Reload()
{
    // The lists may change only between the begin and end calls; the reset makes views drop their
    // old indexes and read everything anew.
    beginResetModel();
    m_rows.clear();
    m_lines.clear();
    const QList<HistoryEntry> &entries = m_log.Entries();
    for (qsizetype i = m_first; i < entries.size(); ++i) {
        if (m_span.Contains(entries[i].time)) {
            // Both lists grow together, so one row number serves both. If entries 5, 7 and 8 are
            // in the span and 6 is not, row 1 is entry 7.
            m_rows << i;
            m_lines << corvelle::TapeLineOf(entries[i]);
        }
    }
    endResetModel();
}

int TapeModel::rowCount(const QModelIndex &parent) const
{
    // Only the invisible root has rows; a cell has no children, as a table model must report.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int TapeModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

const HistoryEntry &TapeModel::Entry(int row) const
{
    // Goes from table row to log index to entry; `row` must be below rowCount().
    return m_log.Entries().at(m_rows.at(row));
}

QString TapeModel::Money(__int128 cents) const
{
    return corvelle::FormatMoney(corvelle::WideCents{cents}, m_format, m_symbol).trimmed();
}

QString TapeModel::RateText(const QString &plainRate) const
{
    return tr("%1 %").arg(corvelle::LocalNumber(plainRate, m_format.decimalSeparator));
}

QString TapeModel::OperationText(HistoryEntry::Operation operation) const
{
    // Without a default label, compilers can warn of an operation added later but not handled
    // here.
    switch (operation) {
    case HistoryEntry::Operation::AddTax:
        return tr("Add tax");
    case HistoryEntry::Operation::RemoveTax:
        return tr("Remove tax");
    case HistoryEntry::Operation::NewTape:
        return tr("New tape");
    case HistoryEntry::Operation::FindRate:
        break;
    }
    return tr("Find rate");
}

// An entry's line keeps the words its translators gave it in the History
// window's list, where it is also read out for the row.
QString TapeModel::EntryLine(const HistoryEntry &e) const
{
    const QChar decimal = m_format.decimalSeparator;
    const auto local = [decimal](const QString &plain) {
        return corvelle::LocalNumber(plain, decimal);
    };
    const QString time = TapeDateTime(e.time.toLocalTime());
    switch (e.operation) {
    case HistoryEntry::Operation::FindRate:
        return QCoreApplication::translate("HistoryBox", "%1  Find rate: %2 with %3 tax paid, rate %4 %")
            .arg(time, local(e.amount.Plain()), local(e.taxPaid.Plain()), local(e.rate.Plain()));
    case HistoryEntry::Operation::RemoveTax:
        // Amount and rate are written anew with the current decimal separator, while tax and net
        // are the texts stored with the entry, so a later change of money form leaves those two as
        // they were.
        return QCoreApplication::translate("HistoryBox", "%1  Remove tax: %2 at %3 %, tax %4, net %5")
            .arg(time, local(e.amount.Plain()), local(e.rate.Plain()), e.taxShown.trimmed(),
                 e.totalShown.trimmed());
    case HistoryEntry::Operation::NewTape:
        return tr("%1  New tape").arg(time);
    case HistoryEntry::Operation::AddTax:
        break;
    }
    return QCoreApplication::translate("HistoryBox", "%1  Add tax: %2 at %3 %, tax %4, total %5")
        .arg(time, local(e.amount.Plain()), local(e.rate.Plain()), e.taxShown.trimmed(), e.totalShown.trimmed());
}

QVariant TapeModel::Display(int row, int column) const
{
    const HistoryEntry &e = Entry(row);
    // An entry may have no tape line; its net and gross cells then stay blank.
    const std::optional<corvelle::TapeLine> &line = m_lines.at(row);
    const auto local = [this](const corvelle::Decimal &number) {
        return corvelle::LocalNumber(number.Plain(), m_format.decimalSeparator);
    };
    switch (column) {
    case Time:
        return TapeDateTime(e.time.toLocalTime());
    case Operation:
        return OperationText(e.operation);
    case Amount:
        return local(e.amount);
    case Rate:
        // An empty rate gives a blank cell instead of a lone percent sign.
        return e.rate.IsEmpty() ? QVariant() : QVariant(RateText(e.rate.Plain()));
    case Net:
        return line ? Money(line->net) : QVariant();
    case Tax:
        // A found rate's row shows the tax that was paid.
        if (e.operation == HistoryEntry::Operation::FindRate)
            return local(e.taxPaid);
        return line ? Money(line->tax) : QVariant();
    case Gross:
        return line ? Money(line->gross) : QVariant();
    default:
        return {};
    }
}

QVariant TapeModel::SortValue(int row, int column) const
{
    const HistoryEntry &e = Entry(row);
    const std::optional<corvelle::TapeLine> &line = m_lines.at(row);
    switch (column) {
    case Time:
        // The history is kept in the order of its sums: sums of the same
        // millisecond keep theirs too.
        return qint64(m_rows.at(row));
    case Operation:
        // Sorts by the operation's enum value, so the order is the same in every language.
        return int(e.operation);
    case Amount:
        // The double serves only for comparing; the cell's text comes from the decimal itself.
        return double(e.amount.Value());
    case Rate:
        return double(e.rate.Value());
    case Net:
        // A row without a tape line shows a blank cell but sorts level with a sum of 0.
        return line ? QVariant(line->net) : QVariant(qint64(0));
    case Tax:
        return line ? QVariant(line->tax) : QVariant(qint64(0));
    case Gross:
        return line ? QVariant(line->gross) : QVariant(qint64(0));
    default:
        return {};
    }
}

QVariant TapeModel::data(const QModelIndex &index, int role) const
{
    // Only the row is checked here; an unknown column falls through to the empty defaults of the
    // functions below.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    switch (role) {
    case Qt::AccessibleTextRole:
        // A screen reader moving up and down the first column hears each
        // sum as one line.
        if (index.column() == Time)
            return EntryLine(Entry(index.row()));
        return Display(index.row(), index.column());
    case Qt::DisplayRole:
        return Display(index.row(), index.column());
    case Qt::UserRole:
        return SortValue(index.row(), index.column());
    case EntryIndexRole:
        // Gives the entry's place in the log, which still identifies it when a view shows the rows
        // in another order.
        return m_rows.at(index.row());
    case Qt::TextAlignmentRole:
        // Relies on the column order: Amount and the columns after it hold figures and align
        // right.
        if (index.column() >= Amount)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    default:
        return {};
    }
}

QVariant TapeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row headers and other roles take the base class's answer, which for row headers is the row's
    // number counted from 1.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Time:
        return tr("Date and time");
    case Operation:
        return tr("Operation");
    case Amount:
        return tr("Amount");
    case Rate:
        return tr("Rate");
    case Net:
        return tr("Net");
    case Tax:
        return tr("Tax");
    case Gross:
        return tr("Gross");
    default:
        return {};
    }
}
