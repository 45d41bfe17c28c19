#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

class QPagedPaintDevice;

// What the tape prints: its rows and totals as the window shows them, with
// the period by name and by dates and the moment it was printed.
struct TapeReport
{
    QString periodName;
    QString periodDates;
    QDateTime made;
    QStringList headers;
    QList<QStringList> rows;
    QString totalsTitle;
    QStringList totalHeaders;
    QList<QStringList> totals;
    QStringList notes;
};

// Paints the report page by page on a printer or PDF writer: on every page
// the title, the period, when it was printed, "Page n of m" and, while rows
// run, their column headings; money right-aligned; the totals with their
// heading at the end, moved whole to a new page when the last has no room.
// False when the device would not start or failed on the way.
bool PaintTape(const TapeReport &report, QPagedPaintDevice &device);
// The pages PaintTape gives on this device.
int TapePageCount(const TapeReport &report, QPagedPaintDevice &device);
// The page size for the user's country: Letter where it is the usual paper
// (the United States, Canada, Mexico and a few more), A4 elsewhere.
bool UsesLetterPaper();
