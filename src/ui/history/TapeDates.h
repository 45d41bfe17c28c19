#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// Dates as the tape writes them, in the user's locale: always with the
// year's four digits, which a record filed for years needs.

// A moment in the locale's short form ("04/01/2027 09:30").
QString TapeDateTime(const QDateTime &local);
// A day in the locale's long form without the weekday ("4 January 2027").
QString TapeDay(QDate day);
// The days from `first` to `last` ("1 – 7 January 2027"); one day alone.
QString TapeDays(QDate first, QDate last);
