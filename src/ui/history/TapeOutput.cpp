/*
 * Words the tape's suggested file name and its messages as translated text, with no state kept
 * between calls. Where an enum picks the sentence, the values without one of their own leave the
 * switch and get the general sentence after it, so the caller has text to show whatever the
 * outcome.
 */
#include "ui/history/TapeOutput.h"

#include <QDir>
#include <QFileInfo>

QString TapeOutput::FileName(QDate first, QDate last, const QString &suffix)
{
    // ISO dates hold no slashes, which a file name could not carry: 4 and 5 January 2027 with the
    // suffix "pdf" give "Tape 2027-01-04 to 2027-01-05.pdf". The suffix comes without its dot.
    const QString name = first == last
                             ? tr("Tape %1").arg(first.toString(Qt::ISODate))
                             : tr("Tape %1 to %2").arg(first.toString(Qt::ISODate), last.toString(Qt::ISODate));
    return name + u'.' + suffix;
}

QString TapeOutput::WriteFailure(const QString &path, const corvelle::WriteOutcome &outcome)
{
    // The folder without the file's name, written with the platform's own separators.
    const QString folder = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
    switch (outcome.fault) {
    case corvelle::WriteFault::FolderGone:
        return tr("The folder %1 does not exist.").arg(folder);
    case corvelle::WriteFault::NoPermission:
        return tr("You may not write to the folder %1.").arg(folder);
    case corvelle::WriteFault::DiskFull:
        return tr("The disk has no room left for the file.");
    // None ends in the general sentence too, so ask only about a write that failed.
    case corvelle::WriteFault::Other:
    case corvelle::WriteFault::None:
        break;
    }
    return tr("The system gives this reason: %1").arg(outcome.detail);
}

QString TapeOutput::NoPrinter()
{
    return tr("No printer is set up. Save the tape as PDF instead?");
}

QString TapeOutput::ServerSilent()
{
    return tr("The print server does not answer. Save the tape as PDF instead?");
}

QString TapeOutput::NotSent(const QString &printer)
{
    return tr("The tape could not be sent to the printer %1.").arg(printer);
}

QString TapeOutput::Sent(const QString &printer)
{
    return tr("The tape went to the printer %1.").arg(printer);
}

QString TapeOutput::Fate(const QString &printer, corvelle::JobFate fate)
{
    switch (fate) {
    case corvelle::JobFate::Printed:
        return tr("The tape was printed on %1.").arg(printer);
    case corvelle::JobFate::Refused:
        return tr("The printer %1 takes no jobs: the tape was not printed.").arg(printer);
    case corvelle::JobFate::Stopped:
        return tr("The printer %1 is stopped: the tape waits in its queue.").arg(printer);
    case corvelle::JobFate::Failed:
        return tr("The printer %1 cancelled the tape: it was not printed.").arg(printer);
    case corvelle::JobFate::Waiting:
    case corvelle::JobFate::Unknown:
        break;
    }
    return tr("The tape is still not printed on %1 after a minute.").arg(printer);
}
