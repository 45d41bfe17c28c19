#pragma once

#include "core/calc/TaxMath.h"
#include "core/history/History.h"
#include "core/settings/SavedRates.h"

#include <QDialog>
#include <QMap>

class QPrinter;
struct TapeReport;

// The History window, a tape: the history's sums of a period in a sortable
// table (date and time, operation, amount, rate, net, tax, gross), the
// totals per rate of the selected rows (or of the whole period) under it,
// and Copy, Export to CSV, Print, Save as PDF, New tape and Clear. Enter or
// a double-click hands a sum back to the main window. It belongs to the main
// window: transient for it, above it, and opened beside it.
class HistoryBox : public QDialog
{
    Q_OBJECT
public:
    HistoryBox(corvelle::HistoryLog &log, const corvelle::TapeView &view, QWidget *parent);
    ~HistoryBox() override;

    // The window's money form and symbol, and the names of the saved rates.
    void SetMoneyForm(const corvelle::NumberFormat &format, const QString &symbol);
    void SetRateNames(const QMap<corvelle::Rate, QString> &names);

    // Shows the window, raised and active, beside its main window the first
    // time it opens there (where the screen has room).
    void Open();

    // One sum as a screen reader reads its row, in one line.
    QString EntryLine(const corvelle::HistoryEntry &entry) const;

    // Writes the CSV export, or the tape as PDF, to this file, as Export and
    // Save as PDF do once a file is chosen; false, with a message, when it
    // cannot.
    bool ExportTo(const QString &path);
    // Asks which CSV to write, the last choice offered first; false when the
    // user cancels.
    bool AskCsvForm();
    bool SavePdfTo(const QString &path);

signals:
    void entryChosen(const corvelle::HistoryEntry &entry);
    // The period, order, place or export choice changed.
    void viewChanged(const corvelle::TapeView &view);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    struct Widgets;

    void CreateControls();
    void Refill();
    void PeriodChanged();
    void ShowTotals();
    void CopySelected();
    void ExportClick();
    void PrintClick();
    void SavePdfClick();
    void NewTapeClick();
    void ClearClick();
    void ChooseCurrent();
    // Tells the main window how the window is left; with `place`, where.
    void NoteView(bool place = false);
    // The rows the totals and the print take: the selected ones, or all.
    QList<int> ReportRows() const;
    TapeReport Report() const;
    QString PeriodText() const;
    QString RateCaption(const corvelle::Rate &rate) const;

    corvelle::HistoryLog &m_log;
    corvelle::TapeView m_view;
    QMap<corvelle::Rate, QString> m_rateNames;
    Widgets *m_w = nullptr;
    bool m_stale = true;
    bool m_placed = false;
};
