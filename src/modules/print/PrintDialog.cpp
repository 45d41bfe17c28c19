#include "modules/print/PrintDialog.h"

#include <QPrintDialog>
#include <QPrinter>

QString PrintWithDialog(QWidget *window, const QString &title, const QString &dialogTitle,
                        const std::function<bool(QPagedPaintDevice &)> &paint,
                        const std::function<void(const QString &printer)> &beforeSending, bool *sent)
{
    *sent = false;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(title);
    QPrintDialog dialog(&printer, window);
    dialog.setObjectName(QStringLiteral("PrintDialog"));
    dialog.setWindowTitle(dialogTitle);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const bool toFile = !printer.outputFileName().isEmpty();
    if (!toFile)
        beforeSending(printer.printerName());
    *sent = paint(printer) && printer.printerState() != QPrinter::Error;
    return toFile ? QString() : printer.printerName();
}
