/*
 * Tests the corvelle-calc program from outside: each check starts the built binary with arguments,
 * a locale and perhaps standard input, then compares its output, error text and exit status.
 * RunCalc does this for nearly all tests, and RunList is its short form for lists under the C
 * locale. Most tests are tables: a slot ending in _data adds rows and its partner runs once per
 * row. Exit status 0 means that all was computed, 1 that a sum or a list line was refused, and 2
 * that the command line itself was not accepted. CORVELLE_BINARY_DIR must name the build.
 */
#include "core/BuildVersion.h"
#include "support/tax_examples.h"

#include <QLocale>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>

namespace {

// What one run of the program left behind. The exit code stays -1 when the program could not be
// started, timed out or crashed, a value that no test expects, so such a run fails its comparison
// and err says why.
struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
    QByteArray rawOut; // the bytes as written
};

// Runs the program once and waits for it. The input is sent whole and the channel then closed, so
// a program reading standard input sees its end; with no input it sees the end at once.
Run RunCalc(const QStringList &arguments, const QString &locale = QStringLiteral("C.UTF-8"),
            const QByteArray &input = {})
{
    const QString program =
        qEnvironmentVariable("CORVELLE_BINARY_DIR") + QStringLiteral("/bin/corvelle-calc");
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL overrides the other locale variables, so the tester's own LANG or LC_NUMERIC cannot
    // change a result. The rest of the environment is passed on.
    environment.insert(QStringLiteral("LC_ALL"), locale);
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    process.write(input);
    // Without this a run that reads a list would wait for more lines until the 30 second limit.
    process.closeWriteChannel();
    Run run;
    // waitForFinished is false after 30 seconds or when the program did not start; a crash is
    // caught by the exit status test. Either way the result keeps its exit code of -1.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit) {
        run.err =
            QStringLiteral("could not run ") + program + QLatin1Char(' ') + process.errorString();
        return run;
    }
    run.exitCode = process.exitCode();
    run.rawOut = process.readAllStandardOutput();
    QByteArray rawErr = process.readAllStandardError();
#ifdef Q_OS_WIN
    // Windows' C runtime reads and writes text lines with CRLF: every line
    // break is one, those a quoted CSV field keeps too. The rows are what is
    // compared. No lone CR can be in the output: the program shows control
    // characters of the input escaped.
    run.rawOut.replace("\r\n", "\n");
    rawErr.replace("\r\n", "\n");
#endif
    // Decoding replaces bytes that are not UTF-8, so tests about exact bytes compare rawOut
    // instead of out.
    run.out = QString::fromUtf8(run.rawOut);
    run.err = QString::fromUtf8(rawErr);
    return run;
}

// A worked example's number as given on the command line: "0" for the empty
// field, the decimal comma where that is the separator asked for.
QString Operand(const char *text, bool commaDecimal)
{
    // For example, "17.5" becomes "17,5" for the comma run, and an empty field becomes "0" in both
    // runs.
    QString operand = QString::fromUtf8(text);
    if (operand.isEmpty())
        return QStringLiteral("0");
    return commaDecimal ? operand.replace(QLatin1Char('.'), QLatin1Char(',')) : operand;
}

Run RunList(const QStringList &arguments, const QByteArray &input)
{
    return RunCalc(arguments, QStringLiteral("C.UTF-8"), input);
}

QStringList SeparatorOptions(bool commaDecimal)
{
    // Both separators are given in either case, so a worked example does not depend on what the
    // program takes by default.
    return commaDecimal ? QStringList{"--decimal", ",", "--thousands", "."}
                        : QStringList{"--decimal", ".", "--thousands", ","};
}

// Windows gives a program the user's regional settings and language, not
// those of its environment; under Wine they are those of the session Wine
// was started in, and a child gets its parent's. There a check that needs
// other settings than the session's is skipped, and the Windows build runs
// the functions with such checks once more in each of their locales. On other
// systems every check runs: the child's environment chooses.
bool SessionHas(const QString &locale)
{
#ifdef Q_OS_WIN
    // Cuts the encoding off the name: "de_DE.UTF-8" is compared as "de_DE", and "C.UTF-8" as "C".
    const QString name = locale.section(QLatin1Char('.'), 0, 0);
    const QLocale system = QLocale::system();
    // No Windows session is called "C", so an English one that writes 1,234.5 stands in for it.
    if (name == u"C")
        return system.language() == QLocale::English && system.decimalPoint() == u"." &&
               system.groupSeparator() == u",";
    return system.name() == name;
#else
    Q_UNUSED(locale);
    return true;
#endif
}

} // namespace

// A macro and not a function, because QSKIP returns from the function it stands in and must end
// the test itself. The do-while makes it one statement, usable with a semicolon anywhere.
#define REQUIRE_LOCALE(locale)                                                                     \
    do {                                                                                           \
        if (!SessionHas(locale))                                                                   \
            QSKIP(qUtf8Printable(QStringLiteral("needs the regional settings of ") + (locale)));       \
    } while (false)

// Qt Test calls the private slots in the order declared here, after initTestCase. The class keeps
// no data: each test starts its own process, so the tests do not depend on one another.
class CalcCliTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void taxExamples_data();
    void taxExamples();
    void rateExamples_data();
    void rateExamples();
    void failures_data();
    void failures();
    void badUsage_data();
    void badUsage();
    void thousandsSeparators_data();
    void thousandsSeparators();
    void sameSeparators_data();
    void sameSeparators();
    void separatorBytes_data();
    void separatorBytes();
    void inputInMessages();
    void oneForm_data();
    void oneForm();
    void sameBytesUnderEveryLocale();
    void csvPlainByDefault_data();
    void csvPlainByDefault();
    void help();
    void userLanguage_data();
    void userLanguage();
    void version();
    void defaultsAndOptionForms();
    void strictNumbers_data();
    void strictNumbers();
    void wordList();
    void csvList();
    void listOddLines();
    void csvRecords_data();
    void csvRecords();
    void listBytes_data();
    void listBytes();
    void priceSums_data();
    void priceSums();
    void priceLists();
    void priceTaxAsAddingIt();
    void catalogue_data();
    void catalogue();
    void everyCountry();
    void catalogueInLists();
    void cashTotals_data();
    void cashTotals();
};

void CalcCliTest::initTestCase()
{
    // Without the variable each run would look for the program under "/bin", so the whole test
    // stops here with a clear message. A failure in initTestCase keeps the other slots from
    // running.
    QVERIFY2(qEnvironmentVariableIsSet("CORVELLE_BINARY_DIR"), "run through CTest");
    // A run meant for one locale must have it, or its rows would all skip.
    const QString meant = qEnvironmentVariable("CORVELLE_TEST_LOCALE");
    QVERIFY2(meant.isEmpty() || SessionHas(meant),
             qUtf8Printable(QStringLiteral("the session's regional settings are %1, not %2")
                            .arg(QLocale::system().name(), meant)));
}

void CalcCliTest::taxExamples_data()
{
    corvelle::test::AddExampleRows(corvelle::test::TaxExamples);
}

// Each row picks an example by its index and says whether the comma form is tested. The program
// must write the tax on the first line and the total on the second, nothing to the error stream,
// and end with status 0.
void CalcCliTest::taxExamples()
{
    QFETCH(int, index);
    QFETCH(bool, commaDecimal);
    const auto &example = corvelle::test::TaxExamples[index];
    const QString operation =
        example.operation == corvelle::test::TaxOperation::Add ? "add" : "remove";
    const Run run =
        RunCalc(SeparatorOptions(commaDecimal) + QStringList{"--symbol", "£", operation,
                                                             Operand(example.amount, commaDecimal),
                                                             Operand(example.rate, commaDecimal)});
    // The examples hold their results in one form; for the comma run the expected text is
    // converted, just as Operand converts the numbers given.
    QString expected = QString::fromUtf8(example.taxRow) + QLatin1Char('\n') +
                       QString::fromUtf8(example.totalRow) + QLatin1Char('\n');
    if (commaDecimal)
        expected = corvelle::test::SwapSeparators(expected);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.out, expected);
    QCOMPARE(run.exitCode, 0);
}

void CalcCliTest::rateExamples_data()
{
    corvelle::test::AddExampleRows(corvelle::test::RateExamples);
}

void CalcCliTest::rateExamples()
{
    QFETCH(int, index);
    QFETCH(bool, commaDecimal);
    const auto &example = corvelle::test::RateExamples[index];
    const Run run =
        RunCalc(SeparatorOptions(commaDecimal) + QStringList{"--symbol", "£", "rate",
                                                             Operand(example.gross, commaDecimal),
                                                             Operand(example.paid, commaDecimal)});
    // An example without a result is one where no rate can be found: nothing on standard output,
    // the message on the error stream, and status 1 as for any sum that cannot be computed.
    if (!example.shown) {
        QCOMPARE(run.out, QString());
        QCOMPARE(run.err, QStringLiteral("*** Please input amounts! ***\n"));
        QCOMPARE(run.exitCode, 1);
        return;
    }
    QString expected = QString::fromUtf8(example.shown) + QLatin1Char('\n');
    if (commaDecimal)
        expected = corvelle::test::SwapSeparators(expected);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.out, expected);
    QCOMPARE(run.exitCode, 0);
}

void CalcCliTest::failures_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    // The rows are written one by one, so what was finished before the failure stays on standard
    // output. Here 20 % of 1e15 is 2e14, which is written, and then the total of 1.2e15 fails.
    QTest::newRow("add: total beyond Currency")
        << QStringList{"add", "1e15", "20"} << " 200,000,000,000,000.00\n"
        << "Invalid floating point operation.\n";
    // Taking out -50 % divides by 0.5: 1e15 / 0.5 = 2e15 is written before the sum fails.
    QTest::newRow("remove: tax beyond Currency")
        << QStringList{"remove", "1e15", "-50"} << " 2,000,000,000,000,000.00\n"
        << "Invalid floating point operation.\n";
    // The largest double is about 1.8e308, so 1e309 fails before anything is written.
    QTest::newRow("add: amount beyond doubles") << QStringList{"add", "1e309", "20"} << ""
                                                << "Floating point overflow.\n";
    // At a rate of -100 the divisor 1 + rate / 100 is 0. An amount of 5 then gives a division by
    // zero, while 0 / 0 in the next row is an invalid operation, hence the two messages.
    QTest::newRow("remove: rate -100") << QStringList{"remove", "5", "-100"} << ""
                                       << "Floating point division by zero.\n";
    QTest::newRow("remove: 0 at rate -100") << QStringList{"remove", "0", "-100"} << ""
                                            << "Invalid floating point operation.\n";
    // The net is the gross less the tax paid: 1e308 - (-1e308) = 2e308, beyond a double. The
    // program answers as it does for amounts that give no rate.
    QTest::newRow("rate: net beyond doubles") << QStringList{"rate", "1e308", "-1e308"} << ""
                                              << "*** Please input amounts! ***\n";
}

// Output and error text are compared in full, so a row expecting some output also proves that
// nothing was written after the failure.
void CalcCliTest::failures()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const Run run = RunCalc(arguments);
    QCOMPARE(run.out, out);
    QCOMPARE(run.err, err);
    QCOMPARE(run.exitCode, 1);
}

// Each refusal says what is wrong in one line, then gives the usage line.
void CalcCliTest::badUsage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    // The texts shared by many rows are kept once, with %1 for the value refused. Values that
    // cannot be printed are expected as their code point, such as <U+0009> for a tab.
    const QString decimal =
        QStringLiteral("the decimal separator must be one printable character that is not a "
                       "digit, a sign, a letter, a combining mark or a blank: '%1'");
    const QString thousands =
        QStringLiteral("the thousands separator must be one printable character that is not a "
                       "digit, a sign, a letter or a combining mark, or '' for none: '%1'");
    const QString column =
        QStringLiteral("the column must be a whole number from 1 to 2147483647: '%1'");
    const QString list =
        QStringLiteral("--rate takes one word after the options: add, remove or price");

    QTest::newRow("nothing") << QStringList{} << "no sum given";
    QTest::newRow("too few") << QStringList{"add", "1"} << "add takes two numbers";
    QTest::newRow("too many") << QStringList{"rate", "1", "2", "3"} << "rate takes two numbers";
    QTest::newRow("unknown operation")
        << QStringList{"times", "1", "2"} << "unknown operation 'times': add, remove, rate, price or earned";
    QTest::newRow("words after -")
        << QStringList{"-", "add"}
        << "- reads the sums from standard input and takes no more words";
    QTest::newRow("unknown option")
        << QStringList{"--frobnicate", "5", "add", "1", "2"} << "unknown option '--frobnicate'";
    QTest::newRow("list with numbers") << QStringList{"--rate", "5", "add", "1", "2"} << list;
    QTest::newRow("list finding rates") << QStringList{"--rate", "5", "rate"} << list;
    QTest::newRow("list without operation") << QStringList{"--rate", "5"} << list;
    QTest::newRow("column without list") << QStringList{"--column", "2", "add", "1", "2"}
                                         << "--column goes with --rate, for a CSV list";
    // The column rows try both ends of the range: 0 and -1 lie below it, 2147483648 is one above
    // the largest 32-bit number, and 9223372036854775808 one above the largest 64-bit number. None
    // may wrap round to a column that exists.
    QTest::newRow("column 0") << QStringList{"--rate", "5", "--column", "0", "add"}
                              << column.arg("0");
    QTest::newRow("column -1") << QStringList{"--rate", "5", "--column", "-1", "add"}
                               << column.arg("-1");
    QTest::newRow("column 2^63") << QStringList{"--rate", "5", "--column", "9223372036854775808",
                                                "add"}
                                 << column.arg("9223372036854775808");
    QTest::newRow("column 2^31") << QStringList{"--rate", "5", "--column=2147483648", "add"}
                                 << column.arg("2147483648");
    QTest::newRow("column not a number")
        << QStringList{"--rate", "5", "--column", "two", "add"} << column.arg("two");
    // The option stands last, so there is no word left to be its value.
    QTest::newRow("option without value")
        << QStringList{"add", "1", "2", "--symbol"} << "option '--symbol' needs a value";
    QTest::newRow("two-character decimal")
        << QStringList{"--decimal", "ab", "add", "1", "2"} << decimal.arg("ab");
    // An empty value is refused for the decimal separator but allowed for the thousands, where it
    // means no grouping.
    QTest::newRow("empty decimal")
        << QStringList{"--decimal", "", "add", "1", "2"} << decimal.arg("");
    QTest::newRow("two-character thousands")
        << QStringList{"--thousands=ab", "add", "1", "2"} << thousands.arg("ab");
    // Separators that are part of a number themselves, or would break lines.
    QTest::newRow("digit decimal")
        << QStringList{"--decimal", "1", "add", "1", "2"} << decimal.arg("1");
    QTest::newRow("sign decimal") << QStringList{"--decimal=+", "add", "1", "2"}
                                  << decimal.arg("+");
    // With "e" as a separator, "1e2" could be read in two ways.
    QTest::newRow("exponent decimal")
        << QStringList{"--decimal", "e", "add", "1", "2"} << decimal.arg("e");
    QTest::newRow("blank decimal")
        << QStringList{"--decimal", " ", "add", "1", "2"} << decimal.arg(" ");
    QTest::newRow("exponent thousands")
        << QStringList{"--thousands", "E", "add", "1", "2"} << thousands.arg("E");
    QTest::newRow("digit thousands")
        << QStringList{"--thousands", "0", "add", "1", "2"} << thousands.arg("0");
    // U+0661 is a digit of another script. The ban on digits goes beyond 0 to 9, as the
    // superscript two further down shows as well.
    QTest::newRow("other digit thousands")
        << QStringList{"--thousands", u"\u0661"_qs, "add", "1", "2"} << thousands.arg(u"\u0661"_qs);
    QTest::newRow("minus thousands")
        << QStringList{"--thousands", "-", "add", "1", "2"} << thousands.arg("-");
    QTest::newRow("tab thousands")
        << QStringList{"--thousands", "\t", "add", "1", "2"} << thousands.arg("<U+0009>");
    // A line end as separator would split a result over two lines, and the next row checks the
    // same for U+2028, which is a line separator outside ASCII.
    QTest::newRow("line end thousands")
        << QStringList{"--thousands", "\n", "add", "1", "2"} << thousands.arg("<U+000A>");
    QTest::newRow("line separator thousands")
        << QStringList{"--thousands", u"\u2028"_qs, "add", "1", "2"} << thousands.arg("<U+2028>");
    // Letters, marks and what cannot be seen are no separators either.
    QTest::newRow("letter decimal") << QStringList{"--decimal", "d", "add", "1", "2"}
                                    << decimal.arg("d");
    QTest::newRow("other letter thousands")
        << QStringList{"--thousands", u"\u00df"_qs, "add", "1", "2"} << thousands.arg(u"\u00df"_qs);
    QTest::newRow("combining mark decimal")
        << QStringList{"--decimal", u"\u0301"_qs, "add", "1", "2"} << decimal.arg("<U+0301>");
    QTest::newRow("combining mark thousands")
        << QStringList{"--thousands", u"\u0327"_qs, "add", "1", "2"} << thousands.arg("<U+0327>");
    QTest::newRow("zero-width space thousands")
        << QStringList{"--thousands", u"\u200b"_qs, "add", "1", "2"} << thousands.arg("<U+200B>");
    // The true minus sign U+2212 is refused like the hyphen, and the message shows it as it is
    // because it can be printed.
    QTest::newRow("minus sign decimal")
        << QStringList{"--decimal", u"\u2212"_qs, "add", "1", "2"} << decimal.arg(u"\u2212"_qs);
    QTest::newRow("superscript digit thousands")
        << QStringList{"--thousands", u"\u00b2"_qs, "add", "1", "2"} << thousands.arg(u"\u00b2"_qs);
    // One character to the user, but two QChars in UTF-16. It is refused, and the message must
    // still quote it whole.
    QTest::newRow("character beyond the BMP")
        << QStringList{"--decimal", u"\U0001F4B6"_qs, "add", "1", "2"}
        << decimal.arg(u"\U0001F4B6"_qs);
}

// Nothing may reach standard output, and the status is 2, which tells a script that the command
// was wrong and not the sum.
void CalcCliTest::badUsage()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const Run run = RunCalc(arguments);
    QCOMPARE(run.out, QString());
    // Splitting "message\nusage\n" at the line ends gives three parts, the last one empty. A count
    // of three therefore proves that the message takes exactly one line.
    const QStringList lines = run.err.split(u'\n');
    QCOMPARE(lines.size(), 3); // the message, the usage line, and the end of the last
    QCOMPARE(lines[0], QStringLiteral("corvelle-calc: ") + message);
    QVERIFY2(lines[1].startsWith(QLatin1String("usage: corvelle-calc ")), qUtf8Printable(lines[1]));
    QCOMPARE(lines[2], QString());
    QCOMPARE(run.exitCode, 2);
}

// Any character that is no part of a number groups thousands: blanks and
// apostrophes as in French, Polish, Swedish, Czech, Finnish, Swiss and SI
// writing. What is written is read back.
void CalcCliTest::thousandsSeparators_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("out");

    const QStringList comma{"--decimal", ","};
    // All rows use the sum 1234567 at 20 %: a tax of 246913.40 and a total of 1481480.40. The
    // blank that begins each result stands after the empty currency symbol and is not a group
    // separator.
    QTest::newRow("blank") << comma + QStringList{"--thousands", " "}
                           << " 246 913,40\n 1 481 480,40\n";
    QTest::newRow("no-break space") << comma + QStringList{"--thousands", u"\u00a0"_qs}
                                    << u" 246\u00a0913,40\n 1\u00a0481\u00a0480,40\n"_qs;
    QTest::newRow("narrow no-break space") << comma + QStringList{"--thousands", u"\u202f"_qs}
                                           << u" 246\u202f913,40\n 1\u202f481\u202f480,40\n"_qs;
    // With only the thousands separator given, the decimal one stays the point.
    QTest::newRow("apostrophe") << QStringList{"--thousands", "'"}
                                << " 246'913.40\n 1'481'480.40\n";
    QTest::newRow("Swiss apostrophe") << QStringList{"--thousands", u"\u2019"_qs}
                                      << u" 246\u2019913.40\n 1\u2019481\u2019480.40\n"_qs;
    QTest::newRow("underscore") << QStringList{"--thousands", "_"}
                                << " 246_913.40\n 1_481_480.40\n";
}

void CalcCliTest::thousandsSeparators()
{
    QFETCH(QStringList, options);
    QFETCH(QString, out);
    const Run run = RunCalc(options + QStringList{"add", "1234567", "20"});
    QCOMPARE(run.err, QString());
    QCOMPARE(run.out, out);
    QCOMPARE(run.exitCode, 0);
    // The same in a list, and in a CSV column (quoted where the decimal is a comma).
    const Run list = RunList(options + QStringList{"-"}, "add 1234567 20\n");
    // A list puts the rows of one sum on one line with tabs between. Only a line end followed by a
    // blank is replaced, so " 246 913,40\n 1 481 480,40\n" keeps the line end that closes it.
    QCOMPARE(list.out, QString(out).replace(QStringLiteral("\n "), QStringLiteral("\t ")));
    QString csv = QStringLiteral("1234567");
    // Builds the expected CSV record: the blank in front of each result is dropped, and a result
    // with a comma is quoted. The comma rows give 1234567,"246 913,40","1 481 480,40" and the
    // apostrophe row 1234567,246'913.40,1'481'480.40.
    for (const QString &row : out.split(u'\n', Qt::SkipEmptyParts))
        csv += row.contains(u',') ? QStringLiteral(",\"%1\"").arg(row.mid(1)) : u',' + row.mid(1);
    QCOMPARE(RunList(options + QStringList{"--rate", "20", "add"}, "1234567\n").out, csv + u'\n');
}

void CalcCliTest::sameSeparators_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("out");
    // An empty expected output marks a row that must be refused because both separators are the
    // same.
    QTest::newRow("both given the same")
        << QStringList{"--decimal", ",", "--thousands", ",", "add", "1", "2"} << "C.UTF-8"
        << QString();
    // The C locale groups with ",": the comma asked for as the decimal once
    // made "1,481,481,47". A separator given beats one taken by default.
    QTest::newRow("decimal as the regional thousands")
        << QStringList{"--decimal", ",", "add", "1234567,89", "20"} << "C.UTF-8"
        << " 246913,58\n 1481481,47\n";
    // The comma is the decimal separator in Germany, but the program keeps the point whatever the
    // region, so the two do not clash and the result is grouped.
    QTest::newRow("thousands as the regional decimal")
        << QStringList{"--thousands", ",", "add", "1234567.89", "20"} << "de_DE.UTF-8"
        << " 246,913.58\n 1,481,481.47\n";
    // A thousands separator never changes the decimal one: "--thousands ."
    // alone once wrote "246.913,58" while it read "1.500" as 1.5.
    QTest::newRow("--thousands . alone")
        << QStringList{"--thousands", ".", "add", "1.500", "20"} << "C.UTF-8" << QString();
    QTest::newRow("--thousands . alone under German settings")
        << QStringList{"--thousands", ".", "add", "1.500", "20"} << "de_DE.UTF-8" << QString();
    // Given together, the two are accepted, and the decimal separator may come second: the options
    // are judged once all are known. 20 % of 1500,5 is 300,10 and the total is 1.800,60.
    QTest::newRow("--thousands . with --decimal ,")
        << QStringList{"--thousands", ".", "--decimal", ",", "add", "1500,5", "20"} << "C.UTF-8"
        << " 300,10\n 1.800,60\n";
}

void CalcCliTest::sameSeparators()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, locale);
    QFETCH(QString, out);
    REQUIRE_LOCALE(locale);
    const Run run = RunCalc(arguments, locale);
    QCOMPARE(run.out, out);
    // The same message serves a pair given outright and one that comes about through a default.
    // Its start is not compared, only the part about both separators.
    if (out.isEmpty()) {
        QVERIFY2(run.err.contains(QLatin1String("separators are both '")), qUtf8Printable(run.err));
        QCOMPARE(run.exitCode, 2);
    } else {
        QCOMPARE(run.err, QString());
        QCOMPARE(run.exitCode, 0);
    }
}

// A separator given as bytes that are no UTF-8 (the terminal's, or a
// script's in another encoding) is refused, never read as the replacement
// character; one character of several bytes is taken.
void CalcCliTest::separatorBytes_data()
{
    QTest::addColumn<QByteArray>("option");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("out");
    // The bytes are chosen by how they fail: 0xff never occurs in UTF-8, 0xa3 alone is a
    // continuation byte with nothing before it, and 0xd9 begins a character of two bytes whose
    // second is absent.
    QTest::newRow("invalid byte as decimal") << QByteArray("--decimal") << QByteArray("\xff")
                                             << QByteArray();
    QTest::newRow("Latin-1 pound as thousands")
        << QByteArray("--thousands") << QByteArray("\xa3") << QByteArray();
    QTest::newRow("cut character as decimal")
        << QByteArray("--decimal") << QByteArray("\xd9") << QByteArray();
    // These two bytes are valid UTF-8 for U+0301, so this row is refused for being a combining
    // mark and not for its encoding.
    QTest::newRow("combining mark as bytes")
        << QByteArray("--decimal") << QByteArray("\xcc\x81") << QByteArray();
    // The literals are split after \xb7 because a hexadecimal escape takes in all the hex digits
    // that follow: "\xb720" would be read as one character. The result is 20 % of 1, written with
    // the dot: 0·20 and 1·20.
    QTest::newRow("middle dot as decimal")
        << QByteArray("--decimal") << QByteArray("\xc2\xb7")
        << QByteArray(" 0\xc2\xb7"
                      "20\n 1\xc2\xb7"
                      "20\n");
}

void CalcCliTest::separatorBytes()
{
#ifdef Q_OS_WIN
    QSKIP("Windows gives a program its arguments as UTF-16");
#else
    QFETCH(QByteArray, option);
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, out);
    // The shell passes the bytes as they are; QProcess would encode a QString.
    const QString program =
        qEnvironmentVariable("CORVELLE_BINARY_DIR") + QStringLiteral("/bin/corvelle-calc");
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    // printf's octal escapes: every shell's printf has them.
    QString escaped;
    // Each byte becomes a backslash and three octal digits: 0xff gives \377 and 0xc2 gives \302.
    // The cast through uchar is needed because a plain char may be negative.
    for (const char byte : bytes)
        escaped += QStringLiteral("\\%1").arg(uint(uchar(byte)), 3, 8, QLatin1Char('0'));
    // The escapes travel in a variable, so the shell text below stays the same for every row and
    // needs no quoting of its own.
    environment.insert(QStringLiteral("SEPARATOR"), escaped);
    process.setProcessEnvironment(environment);
    // The program is $0 of the script, and printf turns the escapes back into bytes. With exec the
    // program takes the place of the shell, so the exit status and both streams read below are the
    // program's own.
    process.start(QStringLiteral("/bin/sh"),
                  {QStringLiteral("-c"),
                   QStringLiteral("exec \"$0\" %1 \"$(printf \"$SEPARATOR\")\" add 1 20")
                       .arg(QString::fromLatin1(option)),
                   program});
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.readAllStandardOutput(), out);
    const QByteArray err = process.readAllStandardError();
    // A refusal must name the option concerned, decimal or thousands, and end with status 2.
    if (out.isEmpty()) {
        QVERIFY2(err.startsWith("corvelle-calc: the " +
                                QByteArray(option == "--decimal" ? "decimal" : "thousands") +
                                " separator must be"),
                 err.constData());
        QCOMPARE(process.exitCode(), 2);
    } else {
        QCOMPARE(err, QByteArray());
        QCOMPARE(process.exitCode(), 0);
    }
#endif
}

void CalcCliTest::inputInMessages()
{
    // Control characters of the input never reach the terminal as they are.
    Run run = RunCalc({"add", QString::fromLatin1("1\x1b[2J"), "20"});
    QCOMPARE(run.err, QStringLiteral("corvelle-calc: not a number: '1<U+001B>[2J'\n"));
    // The zero byte is added as a single character, since a string literal would end at it. Each
    // bad line must give one error line on standard output, with the byte written as its code
    // point.
    run = RunList({"-"}, QByteArray("add 1") + '\0' + "2 20\nadd 1 2\x07\n");
    QCOMPARE(run.out, QStringLiteral("error: line 1: not a number: '1<U+0000>2'\n"
                                     "error: line 2: not a number: '2<U+0007>'\n"));
    // Nor does what cannot be seen hide in a refusal.
    run = RunCalc({"add", u"1\u200b00"_qs, "20"});
    QCOMPARE(run.err, QStringLiteral("corvelle-calc: not a number: '1<U+200B>00'\n"));
    QVERIFY(!run.err.contains(QChar(0)) && !run.err.contains(QChar(7)));
}

// Numbers are read and written in one form whatever the regional settings:
// a script's results never change with the user's locale.
void CalcCliTest::oneForm_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("out");
    QTest::addColumn<int>("exitCode");

    const QString german = QStringLiteral("de_DE.UTF-8");
    const QString czech = QStringLiteral("cs_CZ.UTF-8");
    // The input has the point and the output the point with grouping commas, although the German
    // form would be 1.481.481,47.
    QTest::newRow("German: results in the one form")
        << german << QStringList{"add", "1234567.89", "20"} << QByteArray()
        << " 246,913.58\n 1,481,481.47\n"
        << 0;
    // A number that cannot be read is a wrong command when it is an argument, so the status is 2.
    // In a list, as in the next row, it spoils one line only: the others are computed and the
    // status is 1.
    QTest::newRow("German: regional decimal not read")
        << german << QStringList{"add", "17,5", "20"} << QByteArray() << QString() << 2;
    QTest::newRow("Czech: regional decimal not read in a list")
        << czech << QStringList{"-"} << QByteArray("add 100,5 17,5\nadd 100.5 17.5\n")
        << "error: line 1: not a number: '100,5'\n 17.59\t 118.09\n"
        << 1;
    QTest::newRow("German: symbol and the one form")
        << german << QStringList{"--symbol", "€", "add", "100", "17.5"} << QByteArray()
        << "€ 17.50\n€ 117.50\n"
        << 0;
    // A CSV column has no grouping by default, so 1234567.89 gives 246913.58 and 1481481.47
    // without quotes. The quotes of "1,5" are removed before the value is read, and it is refused
    // for its comma.
    QTest::newRow("German: CSV column in the one form")
        << german << QStringList{"--rate", "20", "add"} << QByteArray("1234567.89\n\"1,5\"\n")
        << "1234567.89,246913.58,1481481.47\nerror: line 2: not a number: '1,5'\n"
        << 1;
    QTest::newRow("C: comma not read in a list")
        << "C.UTF-8" << QStringList{"-"} << QByteArray("rate 117,5 17,5\n")
        << "error: line 1: not a number: '117,5'\n"
        << 1;
    // The options change what they name, for reading and writing alike.
    QTest::newRow("German: --decimal , reads and writes the comma")
        << german << QStringList{"--decimal", ",", "add", "100,5", "17,5"} << QByteArray()
        << " 17,59\n 118,09\n"
        << 0;
    // The option replaces the point and does not add to it; otherwise 100.5 would have two
    // possible meanings.
    QTest::newRow("German: --decimal , no longer reads the point")
        << german << QStringList{"--decimal", ",", "add", "100.5", "17"} << QByteArray()
        << QString() << 2;
    // Naming one separator leaves the other as it was: blanks group the digits, and the point
    // stays although the Czech decimal separator is a comma.
    QTest::newRow("Czech: --thousands blank keeps the point")
        << czech << QStringList{"--thousands", " ", "add", "1234567.5", "20"} << QByteArray()
        << " 246 913.50\n 1 481 481.00\n"
        << 0;
}

// The locale is checked before the program is started, so a session that cannot provide it skips
// the row and does not fail it.
void CalcCliTest::oneForm()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QString, out);
    QFETCH(int, exitCode);
    REQUIRE_LOCALE(locale);
    const Run run = RunCalc(arguments, locale, input);
    QCOMPARE(run.out, out);
    QCOMPARE(run.exitCode, exitCode);
}

// The same sums give the same bytes under every locale: 2 000 random ones,
// as a list of words and as a CSV column, started under each.
void CalcCliTest::sameBytesUnderEveryLocale()
{
    // The seed is fixed, so each run of the test uses the same sums and a failure can be repeated.
    QRandomGenerator random(20270104);
    QByteArray words;
    QByteArray column;
    // Makes one amount as text with two decimals: 1234 cents give "12.34" and 5 give "0.05". The
    // shift by 0 to 39 bits spreads the sizes, from below one unit up to 10995116277.75.
    auto number = [&random]() {
        const qint64 cents = qint64(random.bounded(Q_INT64_C(1) << 40)) >> random.bounded(40);
        QByteArray text = QByteArray::number(cents / 100) + '.' +
                          QByteArray::number(cents % 100).rightJustified(2, '0');
        // One amount in six is made negative and one in six gets an exponent from -3 to 3 (the
        // upper bound of 4 is not included). The rest stay plain.
        switch (random.bounded(6)) {
        case 0:
            text.prepend('-');
            break;
        case 1:
            text += "e" + QByteArray::number(random.bounded(-3, 4));
            break;
        default:
            break;
        }
        return text;
    };
    const char *operations[] = {"add", "remove", "rate"};
    for (int i = 0; i < 2000; ++i) {
        const QByteArray amount = number();
        // Rates run from 0.00 to 39.99, with two decimals.
        const QByteArray rate = QByteArray::number(random.bounded(0, 4000) / 100.0, 'f', 2);
        // The same amounts go into both inputs: with an operation and a rate as a list of words,
        // and alone as a CSV column.
        words += QByteArray(operations[random.bounded(3)]) + ' ' + amount + ' ' + rate + '\n';
        column += amount + '\n';
    }
    const QStringList locales{"C.UTF-8", "en_GB.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8",
                              "cs_CZ.UTF-8"};
    // Three ways of running: a list of words with a symbol, a CSV column at one rate, and a list
    // of words with the comma as decimal separator.
    const QList<QStringList> modes{{"--symbol", "€", "-"},
                                   {"--rate", "21", "add"},
                                   {"--decimal", ",", "--thousands", " ", "-"}};
    for (const QStringList &mode : modes) {
        // The input must suit the mode. The comma mode gets the words with each point turned into
        // a comma, which touches numbers only, as the operations have no points. The mode with
        // "add" gets the bare column.
        const QByteArray input = mode.contains(QStringLiteral("--decimal"))
                                     ? QByteArray(words).replace('.', ',')
                                     : mode.contains(QStringLiteral("add")) ? column : words;
        QByteArray first;
        for (const QString &locale : locales) {
            if (!SessionHas(locale))
                continue;
            const Run run = RunCalc(mode, locale, input);
            // Status 1 is allowed because random sums may include some that cannot be computed.
            // Status 2 or -1 would mean that the command was refused or did not run.
            QVERIFY2(run.exitCode == 0 || run.exitCode == 1, qUtf8Printable(run.err));
            // One line per input line, refused sums included, as their error takes the place of
            // the result.
            QCOMPARE(run.rawOut.count('\n'), 2000);
            // The first locale that can be run sets the pattern, and each later one is compared
            // with it byte by byte.
            if (first.isEmpty())
                first = run.rawOut;
            else
                QVERIFY2(run.rawOut == first,
                         qUtf8Printable(locale + QLatin1Char(' ') + mode.join(u' ')));
        }
        // The sums were computed, not refused, most of them.
        QVERIFY(first.count("error: ") < 200);
    }
}

// A spreadsheet reads these as numbers: no grouping, "." as the point,
// whatever the regional settings; options still choose otherwise.
void CalcCliTest::csvPlainByDefault_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("out");

    const QStringList plain{"--rate", "20", "add"};
    QTest::newRow("C") << "C.UTF-8" << plain << "1234567.89,246913.58,1481481.47\n";
    QTest::newRow("German settings")
        << "de_DE.UTF-8" << plain << "1234567.89,246913.58,1481481.47\n";
    // Asking for commas as grouping makes the results contain the field separator, so they must be
    // quoted. The amount itself is written back as it was read.
    QTest::newRow("grouping asked")
        << "C.UTF-8" << QStringList{"--rate", "20", "--thousands", ",", "add"}
        << "1234567.89,\"246,913.58\",\"1,481,481.47\"\n";
}

// The input is the same for each row, so the locale and the options are all that can change the
// output.
void CalcCliTest::csvPlainByDefault()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, arguments);
    QFETCH(QString, out);
    REQUIRE_LOCALE(locale);
    QCOMPARE(RunCalc(arguments, locale, "1234567.89\n").out, out);
}

void CalcCliTest::help()
{
    // Help is given even though "add" lacks its numbers. It goes to standard output with status 0,
    // unlike the usage line after an error.
    const Run run = RunCalc({"add", "--help"});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QString());
    for (const char *word : {"add AMOUNT RATE", "remove AMOUNT RATE", "rate GROSS PAID",
                             "price COST --margin|--markup PCT RATE", "earned GROSS COST RATE",
                             "--symbol", "--decimal", "--thousands", "--margin PCT",
                             "--markup PCT", "--net PRICE"})
        QVERIFY2(run.out.contains(QLatin1String(word)), word);
}

// Help and usage in the user's language, from the catalogue compiled into the
// program.
void CalcCliTest::userLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("outStart");
    QTest::addColumn<QString>("errStart");
    QTest::addColumn<QString>("outHas");

    // Only the start of the text is compared, and for the German help one word from further down,
    // so the rest may be reworded without touching the test.
    QTest::newRow("German help") << "de_DE.UTF-8" << QStringList{"--help"} << 0
                                 << "Aufruf: corvelle-calc [OPTIONEN] add BETRAG SATZ\n"
                                 << QString() << "Tausendertrennzeichen";
    // Too few numbers in German: the message and the usage line are both translated, while the
    // program's name and the options stay as they are.
    QTest::newRow("German usage")
        << "de_DE.UTF-8" << QStringList{"add"} << 2 << QString()
        << "corvelle-calc: add braucht zwei Zahlen\nAufruf: corvelle-calc [--symbol TEXT]"
        << QString();
    QTest::newRow("French help") << "fr_FR.UTF-8" << QStringList{"--help"} << 0
                                 << "usage : corvelle-calc [OPTIONS] add MONTANT TAUX" << QString()
                                 << QString();
}

void CalcCliTest::userLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, outStart);
    QFETCH(QString, errStart);
    QFETCH(QString, outHas);
    REQUIRE_LOCALE(locale);
    const Run run = RunCalc(arguments, locale);
    // The status does not depend on the language: 0 for help and 2 for wrong usage, as in English.
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.out.startsWith(outStart), qUtf8Printable(run.out.left(80)));
    QVERIFY2(run.err.startsWith(errStart), qUtf8Printable(run.err.left(80)));
    QVERIFY2(run.out.contains(outHas), qUtf8Printable(outHas));
    // An empty start matches anything: the other stream must be empty then.
    QVERIFY(!outStart.isEmpty() || run.out.isEmpty());
    QVERIFY(!errStart.isEmpty() || run.err.isEmpty());
}

void CalcCliTest::defaultsAndOptionForms()
{
    // No symbol and the regional separators of the C locale.
    Run run = RunCalc({"add", "1234567.89", "20"});
    QCOMPARE(run.out, QStringLiteral(" 246,913.58\n 1,481,481.47\n"));
    // No thousands separator, "=" forms, a negative amount that is no option.
    run = RunCalc({"--thousands", "", "--symbol=EUR", "add", "-1234567.89", "20"});
    // The symbol comes first, then a blank, then the minus sign. 20 % of -1234567.89 is
    // -246913.578, which is written as -246913.58.
    QCOMPARE(run.out, QStringLiteral("EUR -246913.58\nEUR -1481481.47\n"));
    QCOMPARE(run.exitCode, 0);
    // "--" ends the options; --decimal is the separator of the numbers read too.
    run = RunCalc({"--decimal", ",", "--", "rate", "117,5", "17,5"});
    // The net is 117,5 - 17,5 = 100, so the rate is 17,50.
    QCOMPARE(run.out, QStringLiteral(" 17,50\n"));
    // Numbers that begin with a sign or the point are operands, not options.
    run = RunCalc({"remove", "-.5", "+100"});
    // "-.5" is read as -0.5. Taking out 100 % divides by 2, so the tax and the remainder are both
    // -0.25.
    QCOMPARE(run.out, QStringLiteral(" -0.25\n -0.25\n"));
    QCOMPARE(run.exitCode, 0);
}

void CalcCliTest::version()
{
    // The expected version comes from the same build as the program, so the test needs no change
    // when the version does.
    for (const char *option : {"--version", "-v"}) {
        const Run run = RunCalc({option});
        QCOMPARE(run.out, QStringLiteral("corvelle-calc ") + corvelle::BuildVersion() + u'\n');
        QCOMPARE(run.exitCode, 0);
    }
    QVERIFY(RunCalc({"-h"}).out.contains(QLatin1String("--rate RATE")));
}

// A number is the whole argument, with the separator --decimal gives (".",
// by default); anything else ends with exit 2 and names the argument.
void CalcCliTest::strictNumbers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("refused");
    QTest::addColumn<bool>("taken");

    // Rows marked false must be refused with the named argument quoted exactly, blanks included.
    // Rows marked true must be computed, and their second column is not used.
    const QStringList comma{"--decimal", ","};
    QTest::newRow("percent sign") << QStringList{"add", "100", "17.5%"} << "17.5%" << false;
    QTest::newRow("trailing blank") << QStringList{"add", "100", "17.5 "} << "17.5 " << false;
    QTest::newRow("leading blank") << QStringList{"add", " 100", "17.5"} << " 100" << false;
    QTest::newRow("comma by default") << QStringList{"add", "100", "17,5"} << "17,5" << false;
    QTest::newRow("letter after digits") << QStringList{"add", "1.5x", "20"} << "1.5x" << false;
    QTest::newRow("empty") << QStringList{"add", "", "20"} << "" << false;
    QTest::newRow("lone point") << QStringList{"add", ".", "20"} << "." << false;
    // The sign alone stands where a number is due, so it is refused as one and not taken as the
    // word that asks for a list.
    QTest::newRow("lone sign") << QStringList{"add", "-", "20"} << "-" << false;
    QTest::newRow("two points") << QStringList{"add", "1.2.3", "20"} << "1.2.3" << false;
    QTest::newRow("grouping") << QStringList{"add", "1,234.5", "20"} << "1,234.5" << false;
    QTest::newRow("exponent without digits") << QStringList{"add", "1e", "20"} << "1e" << false;
    QTest::newRow("exponent sign alone") << QStringList{"add", "1e+", "20"} << "1e+" << false;
    // Of the letters, only an exponent's "e" can be part of a number, so the "x" is not read.
    QTest::newRow("hexadecimal") << QStringList{"add", "0x10", "20"} << "0x10" << false;
    QTest::newRow("other digits") << QStringList{"add", "\u0661\u0662", "20"} << "\u0661\u0662"
                                  << false;
    QTest::newRow("point where comma is asked")
        << comma + QStringList{"add", "100", "17.5"} << "17.5" << false;
    QTest::newRow("rate paid") << QStringList{"rate", "117.5", "17.5p"} << "17.5p" << false;
    // The rate for a whole list is checked like an argument: a bad one ends the run with status 2,
    // not with an error on each line.
    QTest::newRow("list rate") << QStringList{"--rate", "17.5%", "add"} << "17.5%" << false;

    QTest::newRow("plain") << QStringList{"add", "100", "17.5"} << QString() << true;
    // Digits may be absent on one side of the point: "+100." is 100 and "-.5" is -0.5. The lone
    // point above has none on either side and is refused.
    QTest::newRow("signs, point at either end")
        << QStringList{"add", "+100.", "-.5"} << QString() << true;
    // 1e2 is 100 and 1.75E+1 is 17.5; "e" may be large or small and may carry a sign.
    QTest::newRow("exponents") << QStringList{"add", "1e2", "1.75E+1"} << QString() << true;
    QTest::newRow("comma asked") << comma + QStringList{"add", "100", "17,5"} << QString() << true;
}

void CalcCliTest::strictNumbers()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, refused);
    QFETCH(bool, taken);
    const Run run = RunCalc(arguments);
    if (taken) {
        QCOMPARE(run.err, QString());
        QCOMPARE(run.exitCode, 0);
        // Two line ends, one for the tax and one for the total. The values themselves are checked
        // by other tests.
        QCOMPARE(run.out.count(QLatin1Char('\n')), 2);
        return;
    }
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err, QStringLiteral("corvelle-calc: not a number: '%1'\n").arg(refused));
    QCOMPARE(run.exitCode, 2);
}

void CalcCliTest::wordList()
{
    // Good and bad lines: every good line is written, each bad one gets an
    // error line in its place, and the exit status tells at the end.
    const QByteArray input = "add 100 17.5\n"
                             "remove 117.5 17.5\n"
                             "add 100 17.5%\n"
                             "rate 117.5 17.5\n"
                             "times 1 2\n"
                             "\n"
                             "rate 5 5\n"
                             "add 1e15 20\n"
                             "  add\t1234567.89   20  \n";
    const Run run = RunList({"--symbol", "£", "--thousands", ",", "-"}, input);
    QCOMPARE(run.out, QStringLiteral("£ 17.50\t£ 117.50\n"
                                     "£ 17.50\t£ 100.00\n"
                                     "error: line 3: not a number: '17.5%'\n"
                                     " 17.50\n"
                                     "error: line 5: not a sum: 'times 1 2'\n"
                                     "\n"
                                     "error: line 7: *** Please input amounts! ***\n"
                                     "error: line 8: Invalid floating point operation.\n"
                                     "£ 246,913.58\t£ 1,481,481.47\n"));
    // Each error is written a second time to the error stream with the program's name, so it is
    // still seen when the output goes to a file.
    QCOMPARE(run.err, QStringLiteral("corvelle-calc: line 3: not a number: '17.5%'\n"
                                     "corvelle-calc: line 5: not a sum: 'times 1 2'\n"
                                     "corvelle-calc: line 7: *** Please input amounts! ***\n"
                                     "corvelle-calc: line 8: Invalid floating point operation.\n"));
    QCOMPARE(run.exitCode, 1);

    // Without bad lines the status is 0. 10 / 1.175 = 8.5106, so 8.51 remains and 1.49 is tax.
    const Run good = RunList({"-"}, "add 100 17.5\nremove 10 17.5\n");
    QCOMPARE(good.out, QStringLiteral(" 17.50\t 117.50\n 1.49\t 8.51\n"));
    QCOMPARE(good.exitCode, 0);
}

void CalcCliTest::csvList()
{
    // A price list: the amounts in column 2, one bad price among them; each
    // record comes back with the tax and the total appended.
    const QByteArray prices = "Widget,100,blue\n"
                              "\"Gadget, large\",1234567.89,red\n"
                              "Gizmo,n/a,green\n"
                              "\"Thing \"\"A\"\"\",\"19.99\",\n";
    Run run = RunList({"--rate", "17.5", "--column", "2", "--thousands", ",", "add"}, prices);
    // The fields come back with their quotes as they were read, even "19.99", which does not need
    // them, and the empty last field stays. New fields are quoted only for their commas: 17.5 % of
    // 1234567.89 is 216,049.38, while 3.50 stands plain.
    QCOMPARE(run.out, QStringLiteral("Widget,100,blue,17.50,117.50\n"
                                     "\"Gadget, large\",1234567.89,red,\"216,049.38\","
                                     "\"1,450,617.27\"\n"
                                     "error: line 3: not a number: 'n/a'\n"
                                     "\"Thing \"\"A\"\"\",\"19.99\",,3.50,23.49\n"));
    QCOMPARE(run.exitCode, 1);

    // A single column, comma decimals, taking the tax out.
    run =
        RunList({"--rate", "20", "--decimal", ",", "--thousands", "", "remove"}, "120\n\"1,20\"\n");
    // 120 / 1,2 = 100, so 20 is tax. Each result holds a comma and is quoted. Column 1 is taken as
    // no --column is given.
    QCOMPARE(run.out, QStringLiteral("120,\"20,00\",\"100,00\"\n"
                                     "\"1,20\",\"0,20\",\"1,00\"\n"));
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
}

void CalcCliTest::listOddLines()
{
    // Windows line ends, no end after the last line, a missing column, an
    // unclosed quote and a line beyond the longest one taken.
    const QByteArray input = "100\r\n"
                             "\"100\r\n"
                             "200" +
                             QByteArray(1 << 20, ' ') + "\n" + "300";
    Run run = RunList({"--rate", "10", "add"}, input);
    // The carriage return at the end of a record is not written back. The third line is 3 +
    // 1048576 bytes, just over the limit, and the last one is computed although no line end
    // follows it.
    QCOMPARE(run.out, QStringLiteral("100,10.00,110.00\n"
                                     "error: line 2: unclosed quote\n"
                                     "error: line 3: line longer than 1048576 bytes\n"
                                     "300,30.00,330.00\n"));
    QCOMPARE(run.exitCode, 1);

    run = RunList({"--rate", "10", "--column", "3", "add"}, "1,2,3\n1,2\n");
    // The first record has its amount in column 3. The second has only two fields, so it gets an
    // error with the column's number.
    QCOMPARE(run.out, QStringLiteral("1,2,3,0.30,3.30\nerror: line 2: no column 3\n"));

    // An empty list is no error: no output and status 0.
    run = RunList({"-"}, QByteArray());
    QCOMPARE(run.out, QString());
    QCOMPARE(run.exitCode, 0);
}

// A quoted field may hold line ends: the record is all its lines (RFC 4180),
// written back as it was read. A quote that never closes makes its record's
// first line an error, and the lines after that one are read as records again.
void CalcCliTest::csvRecords_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");

    // Most rows read the amount from column 2 at 20 %, so an amount of 100 gives 20.00 and 120.00.
    const QStringList second{"--rate", "20", "--column", "2", "add"};
    QTest::newRow("note over two lines") << second << QByteArray("\"line1\nline2\",100\nx,200\n")
                                         << QByteArray("\"line1\nline2\",100,20.00,120.00\n"
                                                       "x,200,40.00,240.00\n")
                                         << QByteArray();
    // The line ends inside the quotes are part of the field and keep their CRLF, while the
    // record's own end is written as a plain line feed. The doubled quotes in the note do not
    // close the field.
    QTest::newRow("amount after a note of three lines, CRLF kept")
        << QStringList{"--rate", "10", "--column", "3", "add"}
        << QByteArray("a,\"one\r\ntwo, \"\"2\"\"\r\n\r\nthree\",5\r\nb,c,6\r\n")
        << QByteArray("a,\"one\r\ntwo, \"\"2\"\"\r\n\r\nthree\",5,0.50,5.50\nb,c,6,0.60,6.60\n")
        << QByteArray();
    // The line end belongs to the quoted value, which is then no number. The message shows it as
    // <U+000A> and so stays on one line.
    QTest::newRow("quoted amount over two lines")
        << second << QByteArray("x,\"100\n\"\n")
        << QByteArray("error: line 1: not a number: '100<U+000A>'\n")
        << QByteArray("corvelle-calc: line 1: not a number: '100<U+000A>'\n");
    QTest::newRow("the line numbers count lines, not records")
        << second << QByteArray("\"a\nb\nc\",1\nx,y\nz,2\n")
        << QByteArray("\"a\nb\nc\",1,0.20,1.20\nerror: line 4: not a number: 'y'\nz,2,0.40,2.40\n")
        << QByteArray("corvelle-calc: line 4: not a number: 'y'\n");
    QTest::newRow("unclosed to the end")
        << second << QByteArray("\"open,100\nx,200\ny,300")
        << QByteArray("error: line 1: unclosed quote\nx,200,40.00,240.00\ny,300,60.00,360.00\n")
        << QByteArray("corvelle-calc: line 1: unclosed quote\n");
    // A field over several lines ends with its quote before a comma or the
    // record's end: the next quoted field cannot close a stray one.
    QTest::newRow("stray quote before quoted fields")
        << second << QByteArray("\"open,100\nx,200\n\"y\",300\n\"z, Z\",\"400\"\n")
        << QByteArray("error: line 1: unclosed quote\nx,200,40.00,240.00\n"
                      "\"y\",300,60.00,360.00\n\"z, Z\",\"400\",80.00,480.00\n")
        << QByteArray("corvelle-calc: line 1: unclosed quote\n");
    QTest::newRow("two stray quotes")
        << second << QByteArray("\"a,1\n\"b,2\nc,3\n")
        << QByteArray("error: line 1: unclosed quote\nerror: line 2: unclosed quote\n"
                      "c,3,0.60,3.60\n")
        << QByteArray("corvelle-calc: line 1: unclosed quote\n"
                      "corvelle-calc: line 2: unclosed quote\n");
    // A record is as long as it is: a note of 6 KB over lines or on one
    // line is one record with its row, never an error and a row of its tail.
    const QByteArray note(3000, 'n');
    QTest::newRow("6 KB quoted record over three lines")
        << second << "\"" + note + "\n" + note + "\n" + note + "\",1\nx,2\n"
        << "\"" + note + "\n" + note + "\n" + note + "\",1,0.20,1.20\nx,2,0.40,2.40\n"
        << QByteArray();
    QTest::newRow("6 KB quoted record on one line")
        << second << "\"" + note + ", " + note + "\",1\n"
        << "\"" + note + ", " + note + "\",1,0.20,1.20\n" << QByteArray();
    // Beyond a mebibyte it is refused whole: one error line, none of its
    // lines computed, and the records after it read as ever.
    const QByteArray block(600000, 'n');
    QTest::newRow("record beyond 1 MiB")
        << second << "x,1\n\"" + block + "\n" + block + "\n" + "n\",2\ny,3\n"
        << QByteArray("x,1,0.20,1.20\nerror: line 2: record longer than 1048576 bytes\n"
                      "y,3,0.60,3.60\n")
        << QByteArray("corvelle-calc: line 2: record longer than 1048576 bytes\n");
    QTest::newRow("line beyond 1 MiB inside a record")
        << second << "\"a\n" + QByteArray((1 << 20) + 1, 'x') + "\n\",1\nb,2\n"
        << QByteArray("error: line 1: unclosed quote\n"
                      "error: line 2: line longer than 1048576 bytes\n"
                      "error: line 3: unclosed quote\nb,2,0.40,2.40\n")
        << QByteArray("corvelle-calc: line 1: unclosed quote\n"
                      "corvelle-calc: line 2: line longer than 1048576 bytes\n"
                      "corvelle-calc: line 3: unclosed quote\n");
    // A quote opens a quoted field only as its first character; in 12" ruler it is plain text.
    QTest::newRow("quotes inside an unquoted field stay text")
        << second << QByteArray("12\" ruler,5\nx,6\n")
        << QByteArray("12\" ruler,5,1.00,6.00\nx,6,1.20,7.20\n") << QByteArray();
}

void CalcCliTest::csvRecords()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
    const Run run = RunList(arguments, input);
#ifdef Q_OS_WIN
    // (A field's CRLF is a Windows line break as any other, see RunCalc.)
    out.replace("\r\n", "\n");
#endif
    // Raw bytes are compared here, as the kept CRLF and the line ends inside fields are the point
    // of these rows.
    QCOMPARE(run.rawOut, out);
    QCOMPARE(run.err.toUtf8(), err);
    // One bad record is enough for status 1, though the good ones were written.
    QCOMPARE(run.exitCode, err.isEmpty() ? 0 : 1);
}

// Lists are read as UTF-8: what is not UTF-8 is read as the replacement
// character and written back as one; blanks and separators beyond ASCII
// count as QChar has them, and control characters are escaped in messages.
void CalcCliTest::listBytes_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("out");

    const QStringList csv{"--rate", "20", "--column", "2", "add"};
    // The two bytes 0xff and 0xfe become one replacement character each, EF BF BD in UTF-8, and
    // the record is still computed. The literals are split before the "B" because it would count
    // as a hex digit.
    QTest::newRow("csv: other text echoed, bad bytes replaced")
        << csv << "C.UTF-8"
        << QByteArray("Caf\xc3\xa9,100,x\n\xff\xfe"
                      "B,10,y\n")
        << QByteArray("Caf\xc3\xa9,100,x,20.00,120.00\n"
                      "\xef\xbf\xbd\xef\xbf\xbd"
                      "B,10,y,2.00,12.00\n");
    // U+0085 is a control character of two bytes. It ends no line here, and the message shows it
    // by its code point as it does the escape character.
    QTest::newRow("csv: control characters escaped")
        << csv << "C.UTF-8" << QByteArray("a,1\x1b[2J\nb,1\xc2\x85\n")
        << QByteArray("error: line 1: not a number: '1<U+001B>[2J'\n"
                      "error: line 2: not a number: '1<U+0085>'\n");
    // The blank in front of the symbol is trimmed but the one before the number stays: "£, 17.50".
    // The comma in the symbol makes the quotes necessary.
    QTest::newRow("csv: symbol's blanks trimmed, comma quoted")
        << QStringList{"--symbol", " \u00a3,", "--rate", "17.5", "add"} << "C.UTF-8"
        << QByteArray("100\n") << QByteArray("100,\"\xc2\xa3, 17.50\",\"\xc2\xa3, 117.50\"\n");
    // U+00A0 and U+3000 part words just as the ordinary blank does, so three words are found.
    QTest::newRow("words: blanks beyond ASCII") << QStringList{"-"} << "C.UTF-8"
                                                << QByteArray("add\xc2\xa0"
                                                              "100\xe3\x80\x80 20\n")
                                                << QByteArray(" 20.00\t 120.00\n");
    // U+0085 is a blank and a control character at once.
    QTest::newRow("words: C1 control")
        << QStringList{"-"} << "C.UTF-8"
        << QByteArray("add 1\xc2\x85"
                      "2 20\n")
        << QByteArray("error: line 1: not a sum: 'add 1<U+0085>2 20'\n");
    // The bad byte is no blank, so the line still has three words, and the number is refused with
    // the replacement character in the message.
    QTest::newRow("words: bad byte in a number")
        << QStringList{"-"} << "C.UTF-8" << QByteArray("add 1\xff 2\n")
        << QByteArray("error: line 1: not a number: '1\xef\xbf\xbd'\n");
    // The Arabic decimal separator is two bytes of UTF-8: read and written
    // when asked for, never taken from the regional settings.
    QTest::newRow("words: separator of two bytes asked for")
        << QStringList{"--decimal", u"\u066b"_qs, "-"} << "C.UTF-8"
        << QByteArray("add 100\xd9\xab"
                      "5 17\xd9\xab"
                      "5\nadd 100.5 17.5\n")
        << QByteArray(" 17\xd9\xab"
                      "59\t 118\xd9\xab"
                      "09\nerror: line 2: not a number: '100.5'\n");
    // Egyptian settings have their own decimal separator, but the program keeps to the point: the
    // first line is refused and the second one read.
    QTest::newRow("words: regional separator of two bytes not read")
        << QStringList{"-"} << "ar_EG.UTF-8"
        << QByteArray("add 100\xd9\xab"
                      "5 17.5\nadd 100.5 17.5\n")
        << QByteArray("error: line 1: not a number: '100\xd9\xab"
                      "5'\n 17.59\t 118.09\n");
    // The same holds for a CSV column: 17.5 % of 100.5 is 17.5875, written as 17.59, and the total
    // of 118.0875 as 118.09.
    QTest::newRow("csv: regional separator not read, plain numbers written")
        << QStringList{"--rate", "17.5", "add"} << "ar_EG.UTF-8"
        << QByteArray("100\xd9\xab"
                      "5\n100.5\n")
        << QByteArray("error: line 1: not a number: '100\xd9\xab"
                      "5'\n100.5,17.59,118.09\n");
}

void CalcCliTest::listBytes()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, locale);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, out);
    REQUIRE_LOCALE(locale);
    const Run run = RunCalc(arguments, locale, input);
    QCOMPARE(run.rawOut, out);
    // The expected output itself says which status is due: an error line in it means 1.
    QCOMPARE(run.exitCode, out.contains("error: ") ? 1 : 0);
}

// The price sums write seven rows whatever was given: the cost, the net
// price, its tax, the gross price, the profit, the margin and the mark-up.
void CalcCliTest::priceSums_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::addColumn<int>("exitCode");

    // One set of figures shared by three rows, each giving a different pair of terms. With a cost
    // of 100 and a margin of 20 %: 100 / 0.8 = 125 net, 19 % of it is 23.75, gross 148.75, profit
    // 25; 25 / 125 is the margin of 20 and 25 / 100 the mark-up of 25.
    const QString priced = QStringLiteral(" 100.00\n 125.00\n 23.75\n 148.75\n 25.00\n 20.00\n 25.00\n");
    QTest::newRow("margin on the cost")
        << QStringList{"price", "100", "--margin", "20", "19"} << priced << QString() << 0;
    QTest::newRow("cost from the net price and the margin")
        << QStringList{"price", "--net=125", "--margin", "20", "19"} << priced << QString() << 0;
    QTest::newRow("shares from the cost and the net price")
        << QStringList{"price", "100", "--net", "125", "19"} << priced << QString() << 0;
    // The mark-up is a share of the cost, so the net price is 120, and the profit of 20 is 16.67 %
    // of that. The symbol stands before the five amounts but not before the two percentages.
    QTest::newRow("mark-up on the cost, with a symbol")
        << QStringList{"--symbol", "€", "price", "100", "--markup", "20", "19"}
        << u"€ 100.00\n€ 120.00\n€ 22.80\n€ 142.80\n€ 20.00\n 16.67\n 20.00\n"_qs << QString()
        << 0;
    // Works backwards from the gross price: 119 / 1.19 = 100 net, less the cost of 80 leaves 20,
    // which is 20 % of the price and 25 % of the cost.
    QTest::newRow("earned on a gross price")
        << QStringList{"earned", "119", "80", "19"}
        << " 80.00\n 100.00\n 19.00\n 119.00\n 20.00\n 20.00\n 25.00\n" << QString() << 0;
    // A net price below the cost is allowed and gives negative figures: 1200,50 - 1500 = -299,50,
    // which is -24,95 % of the price and -19,97 % of the cost.
    QTest::newRow("a loss, with the separators asked for")
        << QStringList{"--decimal", ",", "--thousands", ".", "price", "1500", "--net", "1200,5",
                       "20"}
        << " 1.500,00\n 1.200,50\n 240,10\n 1.440,60\n -299,50\n -24,95\n -19,97\n" << QString()
        << 0;
    // "-10" follows an option that takes a value and so is read as that value. The net price is
    // 90, and -10 / 90 gives the margin of -11.11.
    QTest::newRow("a negative mark-up that is no option")
        << QStringList{"price", "100", "--markup", "-10", "0"}
        << " 100.00\n 90.00\n 0.00\n 90.00\n -10.00\n -11.11\n -10.00\n" << QString() << 0;
    // Refused sums: the message, and no rows.
    QTest::newRow("margin of 100 %") << QStringList{"price", "100", "--margin", "100", "19"}
                                     << QString() << "The margin must be less than 100 %.\n" << 1;
    // The term checks differ from wrong usage: the numbers could be read, so only the sum's
    // message is written, with neither the program's name nor the usage line, and the status is 1.
    QTest::newRow("zero cost") << QStringList{"price", "0", "--margin", "20", "19"} << QString()
                               << "The cost must be more than zero.\n" << 1;
    QTest::newRow("zero net price") << QStringList{"price", "80", "--net", "0", "19"} << QString()
                                    << "The net selling price must be more than zero.\n" << 1;
    QTest::newRow("gross of zero earned")
        << QStringList{"earned", "0", "80", "19"} << QString()
        << "The net selling price must be more than zero.\n" << 1;
    QTest::newRow("cost beyond doubles")
        << QStringList{"price", "1e309", "--markup", "20", "19"} << QString()
        << "Floating point overflow.\n" << 1;
    // The percent sign makes the value no number, so this is wrong usage with status 2, unlike the
    // refused sums above.
    QTest::newRow("not a number") << QStringList{"price", "100", "--margin", "20%", "19"}
                                  << QString() << "corvelle-calc: not a number: '20%'\n" << 2;
}

void CalcCliTest::priceSums()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(int, exitCode);
    const Run run = RunCalc(arguments);
    QCOMPARE(run.out, out);
    QCOMPARE(run.err, err);
    QCOMPARE(run.exitCode, exitCode);
}

void CalcCliTest::priceLists()
{
    // Terms that are not two of the three, or that go with another sum.
    const QString terms =
        QStringLiteral("price takes two of the cost, --margin or --markup, and --net, then the rate");
    // Each command must end with status 2. The first word picks the expected message; the last
    // command begins with "--rate" and so falls to the general one, which it gets for want of a
    // margin or a mark-up.
    for (const QStringList &arguments :
         QList<QStringList>{{"price", "100", "19"},
                            {"price", "100", "--margin", "20", "--net", "125", "19"},
                            {"price", "100", "--margin", "20", "--markup", "25", "19"},
                            {"price", "--net", "125", "19"},
                            {"earned", "119", "80"},
                            {"add", "100", "--margin", "20"},
                            {"--rate", "19", "price"}}) {
        const Run run = RunCalc(arguments);
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.startsWith(QStringLiteral("corvelle-calc: ") +
                                    (arguments[0] == u"earned"
                                         ? QStringLiteral("earned takes three numbers")
                                     : arguments[0] == u"add"
                                         ? QStringLiteral("--margin, --markup and --net go with price")
                                         : terms)),
                 qUtf8Printable(arguments.join(u' ') + QStringLiteral(": ") + run.err));
    }

    // In a list of words: each sum's rows on its line, tab-separated.
    Run run = RunList({"-"}, "price 100 --margin 20 19\n"
                             "price --markup=20 --net 120 19\n"
                             "earned 119 80 19\n"
                             "price 100 --margin 100 19\n"
                             "price 100 19\n"
                             "add 100 19\n");
    QCOMPARE(run.out, QStringLiteral(" 100.00\t 125.00\t 23.75\t 148.75\t 25.00\t 20.00\t 25.00\n"
                                     " 100.00\t 120.00\t 22.80\t 142.80\t 20.00\t 16.67\t 20.00\n"
                                     " 80.00\t 100.00\t 19.00\t 119.00\t 20.00\t 20.00\t 25.00\n"
                                     "error: line 4: The margin must be less than 100 %.\n"
                                     "error: line 5: not a sum: 'price 100 19'\n"
                                     " 19.00\t 119.00\n"));
    QCOMPARE(run.exitCode, 1);

    // A CSV column of costs: the six figures after the cost appended, plain
    // numbers as a spreadsheet reads them; a refused cost is an error line.
    run = RunList({"--rate", "19", "--margin", "20", "--column", "2", "price"},
                  "Widget,100\n\"Gadget, large\",1999.99\nFree,0\n");
    // 1999.99 / 0.8 is 2499.99 after rounding; its tax is 475.00 and the gross price 2974.99. The
    // cost is not repeated among the new fields, as it is already in column 2.
    QCOMPARE(run.out, QStringLiteral("Widget,100,125.00,23.75,148.75,25.00,20.00,25.00\n"
                                     "\"Gadget, large\",1999.99,2499.99,475.00,2974.99,500.00,"
                                     "20.00,25.00\n"
                                     "error: line 3: The cost must be more than zero.\n"));
    QCOMPARE(run.exitCode, 1);
    // The mark-up holds for the whole list, so a bad one stops the run with status 2 before any
    // cost is computed.
    run = RunList({"--rate", "19", "--markup", "x", "price"}, "100\n");
    QCOMPARE(run.err, QStringLiteral("corvelle-calc: not a number: 'x'\n"));
    QCOMPARE(run.exitCode, 2);
}

// The tax and the gross price of a price sum are adding the tax to its net
// price, byte for byte: 1 000 random prices, each added again.
void CalcCliTest::priceTaxAsAddingIt()
{
    // The fixed seed makes the same 1000 sums each time.
    QRandomGenerator random(43);
    QByteArray prices;
    for (int i = 0; i < 1000; ++i) {
        // At least one cent, since a cost of zero is refused, and at most 100000.00. Dividing by 1
        // to 100 makes small prices more frequent.
        const qint64 cents = 1 + random.bounded(10000000) / (1 + random.bounded(100));
        const char *share = random.bounded(2) ? "--margin" : "--markup";
        // The share lies between -40.00 and 89.99 and so stays below 100, where a margin would be
        // refused. The rate runs from 0.00 to 26.99.
        prices += "price " + QByteArray::number(cents / 100) + '.' +
                  QByteArray::number(cents % 100).rightJustified(2, '0') + ' ' + share + ' ' +
                  QByteArray::number(random.bounded(-4000, 9000) / 100.0, 'f', 2) + ' ' +
                  QByteArray::number(random.bounded(0, 2700) / 100.0, 'f', 2) + '\n';
    }
    // Grouping is turned off because the net prices written here are read back as numbers below,
    // and a grouped one would be refused.
    const Run priced = RunList({"--thousands", "", "-"}, prices);
    // Status 0 shows that no sum was refused, so the rows match the sums by position.
    QCOMPARE(priced.exitCode, 0);
    const QList<QByteArray> sums = prices.split('\n');
    const QList<QByteArray> rows = priced.rawOut.split('\n');
    // 1000 rows and the empty part after the last line end.
    QCOMPARE(rows.size(), 1001);
    QByteArray added;
    // Builds a second list from the first result: column 1, counted from 0, is the net price, and
    // the last word of the sum is its rate. "price 100.00 --margin 20.00 19.00" leads to "add
    // 125.00 19.00".
    for (int i = 0; i < 1000; ++i)
        added += "add " + rows[i].split('\t')[1].trimmed() + ' ' + sums[i].split(' ').last() + '\n';
    const QList<QByteArray> adds = RunList({"--thousands", "", "-"}, added).rawOut.split('\n');
    // Columns 2 and 3 are the tax and the gross price, the same two that adding gives: for the
    // example above both sides read " 23.75\t 148.75".
    for (int i = 0; i < 1000; ++i)
        QCOMPARE(rows[i].split('\t').mid(2, 2).join('\t'), adds[i]);
}

// The test needs no windows, so it runs with a core application and without a display.
QTEST_GUILESS_MAIN(CalcCliTest)
#include "tst_core_calc_cli.moc"

// The rate catalogue: its rates listed, and rates written COUNTRY:KIND in
// the sums; a refusal is one line and exit status 2.
void CalcCliTest::catalogue_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    // The fields are the country, the kind, the rate and the day from which it holds, with tabs
    // between. The day asked for lies within the period that began on 2020-07-01.
    QTest::newRow("DE in 2020") << QStringList{"rates", "DE", "--date", "2020-08-15"} << 0
                                << "DE\tstandard\t16\t2020-07-01\nDE\treduced\t5\t2020-07-01\n"
                                << "";
    // The day asked for is the very day the rate of 24 begins, so the first day counts as covered.
    // The next table row asks for the day before and must still find 22.
    QTest::newRow("EE after July 2025, lower case")
        << QStringList{"rates", "ee", "--date=2025-07-01"} << 0
        << "EE\tstandard\t24\t2025-07-01\nEE\treduced1\t9\t2025-01-01\nEE\treduced2\t13\t2025-01-"
           "01\n"
        << "";
    QTest::newRow("EE before") << QStringList{"rates", "EE", "--date", "2025-06-30"} << 0
                               << "EE\tstandard\t22\t2024-01-01\nEE\treduced1\t9\t2025-01-01\n"
                                  "EE\treduced2\t13\t2025-01-01\n"
                               << "";
    // A "-" stands where the catalogue knows no first day for a rate.
    QTest::newRow("undated") << QStringList{"rates", "BG", "--date", "2016-01-01"} << 0
                             << "BG\tstandard\t20\t-\nBG\treduced\t9\t-\n"
                             << "";
    // Only the start of the error is compared, so the list of countries after "AT, " may grow
    // without changing the test.
    QTest::newRow("unknown country")
        << QStringList{"rates", "XX"} << 2 << ""
        << "corvelle-calc: unknown country 'XX'; the catalogue has AT, ";
    // Two different refusals: a country may lack a day that others have, and the row after this
    // asks for a day before the whole catalogue begins.
    QTest::newRow("country's date not covered")
        << QStringList{"rates", "GB", "--date", "2011-01-03"} << 2 << ""
        << "corvelle-calc: the catalogue has no rates of GB on 2011-01-03\n";
    QTest::newRow("date not covered")
        << QStringList{"rates", "--date", "2015-12-31"} << 2 << ""
        << "corvelle-calc: the catalogue has no rates before 2016-01-01\n";
    // 30 February has the right form but is no day; the row after it is a real day in the wrong
    // form. Both get the same message, which names the form wanted.
    QTest::newRow("no such day") << QStringList{"rates", "--date", "2020-02-30"} << 2 << ""
                                 << "corvelle-calc: not a date: '2020-02-30' (YYYY-MM-DD)\n";
    QTest::newRow("day in another form")
        << QStringList{"rates", "--date", "15.08.2020"} << 2 << ""
        << "corvelle-calc: not a date: '15.08.2020' (YYYY-MM-DD)\n";
    QTest::newRow("two countries") << QStringList{"rates", "DE", "FR"} << 2 << ""
                                   << "corvelle-calc: rates takes one country at most\n";

    // No day is given, neither behind the rate nor with --date, so this row relies on the rate the
    // program takes without one being 19.
    QTest::newRow("add at DE:standard")
        << QStringList{"add", "100", "DE:standard"} << 0 << " 19.00\n 119.00\n"
        << "";
    QTest::newRow("add at a dated rate")
        << QStringList{"add", "100", "DE:reduced@2020-08-15"} << 0 << " 5.00\n 105.00\n"
        << "";
    // --date supplies the day for a rate written without "@", and the country may be in small
    // letters: 16 % and not 19.
    QTest::newRow("--date for rates without a day")
        << QStringList{"--date", "2020-08-15", "--symbol", "EUR", "add", "100", "de:standard"} << 0
        << "EUR 16.00\nEUR 116.00\n"
        << "";
    // The rate is 25.5 %: 125.5 / 1.255 = 100 exactly.
    QTest::newRow("remove at a decimal rate")
        << QStringList{"remove", "125.5", "FI:standard@2024-09-01"} << 0 << " 25.50\n 100.00\n"
        << "";
    QTest::newRow("unknown country in a sum")
        << QStringList{"add", "100", "XX:standard"} << 2 << ""
        << "corvelle-calc: unknown country 'XX'; the catalogue has AT, ";
    // The refusal lists the kinds that existed on that day, so the user can see that "reduced" is
    // split in two there.
    QTest::newRow("kind not there")
        << QStringList{"add", "100", "PL:reduced@2026-01-01"} << 2 << ""
        << "corvelle-calc: PL has no rate of the kind 'reduced' on 2026-01-01; its kinds then: "
           "standard, reduced1, reduced2\n";
    QTest::newRow("kind in capitals")
        << QStringList{"add", "100", "DE:Reduced@2020-08-15"} << 0 << " 5.00\n 105.00\n"
        << "";
    QTest::newRow("unknown kind")
        << QStringList{"add", "100", "DE:normal@2026-01-01"} << 2 << ""
        << "corvelle-calc: DE has no rate of the kind 'normal' on 2026-01-01";
    QTest::newRow("bad day in a sum")
        << QStringList{"add", "100", "DE:standard@2020-8-15"} << 2 << ""
        << "corvelle-calc: not a date: '2020-8-15' (YYYY-MM-DD)\n";
    QTest::newRow("day not covered in a sum")
        << QStringList{"add", "100", "DE:standard@1999-06-01"} << 2 << ""
        << "corvelle-calc: the catalogue has no rates of DE on 1999-06-01\n";
    // The price sums take catalogue rates too: the net price is 125, and 16 % of it is 20.
    QTest::newRow("price at a dated rate")
        << QStringList{"price", "100", "--margin", "20", "DE:standard@2020-08-15"} << 0
        << " 100.00\n 125.00\n 20.00\n 145.00\n 25.00\n 20.00\n 25.00\n" << "";
    QTest::newRow("earned at an unknown country's rate")
        << QStringList{"earned", "119", "80", "XX:standard"} << 2 << ""
        << "corvelle-calc: unknown country 'XX'; the catalogue has AT, ";
    // Only the place of the rate accepts a catalogue name. An amount, or the tax paid in the row
    // after this, must be a number.
    QTest::newRow("no amount from the catalogue")
        << QStringList{"add", "DE:standard", "19"} << 2 << ""
        << "corvelle-calc: not a number: 'DE:standard'\n";
    QTest::newRow("no paid tax from the catalogue")
        << QStringList{"rate", "119", "DE:standard"} << 2 << ""
        << "corvelle-calc: not a number: 'DE:standard'\n";
}

void CalcCliTest::catalogue()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const Run run = RunCalc(arguments);
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.out, out);
    // A row without an expected error demands an empty error stream; testing just the start would
    // let anything pass.
    if (err.isEmpty())
        QCOMPARE(run.err, QString());
    else
        QVERIFY2(run.err.startsWith(err), qPrintable(run.err));
}

void CalcCliTest::everyCountry()
{
    // A fixed day, so the result does not change with the date on which the test is run.
    const Run run = RunCalc({"rates", "--date", "2026-01-01"});
    QCOMPARE(run.exitCode, 0);
    // A country has one line per kind of rate; the set counts it once.
    QSet<QString> countries;
    const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        const QStringList fields = line.split(u'\t');
        // Checked before the first field is used, so a line of another form fails here.
        QCOMPARE(fields.size(), 4);
        countries << fields[0];
    }
    QCOMPARE(countries.size(), 28);
    // Two rates that began in 2025 serve as samples that the newest entries before the day asked
    // for are used.
    QVERIFY(lines.contains(QStringLiteral("RO\tstandard\t21\t2025-08-01")));
    QVERIFY(lines.contains(QStringLiteral("SK\tstandard\t23\t2025-01-01")));
}

void CalcCliTest::catalogueInLists()
{
    Run run = RunList({"-"}, "add 100 DE:reduced@2020-08-15\nadd 100 XX:standard\n"
                             "remove 119 DE:standard\nprice 100 --margin 20 DE:standard@2020-08-15\n"
                             "price 100 --margin 20 DE:none@2026-01-01\n");
    // Two of the five lines name a country or a kind that is not there, so the status is 1
    // although the other three are computed.
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.out.startsWith(" 5.00\t 105.00\nerror: line 2: unknown country 'XX'"),
             qPrintable(run.out));
    QVERIFY2(run.out.endsWith("\n 19.00\t 100.00\n"
                              " 100.00\t 125.00\t 20.00\t 145.00\t 25.00\t 20.00\t 25.00\n"
                              "error: line 5: DE has no rate of the kind 'none' on 2026-01-01; "
                              "its kinds then: standard, reduced\n"),
             qPrintable(run.out));
    // A catalogue name may also be the rate of a whole CSV list: 16 % of 100 on that day.
    run = RunList({"--rate", "DE:standard@2020-08-15", "--column", "2", "add"}, "a,100\n");
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, QStringLiteral("a,100,16.00,116.00\n"));
    run = RunList({"--rate", "DE:parking", "add"}, "100\n");
    // The rate is looked up before the list is read, so a wrong kind ends the run with status 2
    // and no output. The message is compared only up to the kind, as no day was given.
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.startsWith("corvelle-calc: DE has no rate of the kind 'parking'"),
             qPrintable(run.err));
    QCOMPARE(run.out, QString());
}

// The cash total, rounded to the step, comes after an add-tax or remove-tax
// sum's rows: the total (add) or the gross amount given (remove).
void CalcCliTest::cashTotals_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    // 10.03 lies between 10.00 and 10.05 and is nearer to 10.05. The exact total is still written,
    // with the cash total as a third row.
    QTest::newRow("CHF up") << QStringList{"--cash", "0.05", "--symbol", "Fr", "add", "10.03", "0"}
                            << QByteArray() << 0 << "Fr 0.00\nFr 10.03\nFr 10.05\n";
    // What is rounded is the 10.02 given, not the 9.27 left after the tax: the cash paid is the
    // gross amount.
    QTest::newRow("CHF down, gross removed from")
        << QStringList{"--cash", "0.05", "remove", "10.02", "8.1"} << QByteArray() << 0
        << " 0.75\n 9.27\n 10.00\n";
    // The middle between 10.00 and 10.50 is 10.25; 10.24 lies below it and goes down.
    QTest::newRow("DKK down") << QStringList{"--cash", "0.50", "add", "10.24", "0"} << QByteArray()
                              << 0 << " 0.00\n 10.24\n 10.00\n";
    // Exactly in the middle goes up, to 10.50. The step may be written "0.5" as well as "0.50".
    QTest::newRow("DKK half up") << QStringList{"--cash", "0.5", "add", "10.25", "0"}
                                 << QByteArray() << 0 << " 0.00\n 10.25\n 10.50\n";
    // The cash total is written like the other rows, with the separators asked for and two
    // decimals, even when the step is a whole unit and nothing needed rounding.
    QTest::newRow("CZK whole") << QStringList{"--cash", "1",   "--decimal", ",", "--thousands",
                                              " ",      "add", "1000",      "21"}
                               << QByteArray() << 0 << " 210,00\n 1 210,00\n 1 210,00\n";
    // 17.5 % of 8.54 is 1.49 and the total 10.03; with a step of 0.10 that is nearer to 10.00 than
    // to 10.10.
    QTest::newRow("after the taxed total") << QStringList{"--cash", "0.10", "add", "8.54", "17.5"}
                                           << QByteArray() << 0 << " 1.49\n 10.03\n 10.00\n";
    // Finding a rate gives no amount to pay, so --cash adds nothing and is no error either.
    QTest::newRow("none for a rate")
        << QStringList{"--cash", "0.05", "rate", "119", "19"} << QByteArray() << 0 << " 19.00\n";
    // In a list the cash total is one more column on the lines that have one; the line with the
    // rate keeps its single figure.
    QTest::newRow("list") << QStringList{"--cash", "0.50", "-"}
                          << QByteArray("add 10.25 0\nrate 119 19\nremove 10.24 0\n") << 0
                          << " 0.00\t 10.25\t 10.50\n 19.00\n 0.00\t 10.24\t 10.00\n";
    // In CSV output the cash total is appended after the total, giving three new fields.
    QTest::newRow("CSV") << QStringList{"--cash", "0.05", "--rate", "0", "add"}
                         << QByteArray("10.03\n10.02\n") << 0
                         << "10.03,0.00,10.03,10.05\n10.02,0.00,10.02,10.00\n";
    // Only certain steps are accepted; another one is wrong usage, with status 2 and no rows.
    QTest::newRow("not a step") << QStringList{"--cash", "0.02", "add", "1", "2"} << QByteArray()
                                << 2 << "";
}

void CalcCliTest::cashTotals()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    const Run run = RunList(arguments, input);
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.out, out);
    // The error text is looked at only for the refused step; the other rows are judged by their
    // output and status.
    if (exitCode == 2)
        QVERIFY2(run.err.startsWith(
                     "corvelle-calc: the cash step must be 0.05, 0.10, 0.50 or 1: '0.02'\n"),
                 qPrintable(run.err));
}
