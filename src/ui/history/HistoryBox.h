#pragma once

#include "core/history/History.h"

#include <QDialog>

class QListWidget;
class QPushButton;

// The History window: the calculations of the history log, newest first, one
// line each. Ctrl+C (or Copy) copies the selected lines, tab-separated;
// Export writes all of them to a CSV file; Clear empties the log after a
// question; Enter or a double-click hands an entry back to the main window.
class HistoryBox : public QDialog
{
    Q_OBJECT
public:
    HistoryBox(corvelle::HistoryLog &log, QWidget *parent);

    // Writes the CSV export to this file, as Export does once a file is
    // chosen; false, with a message, when it cannot.
    bool ExportTo(const QString &path);

    // One entry as the list and a screen reader show it.
    QString EntryLine(const corvelle::HistoryEntry &entry) const;

signals:
    void entryChosen(const corvelle::HistoryEntry &entry);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Lists the log again; the window does so by itself when the log changes.
    void Refill();
    // The handlers of Ctrl+C (and Copy), Export and Clear.
    void CopySelected();
    void ExportClick();
    void ClearClick();
    // One entry as Ctrl+C copies it (tab-separated).
    QString EntryCopyLine(const corvelle::HistoryEntry &entry) const;
    QString OperationText(corvelle::HistoryEntry::Operation operation) const;
    void ChooseCurrent();

    corvelle::HistoryLog &m_log;
    QListWidget *HistoryList = nullptr;
    QPushButton *CopyButton = nullptr;
    QPushButton *ExportButton = nullptr;
    QPushButton *ClearButton = nullptr;
    QPushButton *CloseButton = nullptr;
    bool m_stale = true;
};
