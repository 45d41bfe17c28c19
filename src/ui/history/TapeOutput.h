#pragma once

#include "core/files/WholeFile.h"
#include "core/print/PrintQueues.h"

#include <QCoreApplication>
#include <QDate>
#include <QString>

// What the tape's Print, Save as PDF and Export say, and the names they
// offer for the file.
class TapeOutput
{
    Q_DECLARE_TR_FUNCTIONS(TapeOutput)

public:
    // "Tape 2027-01-04.pdf": the day, or the first and last day of a range.
    static QString FileName(QDate first, QDate last, const QString &suffix);
    // Why `path` was not written, in a sentence of its own.
    static QString WriteFailure(const QString &path, const corvelle::WriteOutcome &outcome);
    static QString NoPrinter();
    static QString ServerSilent();
    static QString NotSent(const QString &printer);
    // A job handed to `printer`, and how it ended; Waiting is a job the
    // queue has not printed within the minute it was given.
    static QString Sent(const QString &printer);
    static QString Fate(const QString &printer, corvelle::JobFate fate);
};
