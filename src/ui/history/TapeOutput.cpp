#include "ui/history/TapeOutput.h"

#include <QDir>
#include <QFileInfo>

QString TapeOutput::FileName(QDate first, QDate last, const QString &suffix)
{
    const QString name = first == last
                             ? tr("Tape %1").arg(first.toString(Qt::ISODate))
                             : tr("Tape %1 to %2").arg(first.toString(Qt::ISODate), last.toString(Qt::ISODate));
    return name + u'.' + suffix;
}

QString TapeOutput::WriteFailure(const QString &path, const corvelle::WriteOutcome &outcome)
{
    const QString folder = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
    switch (outcome.fault) {
    case corvelle::WriteFault::FolderGone:
        return tr("The folder %1 does not exist.").arg(folder);
    case corvelle::WriteFault::NoPermission:
        return tr("You may not write to the folder %1.").arg(folder);
    case corvelle::WriteFault::DiskFull:
        return tr("The disk has no room left for the file.");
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
