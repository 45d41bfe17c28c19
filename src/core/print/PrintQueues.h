#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QPagedPaintDevice;
class QWidget;

namespace corvelle {

// A job handed to a print queue: the queue, the job's title, and the newest
// job of this user on that queue before it, so that the job is told from
// earlier ones of the same title.
struct PrintJob
{
    QString printer;
    QString title;
    int after = 0;
};

// What the queue says of a job.
enum class JobFate {
    Waiting, // queued or printing
    Printed,
    Refused, // the queue takes no jobs: it never came in
    Stopped, // the queue is stopped with the job in it
    Failed,  // cancelled or aborted
    Unknown, // this system's queues tell nothing of their jobs
};

// The print queues: the system's print server and its dialog. They live in
// a module of their own (corvelle_print), loaded at the first Print..., so a
// program that never prints never loads the print support or the print
// server's client. Find and Fate may be called on any thread; Print only on
// the windows' thread.
class PrintQueues
{
public:
    virtual ~PrintQueues() = default;

    // The queues' names, asking the print server for at most about
    // `boundMs`; nothing when it did not answer.
    virtual std::optional<QStringList> Find(int boundMs) = 0;
    // Shows the print dialog over `window`; once the user prints, `paint`
    // draws the pages on the printer chosen and sends them. The job, and in
    // `sent` whether painting and sending went through; nothing when the
    // dialog was cancelled or the pages went to a file.
    virtual std::optional<PrintJob> Print(QWidget *window, const QString &title,
                                          const QString &dialogTitle,
                                          const std::function<bool(QPagedPaintDevice &)> &paint,
                                          bool *sent) = 0;
    // Where the job is now, asking for at most about `boundMs`.
    virtual JobFate Fate(const PrintJob &job, int boundMs) = 0;
};

// The module's one entry point, found by this name.
using CreatePrintQueuesFunction = PrintQueues *(*)();
inline constexpr char CreatePrintQueuesName[] = "CorvelleCreatePrintQueues";

} // namespace corvelle
