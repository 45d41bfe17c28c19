// The print queues of the corvelle_print module: the CUPS server, each
// question on a connection of its own with a bound on connecting and on
// every answer, so that a server that takes the connection and never
// answers holds nothing for long.

#include "core/print/PrintQueues.h"
#include "modules/print/PrintDialog.h"

#include <cups/cups.h>

#include <memory>

namespace {

struct Closer
{
    void operator()(http_t *http) const { httpClose(http); }
};
using Connection = std::unique_ptr<http_t, Closer>;

Connection Connect(int boundMs)
{
    Connection http(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                 boundMs, nullptr));
    if (http) {
        // An answer that does not come within the bound ends the question.
        httpSetTimeout(
            http.get(), boundMs / 1000.0, [](http_t *, void *) { return 0; }, nullptr);
    }
    return http;
}

// The user's newest job on `printer`, and the state of the one titled
// `title` after `after`, if any.
struct Jobs
{
    int newest = 0;
    std::optional<ipp_jstate_t> state;
};

Jobs ReadJobs(http_t *http, const QString &printer, const QString &title, int after)
{
    Jobs found;
    cups_job_t *jobs = nullptr;
    const int count = cupsGetJobs2(http, &jobs, printer.toUtf8().constData(), 1, CUPS_WHICHJOBS_ALL);
    int match = 0;
    for (int i = 0; i < count; ++i) {
        found.newest = std::max(found.newest, jobs[i].id);
        if (jobs[i].id > after && jobs[i].id > match && QString::fromUtf8(jobs[i].title) == title) {
            match = jobs[i].id;
            found.state = jobs[i].state;
        }
    }
    cupsFreeJobs(count, jobs);
    return found;
}

class CupsQueues : public corvelle::PrintQueues
{
public:
    std::optional<QStringList> Find(int boundMs) override
    {
        Connection http = Connect(boundMs);
        if (!http)
            return std::nullopt;
        cups_dest_t *dests = nullptr;
        const int count = cupsGetDests2(http.get(), &dests);
        // None at all with an error is a server that did not answer.
        if (count == 0 && cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE &&
            cupsLastError() != IPP_STATUS_ERROR_NOT_FOUND)
            return std::nullopt;
        QStringList names;
        for (int i = 0; i < count; ++i)
            names << QString::fromUtf8(dests[i].name);
        cupsFreeDests(count, dests);
        return names;
    }

    std::shared_ptr<corvelle::PrintChoice> Choose(QWidget *window, const QString &title,
                                                  const QString &dialogTitle) override
    {
        return ChooseInDialog(window, title, dialogTitle);
    }

    corvelle::PrintJob Send(corvelle::PrintChoice &choice,
                            const std::function<bool(QPagedPaintDevice &)> &paint, bool *sent) override
    {
        auto &chosen = static_cast<DialogChoice &>(choice);
        corvelle::PrintJob job;
        job.title = chosen.printer.docName();
        // The user's jobs there before this one, to tell it by.
        if (chosen.printer.outputFileName().isEmpty()) {
            if (Connection http = Connect(2000))
                job.after = ReadJobs(http.get(), chosen.printer.printerName(), job.title, 0).newest;
        }
        job.printer = PaintOn(chosen, paint, sent);
        job.file = chosen.printer.outputFileName();
        return job;
    }

    corvelle::JobFate Fate(const corvelle::PrintJob &job, int boundMs) override
    {
        Connection http = Connect(boundMs);
        if (!http)
            return corvelle::JobFate::Waiting;
        const Jobs jobs = ReadJobs(http.get(), job.printer, job.title, job.after);
        cups_dest_t *dests = nullptr;
        const int count = cupsGetDests2(http.get(), &dests);
        const cups_dest_t *dest = cupsGetDest(job.printer.toUtf8().constData(), nullptr, count, dests);
        const auto option = [dest](const char *name) {
            const char *value = dest ? cupsGetOption(name, dest->num_options, dest->options) : nullptr;
            return QString::fromUtf8(value ? value : "");
        };
        const bool stopped = option("printer-state") == QLatin1String("5");
        const bool accepting = option("printer-is-accepting-jobs") != QLatin1String("false");
        cupsFreeDests(count, dests);
        if (!jobs.state)
            return accepting ? corvelle::JobFate::Waiting : corvelle::JobFate::Refused;
        switch (*jobs.state) {
        case IPP_JSTATE_COMPLETED:
            return corvelle::JobFate::Printed;
        case IPP_JSTATE_CANCELED:
        case IPP_JSTATE_ABORTED:
            return corvelle::JobFate::Failed;
        case IPP_JSTATE_STOPPED:
            return corvelle::JobFate::Stopped;
        case IPP_JSTATE_PENDING:
        case IPP_JSTATE_HELD:
        case IPP_JSTATE_PROCESSING:
            break;
        }
        return stopped ? corvelle::JobFate::Stopped : corvelle::JobFate::Waiting;
    }
};

} // namespace

extern "C" Q_DECL_EXPORT corvelle::PrintQueues *CorvelleCreatePrintQueues()
{
    return new CupsQueues;
}
