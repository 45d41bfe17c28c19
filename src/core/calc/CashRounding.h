#pragma once

#include "core/calc/TaxCalc.h"

#include <QString>
#include <QtGlobal>

#include <optional>

namespace corvelle {

// The steps cash totals are rounded to, in cents: 0.05, 0.10, 0.50 and 1.
inline constexpr qint64 kCashSteps[] = {5, 10, 50, 100};

// A step written plainly ("0.05", "0.1", "0.50", "1"), in cents; nothing for
// any other text.
std::optional<qint64> CashStepCents(const QString &text);
// The step as the program writes it: "0.05", "0.10", "0.50", "1".
QString CashStepText(qint64 cents);

// The cents rounded to a whole number of steps; a total halfway between two
// steps goes to the one farther from zero (10.025 to 10.05 at 0.05).
qint64 RoundToStep(qint64 cents, qint64 stepCents);

// The cash total of a gross amount: the cents the display shows for it,
// rounded to the step. Nothing when the amount shows in scientific form.
std::optional<Currency> CashTotal(const RowValue &gross, qint64 stepCents);

} // namespace corvelle
