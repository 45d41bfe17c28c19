// corvelle-calc: the window's three calculations for a shell or a script,
// computed by the same code and printed as the window would show them; one
// sum from the arguments, or a list of them from standard input.
#include "core/cli/CalcCommand.h"

#include "core/Version.h"
#include "core/calc/RegionalFormat.h"
#include "core/calc/StrictNumber.h"
#include "core/calc/TaxCalc.h"
#include "core/calc/TaxMath.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

namespace {

// The messages are the program's words for a person; the list lines written
// to standard output ("error: ...") stay as scripts read them.
struct CalcCommand
{
    Q_DECLARE_TR_FUNCTIONS(CalcCommand)
};

const char UsageLine[] = QT_TRANSLATE_NOOP(
    "CalcCommand", "usage: corvelle-calc [--symbol TEXT] [--decimal C] [--thousands C] "
                   "(add AMOUNT RATE | remove AMOUNT RATE | rate GROSS PAID | - | "
                   "--rate RATE [--column N] add|remove)\n");

const char HelpText[] = QT_TRANSLATE_NOOP(
    "CalcCommand",
    "usage: corvelle-calc [OPTIONS] add AMOUNT RATE\n"
    "       corvelle-calc [OPTIONS] remove AMOUNT RATE\n"
    "       corvelle-calc [OPTIONS] rate GROSS PAID\n"
    "       corvelle-calc [OPTIONS] -\n"
    "       corvelle-calc [OPTIONS] --rate RATE [--column N] add|remove\n"
    "\n"
    "add     adds tax at RATE per cent to the net AMOUNT; prints the tax, then the total\n"
    "remove  takes the tax at RATE per cent out of the gross AMOUNT; prints the tax,\n"
    "        then the net amount\n"
    "rate    the rate charged on GROSS when PAID was the tax\n"
    "-       reads sums from standard input, one a line in the same words\n"
    "        (\"add 100 17.5\"), and writes one line for each: the rows, separated\n"
    "        by a tab\n"
    "--rate  reads a CSV column of amounts from standard input and adds the tax\n"
    "        to each (add) or takes it out (remove); writes each record with the\n"
    "        tax and the total (or net amount) appended as two more fields\n"
    "\n"
    "A number is the whole argument: digits with at most one decimal separator,\n"
    "an optional sign and exponent; \".\" is the separator unless --decimal gives\n"
    "another. Anything else is refused. A bad line of a list gets an error line\n"
    "of its own in its place; the others are all written, and the exit status\n"
    "is 1. Results are printed as the Corvelle window shows them.\n"
    "\n"
    "  --symbol TEXT  currency symbol put before money results (default: none)\n"
    "  --decimal C    decimal separator of the numbers read and written (default:\n"
    "                 \".\" for those read, the regional settings for those written)\n"
    "  --thousands C  thousands separator; '' for none (default: the regional settings)\n"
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
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
}

// Keeps what a calculation shows, to print the rows afterwards in a fixed
// order: only those it reached.
class RowRecorder : public corvelle::TaxDisplay
{
public:
    void SetCaptions(corvelle::Caption, corvelle::Caption, corvelle::Caption) override {}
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

// One separator character, or none for an empty text when that is allowed.
// A character that is part of a number itself (a digit, a sign, the
// exponent's letter) would make the numbers ambiguous.
bool ParseSeparator(const QString &text, bool emptyAllowed, QChar &separator)
{
    if (text.isEmpty() && emptyAllowed) {
        separator = QChar();
        return true;
    }
    if (text.size() != 1 || text.front().isSurrogate())
        return false;
    const QChar ch = text.front();
    if (ch.isDigit() || ch == u'+' || ch == u'-' || ch == u'e' || ch == u'E' || ch.isSpace() ||
        ch.category() == QChar::Other_Control)
        return false;
    separator = ch;
    return true;
}

// Text from the input as a message shows it: control characters (a NUL, an
// escape that would steer the terminal) are written as \xNN.
QString Printable(QStringView text)
{
    QString shown;
    shown.reserve(text.size());
    for (const QChar ch : text) {
        if (ch.unicode() < 0x20 || ch.unicode() == 0x7f ||
            (ch.unicode() >= 0x80 && ch.unicode() < 0xa0))
            shown += QStringLiteral("\\x%1").arg(ch.unicode(), 2, 16, QLatin1Char('0'));
        else
            shown += ch;
    }
    return shown;
}

QString NotANumber(QStringView text)
{
    return CalcCommand::tr("not a number: '%1'").arg(Printable(text));
}

struct Options
{
    corvelle::NumberFormat format = corvelle::CurrentNumberFormat();
    QChar decimal = QLatin1Char('.'); // of the numbers read
    // Without --decimal, numbers may also use the user's own decimal
    // separator; none reads grouping, so either is unambiguous.
    QChar regionalDecimal;
    QString symbol;
    std::optional<QString> rate; // a CSV column of amounts is read
    int column = 1;
    QStringList operands;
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
    std::optional<QString> number = corvelle::StrictNumberText(text, options.decimal);
    if (!number && !options.regionalDecimal.isNull())
        number = corvelle::StrictNumberText(text, options.regionalDecimal);
    return number;
}

Outcome RunSum(Operation operation, QStringView first, QStringView second, const Options &options,
               RowRecorder &rows)
{
    const std::optional<QString> a = NumberText(first, options);
    if (!a)
        return {Outcome::BadNumber, NotANumber(first)};
    const std::optional<QString> b = NumberText(second, options);
    if (!b)
        return {Outcome::BadNumber, NotANumber(second)};
    try {
        switch (operation) {
        case Operation::Add:
            corvelle::AddTax(*a, *b, options.format, options.symbol, rows);
            break;
        case Operation::Remove:
            corvelle::RemoveTax(*a, *b, options.format, options.symbol, rows);
            break;
        case Operation::Rate:
            try {
                corvelle::FindRate(*a, *b, options.format, rows);
            } catch (const corvelle::FloatError &) {
                return {Outcome::Failed, CalcCommand::tr("*** Please input amounts! ***")};
            }
            break;
        }
    } catch (const corvelle::FloatError &error) {
        return {Outcome::Failed, corvelle::WithFullStop(error.message())};
    }
    return {};
}

// Standard input, a line at a time, through one buffer of fixed size: memory
// stays the same however long the input. A line longer than the buffer is
// cut and reported as too long.
class LineReader
{
public:
    // The next line without its end ("\n" or "\r\n"); false at the end.
    bool Next(QByteArray &line, bool &tooLong)
    {
        line.clear();
        tooLong = false;
        for (;;) {
            if (m_start == m_end && !Fill()) {
                if (line.isEmpty() && !tooLong && !m_partial)
                    return false;
                m_partial = false;
                Trim(line);
                return true;
            }
            const char *begin = m_buffer + m_start;
            const auto *newline =
                static_cast<const char *>(std::memchr(begin, '\n', m_end - m_start));
            const size_t length = newline ? size_t(newline - begin) : m_end - m_start;
            if (line.size() + qsizetype(length) <= MaxLine)
                line.append(begin, qsizetype(length));
            else
                tooLong = true;
            m_start += length;
            if (newline) {
                ++m_start;
                m_partial = false;
                Trim(line);
                return true;
            }
            m_partial = true;
        }
    }

    static constexpr qsizetype MaxLine = 4096;

private:
    bool Fill()
    {
        m_start = 0;
        m_end = std::fread(m_buffer, 1, sizeof m_buffer, stdin);
        return m_end > 0;
    }
    static void Trim(QByteArray &line)
    {
        if (line.endsWith('\r'))
            line.chop(1);
    }

    char m_buffer[1 << 16];
    size_t m_start = 0;
    size_t m_end = 0;
    bool m_partial = false;
};

// Standard output through a buffer written out whenever it fills.
class LineWriter
{
public:
    ~LineWriter() { Flush(); }
    void Write(const QString &text) { Write(text.toUtf8()); }
    void Write(const QByteArray &bytes)
    {
        m_buffer.append(bytes.constData(), size_t(bytes.size()));
        if (m_buffer.size() >= (1 << 16))
            Flush();
    }
    void Flush()
    {
        std::fwrite(m_buffer.data(), 1, m_buffer.size(), stdout);
        std::fflush(stdout);
        m_buffer.clear();
    }

private:
    std::string m_buffer;
};

// Field `column` (from 1) of one CSV record: "," between fields, a field in
// double quotes may hold commas and doubled quotes. The whole record is
// checked; nothing but that field is copied.
enum class CsvError { None, UnclosedQuote, NoColumn };

CsvError CsvColumn(QStringView record, int column, QString &field)
{
    const qsizetype size = record.size();
    qsizetype i = 0;
    bool found = false;
    for (int index = 1;; ++index) {
        const bool wanted = index == column;
        if (i < size && record[i] == QLatin1Char('"')) {
            ++i;
            for (;;) {
                const qsizetype quote = record.indexOf(QLatin1Char('"'), i);
                if (quote < 0)
                    return CsvError::UnclosedQuote;
                if (wanted)
                    field += record.mid(i, quote - i);
                i = quote + 1;
                if (i < size && record[i] == QLatin1Char('"')) {
                    if (wanted)
                        field += QLatin1Char('"');
                    ++i;
                    continue;
                }
                break;
            }
        }
        qsizetype comma = record.indexOf(QLatin1Char(','), i);
        if (comma < 0)
            comma = size;
        if (wanted) {
            field += record.mid(i, comma - i);
            found = true;
        }
        if (comma >= size)
            return found ? CsvError::None : CsvError::NoColumn;
        i = comma + 1;
    }
}

QString CsvField(const QString &text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// Reads the list from standard input and writes a line for each line read.
// `lineResult` gives the output line of a good line, or fills the message of
// a bad one.
template <typename LineFunction> int RunList(LineFunction lineResult)
{
    LineReader reader;
    LineWriter writer;
    QByteArray bytes;
    bool tooLong = false;
    qint64 number = 0;
    int status = 0;
    QString out;
    QString message;
    while (reader.Next(bytes, tooLong)) {
        ++number;
        if (bytes.isEmpty() && !tooLong) {
            writer.Write(QByteArray("\n")); // a blank line stays blank
            continue;
        }
        out.clear();
        message.clear();
        if (tooLong)
            message = CalcCommand::tr("line longer than %1 bytes").arg(LineReader::MaxLine);
        else
            lineResult(QString::fromUtf8(bytes), out, message);
        if (message.isEmpty()) {
            out += QLatin1Char('\n');
            writer.Write(out);
            continue;
        }
        const QString error = CalcCommand::tr("line %1: ").arg(number) + message;
        writer.Write(QStringLiteral("error: ") + error + QLatin1Char('\n'));
        Print(stderr, QStringLiteral("corvelle-calc: ") + error + QLatin1Char('\n'));
        status = 1;
    }
    return status;
}

QString JoinedRows(const RowRecorder &rows)
{
    QString line;
    if (rows.taxRow)
        line += *rows.taxRow;
    if (rows.totalRow) {
        if (rows.taxRow)
            line += QLatin1Char('\t');
        line += *rows.totalRow;
    }
    return line;
}

// The words of a line, between blanks and tabs.
QList<QStringView> Words(QStringView line)
{
    QList<QStringView> words;
    qsizetype i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i].isSpace())
            ++i;
        const qsizetype start = i;
        while (i < line.size() && !line[i].isSpace())
            ++i;
        if (i > start)
            words.append(line.mid(start, i - start));
    }
    return words;
}

int RunWordList(const Options &options)
{
    return RunList([&options](const QString &line, QString &out, QString &message) {
        const QList<QStringView> words = Words(line);
        const std::optional<Operation> operation =
            words.isEmpty() ? std::nullopt : OperationNamed(words[0]);
        if (!operation || words.size() != 3) {
            message = CalcCommand::tr("not a sum: '%1'").arg(Printable(line));
            return;
        }
        RowRecorder rows;
        const Outcome outcome = RunSum(*operation, words[1], words[2], options, rows);
        if (outcome.kind != Outcome::Done) {
            message = outcome.message;
            return;
        }
        out = JoinedRows(rows);
    });
}

int RunCsvList(Operation operation, const Options &options)
{
    QString amount;
    return RunList([&](const QString &line, QString &out, QString &message) {
        amount.clear();
        switch (CsvColumn(line, options.column, amount)) {
        case CsvError::UnclosedQuote:
            message = CalcCommand::tr("unclosed quote");
            return;
        case CsvError::NoColumn:
            message = CalcCommand::tr("no column %1").arg(options.column);
            return;
        case CsvError::None:
            break;
        }
        RowRecorder rows;
        const Outcome outcome = RunSum(operation, amount, *options.rate, options, rows);
        if (outcome.kind != Outcome::Done) {
            message = outcome.message;
            return;
        }
        out = line;
        out += QLatin1Char(',');
        out += CsvField(rows.taxRow->trimmed());
        out += QLatin1Char(',');
        out += CsvField(rows.totalRow->trimmed());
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

QStringList MarkOperands(int argc, char **argv)
{
    QStringList arguments;
    bool optionsEnded = false;
    for (int i = 0; i < argc; ++i) {
        QString argument = QString::fromLocal8Bit(argv[i]);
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
    parser.addOptions({help, version, symbol, decimal, thousands, rate, column});

    const bool parsed = parser.parse(MarkOperands(argc, argv));
    // Help and version win over anything else on the line.
    if (parser.isSet(help)) {
        Print(stdout, HelpTranslated(HelpText));
        return 0;
    }
    if (parser.isSet(version)) {
        Print(stdout,
              QStringLiteral("corvelle-calc ") + corvelle::ProgramVersion() + QLatin1Char('\n'));
        return 0;
    }
    if (!parsed)
        return Usage();

    auto last = [&parser](const QCommandLineOption &option) {
        return Unmarked(parser.values(option).constLast());
    };
    Options options;
    if (parser.isSet(symbol))
        options.symbol = last(symbol);
    if (parser.isSet(decimal)) {
        if (!ParseSeparator(last(decimal), false, options.format.decimalSeparator))
            return Usage();
        options.decimal = options.format.decimalSeparator;
    }
    if (parser.isSet(thousands) &&
        !ParseSeparator(last(thousands), true, options.format.thousandsSeparator))
        return Usage();
    if (parser.isSet(rate)) {
        // A column written for a spreadsheet: plain numbers unless asked
        // otherwise, so that it reads them as numbers and not as text.
        if (!parser.isSet(thousands))
            options.format.thousandsSeparator = QChar();
        if (!parser.isSet(decimal))
            options.format.decimalSeparator = QLatin1Char('.');
    }
    // A separator asked for beats one taken from the regional settings; two
    // asked for alike leave no way to read the numbers written.
    if (options.format.decimalSeparator == options.format.thousandsSeparator &&
        !(parser.isSet(decimal) && parser.isSet(thousands))) {
        if (parser.isSet(decimal))
            options.format.thousandsSeparator = QChar();
        else
            options.format.decimalSeparator =
                options.format.thousandsSeparator == u'.' ? u',' : u'.';
    }
    if (options.format.decimalSeparator == options.format.thousandsSeparator) {
        Print(stderr, CalcCommand::tr("corvelle-calc: the decimal and thousands separators are "
                                      "both '%1'; give --thousands another one, or ''\n")
                          .arg(options.format.decimalSeparator));
        return 2;
    }
    if (const QChar regional = corvelle::CurrentNumberFormat().decimalSeparator;
        !parser.isSet(decimal) && regional != QLatin1Char('.'))
        options.regionalDecimal = regional;
    if (parser.isSet(column)) {
        bool ok = false;
        options.column = last(column).toInt(&ok);
        if (!ok || options.column < 1 || !parser.isSet(rate))
            return Usage();
    }
    for (const QString &operand : parser.positionalArguments())
        options.operands << Unmarked(operand);

    if (parser.isSet(rate)) {
        options.rate = last(rate);
        if (options.operands.size() != 1)
            return Usage();
        const std::optional<Operation> operation = OperationNamed(options.operands[0]);
        if (!operation || *operation == Operation::Rate)
            return Usage();
        const std::optional<QString> rateText = NumberText(*options.rate, options);
        if (!rateText) {
            Print(stderr, QStringLiteral("corvelle-calc: ") + NotANumber(*options.rate) +
                              QLatin1Char('\n'));
            return 2;
        }
        return RunCsvList(*operation, options);
    }
    if (options.operands == QStringList{QStringLiteral("-")})
        return RunWordList(options);
    if (options.operands.size() != 3)
        return Usage();
    const std::optional<Operation> operation = OperationNamed(options.operands[0]);
    if (!operation)
        return Usage();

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
