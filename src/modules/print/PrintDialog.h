#pragma once

#include "core/print/PrintQueues.h"

#include <QPrinter>

#include <functional>
#include <memory>

class QWidget;

// The printer the user chose, with the settings of the print dialog.
struct DialogChoice : corvelle::PrintChoice
{
    QPrinter printer{QPrinter::HighResolution};
};

// The print dialog over `window`; null when it was cancelled.
std::shared_ptr<DialogChoice> ChooseInDialog(QWidget *window, const QString &title,
                                             const QString &dialogTitle);
// Paints the pages on the printer chosen: its engine hands them to the queue
// (or writes the file) when painting ends. The queue's name, empty for a
// file; `sent` tells whether the pages went through.
QString PaintOn(DialogChoice &choice, const std::function<bool(QPagedPaintDevice &)> &paint,
                bool *sent);
