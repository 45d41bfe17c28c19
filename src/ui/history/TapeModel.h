#pragma once

#include "core/calc/TaxMath.h"
#include "core/history/Tape.h"

#include <QAbstractTableModel>
#include <QMap>

// The tape's rows: the history's entries within a period, one row each, in
// the history's order (oldest first; a view sorts them). Money columns are
// written from the sums' values in the window's money form; the sort role
// gives each cell's value, so sorting by money or time is by number.
class TapeModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { Time, Operation, Amount, Rate, Net, Tax, Gross, ColumnCount };
    // The entry's index in the history, for every cell.
    static constexpr int EntryIndexRole = Qt::UserRole + 1;

    explicit TapeModel(const corvelle::HistoryLog &log, QObject *parent = nullptr);

    // The money form and symbol of the window, and the names of saved rates.
    void SetMoneyForm(const corvelle::NumberFormat &format, const QString &symbol);
    void SetRateNames(const QMap<corvelle::Rate, QString> &names);
    // Lists the entries within `span`, from the history's entry `first` on,
    // again (the log changed, or the period).
    void SetSpan(const corvelle::TimeSpan &span, qsizetype first = 0);
    void Reload();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    const corvelle::HistoryEntry &Entry(int row) const;
    qsizetype EntryIndex(int row) const { return m_rows.at(row); }

    // Money and rates as the tape writes them.
    QString Money(__int128 cents) const;
    QString RateText(const QString &plainRate) const;
    QString OperationText(corvelle::HistoryEntry::Operation operation) const;
    // One sum as a screen reader reads its row, in one line.
    QString EntryLine(const corvelle::HistoryEntry &entry) const;

private:
    QVariant Display(int row, int column) const;
    QVariant SortValue(int row, int column) const;

    const corvelle::HistoryLog &m_log;
    corvelle::TimeSpan m_span;
    qsizetype m_first = 0;
    corvelle::NumberFormat m_format;
    QString m_symbol;
    QMap<corvelle::Rate, QString> m_rateNames;
    // Indexes into the log's entries, oldest first, and each row's money,
    // worked out once as the rows are listed.
    QList<qsizetype> m_rows;
    QList<std::optional<corvelle::TapeLine>> m_lines;
};
