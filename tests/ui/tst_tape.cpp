// The History window as a tape, used as a user does: sums typed at saved
// rates chosen with Ctrl+1 and Ctrl+2, the window opened with Ctrl+H, its
// totals per rate for the period and for a selection, the two roundings
// where they differ, New Tape and the periods, named rates, the export with
// totals, Save as PDF, and the window's place beside the calculator.
#include "support/WindowTest.h"

#include "core/history/History.h"
#include "ui/history/HistoryBox.h"
#include "ui/widgets/FilterEdit.h"
#include "ui/widgets/MenuItem.h"

#include <QApplication>
#include <QComboBox>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QWindow>

using namespace corvelle;
using namespace corvelle::test;

class TapeTest : public WindowTest
{
    Q_OBJECT

private:
    QDialog *box() const { return f->findChild<QDialog *>(QStringLiteral("HistoryBox")); }
    template <typename T> T *part(const char *name) const
    {
        return box() ? box()->findChild<T *>(QString::fromLatin1(name)) : nullptr;
    }
    QTableView *tape() const { return part<QTableView>("TapeTable"); }
    QTableWidget *totals() const { return part<QTableWidget>("TotalsTable"); }

    void start(const QList<std::pair<QString, QString>> &more = {})
    {
        QList<std::pair<QString, QString>> settings{
            {QStringLiteral("MoneySym"), QStringLiteral("£")},
            {QStringLiteral("Rates"), QStringLiteral("20;5;17.5")},
            {QStringLiteral("RateNames"), QStringLiteral("20=Standard;5=Reduced")}};
        settings << more;
        QVERIFY(StartWindow(settings));
    }

    // Chooses the saved rate with its Ctrl+digit, as the user does.
    void rate(int digit)
    {
        ui.amountField->setFocus();
        QTest::keyClick(ui.amountField, Qt::Key(Qt::Key_0 + digit), Qt::ControlModifier);
    }

    // Types an amount and adds the tax with Alt+T, then clears with Alt+C.
    void sum(const QString &amount)
    {
        ui.amountField->setFocus();
        QTest::keyClicks(ui.amountField, amount);
        QTest::keyClick(ui.amountField, Qt::Key_T, Qt::AltModifier);
        QTest::keyClick(ui.amountField, Qt::Key_C, Qt::AltModifier);
    }

    bool open()
    {
        f->activateWindow();
        if (!QTest::qWaitForWindowActive(f))
            return false;
        ui.amountField->setFocus();
        QTest::keyClick(ui.amountField, Qt::Key_H, Qt::ControlModifier);
        return box() && QTest::qWaitForWindowActive(box());
    }

    // The batch of five: 100, 200 and 50 at 20 %, then 10 and 30 at 5 %.
    bool batchOfFive()
    {
        rate(1);
        for (const char *amount : {"100", "200", "50"})
            sum(QString::fromLatin1(amount));
        rate(2);
        for (const char *amount : {"10", "30"})
            sum(QString::fromLatin1(amount));
        return open();
    }

    // The totals table as rows of texts: rate, sums, net, tax, tax on the
    // total net, gross.
    QList<QStringList> totalRows() const
    {
        QList<QStringList> rows;
        for (int row = 0; row < totals()->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < totals()->columnCount(); ++column)
                cells << totals()->item(row, column)->text();
            rows << cells;
        }
        return rows;
    }

    void selectRows(const QList<int> &rows)
    {
        tape()->clearSelection();
        for (const int row : rows)
            tape()->selectionModel()->select(tape()->model()->index(row, 0),
                                             QItemSelectionModel::Select |
                                                 QItemSelectionModel::Rows);
    }

private slots:
    void init() { QGuiApplication::clipboard()->clear(); }
    void cleanup() { StopWindow(); }

    void totalsPerRateOfThePeriod()
    {
        start();
        QVERIFY(batchOfFive());
        QCOMPARE(tape()->model()->rowCount(), 5);
        QCOMPARE(part<QLabel>("TotalsCaption")->text(), QStringLiteral("Totals of the period"));
        QCOMPARE(totalRows(),
                 (QList<QStringList>{
                     {"Standard: 20 %", "3", "£ 350.00", "£ 70.00", "", "£ 420.00"},
                     {"Reduced: 5 %", "2", "£ 40.00", "£ 2.00", "", "£ 42.00"},
                     {"All rates", "5", "£ 390.00", "£ 72.00", "", "£ 462.00"}}));
        QVERIFY(totals()->isColumnHidden(4));
        QVERIFY(!part<QLabel>("RoundingNote")->isVisible());
        // Columns as the window showed the sums: newest first.
        const QAbstractItemModel *m = tape()->model();
        QCOMPARE(m->index(0, 2).data().toString(), QStringLiteral("30"));
        QCOMPARE(m->index(0, 3).data().toString(), QStringLiteral("5 %"));
        QCOMPARE(m->index(0, 4).data().toString(), QStringLiteral("£ 30.00"));
        QCOMPARE(m->index(0, 5).data().toString(), QStringLiteral("£ 1.50"));
        QCOMPARE(m->index(0, 6).data().toString(), QStringLiteral("£ 31.50"));
    }

    // Every row with money is in the totals; a calculation on an empty
    // amount is no row; the caption says which rows are left out and why;
    // the grand total is in view with every rate above it.
    void totalsOfWhatIsListed()
    {
        start();
        for (int digit = 1; digit <= 3; ++digit) {
            rate(digit);
            sum(QStringLiteral("100"));
        }
        ui.amountField->setFocus();
        QTest::keyClick(ui.amountField, Qt::Key_T, Qt::AltModifier); // nothing typed
        Trigger(ui.findRateModeItem);
        f->SetFieldText(ui.amountField, QStringLiteral("117.5"));
        f->SetFieldText(ui.taxPaidField, QStringLiteral("17.5"));
        Press(ui.findRateButton);
        Trigger(ui.standardModeItem);
        QVERIFY(open());
        QCOMPARE(tape()->model()->rowCount(), 4);
        QCOMPARE(part<QLabel>("TotalsCaption")->text(),
                 QStringLiteral("Totals of the period, without its find-rate rows (1): a found "
                                "rate adds no money."));
        QCOMPARE(totalRows().constLast(),
                 (QStringList{"All rates", "3", "£ 300.00", "£ 42.50", "", "£ 342.50"}));
        const QRect shown = totals()->viewport()->rect();
        for (int row = 0; row < totals()->rowCount(); ++row)
            QVERIFY2(shown.contains(totals()->visualItemRect(totals()->item(row, 0))),
                     qPrintable(totals()->item(row, 0)->text()));
        QVERIFY(!totals()->verticalScrollBar()->isVisible());
    }

    void selectedRowsGiveTheirTotals()
    {
        start();
        QVERIFY(batchOfFive());
        // The newest (30 at 5 %) and the oldest (100 at 20 %).
        selectRows({0, 4});
        QCOMPARE(part<QLabel>("TotalsCaption")->text(),
                 QStringLiteral("Totals of the selected sums"));
        QCOMPARE(totalRows(), (QList<QStringList>{
                                  {"Standard: 20 %", "1", "£ 100.00", "£ 20.00", "", "£ 120.00"},
                                  {"Reduced: 5 %", "1", "£ 30.00", "£ 1.50", "", "£ 31.50"},
                                  {"All rates", "2", "£ 130.00", "£ 21.50", "", "£ 151.50"}}));
        // Ctrl+C copies the selected rows, a line each.
        tape()->setFocus();
        QTest::keyClick(tape(), Qt::Key_C, Qt::ControlModifier);
        const QStringList lines =
            QGuiApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines[1].endsWith(QStringLiteral("£ 100.00\t£ 20.00\t£ 120.00")));
    }

    // Three sums of 0.10 at 17.5 % each show a tax of 0.02; their total net
    // of 0.30 taxed once gives 0.05. Both are shown, with the reason.
    void bothRoundingsWhereTheyDiffer()
    {
        start();
        QVERIFY(open());
        Press(part<QPushButton>("NewTapeButton"));
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        rate(3);
        for (int i = 0; i < 3; ++i)
            sum(QStringLiteral("0.10"));
        QVERIFY(open());
        QCOMPARE(part<QComboBox>("PeriodBox")->currentText(),
                 QStringLiteral("Since the last new tape"));
        const QList<QStringList> rows = totalRows();
        QCOMPARE(rows[0], (QStringList{"17.5 %", "3", "£ 0.30", "£ 0.06", "£ 0.05", "£ 0.36"}));
        QVERIFY(!totals()->isColumnHidden(4));
        QVERIFY(part<QLabel>("RoundingNote")->isVisible());
        QVERIFY(part<QLabel>("RoundingNote")->text().contains(QStringLiteral("taxed once")));
    }

    // New Tape starts a batch: "Since the last new tape" lists what came
    // after it, and the choice of period is kept for the next start.
    void newTapeAndPeriodsKept()
    {
        auto home = std::make_unique<QTemporaryDir>();
        QVERIFY(StartWindow({{QStringLiteral("Rates"), QStringLiteral("20")}}, home->path()));
        rate(1);
        sum(QStringLiteral("100"));
        QVERIFY(open());
        Press(part<QPushButton>("NewTapeButton"));
        QCOMPARE(tape()->model()->rowCount(), 0);
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        sum(QStringLiteral("40"));
        QVERIFY(open());
        QCOMPARE(tape()->model()->rowCount(), 1);
        QCOMPARE(tape()->model()->index(0, 2).data().toString(), QStringLiteral("40"));
        auto *period = part<QComboBox>("PeriodBox");
        period->setCurrentIndex(period->findText(QStringLiteral("All")));
        // Both sums and the marker between them.
        QCOMPARE(tape()->model()->rowCount(), 3);
        QCOMPARE(tape()->model()->index(1, 1).data().toString(), QStringLiteral("New tape"));
        QCOMPARE(totalRows().last()[1], QStringLiteral("2"));
        period->setCurrentIndex(period->findText(QStringLiteral("This month")));
        box()->close();
        QVERIFY(StartWindow({}, home->path()));
        QVERIFY(open());
        QCOMPARE(part<QComboBox>("PeriodBox")->currentText(), QStringLiteral("This month"));
        // The file is read once the window is painted.
        QTRY_COMPARE_WITH_TIMEOUT(tape()->model()->rowCount(), 3, 10000);
    }

    // A saved rate named from the Defaults menu shows its name there and in
    // the tape's totals.
    void namedRates()
    {
        start();
        rate(3);
        QTimer::singleShot(0, this, [] {
            auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QCOMPARE(dialog->objectName(), QStringLiteral("nameRateDialog"));
            dialog->setTextValue(QStringLiteral("  Books & papers "));
            dialog->accept();
        });
        Trigger(f->findChild<MenuItem *>(QStringLiteral("nameRateItem")));
        QCOMPARE(StoredSetting(QStringLiteral("RateNames")),
                 QStringLiteral("17.5=Books & papers;20=Standard;5=Reduced"));
        QCOMPARE(f->findChild<MenuItem *>(QStringLiteral("savedRate3"))->text(),
                 QStringLiteral("Books && papers: 17.5 %"));
        QCOMPARE(f->findChild<MenuItem *>(QStringLiteral("savedRate1"))->text(),
                 QStringLiteral("Standard: 20 %"));
        sum(QStringLiteral("10"));
        QVERIFY(open());
        QCOMPARE(totalRows()[0][0], QStringLiteral("Books & papers: 17.5 %"));
    }

    void exportWithTotals()
    {
        start();
        QVERIFY(batchOfFive());
        auto *withTotals = part<QCheckBox>("ExportTotals");
        withTotals->click();
        QCOMPARE(StoredSetting(QStringLiteral("TapeView")).split(u';').value(9),
                 QStringLiteral("1"));
        QTemporaryDir out;
        const QString path = out.filePath(QStringLiteral("tape.csv"));
        QVERIFY(qobject_cast<HistoryBox *>(box())->ExportTo(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        // For this computer's spreadsheet, the rows as the window lists them.
        QCOMPARE(lines[0], QByteArray("\xef\xbb\xbf"
                                      "Date,Time,Operation,Amount,Rate,Rate name,Net,Tax,Gross,"
                                      "Tax paid\r"));
        QCOMPARE(lines.size(), 12); // header, five sums, a blank, header, two rates, all
        QVERIFY(lines[1].endsWith(",Add tax,30,5,Reduced,30.00,1.50,31.50\r"));
        QCOMPARE(lines[6], QByteArray("\r"));
        QCOMPARE(lines[7], QByteArray("Rate,Sums,Net,Tax,Tax on total net,Gross\r"));
        QCOMPARE(lines[8], QByteArray("20,3,350.00,70.00,,420.00\r"));
        QCOMPARE(lines[9], QByteArray("5,2,40.00,2.00,,42.00\r"));
        QCOMPARE(lines[10], QByteArray("All rates,5,390.00,72.00,,462.00\r"));
    }

    // Save as PDF writes the rows and the totals; the text reads back.
    void savedPdfHoldsRowsAndTotals()
    {
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        start();
        QVERIFY(batchOfFive());
        QTemporaryDir out;
        const QString path = out.filePath(QStringLiteral("tape.pdf"));
        QVERIFY(qobject_cast<HistoryBox *>(box())->SavePdfTo(path));
        QProcess text;
        text.start(pdftotext, {QStringLiteral("-layout"), path, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(30000));
        const QString read = QString::fromUtf8(text.readAllStandardOutput());
        for (const char *want : {"Tape", "Page 1 of 1", "Standard: 20 %", "Reduced: 5 %", "£ 420.00",
                                 "£ 42.00", "£ 72.00", "£ 462.00", "£ 31.50", "All rates"})
            QVERIFY2(read.contains(QString::fromUtf8(want)), want);
        // An earlier file stays whole when a save cannot be written.
        p->messages.Expect(QStringLiteral("could not be written"));
        QVERIFY(!qobject_cast<HistoryBox *>(box())->SavePdfTo(out.filePath("none/tape.pdf")));
    }

    // The window belongs to the calculator: transient for it, kept on top
    // with it, and opened beside it on the screen.
    void belongsToTheMainWindow()
    {
        start();
        QVERIFY(open());
        QVERIFY(box()->windowHandle());
        QCOMPARE(box()->windowHandle()->transientParent(), f->windowHandle());
        QCOMPARE(box()->windowFlags().testFlag(Qt::WindowStaysOnTopHint),
                 f->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        const QRect screen = f->screen()->availableGeometry();
        QVERIFY2(screen.contains(box()->geometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(box()->x())
                                .arg(box()->y())
                                .arg(box()->width())
                                .arg(box()->height())));
        // Its size and place are kept for the next opening.
        box()->resize(700, 420);
        box()->close();
        const QStringList view = StoredSetting(QStringLiteral("TapeView")).split(u';');
        QCOMPARE(view.value(7), QStringLiteral("700"));
        QCOMPARE(view.value(8), QStringLiteral("420"));
    }
};

CORVELLE_TEST_MAIN(TapeTest)
#include "tst_tape.moc"
