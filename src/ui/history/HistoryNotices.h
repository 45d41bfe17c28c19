#pragma once

#include <QCoreApplication>
#include <QString>

// What the user is told of the history file itself, whoever met it: the
// window reading it or the writer saving to it.
class HistoryNotices
{
    Q_DECLARE_TR_FUNCTIONS(HistoryNotices)

public:
    // A damaged file was moved to `aside`; `unreadLines` of its lines could
    // not be read, or none of it when 0. Shown as a warning.
    static void TellMovedAside(const QString &aside, int unreadLines);
};
