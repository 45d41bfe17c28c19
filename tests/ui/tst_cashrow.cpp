// The Cash row of the main window: shown with Cash Rounding on, the gross
// amount rounded to the step, the window one row taller; and the same rows
// as corvelle-calc --cash prints.
#include "support/Named.h"
#include "support/WindowTest.h"

#include "ui/mainwindow/MainWindow.h"
#include "ui/widgets/FilterEdit.h"
#include "ui/widgets/FlatButton.h"
#include "ui/widgets/MenuItem.h"

#include <QDialog>
#include <QLabel>
#include <QProcess>
#include <QRandomGenerator>
#include <QStatusBar>
#include <QTableView>
#include <QTableWidget>

using namespace corvelle;
using namespace corvelle::test;

namespace {

// What the user picks from Defaults > Cash Rounding for a step in cents.
QString StepItem(int cents)
{
    return QStringLiteral("cashStep%1").arg(cents);
}

// corvelle-calc's rows for a list of sums read from standard input, a line
// each, the rows of a sum separated by tabs.
QStringList CalcLines(const QStringList &arguments, const QByteArray &sums)
{
    QProcess process;
    process.start(qEnvironmentVariable("CORVELLE_BINARY_DIR") + QStringLiteral("/bin/corvelle-calc"),
                  arguments);
    process.write(sums);
    process.closeWriteChannel();
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return {QStringLiteral("corvelle-calc failed: ") + process.errorString() +
                QString::fromUtf8(process.readAllStandardError())};
    QString out = QString::fromUtf8(process.readAllStandardOutput());
    if (out.endsWith(u'\n'))
        out.chop(1);
    return out.split(u'\n');
}

} // namespace

class CashRowTest : public WindowTest
{
    Q_OBJECT

private:
    void ChooseStep(int cents)
    {
        auto *item = Named<MenuItem>(f, qPrintable(StepItem(cents)));
        QVERIFY(item);
        Trigger(item);
        QVERIFY(item->isChecked());
    }

    // Where the parts below the result rows lie, and the window's height.
    void ExpectLayout(int drop)
    {
        QCOMPARE(f->centralWidget()->height(), 248 + drop);
        QCOMPARE(ui.addTaxButton->geometry(), QRect(145, 179 + drop, 90, 35));
        QCOMPARE(ui.removeTaxButton->geometry(), QRect(246, 179 + drop, 90, 35));
        QCOMPARE(ui.clearButton->geometry(), QRect(344, 179 + drop, 90, 35));
        QCOMPARE(ui.findRateButton->geometry(), QRect(145, 179 + drop, 192, 35));
        QCOMPARE(ui.deleteKey->geometry(), QRect(8, 182 + drop, 121, 30));
        QCOMPARE(ui.statusBar->geometry(), QRect(0, 220 + drop, 444, 28));
        QCOMPARE(ui.totalFrame->geometry(), QRect(144, 138, 289, 35));
    }

private slots:
    void cleanup()
    {
        StopWindow();
        PinLocale();
    }

    // Typed into the fields, Tax or T_ax pressed, the step chosen from the menu.
    void cashTotal_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("addTax");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("cash");
        QTest::newRow("CHF 10.03 up to 10.05") << "en_GB" << 5 << false << "10.03" << "8.1"
                                               << "Fr 10.05";
        QTest::newRow("CHF 10.02 down to 10.00") << "en_GB" << 5 << false << "10.02" << "8.1"
                                                 << "Fr 10.00";
        QTest::newRow("CHF added: 9.28 + 8.1 % = 10.03") << "en_GB" << 5 << true << "9.28" << "8.1"
                                                         << "Fr 10.05";
        QTest::newRow("0.50: 10.24 down") << "en_GB" << 50 << false << "10.24" << "25"
                                          << "Fr 10.00";
        QTest::newRow("0.50: a half, 10.25, up") << "en_GB" << 50 << false << "10.25" << "25"
                                                 << "Fr 10.50";
        QTest::newRow("0.10: 0.05 up to 0.10") << "en_GB" << 10 << false << "0.05" << "20"
                                               << "Fr 0.10";
        QTest::newRow("Czech whole crowns, a half up")
            << "cs_CZ" << 100 << false << "99.50" << "21" << "Fr 100,00";
        QTest::newRow("Czech whole crowns, down")
            << "cs_CZ" << 100 << true << "82.22" << "21" << "Fr 99,00"; // 99.49
        QTest::newRow("grouped thousands") << "en_GB" << 100 << true << "999999.99" << "0"
                                           << "Fr 1,000,000.00";
    }
    void cashTotal()
    {
        QFETCH(QString, locale);
        QFETCH(int, step);
        QFETCH(bool, addTax);
        QFETCH(QString, amount);
        QFETCH(QString, rate);
        QFETCH(QString, cash);
        QLocale::setDefault(QLocale(locale));
        QVERIFY(StartWindow());
        Trigger(ui.francItem);
        ChooseStep(step);
        Enter(amount, rate);
        Press(addTax ? ui.addTaxButton : ui.removeTaxButton);
        QVERIFY(ui.cashResult->isVisible());
        QCOMPARE(ui.cashCaption->text(), QStringLiteral("Cash"));
        QCOMPARE(ui.cashResult->text(), cash);
    }

    // Off: nothing of the window changes. On: the row below the total and
    // everything under it one row lower; find-rate mode shows no cash row.
    void rowAndHeight()
    {
        QVERIFY(StartWindow());
        QVERIFY(ui.cashOffItem->isChecked());
        QVERIFY(!ui.cashCaption->isVisible());
        QVERIFY(!ui.cashResult->isVisible());
        ExpectLayout(0);
        const int windowHeight = f->height();

        ChooseStep(5);
        QVERIFY(ui.cashCaption->isVisible());
        ExpectLayout(26);
        QTRY_COMPARE_WITH_TIMEOUT(f->height(), windowHeight + 26, 10000);
        Enter(QStringLiteral("10.03"), QStringLiteral("20"));
        Press(ui.removeTaxButton);
        QCOMPARE(ui.cashResult->text().trimmed(), QStringLiteral("10.05"));

        Trigger(ui.findRateModeItem);
        QVERIFY(!ui.cashCaption->isVisible());
        QVERIFY(!ui.cashResult->isVisible());
        ExpectLayout(26);
        Trigger(ui.priceModeItem);
        QVERIFY(!ui.cashCaption->isVisible());
        QCOMPARE(ui.statusBar->y(), 246);
        Trigger(ui.standardModeItem);
        QVERIFY(ui.cashCaption->isVisible());

        // Clear empties it; another step leaves no total of the old one.
        Press(ui.removeTaxButton);
        Press(ui.clearButton);
        QCOMPARE(ui.cashResult->text(), QString());
        Press(ui.removeTaxButton);
        ChooseStep(50);
        QCOMPARE(ui.cashResult->text(), QString());

        Trigger(ui.cashOffItem);
        QVERIFY(!ui.cashCaption->isVisible());
        ExpectLayout(0);
        QTRY_COMPARE_WITH_TIMEOUT(f->height(), windowHeight, 10000);
        Press(ui.removeTaxButton);
        QCOMPARE(ui.cashResult->text(), QString());
    }

    // A step stored from an earlier run: the window starts a row taller.
    void storedStepAtStart()
    {
        QVERIFY(StartWindow({{QStringLiteral("CashStep"), QStringLiteral("0.10")}}));
        QVERIFY(Named<MenuItem>(f, qPrintable(StepItem(10)))->isChecked());
        QVERIFY(ui.cashCaption->isVisible());
        ExpectLayout(26);
        Enter(QStringLiteral("10.04"), QStringLiteral("17.5"));
        Press(ui.removeTaxButton);
        QCOMPARE(ui.cashResult->text().trimmed(), QStringLiteral("10.00"));
    }

    // The tape's Cash column, each sum's gross rounded; the cash totals are
    // the sums of the rows' cash amounts, not the gross totals rounded.
    void tapeColumnAndTotals()
    {
        QVERIFY(StartWindow());
        Trigger(ui.francItem);
        ChooseStep(5);
        const auto sum = [this](const char *amount, const char *rate, bool add) {
            Enter(QString::fromLatin1(amount), QString::fromLatin1(rate));
            Press(add ? ui.addTaxButton : ui.removeTaxButton);
        };
        for (int i = 0; i < 3; ++i)
            sum("9.28", "8.1", true); // 10.03 each
        sum("10.02", "2.6", false);
        Trigger(ui.findRateModeItem);
        f->SetFieldText(ui.amountField, QStringLiteral("117"));
        f->SetFieldText(ui.taxPaidField, QStringLiteral("17"));
        Press(ui.findRateButton);
        Trigger(ui.standardModeItem);
        Trigger(ui.historyItem);
        auto *box = f->findChild<QDialog *>(QStringLiteral("HistoryBox"));
        QVERIFY(box);
        auto *tape = Named<QTableView>(box, "TapeTable");
        auto *totals = Named<QTableWidget>(box, "TotalsTable");
        const QAbstractItemModel *rows = tape->model();
        QCOMPARE(rows->columnCount(), 8);
        QCOMPARE(rows->headerData(7, Qt::Horizontal).toString(), QStringLiteral("Cash"));
        QStringList cash;
        for (int row = 0; row < rows->rowCount(); ++row)
            cash << rows->index(row, 7).data().toString();
        cash.sort();
        QCOMPARE(cash, (QStringList{QString(), "Fr 10.00", "Fr 10.05", "Fr 10.05", "Fr 10.05"}));

        QCOMPARE(totals->columnCount(), 7);
        QCOMPARE(totals->horizontalHeaderItem(6)->text(), QStringLiteral("Cash"));
        const auto cell = [totals](int row, int column) { return totals->item(row, column)->text(); };
        QCOMPARE(totals->rowCount(), 3);
        QCOMPARE(cell(0, 5), QStringLiteral("Fr 30.09"));
        QCOMPARE(cell(0, 6), QStringLiteral("Fr 30.15"));
        QCOMPARE(cell(1, 6), QStringLiteral("Fr 10.00"));
        QCOMPARE(cell(2, 0), QStringLiteral("All rates"));
        QCOMPARE(cell(2, 5), QStringLiteral("Fr 40.11"));
        QCOMPARE(cell(2, 6), QStringLiteral("Fr 40.15"));

        // Another step rounds the same rows again; off, the column goes.
        ChooseStep(100);
        QCOMPARE(cell(0, 6), QStringLiteral("Fr 30.00"));
        QCOMPARE(cell(2, 6), QStringLiteral("Fr 40.00"));
        Trigger(ui.cashOffItem);
        QCOMPARE(rows->columnCount(), 7);
        QCOMPARE(totals->columnCount(), 6);
        QCOMPARE(cell(2, 5), QStringLiteral("Fr 40.11"));
    }

    // The window's three rows against corvelle-calc's on random sums at
    // every step.
    void sameAsCommandLine()
    {
        QVERIFY(StartWindow());
        Trigger(ui.euroItem);
        QRandomGenerator random(20270105);
        const int steps[] = {5, 10, 50, 100};
        for (const int step : steps) {
            ChooseStep(step);
            QStringList shown;
            QByteArray sums;
            for (int i = 0; i < 250; ++i) {
                // Up to ten characters as the field takes them, the cents
                // spread over every remainder of a step.
                const qint64 cents = random.bounded(Q_INT64_C(1), Q_INT64_C(10000000000) / 10);
                const QString amount = QStringLiteral("%1.%2")
                                           .arg(cents / 100)
                                           .arg(cents % 100, 2, 10, QLatin1Char('0'));
                const QString rate =
                    QString::number(random.bounded(0, 3000) / 100.0, 'f', random.bounded(0, 3));
                const bool add = random.bounded(2) == 0;
                Enter(amount, rate);
                Press(add ? ui.addTaxButton : ui.removeTaxButton);
                shown << ui.taxResult->text() + u'\t' + ui.totalResult->text() + u'\t' +
                             ui.cashResult->text();
                sums += (add ? "add " : "remove ") + amount.toUtf8() + ' ' + rate.toUtf8() + '\n';
            }
            const QStringList printed =
                CalcLines({QStringLiteral("--symbol"), QString::fromUtf8("\u20ac"),
                           QStringLiteral("--cash"), QString::number(step / 100.0, 'f', 2),
                           QStringLiteral("-")},
                          sums);
            QCOMPARE(printed.size(), shown.size());
            for (int i = 0; i < shown.size(); ++i)
                QCOMPARE(printed[i], shown[i]);
        }
    }
};

CORVELLE_TEST_MAIN(CashRowTest)
#include "tst_cashrow.moc"
