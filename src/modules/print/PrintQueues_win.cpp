// The print queues of the corvelle_print module under Windows: the printers
// as Qt finds them. The spooler tells this module nothing of a job's fate.

#include "core/print/PrintQueues.h"
#include "modules/print/PrintDialog.h"

#include <QPrinterInfo>

namespace {

class WindowsQueues : public corvelle::PrintQueues
{
public:
    std::optional<QStringList> Find(int) override { return QPrinterInfo::availablePrinterNames(); }

    std::optional<corvelle::PrintJob> Print(QWidget *window, const QString &title,
                                            const QString &dialogTitle,
                                            const std::function<bool(QPagedPaintDevice &)> &paint,
                                            bool *sent) override
    {
        const QString printer = PrintWithDialog(window, title, dialogTitle, paint, [](const QString &) {}, sent);
        if (printer.isEmpty())
            return std::nullopt;
        return corvelle::PrintJob{printer, title, 0};
    }

    corvelle::JobFate Fate(const corvelle::PrintJob &, int) override { return corvelle::JobFate::Unknown; }
};

} // namespace

extern "C" Q_DECL_EXPORT corvelle::PrintQueues *CorvelleCreatePrintQueues()
{
    return new WindowsQueues;
}
