#pragma once

// Numbers and rates of history entries from their plain texts, as a test writes them.
#include "core/calc/Decimal.h"

#include <QtGlobal>

inline corvelle::Decimal NumberFrom(const QString &text)
{
    const std::optional<corvelle::Decimal> number = corvelle::Decimal::FromPlain(text);
    if (!number)
        qFatal("not a plain number: %s", qPrintable(text));
    return *number;
}

inline corvelle::Rate RateFrom(const QString &text)
{
    const std::optional<corvelle::Rate> rate = corvelle::Rate::FromPlain(text);
    if (!rate)
        qFatal("not a rate: %s", qPrintable(text));
    return *rate;
}
