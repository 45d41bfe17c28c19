#include "support/tax_examples.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

namespace {

struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

Run RunCalc(const QStringList &arguments, const QString &locale = QStringLiteral("C.UTF-8"))
{
    const QString program =
        qEnvironmentVariable("CORVELLE_BINARY_DIR") + QStringLiteral("/bin/corvelle-calc");
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), locale);
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    Run run;
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit) {
        run.err =
            QStringLiteral("could not run ") + program + QLatin1Char(' ') + process.errorString();
        return run;
    }
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

QStringList SeparatorOptions(bool commaDecimal)
{
    return commaDecimal ? QStringList{"--decimal", ",", "--thousands", "."}
                        : QStringList{"--decimal", ".", "--thousands", ","};
}

} // namespace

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
    void help();
    void defaultsAndOptionForms();
};

void CalcCliTest::initTestCase()
{
    QVERIFY2(qEnvironmentVariableIsSet("CORVELLE_BINARY_DIR"), "run through CTest");
}

void CalcCliTest::taxExamples_data()
{
    corvelle::test::AddExampleRows(corvelle::test::TaxExamples);
}

void CalcCliTest::taxExamples()
{
    QFETCH(int, index);
    QFETCH(bool, commaDecimal);
    const auto &example = corvelle::test::TaxExamples[index];
    const QString operation =
        example.operation == corvelle::test::TaxOperation::Add ? "add" : "remove";
    const Run run = RunCalc(SeparatorOptions(commaDecimal) +
                            QStringList{"--symbol", "£", operation, example.amount, example.rate});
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
    const Run run = RunCalc(SeparatorOptions(commaDecimal) +
                            QStringList{"--symbol", "£", "rate", example.gross, example.paid});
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

    QTest::newRow("add: total beyond Currency")
        << QStringList{"add", "1e15", "20"} << " 200,000,000,000,000.00\n"
        << "Invalid floating point operation.\n";
    QTest::newRow("remove: tax beyond Currency")
        << QStringList{"remove", "1e15", "-50"} << " 2,000,000,000,000,000.00\n"
        << "Invalid floating point operation.\n";
    QTest::newRow("add: amount beyond doubles") << QStringList{"add", "1e309", "20"} << ""
                                                << "Floating point overflow.\n";
    QTest::newRow("remove: rate -100") << QStringList{"remove", "5", "-100"} << ""
                                       << "Floating point division by zero.\n";
    QTest::newRow("remove: 0 at rate -100") << QStringList{"remove", "0", "-100"} << ""
                                            << "Invalid floating point operation.\n";
    QTest::newRow("rate: net beyond doubles") << QStringList{"rate", "1e308", "-1e308"} << ""
                                              << "*** Please input amounts! ***\n";
}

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

void CalcCliTest::badUsage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("nothing") << QStringList{};
    QTest::newRow("too few") << QStringList{"add", "1"};
    QTest::newRow("too many") << QStringList{"add", "1", "2", "3"};
    QTest::newRow("unknown operation") << QStringList{"times", "1", "2"};
    QTest::newRow("unknown option") << QStringList{"--rate", "5", "add", "1", "2"};
    QTest::newRow("option without value") << QStringList{"add", "1", "2", "--symbol"};
    QTest::newRow("two-character decimal") << QStringList{"--decimal", "ab", "add", "1", "2"};
    QTest::newRow("empty decimal") << QStringList{"--decimal", "", "add", "1", "2"};
    QTest::newRow("two-character thousands") << QStringList{"--thousands=ab", "add", "1", "2"};
}

void CalcCliTest::badUsage()
{
    QFETCH(QStringList, arguments);
    const Run run = RunCalc(arguments);
    QCOMPARE(run.out, QString());
    QVERIFY2(run.err.startsWith(QLatin1String("usage: corvelle-calc ")), qPrintable(run.err));
    QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
    QVERIFY(run.err.endsWith(QLatin1Char('\n')));
    QCOMPARE(run.exitCode, 2);
}

void CalcCliTest::help()
{
    const Run run = RunCalc({"add", "--help"});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QString());
    for (const char *word : {"add AMOUNT RATE", "remove AMOUNT RATE", "rate GROSS PAID", "--symbol",
                             "--decimal", "--thousands"})
        QVERIFY2(run.out.contains(QLatin1String(word)), word);
}

void CalcCliTest::defaultsAndOptionForms()
{
    // No symbol and the regional separators of the C locale.
    Run run = RunCalc({"add", "1234567.89", "20"});
    QCOMPARE(run.out, QStringLiteral(" 246,913.58\n 1,481,481.47\n"));
    // German regional settings.
    run = RunCalc({"add", "1234567.89", "20"}, QStringLiteral("de_DE.UTF-8"));
    QCOMPARE(run.out, QStringLiteral(" 246.913,58\n 1.481.481,47\n"));
    // No thousands separator, "=" forms, a negative amount that is no option.
    run = RunCalc({"--thousands", "", "--symbol=EUR", "add", "-1234567.89", "20"});
    QCOMPARE(run.out, QStringLiteral("EUR -246913.58\nEUR -1481481.47\n"));
    QCOMPARE(run.exitCode, 0);
    // Arguments pass no key filter: a broken rate reads as its digits, 125.
    run = RunCalc({"add", "100", "12.5x"});
    QCOMPARE(run.out, QStringLiteral(" 125.00\n 225.00\n"));
    // "--" ends the options.
    run = RunCalc({"--decimal", ",", "--", "rate", "117.5", "17.5"});
    QCOMPARE(run.out, QStringLiteral(" 17,50\n"));
}

QTEST_GUILESS_MAIN(CalcCliTest)
#include "tst_core_calc_cli.moc"
