#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QPagedPaintDevice;
class QWidget;

namespace corvelle {

// A job handed to a print queue: the queue (none when the pages went to
// `file`), the job's title, and the newest job of this user on that queue
// before it, so that the job is told from earlier ones of the same title.
struct PrintJob
{
    QString printer;
    QString title;
    int after = 0;
    QString file;
};

// The printer and its settings as the user chose them in the print dialog.
class PrintChoice
{
public:
    virtual ~PrintChoice() = default;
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
// server's client. Choose runs on the windows' thread; Find, Send and Fate
// may wait on the print server and run on any thread.
class PrintQueues
{
public:
    virtual ~PrintQueues() = default;

    // The queues' names, asking the print server for at most about
    // `boundMs`; nothing when it did not answer.
    virtual std::optional<QStringList> Find(int boundMs) = 0;
    // Shows the print dialog over `window`; null when it was cancelled.
    virtual std::shared_ptr<PrintChoice> Choose(QWidget *window, const QString &title,
                                                const QString &dialogTitle) = 0;
    // Draws the pages with `paint` on the printer chosen and hands them to
    // its queue (or to the file chosen). The job; `sent` tells whether the
    // pages went through.
    virtual PrintJob Send(PrintChoice &choice, const std::function<bool(QPagedPaintDevice &)> &paint,
                          bool *sent) = 0;
    // Where the job is now, asking for at most about `boundMs`.
    virtual JobFate Fate(const PrintJob &job, int boundMs) = 0;
};

// The module's one entry point, found by this name.
using CreatePrintQueuesFunction = PrintQueues *(*)();
inline constexpr char CreatePrintQueuesName[] = "CorvelleCreatePrintQueues";

} // namespace corvelle
