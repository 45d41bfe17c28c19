#pragma once

#include "core/calc/TaxMath.h"
#include "core/files/WholeFile.h"
#include "core/history/History.h"
#include "core/print/PrintQueues.h"
#include "core/settings/SavedRates.h"

#include <QDate>
#include <QDialog>
#include <QElapsedTimer>
#include <QMap>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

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

    // Shows the window, raised and active; the first time where it covers
    // least of its main window, whose keypad is at `keypad` (global).
    void Open(const QRect &keypad = QRect());

    // How Print... finds the print queues, on a thread of its own as a
    // print server may be slow to answer or never answer: the system's
    // queues unless another search is given. Nothing found means no answer.
    using PrinterSearch = std::function<std::optional<QStringList>()>;
    void SetPrinterSearch(PrinterSearch search);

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
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Widgets;

    void CreateControls();
    // Moves the window wholly onto the screen it was opened on, when its
    // frame has come out larger than allowed for.
    void KeepOnScreen();
    void Refill();
    void PeriodChanged();
    void ShowTotals();
    void CopySelected();
    void ExportClick();
    void PrintClick();
    void PrintOn(const QStringList &printers);
    void PrintersSilent();
    // The print queues' module, loaded at the first Print...; null where
    // it is missing.
    corvelle::PrintQueues *Queues();
    // Follows a sent job on a thread of its own and tells below the
    // buttons how it ended.
    void FollowJob(const corvelle::PrintJob &job);
    void ShowJobFate(const corvelle::PrintJob &job, corvelle::JobFate fate);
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
    // The first and last day of what the report lists.
    std::pair<QDate, QDate> ReportDays() const;
    // Where a save or export dialog opens, with the name it offers.
    QString SuggestedFile(const QString &suffix) const;
    void TellWriteFailure(const QString &message, const QString &path,
                          const corvelle::WriteOutcome &outcome);
    QString RateCaption(const corvelle::Rate &rate) const;

    corvelle::HistoryLog &m_log;
    corvelle::TapeView m_view;
    QMap<corvelle::Rate, QString> m_rateNames;
    Widgets *m_w = nullptr;
    bool m_stale = true;
    bool m_placed = false;
    PrinterSearch m_printerSearch;
    std::unique_ptr<corvelle::PrintQueues> m_queues;
    bool m_queuesLoaded = false;
    // Set when the window goes: a job's follower stops asking.
    std::shared_ptr<std::atomic<bool>> m_closing;
    bool m_searchingPrinters = false;
    QString m_lastFolder;
    QRect m_openedRoom;
    QElapsedTimer m_opened;
};
