// corvelle-calc: the window's three calculations for a shell or a script,
// computed by the same code and printed as the window would show them; one
// sum from the arguments, or a list of them from standard input.
#include "core/cli/CalcCommand.h"

#include "core/cli/CommandArguments.h"
#include "core/cli/ConsoleOutput.h"
#include "core/cli/RatesCommand.h"

#include "core/BuildVersion.h"
#include "core/calc/CashRounding.h"
#include "core/calc/PriceMath.h"
#include "core/calc/StrictNumber.h"
#include "core/calc/TaxCalc.h"
#include "core/calc/TaxMath.h"
#include "core/calc/VisibleText.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <array>

#include <cstdio>
#include <cstring>
#include <deque>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The messages are the program's words for a person; the list lines written
// to standard output ("error: ...") stay as scripts read them.
struct CalcCommand
{
    Q_DECLARE_TR_FUNCTIONS(CalcCommand)
};

const char UsageLine[] = QT_TRANSLATE_NOOP(
    "CalcCommand", "usage: corvelle-calc [--symbol TEXT] [--decimal C] [--thousands C] "
                   "(add AMOUNT RATE | remove AMOUNT RATE | rate GROSS PAID | "
                   "price [COST] [--margin PCT|--markup PCT] [--net PRICE] RATE | "
                   "earned GROSS COST RATE | - | --rate RATE [--column N] add|remove|price)\n");

const char HelpText[] = QT_TRANSLATE_NOOP(
    "CalcCommand",
    "usage: corvelle-calc [OPTIONS] add AMOUNT RATE\n"
    "       corvelle-calc [OPTIONS] remove AMOUNT RATE\n"
    "       corvelle-calc [OPTIONS] rate GROSS PAID\n"
    "       corvelle-calc [OPTIONS] price COST --margin|--markup PCT RATE\n"
    "       corvelle-calc [OPTIONS] price COST --net PRICE RATE\n"
    "       corvelle-calc [OPTIONS] price --net PRICE --margin|--markup PCT RATE\n"
    "       corvelle-calc [OPTIONS] earned GROSS COST RATE\n"
    "       corvelle-calc [OPTIONS] -\n"
    "       corvelle-calc [OPTIONS] --rate RATE [--column N] add|remove\n"
    "       corvelle-calc [OPTIONS] --rate RATE [--column N] --margin|--markup PCT price\n"
    "\n"
    "add     adds tax at RATE per cent to the net AMOUNT; prints the tax, then the total\n"
    "remove  takes the tax at RATE per cent out of the gross AMOUNT; prints the tax,\n"
    "        then the net amount\n"
    "rate    the rate charged on GROSS when PAID was the tax\n"
    "price   the net selling price from the COST and the margin (profit per cent of\n"
    "        the selling price) or the mark-up (profit per cent of the cost), or\n"
    "        the third from any two of them; then the tax at RATE per cent on it\n"
    "earned  the margin and mark-up earned when GROSS, with tax at RATE per cent,\n"
    "        is the selling price of what cost COST\n"
    "        price and earned print seven rows: the cost, the net selling price,\n"
    "        the tax, the gross price, the profit, the margin and the mark-up\n"
    "-       reads sums from standard input, one a line in the same words\n"
    "        (\"add 100 17.5\"), and writes one line for each: the rows, separated\n"
    "        by a tab\n"
    "--rate  reads a CSV column of amounts from standard input and adds the tax\n"
    "        to each (add) or takes it out (remove); writes each record with the\n"
    "        tax and the total (or net amount) appended as two more fields; with\n"
    "        price, the column holds costs, and the six rows after the cost are\n"
    "        appended\n"
    "\n"
    "A number is the whole argument: digits with at most one decimal separator,\n"
    "an optional sign and exponent; \".\" is the separator unless --decimal gives\n"
    "another. Anything else is refused. A bad line of a list gets an error line\n"
    "of its own in its place; the others are all written, and the exit status\n"
    "is 1. Results are printed as the Corvelle window shows them.\n"
    "\n"
    "  --symbol TEXT  currency symbol put before money results (default: none)\n"
    "  --decimal C    decimal separator of the numbers read and written (default:\n"
    "                 \".\", whatever the regional settings)\n"
    "  --thousands C  thousands separator of the results; '' for none (default:\n"
    "                 \",\", none with --decimal , and in a CSV column)\n"
    "  --margin PCT   the margin of a price, per cent of the net selling price\n"
    "  --markup PCT   the mark-up of a price, per cent of the cost\n"
    "  --net PRICE    the net selling price of a price\n"
    "  --rate RATE    the tax rate for a CSV column read from standard input\n"
    "  --column N     the CSV column that holds the amounts (default: 1)\n"
    "  -h, --help     shows this text\n"
    "  -v, --version  shows the version\n"
    "\n"
    "Exit status: 0 when every sum was done, 1 when a sum failed, 2 for a bad\n"
    "command line or number.\n");

void Print(FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    corvelle::WriteText(stream, bytes.constData(), static_cast<size_t>(bytes.size()));
}

// Keeps what a calculation shows, to print the rows afterwards in a fixed
// order: only those it reached, written with the command's separators and
// symbol.
class RowRecorder : public corvelle::TaxRows
{
public:
    void SetCaptions(corvelle::Caption, corvelle::Caption, corvelle::Caption) override {}
    void TaxRow(const corvelle::RowValue &row) override { taxRow = Text(row); }
    void TotalRow(const corvelle::RowValue &row) override
    {
        totalRow = Text(row);
        totalValue = row;
    }

    void PrintRows() const
    {
        if (taxRow)
            Print(stdout, *taxRow + QLatin1Char('\n'));
        if (totalRow)
            Print(stdout, *totalRow + QLatin1Char('\n'));
        if (cashRow)
            Print(stdout, *cashRow + QLatin1Char('\n'));
    }

    QString Text(const corvelle::RowValue &row) const
    {
        return corvelle::RowText(row, format, symbol);
    }

    corvelle::NumberFormat format;
    QString symbol;
    std::optional<QString> taxRow;
    std::optional<QString> totalRow;
    std::optional<QString> cashRow;
    corvelle::RowValue totalValue;
};

// The help and usage texts in the user's language. corvelle-calc runs
// without an application object, which a translator would be installed in:
// the catalogue (compiled into the program as ":/i18n/corvelle_LANG.qm") is
// read only when one of them is printed, and asked directly.
QString HelpTranslated(const char *source)
{
    const QLocale locale;
    if (!locale.uiLanguages().value(0).startsWith(QLatin1String("en"))) {
        QTranslator catalogue;
        if (catalogue.load(locale, QStringLiteral("corvelle"), QStringLiteral("_"),
                           QStringLiteral(":/i18n"))) {
            const QString text = catalogue.translate("CalcCommand", source);
            if (!text.isEmpty())
                return text;
        }
    }
    return CalcCommand::tr(source);
}

int Usage()
{
    Print(stderr, HelpTranslated(UsageLine));
    return 2;
}

// What is wrong with a command line, said in one line before the usage line.
const char UnknownOption[] = QT_TRANSLATE_NOOP("CalcCommand", "unknown option '%1'");
const char MissingValue[] = QT_TRANSLATE_NOOP("CalcCommand", "option '%1' needs a value");
const char BadDecimal[] = QT_TRANSLATE_NOOP(
    "CalcCommand", "the decimal separator must be one printable character that is not a digit, "
                   "a sign, a letter, a combining mark or a blank: '%1'");
const char BadThousands[] = QT_TRANSLATE_NOOP(
    "CalcCommand", "the thousands separator must be one printable character that is not a "
                   "digit, a sign, a letter or a combining mark, or '' for none: '%1'");
const char BadColumn[] =
    QT_TRANSLATE_NOOP("CalcCommand", "the column must be a whole number from 1 to %1: '%2'");
const char ColumnWithoutRate[] =
    QT_TRANSLATE_NOOP("CalcCommand", "--column goes with --rate, for a CSV list");
const char NoSum[] = QT_TRANSLATE_NOOP("CalcCommand", "no sum given");
const char UnknownOperation[] = QT_TRANSLATE_NOOP(
    "CalcCommand", "unknown operation '%1': add, remove, rate, price or earned");
const char TwoNumbers[] = QT_TRANSLATE_NOOP("CalcCommand", "%1 takes two numbers");
const char NothingAfterDash[] = QT_TRANSLATE_NOOP(
    "CalcCommand", "- reads the sums from standard input and takes no more words");
const char ListOperation[] = QT_TRANSLATE_NOOP(
    "CalcCommand", "--rate takes one word after the options: add, remove or price");

// Text from the input as a message shows it: what cannot be seen (a NUL, an
// escape that would steer the terminal, a zero-width space) by its code.
QString Printable(QStringView text)
{
    return corvelle::VisibleText(text);
}

int Refuse(const QString &what)
{
    Print(stderr, QStringLiteral("corvelle-calc: ") + what + QLatin1Char('\n'));
    return Usage();
}

int Refuse(const char *what, const QString &argument)
{
    return Refuse(HelpTranslated(what).arg(Printable(argument)));
}

// A separator is one character that can be seen and is no part of a number
// or a word: a digit (of any script), a sign or a letter (the exponent's
// among them) would make the numbers ambiguous, a mark would join the
// character before it, and what cannot be printed (a control character, a
// line end, a format character, the replacement of a byte that was no
// UTF-8) would break the lines written or hide the separator.
bool Separator(const QString &text)
{
    if (text.size() != 1)
        return false;
    const QChar ch = text.front();
    if (ch.isNumber() || ch.isLetter() || ch.isMark() || !ch.isPrint() || ch == u'+' ||
        ch == u'-' || ch == u'\u2212' || ch == QChar::ReplacementCharacter ||
        ch.category() == QChar::Separator_Line || ch.category() == QChar::Separator_Paragraph)
        return false;
    return true;
}

// The decimal separator: a separator that is not a blank either, which
// would split the words of a list.
bool ParseDecimal(const QString &text, QChar &separator)
{
    if (!Separator(text) || text.front().isSpace())
        return false;
    separator = text.front();
    return true;
}

// The thousands separator: a blank, a no-break space or an apostrophe as
// much as a comma or a point; none for an empty text.
bool ParseThousands(const QString &text, QChar &separator)
{
    if (text.isEmpty()) {
        separator = QChar();
        return true;
    }
    if (!Separator(text))
        return false;
    separator = text.front();
    return true;
}

QString NotANumber(QStringView text)
{
    return CalcCommand::tr("not a number: '%1'").arg(Printable(text));
}

// Numbers are read and written in one form whatever the regional settings,
// so that a script's results never change with the user's locale: "." before
// the decimals and "," between thousands unless the options say otherwise.
struct Options
{
    corvelle::NumberFormat format{QLatin1Char('.'), QLatin1Char(','), false};
    QChar decimal = QLatin1Char('.'); // of the numbers read
    QString symbol;
    std::optional<QString> rate; // a CSV column of amounts is read
    int column = 1;
    QStringList operands;
    // The terms of a price sum given as options.
    std::optional<QString> margin;
    std::optional<QString> markup;
    std::optional<QString> net;
    QDate day = QDate::currentDate(); // of rates from the catalogue
    std::optional<qint64> cashStep;   // in cents
    std::shared_ptr<corvelle::CatalogueRates> catalogue =
        std::make_shared<corvelle::CatalogueRates>();
};

// What a list needs of the options, worked out once in the form its lines
// are read and written in: UTF-8.
struct ListOptions
{
    explicit ListOptions(const Options &options)
        : format(options.format), decimal(QString(options.decimal).toStdString()),
          moneyPrefix((options.symbol + QLatin1Char(' ')).toStdString()), day(options.day),
          cashStep(options.cashStep), catalogue(options.catalogue)
    {
        // A CSV field is the row with the blanks around it taken off; only
        // those before the number count, as it never begins or ends with one.
        const QString prefix = options.symbol + QLatin1Char(' ');
        qsizetype start = 0;
        while (start < prefix.size() && prefix[start].isSpace())
            ++start;
        csvPrefix = prefix.mid(start).toStdString();
    }
    corvelle::Utf8NumberFormat format;
    std::string decimal;
    std::string moneyPrefix;
    std::string csvPrefix;
    QDate day;
    std::optional<qint64> cashStep;
    std::shared_ptr<corvelle::CatalogueRates> catalogue;
};

enum class Operation { Add, Remove, Rate };

std::optional<Operation> OperationNamed(QStringView name)
{
    if (name == QLatin1String("add"))
        return Operation::Add;
    if (name == QLatin1String("remove"))
        return Operation::Remove;
    if (name == QLatin1String("rate"))
        return Operation::Rate;
    return std::nullopt;
}

// The cash total of an add-tax sum (its total) or a remove-tax sum (the gross
// amount given), as a money row; nothing without a step, for a rate sum, or
// when the amount shows in scientific form.
std::optional<corvelle::RowValue> CashRow(Operation operation, long double amount,
                                          const corvelle::RowValue &total,
                                          std::optional<qint64> step)
{
    if (!step || operation == Operation::Rate)
        return std::nullopt;
    corvelle::RowValue gross = total;
    if (operation == Operation::Remove)
        gross = corvelle::RowValue{corvelle::RowValue::Kind::Money, amount, {}};
    const std::optional<corvelle::Currency> cash = corvelle::CashTotal(gross, *step);
    if (!cash)
        return std::nullopt;
    return corvelle::RowValue{corvelle::RowValue::Kind::MoneyCurrency, 0, *cash};
}

// How one sum ended.
struct Outcome
{
    enum Kind { Done, BadNumber, Failed } kind = Done;
    QString message;
};

// Runs one sum on two number texts as given; the rows it reached are kept in
// `rows`.
std::optional<QString> NumberText(QStringView text, const Options &options)
{
    return corvelle::StrictNumberText(text, options.decimal);
}

Outcome RunSum(Operation operation, QStringView first, QStringView second, const Options &options,
               RowRecorder &rows)
{
    const std::optional<QString> a = NumberText(first, options);
    if (!a)
        return {Outcome::BadNumber, NotANumber(first)};
    const corvelle::CatalogueRateText fromCatalogue =
        operation == Operation::Rate ? corvelle::CatalogueRateText()
                                     : options.catalogue->Read(second, options.day);
    if (fromCatalogue.reference && !fromCatalogue.rate)
        return {Outcome::BadNumber, fromCatalogue.error};
    const std::optional<QString> b =
        fromCatalogue.reference ? fromCatalogue.rate : NumberText(second, options);
    if (!b)
        return {Outcome::BadNumber, NotANumber(second)};
    rows.format = options.format;
    rows.symbol = operation == Operation::Rate ? QString() : options.symbol;
    const long double aValue = corvelle::ReadNumberText(*a);
    const long double bValue = corvelle::ReadNumberText(*b);
    try {
        switch (operation) {
        case Operation::Add:
            corvelle::AddTax(aValue, bValue, rows);
            break;
        case Operation::Remove:
            corvelle::RemoveTax(aValue, bValue, rows);
            break;
        case Operation::Rate:
            try {
                corvelle::FindRate(aValue, bValue, rows);
            } catch (const corvelle::FloatError &) {
                return {Outcome::Failed, CalcCommand::tr("*** Please input amounts! ***")};
            }
            break;
        }
    } catch (const corvelle::FloatError &error) {
        return {Outcome::Failed, corvelle::WithFullStop(error.message())};
    }
    if (const auto cash = CashRow(operation, aValue, rows.totalValue, options.cashStep))
        rows.cashRow = rows.Text(*cash);
    return {};
}

// The rows a sum of a list reached, as values: they are written out only
// when the whole sum is done.
class ValueRows : public corvelle::TaxRows
{
public:
    void SetCaptions(corvelle::Caption, corvelle::Caption, corvelle::Caption) override {}
    void TaxRow(const corvelle::RowValue &row) override
    {
        tax = row;
        hasTax = true;
    }
    void TotalRow(const corvelle::RowValue &row) override
    {
        total = row;
        hasTotal = true;
    }

    corvelle::RowValue tax;
    corvelle::RowValue total;
    corvelle::RowValue cash;
    bool hasTax = false;
    bool hasTotal = false;
    bool hasCash = false;
};

bool ListNumber(std::string_view text, const ListOptions &list, std::string &number)
{
    return corvelle::StrictNumberText(text, list.decimal, number);
}

QString NotANumber(std::string_view text)
{
    return NotANumber(QString::fromUtf8(text.data(), qsizetype(text.size())));
}

// RunSum for a line of a list, in UTF-8 from end to end; the second number
// may be read already. Fills `message` and returns false when the sum fails.
bool RunListSum(Operation operation, std::string_view first, std::string_view second,
                const long double *secondValue, const ListOptions &list, ValueRows &rows,
                QString &message)
{
    std::string number;
    if (!ListNumber(first, list, number)) {
        message = NotANumber(first);
        return false;
    }
    const long double a = corvelle::ReadNumberUtf8(number);
    long double b = 0;
    if (secondValue) {
        b = *secondValue;
    } else if (operation != Operation::Rate && second.find(':') != std::string_view::npos) {
        const corvelle::CatalogueRateText rate = list.catalogue->Read(
            QString::fromUtf8(second.data(), qsizetype(second.size())), list.day);
        if (!rate.rate) {
            message = rate.reference ? rate.error : NotANumber(second);
            return false;
        }
        b = corvelle::ReadNumberText(*rate.rate);
    } else {
        if (!ListNumber(second, list, number)) {
            message = NotANumber(second);
            return false;
        }
        b = corvelle::ReadNumberUtf8(number);
    }
    try {
        switch (operation) {
        case Operation::Add:
            corvelle::AddTax(a, b, rows);
            break;
        case Operation::Remove:
            corvelle::RemoveTax(a, b, rows);
            break;
        case Operation::Rate:
            try {
                corvelle::FindRate(a, b, rows);
            } catch (const corvelle::FloatError &) {
                message = CalcCommand::tr("*** Please input amounts! ***");
                return false;
            }
            break;
        }
    } catch (const corvelle::FloatError &error) {
        message = corvelle::WithFullStop(error.message());
        return false;
    }
    if (const auto cash = CashRow(operation, a, rows.total, list.cashStep)) {
        rows.cash = *cash;
        rows.hasCash = true;
    }
    return true;
}

// A row as the window shows it, appended in UTF-8: after `prefix` (the
// symbol and its blank) for money, after a blank for a rate.
void AppendRow(std::string &out, const corvelle::RowValue &row, const ListOptions &list,
               const std::string &prefix)
{
    switch (row.kind) {
    case corvelle::RowValue::Kind::Money:
        out += prefix;
        corvelle::AppendNumber(out, row.extended, list.format);
        return;
    case corvelle::RowValue::Kind::MoneyCurrency:
        out += prefix;
        corvelle::AppendNumber(out, row.currency, list.format);
        return;
    case corvelle::RowValue::Kind::Rate:
        out += ' ';
        corvelle::AppendNumber(out, row.extended, list.format);
        return;
    }
}

// Standard input, a line at a time, through a buffer of its own that a line
// longer than it replaces with a larger one, up to twice MaxLine: memory
// stays the same however long the input. A line longer than MaxLine is
// skipped to its end and reported as too long.
class LineReader
{
public:
    // The next line without its end ("\n" or "\r\n"), valid until the next
    // call; false at the end.
    bool Next(std::string_view &line, bool &tooLong)
    {
        tooLong = false;
        for (;;) {
            const char *begin = m_data + m_start;
            const size_t available = m_end - m_start;
            const auto *newline = static_cast<const char *>(std::memchr(begin, '\n', available));
            if (newline) {
                const size_t length = size_t(newline - begin);
                m_start += length + 1;
                tooLong = tooLong || length > MaxLine;
                line = tooLong ? std::string_view() : Trimmed({begin, length});
                return true;
            }
            if (available > MaxLine) {
                tooLong = true;
                m_start = m_end;
            }
            if (!Fill()) {
                // The last line has no end of its own.
                if (m_start == m_end && !tooLong)
                    return false;
                line = tooLong ? std::string_view() : Trimmed({m_data + m_start, m_end - m_start});
                m_start = m_end;
                return true;
            }
        }
    }

    // Whether the last line ended with "\r\n" rather than "\n".
    bool EndedInCr() const { return m_endedInCr; }

    // A CSV record is at most this long too, its line ends counted.
    static constexpr size_t MaxLine = size_t(1) << 20;

private:
    // Moves what is left of the buffer to its front and reads more after it,
    // in a buffer twice the size when a line fills it.
    bool Fill()
    {
        const size_t left = m_end - m_start;
        if (left == m_size) {
            std::vector<char> larger(m_size * 2);
            std::memcpy(larger.data(), m_data + m_start, left);
            m_grown = std::move(larger);
            m_data = m_grown.data();
            m_size = m_grown.size();
        } else {
            std::memmove(m_data, m_data + m_start, left);
        }
        m_start = 0;
        m_end = left;
        const size_t read = std::fread(m_data + left, 1, m_size - left, stdin);
        m_end += read;
        return read > 0;
    }
    std::string_view Trimmed(std::string_view line)
    {
        m_endedInCr = !line.empty() && line.back() == '\r';
        if (m_endedInCr)
            line.remove_suffix(1);
        return line;
    }

    char m_fixed[1 << 16];
    std::vector<char> m_grown;
    char *m_data = m_fixed;
    size_t m_size = sizeof m_fixed;
    size_t m_start = 0;
    size_t m_end = 0;
    bool m_endedInCr = false;
};

// What stopped a line or record of a list from being read.
enum class ReadProblem { None, TooLong, RecordTooLong, UnclosedQuote };

// The lines of standard input, numbered from 1.
class NumberedLines
{
public:
    bool Next(std::string_view &line, qint64 &number, ReadProblem &problem)
    {
        bool tooLong = false;
        if (!m_lines.Next(line, tooLong))
            return false;
        number = ++m_read;
        problem = tooLong ? ReadProblem::TooLong : ReadProblem::None;
        return true;
    }

private:
    LineReader m_lines;
    qint64 m_read = 0;
};

// How far a CSV record has been read: a quoted field may hold commas, line
// ends and doubled quotes; after its closing quote the field goes on to the
// next comma, unless it spanned lines: a spreadsheet writes such a field's
// closing quote right before a comma or the record's end, and anything else
// there means the quote that opened it was never closed.
struct CsvScan
{
    enum State { FieldStart, Unquoted, Quoted, Closed } state = FieldStart;
    bool spanned = false;
    bool broken = false;

    // Jumps from one quote or comma to the next: a line of quoted fields
    // costs little more than the field's own reading.
    void Line(std::string_view line)
    {
        const size_t size = line.size();
        size_t i = 0;
        auto after = [&](char c) {
            const size_t at = line.find(c, i);
            return at == std::string_view::npos ? size : at;
        };
        while (i < size) {
            switch (state) {
            case FieldStart:
                state = line[i] == '"' ? Quoted : line[i] == ',' ? FieldStart : Unquoted;
                ++i;
                break;
            case Unquoted:
                i = after(',');
                if (i < size) {
                    state = FieldStart;
                    ++i;
                }
                break;
            case Quoted:
                i = after('"');
                if (i + 1 < size && line[i + 1] == '"')
                    i += 2;
                else if (i < size) {
                    state = Closed;
                    ++i;
                }
                break;
            case Closed:
                if (spanned && line[i] != ',') {
                    broken = true;
                    return;
                }
                i = after(',');
                if (i < size) {
                    state = FieldStart;
                    spanned = false;
                    ++i;
                }
                break;
            }
        }
    }
    bool Open() const { return state == Quoted; }
};

// The records of a CSV list on standard input (RFC 4180): a line, or several
// when a quoted field holds line ends, kept as they were read. A quote that
// is still open at the end of the input, or that the scan finds was never
// closed, makes the record's first line an error of its own; reading goes on
// with the line after that one, so that one stray quote costs one record. A
// record longer than MaxLine bytes is refused whole: its lines are read on to
// its end and none of them is computed. Memory stays bounded: a record is
// kept up to MaxLine bytes.
class CsvRecords
{
public:
    // The next record and the number of its first line.
    bool Next(std::string_view &record, qint64 &number, ReadProblem &problem)
    {
        std::string_view bytes;
        bool endedInCr = false;
        bool tooLong = false;
        if (!NextLine(bytes, number, endedInCr, tooLong))
            return false;
        problem = tooLong ? ReadProblem::TooLong : ReadProblem::None;
        record = bytes;
        if (tooLong || !std::memchr(bytes.data(), '"', bytes.size()))
            return true;
        return ReadOn(record, bytes, endedInCr, problem);
    }

private:
    // The rest of a record whose first line leaves a quote open: its own
    // function, so that the plain lines' loop stays small.
    [[gnu::noinline]] bool ReadOn(std::string_view &record, std::string_view bytes, bool endedInCr,
                                  ReadProblem &problem)
    {
        CsvScan scan;
        scan.Line(bytes);
        if (!scan.Open())
            return true;

        bool tooLong = false;
        m_record.assign(bytes);
        m_taken.clear();
        qint64 next = 0;
        for (;;) {
            const bool previousCr = endedInCr;
            if (!NextLine(bytes, next, endedInCr, tooLong))
                break;
            const std::string_view end = previousCr ? "\r\n" : "\n";
            // A line that could not be read cannot be scanned for the quote:
            // the one that opened the record counts as a stray one.
            if (tooLong) {
                m_taken.push_back({std::string(), next, endedInCr, tooLong});
                break;
            }
            if (m_record.size() + end.size() + bytes.size() > LineReader::MaxLine) {
                SkipRecord(scan, bytes);
                problem = ReadProblem::RecordTooLong;
                record = {};
                return true;
            }
            m_taken.push_back({std::string(bytes), next, endedInCr, tooLong});
            m_record += end;
            m_record += bytes;
            scan.spanned = true;
            scan.Line(bytes);
            if (scan.broken)
                break;
            if (!scan.Open()) {
                record = m_record;
                return true;
            }
        }
        for (auto it = m_taken.rbegin(); it != m_taken.rend(); ++it)
            m_again.push_front(std::move(*it));
        problem = ReadProblem::UnclosedQuote;
        record = {};
        return true;
    }

    // The rest of a record too long to keep, from its line `bytes` on, to
    // the line where its quote closes or the scan finds it broken (or one
    // that is itself too long to be scanned, or the end of the input).
    void SkipRecord(CsvScan &scan, std::string_view bytes)
    {
        m_taken.clear();
        qint64 number = 0;
        bool endedInCr = false;
        bool tooLong = false;
        for (;;) {
            if (tooLong)
                return;
            scan.spanned = true;
            scan.Line(bytes);
            if (scan.broken || !scan.Open())
                return;
            if (!NextLine(bytes, number, endedInCr, tooLong))
                return;
        }
    }

    // A line taken into a record that turned out unclosed, to be read again.
    struct Line
    {
        std::string bytes;
        qint64 number = 0;
        bool endedInCr = false;
        bool tooLong = false;
    };

    // A line read again, or the next of the input; `bytes` is valid until
    // the next call.
    bool NextLine(std::string_view &bytes, qint64 &number, bool &endedInCr, bool &tooLong)
    {
        if (!m_again.empty()) {
            m_current = std::move(m_again.front());
            m_again.pop_front();
            bytes = m_current.bytes;
            number = m_current.number;
            endedInCr = m_current.endedInCr;
            tooLong = m_current.tooLong;
            return true;
        }
        if (!m_lines.Next(bytes, tooLong))
            return false;
        number = ++m_read;
        endedInCr = m_lines.EndedInCr();
        return true;
    }

    LineReader m_lines;
    qint64 m_read = 0;
    std::deque<Line> m_again;
    Line m_current;
    std::string m_record;
    std::vector<Line> m_taken;
};

// Standard output through a buffer that lines are written into and that is
// written out whenever it fills.
class LineWriter
{
public:
    ~LineWriter() { Flush(); }
    std::string &Buffer() { return m_buffer; }
    void Write(const QString &text) { m_buffer += text.toStdString(); }
    // After each line: writes the buffer out once it is full.
    void LineDone()
    {
        if (m_buffer.size() >= (1 << 16))
            Flush();
    }
    void Flush()
    {
        corvelle::WriteText(stdout, m_buffer.data(), m_buffer.size());
        std::fflush(stdout);
        m_buffer.clear();
    }

private:
    std::string m_buffer;
};

// Field `column` (from 1) of one CSV record: "," between fields, a field in
// double quotes may hold commas and doubled quotes. The whole record is
// checked; nothing but that field is copied. Inlined into each CSV list's
// loop: as a call of its own it cost the column a quarter of its speed.
enum class CsvError { None, UnclosedQuote, NoColumn };

[[gnu::always_inline]] inline CsvError CsvColumn(std::string_view record, int column,
                                                std::string &field)
{
    const size_t size = record.size();
    size_t i = 0;
    bool found = false;
    for (int index = 1;; ++index) {
        const bool wanted = index == column;
        if (i < size && record[i] == '"') {
            ++i;
            for (;;) {
                const size_t quote = record.find('"', i);
                if (quote == std::string_view::npos)
                    return CsvError::UnclosedQuote;
                if (wanted)
                    field += record.substr(i, quote - i);
                i = quote + 1;
                if (i < size && record[i] == '"') {
                    if (wanted)
                        field += '"';
                    ++i;
                    continue;
                }
                break;
            }
        }
        size_t comma = record.find(',', i);
        if (comma == std::string_view::npos)
            comma = size;
        if (wanted) {
            field += record.substr(i, comma - i);
            found = true;
        }
        if (comma >= size)
            return found ? CsvError::None : CsvError::NoColumn;
        i = comma + 1;
    }
}

// `text` as a CSV field: in double quotes, the quotes in it doubled, when it
// holds a comma or a quote.
void AppendCsvField(std::string &out, std::string_view text)
{
    if (text.find_first_of(",\"") == std::string_view::npos) {
        out += text;
        return;
    }
    out += '"';
    for (const char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

bool IsAscii(std::string_view bytes)
{
    unsigned char high = 0;
    for (const char c : bytes)
        high |= static_cast<unsigned char>(c);
    return high < 0x80;
}

// Reads the list from standard input and writes a line for each line read.
// `lineResult` appends the output line of a good line and returns true, or
// fills the message of a bad one. Lines are handled as UTF-8; bytes that are
// not are read as the replacement character, as QString reads them.
template <typename Reader, typename LineFunction> int RunList(LineFunction lineResult)
{
    Reader reader;
    LineWriter writer;
    std::string_view bytes;
    std::string normalized;
    ReadProblem problem = ReadProblem::None;
    qint64 number = 0;
    int status = 0;
    QString message;
    while (reader.Next(bytes, number, problem)) {
        if (bytes.empty() && problem == ReadProblem::None) {
            writer.Buffer() += '\n'; // a blank line stays blank
            writer.LineDone();
            continue;
        }
        message.clear();
        if (problem == ReadProblem::TooLong) {
            message = CalcCommand::tr("line longer than %1 bytes").arg(LineReader::MaxLine);
        } else if (problem == ReadProblem::RecordTooLong) {
            message = CalcCommand::tr("record longer than %1 bytes").arg(LineReader::MaxLine);
        } else if (problem == ReadProblem::UnclosedQuote) {
            message = CalcCommand::tr("unclosed quote");
        } else {
            std::string_view line = bytes;
            if (!IsAscii(line)) {
                normalized = QString::fromUtf8(line.data(), qsizetype(line.size())).toStdString();
                line = normalized;
            }
            if (lineResult(line, writer.Buffer(), message)) {
                writer.Buffer() += '\n';
                writer.LineDone();
                continue;
            }
        }
        const QString error = CalcCommand::tr("line %1: ").arg(number) + message;
        writer.Write(QStringLiteral("error: ") + error + QLatin1Char('\n'));
        writer.LineDone();
        Print(stderr, QStringLiteral("corvelle-calc: ") + error + QLatin1Char('\n'));
        status = 1;
    }
    return status;
}

// Whether the UTF-8 character that begins at `text[i]` is a blank (as
// QChar::isSpace has it); `length` is set to its size in bytes.
bool SpaceAt(std::string_view text, size_t i, size_t &length)
{
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
        length = 1;
        return lead == ' ' || (lead >= '\t' && lead <= '\r');
    }
    // The text is valid UTF-8: the lead byte gives the length.
    length = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : 2;
    char32_t code = lead & (lead >= 0xf0 ? 0x07 : lead >= 0xe0 ? 0x0f : 0x1f);
    for (size_t k = 1; k < length && i + k < text.size(); ++k)
        code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3f);
    return QChar::isSpace(code);
}

// The words of a line, between blanks and tabs: at most `Max`, and their
// count (which may be larger).
template <size_t Max> size_t Words(std::string_view line, std::string_view (&words)[Max])
{
    size_t count = 0;
    size_t i = 0;
    size_t length = 0;
    while (i < line.size()) {
        while (i < line.size() && SpaceAt(line, i, length))
            i += length;
        const size_t start = i;
        while (i < line.size() && !SpaceAt(line, i, length))
            i += length;
        if (i > start) {
            if (count < Max)
                words[count] = line.substr(start, i - start);
            ++count;
        }
    }
    return count;
}

std::optional<Operation> OperationNamed(std::string_view name)
{
    if (name == "add")
        return Operation::Add;
    if (name == "remove")
        return Operation::Remove;
    if (name == "rate")
        return Operation::Rate;
    return std::nullopt;
}

// The price sums: the net selling price from the cost and a margin or
// mark-up (or the cost, or the shares, from the other two), and the margin
// earned on a gross price. Each writes the same seven rows in the same
// order, whatever was given: the cost, the net price, its tax, the gross
// price, the profit, the margin and the mark-up.
enum class PriceOperation { Price, Earned };

std::optional<PriceOperation> PriceOperationNamed(QStringView name)
{
    if (name == QLatin1String("price"))
        return PriceOperation::Price;
    if (name == QLatin1String("earned"))
        return PriceOperation::Earned;
    return std::nullopt;
}

std::optional<PriceOperation> PriceOperationNamed(std::string_view name)
{
    if (name == "price")
        return PriceOperation::Price;
    if (name == "earned")
        return PriceOperation::Earned;
    return std::nullopt;
}

// What a price sum was given, as texts: the numbers after its word (for
// price the cost, unless it is to be found, then the rate; for earned the
// gross price, the cost and the rate) and the terms given by name.
template <typename Text> struct PriceTerms
{
    PriceOperation operation = PriceOperation::Price;
    std::vector<Text> numbers;
    std::optional<Text> margin;
    std::optional<Text> markup;
    std::optional<Text> net;

    // Two of the cost, the share and the net price, and the rate; or the
    // three numbers of earned alone.
    bool Complete() const
    {
        const bool share = margin || markup;
        if (operation == PriceOperation::Earned)
            return numbers.size() == 3 && !share && !net;
        if (margin && markup)
            return false;
        return (numbers.size() == 2 && share != bool(net)) ||
               (numbers.size() == 1 && share && net);
    }
};

const char PriceTermsWanted[] = QT_TRANSLATE_NOOP(
    "CalcCommand", "price takes two of the cost, --margin or --markup, and --net, then the rate");
const char EarnedNumbers[] =
    QT_TRANSLATE_NOOP("CalcCommand", "earned takes three numbers: the gross price, the cost and "
                                     "the rate");
const char PriceTermsAlone[] =
    QT_TRANSLATE_NOOP("CalcCommand", "--margin, --markup and --net go with price");

// A price sum with its numbers read, ready for the core.
struct PriceSum
{
    PriceOperation operation = PriceOperation::Price;
    std::optional<long double> cost;
    std::optional<corvelle::PriceShare> share;
    long double percent = 0;
    std::optional<long double> net;
    long double rate = 0;
    long double gross = 0;
};

// Reads the numbers of complete terms through `read` (a number or nothing);
// fills `message` with the first that is none.
template <typename Text, typename Read>
std::optional<PriceSum> ReadPriceSum(const PriceTerms<Text> &terms, Read read, QString &message)
{
    PriceSum sum;
    sum.operation = terms.operation;
    auto number = [&](const Text &text) -> std::optional<long double> {
        const std::optional<long double> value = read(text);
        if (!value)
            message = NotANumber(text);
        return value;
    };
    if (terms.operation == PriceOperation::Earned) {
        const auto gross = number(terms.numbers[0]);
        const auto cost = gross ? number(terms.numbers[1]) : std::nullopt;
        const auto rate = cost ? number(terms.numbers[2]) : std::nullopt;
        if (!rate)
            return std::nullopt;
        sum.gross = *gross;
        sum.cost = *cost;
        sum.rate = *rate;
        return sum;
    }
    if (terms.numbers.size() == 2) {
        sum.cost = number(terms.numbers[0]);
        if (!sum.cost)
            return std::nullopt;
    }
    if (terms.margin || terms.markup) {
        const auto percent = number(terms.margin ? *terms.margin : *terms.markup);
        if (!percent)
            return std::nullopt;
        sum.share = terms.margin ? corvelle::PriceShare::Margin : corvelle::PriceShare::Markup;
        sum.percent = *percent;
    }
    if (terms.net) {
        sum.net = number(*terms.net);
        if (!sum.net)
            return std::nullopt;
    }
    const auto rate = number(terms.numbers.back());
    if (!rate)
        return std::nullopt;
    sum.rate = *rate;
    return sum;
}

QString PriceRefusalMessage(corvelle::PriceRefusal refusal)
{
    switch (refusal) {
    case corvelle::PriceRefusal::None:
        break;
    case corvelle::PriceRefusal::NoCost:
        return CalcCommand::tr("The cost must be more than zero.");
    case corvelle::PriceRefusal::MarginTooHigh:
        return CalcCommand::tr("The margin must be less than 100 %.");
    case corvelle::PriceRefusal::NoNetPrice:
        return CalcCommand::tr("The net selling price must be more than zero.");
    }
    return QString();
}

// Runs a price sum: its seven rows, or nothing and the message of its
// refusal or failure.
std::optional<std::array<corvelle::RowValue, 7>> RunPriceSum(const PriceSum &sum,
                                                             QString &message)
{
    corvelle::PriceOutcome outcome;
    try {
        if (sum.operation == PriceOperation::Earned)
            outcome = corvelle::EarnedFromGross(sum.gross, *sum.cost, sum.rate);
        else if (!sum.cost)
            outcome = corvelle::CostFromNet(*sum.net, *sum.share, sum.percent, sum.rate);
        else if (sum.net)
            outcome = corvelle::PriceFromNet(*sum.cost, *sum.net, sum.rate);
        else
            outcome = corvelle::PriceFromCost(*sum.cost, *sum.share, sum.percent, sum.rate);
    } catch (const corvelle::FloatError &error) {
        message = corvelle::WithFullStop(error.message());
        return std::nullopt;
    }
    if (!outcome.accepted()) {
        message = PriceRefusalMessage(outcome.refusal);
        return std::nullopt;
    }
    const corvelle::PriceFigures &f = outcome.figures;
    return std::array<corvelle::RowValue, 7>{f.cost,   f.net,    f.tax,   f.gross,
                                             f.profit, f.margin, f.markup};
}

// A price sum from the command line: its rows, one a line.
int RunPriceCommand(const PriceTerms<QString> &terms, const Options &options)
{
    QString message;
    const std::optional<PriceSum> sum = ReadPriceSum(
        terms,
        [&options](const QString &text) -> std::optional<long double> {
            const std::optional<QString> number = NumberText(text, options);
            if (!number)
                return std::nullopt;
            return corvelle::ReadNumberText(*number);
        },
        message);
    if (!sum) {
        Print(stderr, QStringLiteral("corvelle-calc: ") + message + QLatin1Char('\n'));
        return 2;
    }
    const auto rows = RunPriceSum(*sum, message);
    if (!rows) {
        Print(stderr, message + QLatin1Char('\n'));
        return 1;
    }
    QString text;
    for (const corvelle::RowValue &row : *rows)
        text += corvelle::RowText(row, options.format, options.symbol) + QLatin1Char('\n');
    Print(stdout, text);
    return 0;
}

// A price sum's numbers in a list, read from UTF-8.
std::optional<long double> ListPriceNumber(std::string_view text, const ListOptions &list)
{
    std::string number;
    if (!ListNumber(text, list, number))
        return std::nullopt;
    return corvelle::ReadNumberUtf8(number);
}

// The words of a price sum in a list, as on the command line: "price 100
// --margin 20 19", "--margin=20" as well. False when a term is given twice
// or has no value.
bool PriceWords(PriceOperation operation, const std::string_view *words, size_t count,
                PriceTerms<std::string_view> &terms)
{
    terms.operation = operation;
    for (size_t i = 1; i < count; ++i) {
        std::string_view word = words[i];
        std::optional<std::string_view> *term = nullptr;
        for (auto [name, slot] : {std::pair{std::string_view("--margin"), &terms.margin},
                                  std::pair{std::string_view("--markup"), &terms.markup},
                                  std::pair{std::string_view("--net"), &terms.net}}) {
            if (word == name || (word.size() > name.size() && word.substr(0, name.size()) == name &&
                                 word[name.size()] == '=')) {
                term = slot;
                word.remove_prefix(std::min(word.size(), name.size() + 1));
                if (words[i].size() == name.size()) {
                    if (++i == count)
                        return false;
                    word = words[i];
                }
                break;
            }
        }
        if (!term) {
            terms.numbers.push_back(word);
        } else {
            if (*term)
                return false;
            *term = word;
        }
    }
    return terms.Complete();
}

// Appends a price sum's rows to a list's line, separated by tabs; false with
// the message when it is refused or fails.
bool AppendPriceRows(std::string &out, const PriceTerms<std::string_view> &terms,
                     const ListOptions &list, QString &message, size_t first,
                     const std::string &prefix, bool csv)
{
    const std::optional<PriceSum> sum = ReadPriceSum(
        terms, [&list](std::string_view text) { return ListPriceNumber(text, list); }, message);
    if (!sum)
        return false;
    const auto rows = RunPriceSum(*sum, message);
    if (!rows)
        return false;
    std::string row;
    for (size_t i = first; i < rows->size(); ++i) {
        if (csv) {
            // A field holds the number alone: a rate without its blank.
            out += ',';
            row.clear();
            AppendRow(row, (*rows)[i], list, prefix);
            AppendCsvField(out, (*rows)[i].kind == corvelle::RowValue::Kind::Rate
                                    ? std::string_view(row).substr(1)
                                    : std::string_view(row));
        } else {
            if (i > first)
                out += '\t';
            AppendRow(out, (*rows)[i], list, prefix);
        }
    }
    return true;
}

// A CSV column of costs priced with the options' terms: each record with the
// six figures after the cost appended.
int RunCsvPrices(const Options &options)
{
    const ListOptions list(options);
    const QByteArray rate = options.rate->toUtf8();
    const QByteArray margin = options.margin.value_or(QString()).toUtf8();
    const QByteArray markup = options.markup.value_or(QString()).toUtf8();
    const QByteArray net = options.net.value_or(QString()).toUtf8();
    PriceTerms<std::string_view> terms;
    if (options.margin)
        terms.margin = std::string_view(margin.constData(), size_t(margin.size()));
    if (options.markup)
        terms.markup = std::string_view(markup.constData(), size_t(markup.size()));
    if (options.net)
        terms.net = std::string_view(net.constData(), size_t(net.size()));
    std::string cost;
    return RunList<CsvRecords>([&](std::string_view line, std::string &out, QString &message) {
        cost.clear();
        switch (CsvColumn(line, options.column, cost)) {
        case CsvError::UnclosedQuote:
            message = CalcCommand::tr("unclosed quote");
            return false;
        case CsvError::NoColumn:
            message = CalcCommand::tr("no column %1").arg(options.column);
            return false;
        case CsvError::None:
            break;
        }
        terms.numbers = {cost, std::string_view(rate.constData(), size_t(rate.size()))};
        const size_t start = out.size();
        out += line;
        if (AppendPriceRows(out, terms, list, message, 1, list.csvPrefix, true))
            return true;
        out.resize(start);
        return false;
    });
}

int RunWordList(const Options &options)
{
    const ListOptions list(options);
    std::string catalogueRate;
    return RunList<NumberedLines>([&list, &catalogueRate](std::string_view line, std::string &out,
                                                          QString &message) {
        std::string_view words[8];
        const size_t count = Words(line, words);
        if (const auto price = count == 0 ? std::nullopt : PriceOperationNamed(words[0])) {
            PriceTerms<std::string_view> terms;
            if (count <= std::size(words) && PriceWords(*price, words, count, terms)) {
                // The rate, last, may be the catalogue's.
                std::string_view &rate = terms.numbers.back();
                if (rate.find(':') != std::string_view::npos) {
                    const corvelle::CatalogueRateText fromCatalogue = list.catalogue->Read(
                        QString::fromUtf8(rate.data(), qsizetype(rate.size())), list.day);
                    if (fromCatalogue.reference && !fromCatalogue.rate) {
                        message = fromCatalogue.error;
                        return false;
                    }
                    if (fromCatalogue.reference) {
                        catalogueRate = fromCatalogue.rate->toStdString();
                        rate = catalogueRate;
                    }
                }
                return AppendPriceRows(out, terms, list, message, 0, list.moneyPrefix, false);
            }
            message = CalcCommand::tr("not a sum: '%1'")
                          .arg(Printable(QString::fromUtf8(line.data(), qsizetype(line.size()))));
            return false;
        }
        const std::optional<Operation> operation =
            count == 0 ? std::nullopt : OperationNamed(words[0]);
        if (!operation || count != 3) {
            message = CalcCommand::tr("not a sum: '%1'")
                          .arg(Printable(QString::fromUtf8(line.data(), qsizetype(line.size()))));
            return false;
        }
        ValueRows rows;
        if (!RunListSum(*operation, words[1], words[2], nullptr, list, rows, message))
            return false;
        if (rows.hasTax)
            AppendRow(out, rows.tax, list, list.moneyPrefix);
        if (rows.hasTotal) {
            if (rows.hasTax)
                out += '\t';
            AppendRow(out, rows.total, list, list.moneyPrefix);
        }
        if (rows.hasCash) {
            out += '\t';
            AppendRow(out, rows.cash, list, list.moneyPrefix);
        }
        return true;
    });
}

int RunCsvList(Operation operation, long double rate, const Options &options)
{
    const ListOptions list(options);
    std::string amount;
    std::string row;
    return RunList<CsvRecords>([&](std::string_view line, std::string &out, QString &message) {
        amount.clear();
        switch (CsvColumn(line, options.column, amount)) {
        case CsvError::UnclosedQuote:
            message = CalcCommand::tr("unclosed quote");
            return false;
        case CsvError::NoColumn:
            message = CalcCommand::tr("no column %1").arg(options.column);
            return false;
        case CsvError::None:
            break;
        }
        ValueRows rows;
        if (!RunListSum(operation, amount, {}, &rate, list, rows, message))
            return false;
        out += line;
        const corvelle::RowValue *fields[] = {&rows.tax, &rows.total, &rows.cash};
        for (const corvelle::RowValue *value : fields) {
            if (value == &rows.cash && !rows.hasCash)
                break;
            out += ',';
            row.clear();
            AppendRow(row, *value, list, list.csvPrefix);
            AppendCsvField(out, row);
        }
        return true;
    });
}

// Arguments that begin with "-" but are numbers ("-5", "-.5") or the lone
// "-" are operands, not options; marked so that the parser takes them as
// such, then unmarked.
const QChar OperandMark(char16_t(1));

QString Unmarked(const QString &text)
{
    return text.startsWith(OperandMark) ? text.mid(1) : text;
}

QStringList MarkOperands(const QStringList &given)
{
    QStringList arguments;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < given.size(); ++i) {
        QString argument = given[i];
        if (i > 0 && !optionsEnded) {
            if (argument == QLatin1String("--"))
                optionsEnded = true;
            const bool numberLike = argument.startsWith(QLatin1Char('-')) &&
                                    (argument.size() == 1 ||
                                     (argument[1] != QLatin1Char('-') && !argument[1].isLetter()));
            if (numberLike || argument.startsWith(OperandMark))
                argument.prepend(OperandMark);
        }
        arguments << argument;
    }
    return arguments;
}

// Why QCommandLineParser refused the arguments, in the program's words: an
// option it does not know, or a value missing after the last option. (A value
// given to --help or --version is no refusal: they win over anything.)
QString ParseFailure(const QStringList &arguments, const QCommandLineParser &parser,
                     const QStringList &valued)
{
    if (const QStringList unknown = parser.unknownOptionNames(); !unknown.isEmpty()) {
        const QString &name = unknown.constFirst();
        return HelpTranslated(UnknownOption)
            .arg(Printable((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name));
    }
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == QLatin1String("--"))
            break;
        if (!argument.startsWith(QLatin1Char('-')) || argument.size() < 2)
            continue;
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        QString name = argument.left(equals < 0 ? argument.size() : equals);
        while (name.startsWith(QLatin1Char('-')))
            name.remove(0, 1);
        const QString shown = argument.left(equals < 0 ? argument.size() : equals);
        if (valued.contains(name) && equals < 0) {
            if (i + 1 == arguments.size())
                return HelpTranslated(MissingValue).arg(Printable(shown));
            ++i; // its value
        }
    }
    return parser.errorText();
}

} // namespace

int corvelle::RunCalcCommand(int argc, char **argv)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString());
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, QString());
    const QCommandLineOption symbol(QStringLiteral("symbol"), QString(), QStringLiteral("TEXT"));
    const QCommandLineOption decimal(QStringLiteral("decimal"), QString(), QStringLiteral("C"));
    const QCommandLineOption thousands(QStringLiteral("thousands"), QString(), QStringLiteral("C"));
    const QCommandLineOption rate(QStringLiteral("rate"), QString(), QStringLiteral("RATE"));
    const QCommandLineOption column(QStringLiteral("column"), QString(), QStringLiteral("N"));
    const QCommandLineOption margin(QStringLiteral("margin"), QString(), QStringLiteral("PCT"));
    const QCommandLineOption markup(QStringLiteral("markup"), QString(), QStringLiteral("PCT"));
    const QCommandLineOption net(QStringLiteral("net"), QString(), QStringLiteral("PRICE"));
    const QCommandLineOption day(QStringLiteral("date"), QString(), QStringLiteral("DAY"));
    const QCommandLineOption cash(QStringLiteral("cash"), QString(), QStringLiteral("STEP"));
    parser.addOptions(
        {help, version, symbol, decimal, thousands, rate, column, margin, markup, net, day, cash});

    const QStringList arguments = MarkOperands(CommandArguments(argc, argv));
    const bool parsed = parser.parse(arguments);
    // Help and version win over anything else on the line.
    if (parser.isSet(help)) {
        Print(stdout, HelpTranslated(HelpText) + corvelle::RatesHelpText());
        return 0;
    }
    if (parser.isSet(version)) {
        Print(stdout,
              QStringLiteral("corvelle-calc ") + corvelle::BuildVersion() + QLatin1Char('\n'));
        return 0;
    }
    if (!parsed)
        return Refuse(ParseFailure(arguments, parser,
                                   {QStringLiteral("symbol"), QStringLiteral("decimal"),
                                    QStringLiteral("thousands"), QStringLiteral("rate"),
                                    QStringLiteral("column"), QStringLiteral("margin"),
                                    QStringLiteral("markup"), QStringLiteral("net"),
                                    QStringLiteral("date"), QStringLiteral("cash")}));

    auto last = [&parser](const QCommandLineOption &option) {
        return Unmarked(parser.values(option).constLast());
    };
    Options options;
    if (parser.isSet(symbol))
        options.symbol = last(symbol);
    if (parser.isSet(decimal)) {
        if (!ParseDecimal(last(decimal), options.format.decimalSeparator))
            return Refuse(BadDecimal, last(decimal));
        options.decimal = options.format.decimalSeparator;
    }
    if (parser.isSet(thousands) &&
        !ParseThousands(last(thousands), options.format.thousandsSeparator))
        return Refuse(BadThousands, last(thousands));
    if (parser.isSet(rate)) {
        // A column written for a spreadsheet: plain numbers unless asked
        // otherwise, so that it reads them as numbers and not as text.
        if (!parser.isSet(thousands))
            options.format.thousandsSeparator = QChar();
    }
    // The grouping by default gives way to a decimal comma asked for; a
    // thousands separator asked for never changes the decimal one, so one
    // that is the same leaves no way to read the numbers written.
    if (options.format.decimalSeparator == options.format.thousandsSeparator &&
        !parser.isSet(thousands))
        options.format.thousandsSeparator = QChar();
    if (options.format.decimalSeparator == options.format.thousandsSeparator) {
        Print(stderr, CalcCommand::tr("corvelle-calc: the decimal and thousands separators are "
                                      "both '%1'; give --thousands another one, or ''\n")
                          .arg(options.format.decimalSeparator));
        return 2;
    }
    if (parser.isSet(column)) {
        bool ok = false;
        options.column = last(column).toInt(&ok);
        if (!ok || options.column < 1)
            return Refuse(HelpTranslated(BadColumn)
                              .arg(std::numeric_limits<int>::max())
                              .arg(Printable(last(column))));
        if (!parser.isSet(rate))
            return Refuse(HelpTranslated(ColumnWithoutRate));
    }
    for (const QString &operand : parser.positionalArguments())
        options.operands << Unmarked(operand);
    if (parser.isSet(margin))
        options.margin = last(margin);
    if (parser.isSet(markup))
        options.markup = last(markup);
    if (parser.isSet(net))
        options.net = last(net);
    const bool priceTerms = options.margin || options.markup || options.net;
    const bool priced = !options.operands.isEmpty() &&
                        PriceOperationNamed(options.operands[0]) == PriceOperation::Price;
    if (priceTerms && !priced)
        return Refuse(HelpTranslated(PriceTermsAlone));
    if (parser.isSet(day)) {
        const std::optional<QDate> given = corvelle::ReadIsoDay(last(day));
        if (!given)
            return Refuse(corvelle::BadDayMessage(last(day)));
        options.day = *given;
    }
    if (parser.isSet(cash)) {
        options.cashStep = corvelle::CashStepCents(last(cash));
        if (!options.cashStep)
            return Refuse(CalcCommand::tr("the cash step must be 0.05, 0.10, 0.50 or 1: '%1'")
                              .arg(Printable(last(cash))));
    }
    if (options.operands.value(0) == QLatin1String("rates") && !parser.isSet(rate))
        return corvelle::RunRatesCommand(options.operands.mid(1), options.day);

    if (parser.isSet(rate)) {
        options.rate = last(rate);
        const std::optional<Operation> operation =
            options.operands.size() == 1 ? OperationNamed(options.operands[0]) : std::nullopt;
        if (!(priced && options.operands.size() == 1) &&
            (!operation || *operation == Operation::Rate))
            return Refuse(HelpTranslated(ListOperation));
        // A rate from the catalogue is read as its number, once.
        if (const corvelle::CatalogueRateText fromCatalogue =
                options.catalogue->Read(*options.rate, options.day);
            fromCatalogue.reference) {
            if (!fromCatalogue.rate) {
                Print(stderr, QStringLiteral("corvelle-calc: ") + fromCatalogue.error +
                                  QLatin1Char('\n'));
                return 2;
            }
            options.rate = fromCatalogue.rate;
        }
        // The numbers given once are read before any record.
        for (const std::optional<QString> *given :
             {&options.rate, &options.margin, &options.markup, &options.net}) {
            if (*given && !NumberText(**given, options)) {
                Print(stderr, QStringLiteral("corvelle-calc: ") + NotANumber(**given) +
                                  QLatin1Char('\n'));
                return 2;
            }
        }
        if (priced) {
            PriceTerms<QString> terms;
            terms.numbers = {QStringLiteral("1"), *options.rate};
            terms.margin = options.margin;
            terms.markup = options.markup;
            terms.net = options.net;
            if (!terms.Complete())
                return Refuse(HelpTranslated(PriceTermsWanted));
            return RunCsvPrices(options);
        }
        return RunCsvList(*operation, corvelle::ReadNumberText(*NumberText(*options.rate, options)),
                          options);
    }
    if (options.operands.isEmpty())
        return Refuse(HelpTranslated(NoSum));
    if (options.operands[0] == QLatin1String("-")) {
        if (options.operands.size() != 1)
            return Refuse(HelpTranslated(NothingAfterDash));
        return RunWordList(options);
    }
    if (const auto price = PriceOperationNamed(options.operands[0])) {
        PriceTerms<QString> terms;
        terms.operation = *price;
        terms.numbers.assign(options.operands.cbegin() + 1, options.operands.cend());
        terms.margin = options.margin;
        terms.markup = options.markup;
        terms.net = options.net;
        if (!terms.Complete())
            return Refuse(HelpTranslated(*price == PriceOperation::Price ? PriceTermsWanted
                                                                         : EarnedNumbers));
        // The rate, last, may be the catalogue's.
        const corvelle::CatalogueRateText fromCatalogue =
            options.catalogue->Read(terms.numbers.back(), options.day);
        if (fromCatalogue.reference && !fromCatalogue.rate) {
            Print(stderr, QStringLiteral("corvelle-calc: ") + fromCatalogue.error + QLatin1Char('\n'));
            return 2;
        }
        if (fromCatalogue.reference)
            terms.numbers.back() = *fromCatalogue.rate;
        return RunPriceCommand(terms, options);
    }
    const std::optional<Operation> operation = OperationNamed(options.operands[0]);
    if (!operation)
        return Refuse(UnknownOperation, options.operands[0]);
    if (options.operands.size() != 3)
        return Refuse(HelpTranslated(TwoNumbers).arg(options.operands[0]));

    RowRecorder rows;
    const Outcome outcome =
        RunSum(*operation, options.operands[1], options.operands[2], options, rows);
    switch (outcome.kind) {
    case Outcome::Done:
        rows.PrintRows();
        return 0;
    case Outcome::BadNumber:
        Print(stderr, QStringLiteral("corvelle-calc: ") + outcome.message + QLatin1Char('\n'));
        return 2;
    case Outcome::Failed:
        rows.PrintRows();
        std::fflush(stdout);
        Print(stderr, outcome.message + QLatin1Char('\n'));
        return 1;
    }
    return 1;
}
