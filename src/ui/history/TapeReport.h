#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

class QPrinter;
class QTextDocument;

// What the tape prints: its rows and totals as the window shows them, with
// the period, the program's title and the day it was made.
struct TapeReport
{
    QString title;
    QString period;
    QDateTime made;
    QStringList headers;
    QList<QStringList> rows;
    QStringList totalHeaders;
    QList<QStringList> totals;
    QStringList notes;
};

// The report as a document: a heading, the rows, the totals and their notes.
void FillTapeDocument(QTextDocument &document, const TapeReport &report);
// Prints it on the printer the user chose.
void PrintTape(const TapeReport &report, QPrinter &printer);
// The page size for the user's country: Letter where it is the usual paper
// (the United States, Canada, Mexico and a few more), A4 elsewhere.
bool UsesLetterPaper();
