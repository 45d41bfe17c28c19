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

    std::shared_ptr<corvelle::PrintChoice> Choose(QWidget *window, const QString &title,
                                                  const QString &dialogTitle) override
    {
        return ChooseInDialog(window, title, dialogTitle);
    }

    corvelle::PrintJob Send(corvelle::PrintChoice &choice,
                            const std::function<bool(QPagedPaintDevice &)> &paint, bool *sent) override
    {
        auto &chosen = static_cast<DialogChoice &>(choice);
        const QString title = chosen.printer.docName();
        const QString printer = PaintOn(chosen, paint, sent);
        return corvelle::PrintJob{printer, title, 0, chosen.printer.outputFileName()};
    }

    corvelle::JobFate Fate(const corvelle::PrintJob &, int) override { return corvelle::JobFate::Unknown; }
};

} // namespace

extern "C" Q_DECL_EXPORT corvelle::PrintQueues *CorvelleCreatePrintQueues()
{
    return new WindowsQueues;
}
