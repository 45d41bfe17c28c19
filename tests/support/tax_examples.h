#pragma once

// The worked examples of the three calculations, shared by the tests of the
// arithmetic, the window and corvelle-calc. Texts are as shown with "£" as
// the symbol and "." / "," as separators.

#include "core/calc/TaxMath.h"

#include <QString>
#include <QTest>
#include <QtGlobal>

#include <array>

namespace corvelle::test {

enum class TaxOperation { Add, Remove };

struct TaxExample
{
    const char *name;
    TaxOperation operation;
    const char *amount;
    const char *rate;
    double stored; // the tax (add) or the net amount (remove)
    const char *taxRow;
    qint64 currency; // the total (add) or the tax (remove)
    const char *totalRow;
};

inline constexpr std::array<TaxExample, 11> TaxExamples = {{
    {"add 100 at 17.5", TaxOperation::Add, "100", "17.5", 17.5001, "£ 17.50", 1175001, "£ 117.50"},
    {"add 1234567.89 at 20", TaxOperation::Add, "1234567.89", "20", 246913.5781, "£ 246,913.58",
     14814814681, "£ 1,481,481.47"},
    {"add 0.5 at 17.5", TaxOperation::Add, "0.5", "17.5", 0.0876, "£ 0.09", 5876, "£ 0.59"},
    {"add 19.99 at 17.5", TaxOperation::Add, "19.99", "17.5", 3.49835, "£ 3.50", 234883, "£ 23.49"},
    {"add empty at 17.5", TaxOperation::Add, "", "17.5", 0.0001, "£ 0.00", 1, "£ 0.00"},
    {"add 2.0049 at 0", TaxOperation::Add, "2.0049", "0", 0.0001, "£ 0.00", 20050, "£ 2.00"},
    {"add 9999999999 at 999999", TaxOperation::Add, "9999999999", "999999", 99999899990000.015625,
     "£ 99,999,899,990,000.02", 1000098999899990156, "£ 100,009,899,989,999.02"},
    {"remove 117.5 at 17.5", TaxOperation::Remove, "117.5", "17.5", 100, "£ 17.50", 175000,
     "£ 100.00"},
    {"remove 10 at 17.5", TaxOperation::Remove, "10", "17.5", 8.51063829787234, "£ 1.49", 14894,
     "£ 8.51"},
    {"remove 1.25 at 100", TaxOperation::Remove, "1.25", "100", 0.625, "£ 0.62", 6250, "£ 0.63"},
    {"remove 100 at 0", TaxOperation::Remove, "100", "0", 100, "£ 0.00", 0, "£ 100.00"},
}};

struct RateExample
{
    const char *name;
    const char *gross;
    const char *paid;
    double stored;
    const char *shown; // null: the calculation fails, nothing is shown
};

inline constexpr std::array<RateExample, 7> RateExamples = {{
    {"117.5 with 17.5", "117.5", "17.5", 17.5001, " 17.50"},
    {"19.99 with 2.98", "19.99", "2.98", 17.5192064079953, " 17.52"},
    {"10 with 20", "10", "20", -199.9999, " -200.00"},
    {"10 with empty", "10", "", 0.0001, " 0.00"},
    {"empty with 5", "", "5", -99.9999, " -100.00"},
    {"empty with empty", "", "", 0, nullptr},
    {"5 with 5", "5", "5", 0, nullptr},
}};

enum class Calculation { Add, Remove, FindRate };

// Steps that fail part-way: the error they raise and the one row shown
// before it was raised, which then stays on display (null: no row was shown,
// the captions are not changed either).
struct FailingStep
{
    const char *name;
    Calculation calculation;
    const char *amount;
    const char *rate; // the rate paid, for FindRate
    FloatError::Kind error;
    const char *taxRow;
    const char *totalRow;
};

inline constexpr std::array<FailingStep, 11> FailingSteps = {{
    {"add: amount beyond doubles", Calculation::Add, "1e309", "20", FloatError::Kind::Overflow,
     nullptr, nullptr},
    {"add: rate beyond doubles", Calculation::Add, "100", "-1e400", FloatError::Kind::Overflow,
     nullptr, nullptr},
    {"add: tax beyond doubles", Calculation::Add, "1e200", "1e200", FloatError::Kind::Overflow,
     nullptr, nullptr},
    {"add: total beyond Currency", Calculation::Add, "1e15", "20",
     FloatError::Kind::InvalidOperation, "£ 200,000,000,000,000.00", nullptr},
    {"remove: rate -100", Calculation::Remove, "5", "-100", FloatError::Kind::DivisionByZero,
     nullptr, nullptr},
    {"remove: 0 at rate -100", Calculation::Remove, "", "-100", FloatError::Kind::InvalidOperation,
     nullptr, nullptr},
    {"remove: net beyond doubles", Calculation::Remove, "1e308", "-99.9999999",
     FloatError::Kind::Overflow, nullptr, nullptr},
    {"remove: tax beyond Currency", Calculation::Remove, "1e15", "-50",
     FloatError::Kind::InvalidOperation, nullptr, "£ 2,000,000,000,000,000.00"},
    {"rate: both empty", Calculation::FindRate, "", "", FloatError::Kind::InvalidOperation, nullptr,
     nullptr},
    {"rate: same amounts", Calculation::FindRate, "5", "5", FloatError::Kind::DivisionByZero,
     nullptr, nullptr},
    {"rate: net beyond doubles", Calculation::FindRate, "1e308", "-1e308",
     FloatError::Kind::Overflow, nullptr, nullptr},
}};

// The same text as shown with "," as decimal and "." as thousands separator.
inline QString SwapSeparators(const QString &text)
{
    QString result = text;
    for (QChar &c : result) {
        if (c == QLatin1Char('.'))
            c = QLatin1Char(',');
        else if (c == QLatin1Char(','))
            c = QLatin1Char('.');
    }
    return result;
}

// Rows "index" and "commaDecimal" for every example of a table, once with
// each pair of separators.
template <typename Examples> void AddExampleRows(const Examples &examples)
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("commaDecimal");
    for (int i = 0; i < int(examples.size()); ++i) {
        QTest::addRow("%s, point decimal", examples[i].name) << i << false;
        QTest::addRow("%s, comma decimal", examples[i].name) << i << true;
    }
}

} // namespace corvelle::test
