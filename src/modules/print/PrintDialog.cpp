#include "modules/print/PrintDialog.h"

#include <QPrintDialog>

std::shared_ptr<DialogChoice> ChooseInDialog(QWidget *window, const QString &title,
                                             const QString &dialogTitle)
{
    auto choice = std::make_shared<DialogChoice>();
    choice->printer.setDocName(title);
    QPrintDialog dialog(&choice->printer, window);
    dialog.setObjectName(QStringLiteral("PrintDialog"));
    dialog.setWindowTitle(dialogTitle);
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return choice;
}

QString PaintOn(DialogChoice &choice, const std::function<bool(QPagedPaintDevice &)> &paint,
                bool *sent)
{
    QPrinter &printer = choice.printer;
    // A printer is painted on outside the windows' thread as well: what
    // waits for the queue here holds no window.
    *sent = paint(printer) && printer.printerState() != QPrinter::Error;
    return printer.outputFileName().isEmpty() ? printer.printerName() : QString();
}
