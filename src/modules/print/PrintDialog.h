#pragma once

#include <QString>

#include <functional>

class QPagedPaintDevice;
class QWidget;

// The print dialog over `window`, then the pages painted on the printer
// chosen. Gives the queue's name, empty when the dialog was cancelled or
// the pages went to a file; `sent` tells whether the pages went through.
QString PrintWithDialog(QWidget *window, const QString &title, const QString &dialogTitle,
                        const std::function<bool(QPagedPaintDevice &)> &paint,
                        const std::function<void(const QString &printer)> &beforeSending, bool *sent);
