/*
 * Builds the one warning about a damaged history file that has been set aside, with its wording
 * chosen by the count of unreadable lines.
 */
#include "ui/history/HistoryNotices.h"

#include "ui/app/Dialogs.h"

#include <QDir>
#include <QLocale>

void HistoryNotices::TellMovedAside(const QString &aside, int unreadLines)
{
    const QString where = QDir::toNativeSeparators(aside);
    // Both values go into one arg call: chained calls would take a "%2" inside the path for the
    // place of the count.
    const QString text =
        unreadLines == 0
            ? tr("The history file could not be read. It has been moved to %1, and the history "
                 "starts empty.")
                  .arg(where)
            : tr("The history file could not be read in full. It has been moved to %1 as it was, "
                 "and the history keeps the lines that could be read. Lines that could not be "
                 "read: %2.")
                  .arg(where, QLocale().toString(unreadLines));
    corvelle::MessageDlg(text, corvelle::MessageKind::Warning);
}
