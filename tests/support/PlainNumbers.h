#pragma once

// Numbers and rates of history entries written as the tests think of them.
#include "core/calc/Decimal.h"

#include <QtGlobal>

inline corvelle::Decimal Plain(const QString &text)
{
    const std::optional<corvelle::Decimal> number = corvelle::Decimal::FromPlain(text);
    if (!number)
        qFatal("not a plain number: %s", qPrintable(text));
    return *number;
}

inline corvelle::Rate PlainRate(const QString &text)
{
    const std::optional<corvelle::Rate> rate = corvelle::Rate::FromPlain(text);
    if (!rate)
        qFatal("not a rate: %s", qPrintable(text));
    return *rate;
}
