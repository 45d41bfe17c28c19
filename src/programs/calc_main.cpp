// corvelle-calc: the window's three calculations for a shell or a script,
// computed by the same code and printed as the window would show them.

#include "core/calc/RegionalFormat.h"
#include "core/calc/TaxCalc.h"
#include "core/calc/TaxMath.h"

#include <QString>
#include <QStringList>

#include <cstdio>
#include <optional>

namespace {

const char UsageLine[] = "usage: corvelle-calc [--symbol TEXT] [--decimal C] [--thousands C] "
                         "(add AMOUNT RATE | remove AMOUNT RATE | rate GROSS PAID)\n";

const char HelpText[] =
    "usage: corvelle-calc [OPTIONS] add AMOUNT RATE\n"
    "       corvelle-calc [OPTIONS] remove AMOUNT RATE\n"
    "       corvelle-calc [OPTIONS] rate GROSS PAID\n"
    "\n"
    "add     adds tax at RATE per cent to the net AMOUNT; prints the tax, then the total\n"
    "remove  takes the tax at RATE per cent out of the gross AMOUNT; prints the tax,\n"
    "        then the net amount\n"
    "rate    the rate charged on GROSS when PAID was the tax\n"
    "\n"
    "Numbers are read with \".\" as the decimal point. Results are printed as the\n"
    "Corvelle window shows them.\n"
    "\n"
    "  --symbol TEXT  currency symbol put before money results (default: none)\n"
    "  --decimal C    decimal separator (default: the regional settings)\n"
    "  --thousands C  thousands separator; '' for none (default: the regional settings)\n"
    "  --help         shows this text\n";

void Print(FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
}

// Keeps what a calculation shows, to print the rows afterwards in a fixed
// order: only those it reached.
class RowRecorder : public corvelle::TaxDisplay
{
public:
    void SetCaptions(const QString &, const QString &, const QString &) override {}
    void ShowTaxRow(const QString &text) override { taxRow = text; }
    void ShowTotalRow(const QString &text) override { totalRow = text; }

    void PrintRows() const
    {
        if (taxRow)
            Print(stdout, *taxRow + QLatin1Char('\n'));
        if (totalRow)
            Print(stdout, *totalRow + QLatin1Char('\n'));
    }

    std::optional<QString> taxRow;
    std::optional<QString> totalRow;
};

int Usage()
{
    std::fputs(UsageLine, stderr);
    return 2;
}

// One separator character, or none for an empty text when that is allowed.
bool ParseSeparator(const QString &text, bool emptyAllowed, QChar &separator)
{
    if (text.isEmpty() && emptyAllowed) {
        separator = QChar();
        return true;
    }
    if (text.size() != 1 || text.front().isSurrogate())
        return false;
    separator = text.front();
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    corvelle::NumberFormat format = corvelle::CurrentNumberFormat();
    QString symbol;
    QStringList operands;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (optionsEnded || !argument.startsWith(QLatin1String("--"))) {
            operands << argument;
            continue;
        }
        if (argument == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        if (argument == QLatin1String("--help")) {
            std::fputs(HelpText, stdout);
            return 0;
        }
        QString name = argument;
        std::optional<QString> value;
        if (const qsizetype equals = argument.indexOf(QLatin1Char('=')); equals > 0) {
            name = argument.left(equals);
            value = argument.mid(equals + 1);
        } else if (i + 1 < arguments.size()) {
            value = arguments[++i];
        }
        if (!value)
            return Usage();
        if (name == QLatin1String("--symbol")) {
            symbol = *value;
        } else if (name == QLatin1String("--decimal")) {
            if (!ParseSeparator(*value, false, format.decimalSeparator))
                return Usage();
        } else if (name == QLatin1String("--thousands")) {
            if (!ParseSeparator(*value, true, format.thousandsSeparator))
                return Usage();
        } else {
            return Usage();
        }
    }
    if (operands.size() != 3)
        return Usage();

    const QString &operation = operands[0];
    RowRecorder rows;
    try {
        if (operation == QLatin1String("add")) {
            corvelle::AddTax(operands[1], operands[2], format, symbol, rows);
        } else if (operation == QLatin1String("remove")) {
            corvelle::RemoveTax(operands[1], operands[2], format, symbol, rows);
        } else if (operation == QLatin1String("rate")) {
            try {
                corvelle::FindRate(operands[1], operands[2], format, rows);
            } catch (const corvelle::FloatError &) {
                Print(stderr, QStringLiteral("*** Please input amounts! ***\n"));
                return 1;
            }
        } else {
            return Usage();
        }
    } catch (const corvelle::FloatError &error) {
        rows.PrintRows();
        std::fflush(stdout);
        Print(stderr, corvelle::WithFullStop(error.message()) + QLatin1Char('\n'));
        return 1;
    }
    rows.PrintRows();
    return 0;
}
