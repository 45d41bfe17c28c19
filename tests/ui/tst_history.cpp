// The history of calculations and the saved rates, used as a user does: sums
// typed and calculated with the keyboard, the History window opened by Ctrl+H
// and by the Mode menu, entries copied, exported and given back, the Defaults
// menu's history switch and rates, and new starts on the same account.
#include "support/Files.h"
#include "support/WindowTest.h"

#include "core/history/History.h"
#include "ui/widgets/FilterEdit.h"
#include "ui/widgets/MenuItem.h"
#include "support/PlainNumbers.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QInputDialog>
#include <QLineEdit>
#include <QTableView>
#include <QTableWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QTimer>

using namespace corvelle;
using namespace corvelle::test;

class HistoryTest : public WindowTest
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_home;

    // A new start of the program on the same account as the last one, with
    // the boxes it is expected to show as it starts.
    void start(const QStringList &expectedBoxes = {})
    {
        QVERIFY(StartWindow({}, m_home->path(), expectedBoxes));
    }

    QString stored(const QString &name) const { return StoredSetting(name); }

    // Opens a menu of the menu bar with its Alt+letter, as the user does,
    // then clicks the item (through its submenu when it is in one).
    void choose(Qt::Key menuKey, QAction *item, QMenu *submenu = nullptr)
    {
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        QTest::keyClick(f->focusWidget() ? f->focusWidget() : f, menuKey, Qt::AltModifier);
        QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<QMenu *>(QApplication::activePopupWidget()), 10000);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (submenu) {
            QVERIFY(menu->actions().contains(submenu->menuAction()));
            QVERIFY(submenu->menuAction()->isEnabled());
            menu->setActiveAction(submenu->menuAction());
            QTRY_VERIFY_WITH_TIMEOUT(submenu->isVisible(), 10000);
            menu = submenu;
        }
        QVERIFY2(menu->actions().contains(item), qUtf8Printable(item->objectName()));
        QVERIFY(item->isVisible() && item->isEnabled());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activePopupWidget(), 10000);
    }

    // Types an amount and presses the calculation's Alt+letter.
    QStringList sum(const QString &amount, Qt::Key calculation)
    {
        ui.amountField->setFocus();
        QTest::keyClick(ui.amountField, Qt::Key_C, Qt::AltModifier);
        QTest::keyClicks(ui.amountField, amount);
        QTest::keyClick(ui.amountField, calculation, Qt::AltModifier);
        return {ui.taxResult->text().trimmed(), ui.totalResult->text().trimmed()};
    }

    void typeRate(const QString &rate)
    {
        QTest::mouseClick(ui.rateCover, Qt::LeftButton);
        QTest::keyClicks(ui.rateField, rate);
        QTest::keyClick(ui.rateField, Qt::Key_Return);
    }

    QDialog *historyBox() const { return f->findChild<QDialog *>(QStringLiteral("HistoryBox")); }
    QTableView *tape() const
    {
        return historyBox() ? historyBox()->findChild<QTableView *>(QStringLiteral("TapeTable"))
                            : nullptr;
    }
    int rows() const { return tape()->model()->rowCount(); }
    QModelIndex cell(int row, int column = 0) const { return tape()->model()->index(row, column); }

    QDialog *openHistoryWithCtrlH()
    {
        f->activateWindow();
        if (!QTest::qWaitForWindowActive(f))
            return nullptr;
        ui.amountField->setFocus();
        QTest::keyClick(ui.amountField, Qt::Key_H, Qt::ControlModifier);
        if (!historyBox() || !QTest::qWaitForWindowActive(historyBox()))
            return nullptr;
        return historyBox();
    }

private slots:
    void init()
    {
        m_home = std::make_unique<QTemporaryDir>();
        QGuiApplication::clipboard()->clear();
    }

    void cleanup()
    {
        StopWindow();
        m_home.reset();
        PinLocale();
    }

    // The new menu items come after the old ones, which keep their order.
    void menusKeepTheirItems()
    {
        start();
        const QList<QAction *> mode = ui.modeMenu->actions();
        QCOMPARE(mode.size(), 5);
        QCOMPARE(mode[0]->objectName(), QStringLiteral("standardModeItem"));
        QCOMPARE(mode[1]->objectName(), QStringLiteral("findRateModeItem"));
        QCOMPARE(mode[2], ui.priceModeItem);
        QVERIFY(mode[3]->isSeparator());
        QCOMPARE(mode[4], ui.historyItem);
        QCOMPARE(ui.historyItem->text(), QStringLiteral("&History"));
        const QList<QAction *> defaults = ui.defaultsMenu->actions();
        const QStringList first{"poundItem", "dollarItem",  "euroItem", "francItem",
                                "yenItem",   "bolivarItem", "soundItem"};
        for (int i = 0; i < first.size(); ++i)
            QCOMPARE(defaults[i]->objectName(), first[i]);
        QVERIFY(defaults.indexOf(ui.keepHistoryItem) > 6);
        QVERIFY(ui.keepHistoryItem->Checked());
        QCOMPARE(ui.taxRatesMenu->title(), QStringLiteral("Tax &Rates"));
        // Choosing a symbol still clears only the symbols' marks.
        choose(Qt::Key_D, ui.dollarItem);
        QVERIFY(ui.dollarItem->Checked());
        QVERIFY(ui.keepHistoryItem->Checked());
    }

    // Three sums (one after a rate typed), the results as shown, newest
    // first, and the History window opened with Ctrl+H on them.
    QList<QStringList> threeSumsInTheHistory()
    {
        start();
        choose(Qt::Key_D, ui.poundItem);
        const QStringList first = sum(QStringLiteral("100"), Qt::Key_T);
        typeRate(QStringLiteral("20"));
        const QStringList second = sum(QStringLiteral("117.5"), Qt::Key_A);
        const QStringList third = sum(QStringLiteral("1234567.89"), Qt::Key_T);
        if (!openHistoryWithCtrlH())
            return {};
        return {third, second, first};
    }

    // Each sum is listed exactly as shown, newest first, and a screen
    // reader reads each entry as its one line.
    void sumsAreListedAsShown()
    {
        const QList<QStringList> newestFirst = threeSumsInTheHistory();
        QCOMPARE(newestFirst.size(), 3);
        QCOMPARE(newestFirst[2],
                 (QStringList{QStringLiteral("£ 17.50"), QStringLiteral("£ 117.50")}));
        QCOMPARE(newestFirst[0][1], QStringLiteral("£ 1,481,481.47"));
        QCOMPARE(historyBox()->windowTitle(), QStringLiteral("History"));
        QCOMPARE(rows(), 3);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(tape());
        QVERIFY(iface && iface->tableInterface());
        for (int row = 0; row < 3; ++row) {
            // The tax and the result columns as the window showed them.
            QCOMPARE(cell(row, 5).data().toString(), newestFirst[row][0]);
            const int result = row == 1 ? 4 : 6; // tax taken out: the net
            QCOMPARE(cell(row, result).data().toString(), newestFirst[row][1]);
            const QString read = iface->tableInterface()->cellAt(row, 0)->text(QAccessible::Name);
            for (const QString &shown : newestFirst[row])
                QVERIFY2(read.contains(shown), qUtf8Printable(read));
            QVERIFY(!read.contains(u'\n'));
        }
        const QString newest = iface->tableInterface()->cellAt(0, 0)->text(QAccessible::Name);
        QVERIFY2(newest.contains(QStringLiteral("1234567.89 at 20 %, tax")), qPrintable(newest));
        const QString takenOut = iface->tableInterface()->cellAt(1, 0)->text(QAccessible::Name);
        QVERIFY2(takenOut.contains(QStringLiteral(", net ")), qPrintable(takenOut));
    }

    // Two entries selected, Ctrl+C: two lines, tab-separated, results as shown.
    void selectedEntriesAreCopied()
    {
        const QList<QStringList> newestFirst = threeSumsInTheHistory();
        QCOMPARE(newestFirst.size(), 3);
        QTableView *list = tape();
        list->setFocus();
        list->clearSelection();
        list->selectionModel()->select(cell(0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        list->selectionModel()->select(cell(2), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
        const QStringList lines =
            QGuiApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        for (int i = 0; i < 2; ++i) {
            const QStringList fields = lines[i].split(u'\t');
            QCOMPARE(fields.size(), 7);
            QCOMPARE(fields.mid(5), newestFirst[i * 2]);
        }
        QCOMPARE(lines[1].split(u'\t')[2], QStringLiteral("100"));
        QCOMPARE(lines[1].split(u'\t')[3], QStringLiteral("17.5 %"));
    }

    // An entry chosen in the list gives its amount and rate back to the
    // main window as if typed.
    void entryIsGivenBack_data()
    {
        QTest::addColumn<bool>("doubleClick");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("rate");
        QTest::newRow("Enter on the oldest") << false << 2 << "100"
                                             << "17.5";
        QTest::newRow("double-click on the newest") << true << 0 << "1234567.89"
                                                    << "20";
    }

    void entryIsGivenBack()
    {
        QFETCH(bool, doubleClick);
        QFETCH(int, row);
        QFETCH(QString, amount);
        QFETCH(QString, rate);
        QCOMPARE(threeSumsInTheHistory().size(), 3);
        QTableView *list = tape();
        if (doubleClick) {
            // A real double-click: a click, then the second press that doubles it.
            const QPoint item = list->visualRect(cell(row)).center();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, item);
        } else {
            list->setCurrentIndex(cell(row));
            QTest::keyClick(list, Qt::Key_Return);
        }
        QCOMPARE(ui.amountField->text(), amount);
        QCOMPARE(ui.rateField->text(), rate);
        QCOMPARE(stored(QStringLiteral("TaxRate")), rate);
    }

    // The window stays in step with new sums while it is open.
    void openListFollowsNewSums()
    {
        QCOMPARE(threeSumsInTheHistory().size(), 3);
        sum(QStringLiteral("5"), Qt::Key_T);
        QCOMPARE(rows(), 4);
    }

    // Find-rate sums are kept with the tax paid and come back into that
    // mode; Alt+C there is still Clear.
    void findRateSumsAndAltC()
    {
        start();
        choose(Qt::Key_M, ui.findRateModeItem);
        ui.amountField->setFocus();
        QTest::keyClicks(ui.amountField, QStringLiteral("117.5"));
        QTest::keyClick(ui.amountField, Qt::Key_Tab);
        QTest::keyClicks(ui.taxPaidField, QStringLiteral("17.5"));
        QTest::keyClick(ui.taxPaidField, Qt::Key_Return);
        QCOMPARE(ui.totalResult->text().trimmed(), QStringLiteral("17.50"));
        QTest::keyClick(ui.taxPaidField, Qt::Key_C, Qt::AltModifier);
        QVERIFY(ui.amountField->text().isEmpty());
        QVERIFY(openHistoryWithCtrlH());
        QCOMPARE(rows(), 1);
        choose(Qt::Key_M, ui.standardModeItem);
        tape()->setCurrentIndex(cell(0));
        QTest::keyClick(tape(), Qt::Key_Enter);
        QVERIFY(ui.findRateModeItem->Checked());
        QCOMPARE(ui.amountField->text(), QStringLiteral("117.5"));
        QCOMPARE(ui.taxPaidField->text(), QStringLiteral("17.5"));
    }

    // A long history exported to CSV in either form reads in Python's csv
    // module as a spreadsheet of the locale would read it: every money cell
    // a number, the one the window showed; a rate's name that looks like a
    // formula kept as text. The form chosen is offered first next time.
    void csvExportReadsInACsvReader_data()
    {
        QTest::addColumn<bool>("german");
        QTest::addColumn<bool>("plain");
        QTest::newRow("for this computer's spreadsheet, in Germany") << true << false;
        QTest::newRow("plain, in Germany") << true << true;
        QTest::newRow("for this computer's spreadsheet, in Britain") << false << false;
    }

    void csvExportReadsInACsvReader()
    {
        QFETCH(bool, german);
        QFETCH(bool, plain);
        const QString formula = QStringLiteral("=HYPERLINK(\"http://x\",\"y\")");
        {
            ProgramFixture seed(m_home->path());
            QList<HistoryEntry> old;
            for (int i = 0; i < 999; ++i) {
                HistoryEntry e;
                e.time = QDateTime(QDate(2026, 1, 1), QTime(9, 0), Qt::UTC).addSecs(i);
                e.amount = NumberFrom(QString::number(i));
                e.rate = RateFrom(i % 2 ? QStringLiteral("17.5") : QStringLiteral("20"));
                e.tax = NumberFrom(QString::number(i * (i % 2 ? 0.175 : 0.2), 'f', 2));
                e.total = NumberFrom(QString::number(i * (i % 2 ? 1.175 : 1.2), 'f', 2));
                e.taxShown = QStringLiteral("£ ") + e.tax.Plain();
                e.totalShown = QStringLiteral("£ ") + e.total.Plain();
                old << e;
            }
            QVERIFY(QDir().mkpath(QFileInfo(seed.config.historyFile()).path()));
            QFile file(seed.config.historyFile());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(SerialiseHistory(old));
        }
        if (german)
            QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QList<Rate> saved = {RateFrom(QStringLiteral("17.5"))};
        QVERIFY(StartWindow({{QStringLiteral("Rates"), JoinSavedRates(saved)},
                             {QStringLiteral("RateNames"), JoinRateNames({{saved[0], formula}})},
                             {QStringLiteral("TaxRate"), QStringLiteral("17.5")}},
                            m_home->path()));
        choose(Qt::Key_D, ui.euroItem);
        sum(german ? QStringLiteral("1234567,89") : QStringLiteral("1234567.89"), Qt::Key_T);
        choose(Qt::Key_M, ui.historyItem);
        QVERIFY(QTest::qWaitForWindowExposed(historyBox()));
        QCOMPARE(rows(), 1000);

        const QString csvPath = m_home->filePath(QStringLiteral("export.csv"));
        QString offered;
        bool answered = false;
        int tries = 0;
        QTimer answer;
        connect(&answer, &QTimer::timeout, this, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (auto *form = qobject_cast<QInputDialog *>(modal);
                form && form->objectName() == u"CsvFormDialog") {
                offered = form->textValue();
                form->setTextValue(form->comboBoxItems().value(plain ? 1 : 0));
                form->accept();
            } else if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
                // The name typed into the dialog's name field, as the user
                // does; saved once the dialog shows it as its choice.
                if (dialog->selectedFiles().value(0) != csvPath && ++tries < 250) {
                    if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                        name->setText(csvPath);
                    return;
                }
                answer.stop();
                static_cast<QDialog *>(dialog)->accept(); // as the Save button does
                answered = true;
            }
        });
        answer.start(20);
        QTest::mouseClick(historyBox()->findChild<QPushButton *>(QStringLiteral("ExportButton")),
                          Qt::LeftButton);
        QVERIFY(answered);
        QVERIFY(p->messages.boxes.isEmpty());
        QCOMPARE(offered, QStringLiteral("For this computer's spreadsheet"));
        QCOMPARE(StoredSetting(QStringLiteral("TapeView")).split(u';').value(10),
                 plain ? QStringLiteral("1") : QStringLiteral("0"));

#ifdef Q_OS_WIN
        QSKIP("the CSV reader used is Python's, which Windows does not have");
#endif
        const bool commas = german && !plain;
        const QString script = QStringLiteral(
            "import csv, sys\n"
            "raw = open(sys.argv[1], 'rb').read()\n"
            "print(int(raw.startswith(b'\\xef\\xbb\\xbf')))\n"
            "rows = list(csv.reader(open(sys.argv[1], newline='', encoding='utf-8-sig'), "
            "delimiter=sys.argv[2]))\n"
            "print('|'.join(rows[0]))\n"
            "assert all(len(r) == 9 for r in rows[1:]), [r for r in rows if len(r) != 9][:1]\n"
            "print(len(rows) - 1)\n"
            "print('|'.join(rows[1][2:6]))\n"
            "for r in rows[1:]:\n"
            "    print('|'.join(r[6:9]))\n");
        QProcess python;
        python.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral("-c"), script, csvPath,
                      commas ? QStringLiteral(";") : QStringLiteral(",")});
        QVERIFY(python.waitForFinished(60000));
        QVERIFY2(python.exitCode() == 0, python.readAllStandardError());
        const QStringList out =
            QString::fromUtf8(python.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(out.size(), 4 + 1000);
        QCOMPARE(out[0], plain ? QStringLiteral("0") : QStringLiteral("1"));
        QCOMPARE(out[1], QStringLiteral("Date|Time|Operation|Amount|Rate|Rate name|Net|Tax|Gross|Tax paid"));
        QCOMPARE(out[2], QStringLiteral("1000"));
        QCOMPARE(out[3], commas ? "Add tax|1234567,89|17,5|'" + formula
                                : "Add tax|1234567.89|17.5|'" + formula);
        // Each money cell is the number the window shows, without its symbol
        // and grouping, in the form's decimal separator.
        const QChar decimal = commas ? u',' : u'.';
        for (int row = 0; row < 1000; ++row) {
            QStringList shown;
            for (int column = 4; column <= 6; ++column) {
                QString money;
                for (const QChar ch : cell(row, column).data().toString()) {
                    if (ch.isDigit())
                        money += ch;
                }
                shown << money.insert(money.size() - 2, decimal);
            }
            QCOMPARE(out[4 + row], shown.join(u'|'));
        }
        // The window itself shows the sum grouped, with its symbol.
        QVERIFY(cell(0, 6).data().toString().contains(german ? QStringLiteral("€ 1.450.617,27")
                                                             : QStringLiteral("€ 1,450,617.27")));
    }

    void clearAsksFirst()
    {
        start();
        sum(QStringLiteral("10"), Qt::Key_T);
        sum(QStringLiteral("20"), Qt::Key_T);
        QVERIFY(openHistoryWithCtrlH());
        auto *clear = historyBox()->findChild<QPushButton *>(QStringLiteral("ClearButton"));
        p->messages.answers = {QMessageBox::No, QMessageBox::Yes};
        p->messages.Expect(QStringLiteral("Clear the whole history?"));
        QTest::mouseClick(clear, Qt::LeftButton);
        QCOMPARE(p->messages.boxes.size(), 1);
        QCOMPARE(p->messages.boxes[0].buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(rows(), 2);
        p->messages.Expect(QStringLiteral("Clear the whole history?"));
        QTest::mouseClick(clear, Qt::LeftButton);
        QCOMPARE(rows(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(ParseHistory(ReadAll(p->config.historyFile())) &&
                                     ParseHistory(ReadAll(p->config.historyFile()))->isEmpty(),
                                 10000);
    }

    // Keep History off deletes the file, writes no more, and stays off.
    void keepHistoryOff()
    {
        start();
        sum(QStringLiteral("10"), Qt::Key_T);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(p->config.historyFile()), 10000);
        choose(Qt::Key_D, ui.keepHistoryItem);
        QVERIFY(!ui.keepHistoryItem->Checked());
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(p->config.historyFile()), 10000);
        QCOMPARE(stored(QStringLiteral("KeepHistory")), QStringLiteral("0"));
        sum(QStringLiteral("20"), Qt::Key_T);
        QTest::qWait(50);
        QVERIFY(!QFile::exists(p->config.historyFile()));
        start();
        QVERIFY(!ui.keepHistoryItem->Checked());
        sum(QStringLiteral("30"), Qt::Key_T);
        QTest::qWait(50);
        QVERIFY(!QFile::exists(p->config.historyFile()));
        choose(Qt::Key_D, ui.keepHistoryItem);
        QVERIFY(ui.keepHistoryItem->Checked());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(p->config.historyFile()), 10000);
    }

    // A sum made before the history file is read, and saved before it is,
    // is on the tape once, and in its totals once, beside the one another
    // program on the same file saved meanwhile.
    void sumBeforeTheFileIsReadCountedOnce()
    {
        HistoryEntry earlier;
        earlier.time = QDateTime::currentDateTimeUtc().addSecs(-60);
        earlier.amount = NumberFrom(QStringLiteral("10"));
        earlier.rate = RateFrom(QStringLiteral("20"));
        earlier.tax = NumberFrom(QStringLiteral("2.00"));
        earlier.total = NumberFrom(QStringLiteral("12.00"));
        earlier.taxShown = QStringLiteral(" 2.00");
        earlier.totalShown = QStringLiteral(" 12.00");
        HistoryEntry before = earlier;
        before.time = earlier.time.addSecs(1);
        {
            ProgramFixture seed(m_home->path());
            WriteSettingsFile(seed.config.historyFile(),
                              QString::fromUtf8(SerialiseHistory({earlier, before})));
        }
        p = std::make_unique<ProgramFixture>(m_home->path());
        p->Start();
        f = p->form;
        ui = FormParts(f);
        // Before the first pass of the event loop, which reads the file.
        Enter(QStringLiteral("100"), QStringLiteral("20"));
        Press(ui.addTaxButton);
        auto *log = f->findChild<HistoryLog *>();
        QVERIFY(log);
        QVERIFY(log->Flush());
        {
            // Another program on the same file saves a sum meanwhile.
            HistoryLog other(p->config.historyFile());
            other.Load();
            HistoryEntry theirs = earlier;
            theirs.time = QDateTime::currentDateTimeUtc();
            other.Append(theirs);
            QVERIFY(other.Flush());
        }
        QVERIFY(p->ShowAndActivate());
        QVERIFY(openHistoryWithCtrlH());
        QTRY_VERIFY_WITH_TIMEOUT(rows() >= 4, 10000);
        QCOMPARE(rows(), 4);
        const auto *totals = historyBox()->findChild<QTableWidget *>(QStringLiteral("TotalsTable"));
        QCOMPARE(totals->item(totals->rowCount() - 1, 1)->text(), QStringLiteral("4"));
        QCOMPARE(totals->item(totals->rowCount() - 1, 5)->text().trimmed(), QStringLiteral("156.00"));
        QCOMPARE(ParseHistory(ReadAll(p->config.historyFile()))->size(), 4);
    }

    // A history file cut in its last line: the other 999 sums are on the
    // tape, the notice says so, and the file as it was is kept aside.
    void fileCutInItsLastLineKeepsTheRest()
    {
        QList<HistoryEntry> entries;
        const QDateTime first = QDateTime::currentDateTimeUtc().addDays(-1);
        for (int i = 0; i < kHistoryCap; ++i) {
            HistoryEntry e;
            e.time = first.addSecs(i);
            e.amount = NumberFrom(QString::number(i + 1));
            e.rate = RateFrom(QStringLiteral("20"));
            e.tax = NumberFrom(QStringLiteral("%1.00").arg(2 * (i + 1) / 10));
            e.total = NumberFrom(QStringLiteral("%1.00").arg(i + 1));
            entries << e;
        }
        const QByteArray cut = SerialiseHistory(entries).chopped(3);
        {
            ProgramFixture seed(m_home->path());
            QDir().mkpath(QFileInfo(seed.config.historyFile()).path());
            QFile file(seed.config.historyFile());
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(cut), cut.size());
        }
        start({QStringLiteral("Lines that could not be read: 1.")});
        QTRY_COMPARE_WITH_TIMEOUT(p->messages.boxes.size(), 1, 10000);
        const QStringList aside = QDir(QFileInfo(p->config.historyFile()).path())
                                      .entryList({QStringLiteral("history.txt.damaged-*")});
        QCOMPARE(aside.size(), 1);
        QVERIFY(p->messages.boxes[0].text.contains(aside[0]));
        QCOMPARE(ReadAll(QFileInfo(p->config.historyFile()).dir().filePath(aside[0])), cut);
        QVERIFY(openHistoryWithCtrlH());
        QCOMPARE(rows(), kHistoryCap - 1);
        QTRY_COMPARE_WITH_TIMEOUT(ParseHistory(ReadAll(p->config.historyFile()))->size(),
                                  kHistoryCap - 1, 10000);
    }

    // The writer that meets a damaged file before the window reads it moves
    // it aside and says so, once, naming where it went.
    void damagedFileMetFirstByTheWriterIsTold()
    {
        {
            ProgramFixture seed(m_home->path());
            WriteSettingsFile(seed.config.historyFile(), QStringLiteral("Corvelle history 1\nx\n"));
        }
        p = std::make_unique<ProgramFixture>(m_home->path());
        p->messages.Expect(QStringLiteral("The history file could not be read in full."));
        p->Start();
        f = p->form;
        ui = FormParts(f);
        Enter(QStringLiteral("100"), QStringLiteral("20"));
        Press(ui.addTaxButton);
        QVERIFY(f->findChild<HistoryLog *>()->Flush());
        QVERIFY(p->ShowAndActivate());
        QTRY_COMPARE_WITH_TIMEOUT(p->messages.boxes.size(), 1, 10000);
        const QStringList aside = QDir(QFileInfo(p->config.historyFile()).path())
                                      .entryList({QStringLiteral("history.txt.damaged-*")});
        QCOMPARE(aside.size(), 1);
        QVERIFY(p->messages.boxes[0].text.contains(aside[0]));
        QVERIFY(p->messages.boxes[0].text.endsWith(QStringLiteral("Lines that could not be read: 1.")));
        QVERIFY(openHistoryWithCtrlH());
        QTRY_COMPARE_WITH_TIMEOUT(rows(), 1, 10000);
        QCOMPARE(p->messages.boxes.size(), 1);
    }

    // A damaged history file is moved aside with one notice; the settings
    // apply and the history starts again.
    void damagedFileMovedAsideSettingsKept()
    {
        m_home = std::make_unique<QTemporaryDir>();
        {
            ProgramFixture seed(m_home->path());
            StoreSettings({{QStringLiteral("TaxRate"), QStringLiteral("20")},
                           {QStringLiteral("Rates"), QStringLiteral("20;5")}});
            WriteSettingsFile(seed.config.historyFile(), QStringLiteral("Corvelle history 1\nx\n"));
        }
        start({QStringLiteral("The history file could not be read in full.")});
        // The file is read once the window is painted.
        QTRY_COMPARE_WITH_TIMEOUT(p->messages.boxes.size(), 1, 10000);
        QVERIFY(p->messages.boxes[0].text.contains(QStringLiteral("history")));
        QCOMPARE(ui.rateField->text(), QStringLiteral("20"));
        QCOMPARE(corvelle::JoinSavedRates(f->Prefs().SavedRates()), QStringLiteral("20;5"));
        const QStringList aside = QDir(QFileInfo(p->config.historyFile()).path())
                                      .entryList({QStringLiteral("history.txt.damaged-*")});
        QCOMPARE(aside.size(), 1);
        QVERIFY(!QFile::exists(p->config.historyFile()));
        sum(QStringLiteral("10"), Qt::Key_T);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(p->config.historyFile()), 10000);
        QCOMPARE(ParseHistory(ReadAll(p->config.historyFile()))->size(), 1);
        start();
        QVERIFY(p->messages.boxes.isEmpty());
    }

    // Save 20 and 5; Ctrl+2 puts 5 into the rate field and the stored rate
    // follows; the list comes back at the next start.
    void savedRates()
    {
        start();
        typeRate(QStringLiteral("20"));
        choose(Qt::Key_D, ui.saveRateItem);
        typeRate(QStringLiteral("5"));
        choose(Qt::Key_D, ui.saveRateItem);
        QCOMPARE(stored(QStringLiteral("Rates")), QStringLiteral("20;5"));
        typeRate(QStringLiteral("17.5"));
        QCOMPARE(stored(QStringLiteral("TaxRate")), QStringLiteral("17.5"));

        ui.amountField->setFocus();
        QTest::keyClick(ui.amountField, Qt::Key_2, Qt::ControlModifier);
        QCOMPARE(ui.rateField->text(), QStringLiteral("5"));
        QCOMPARE(ui.rateCover->text(), QStringLiteral("5 &%"));
        QCOMPARE(stored(QStringLiteral("TaxRate")), QStringLiteral("5"));
        QVERIFY(ui.amountField->text().isEmpty());
        // Alt+letters still reach the buttons.
        QTest::keyClicks(ui.amountField, QStringLiteral("100"));
        QTest::keyClick(ui.amountField, Qt::Key_T, Qt::AltModifier);
        QCOMPARE(ui.totalResult->text().trimmed(), QStringLiteral("105.00"));

        const auto rateItems = [this] {
            QStringList shown;
            for (QAction *item : ui.taxRatesMenu->actions()) {
                if (item->isVisible())
                    shown << item->text() + (item->isChecked() ? QStringLiteral(" *") : QString());
            }
            return shown;
        };
        QCOMPARE(rateItems(), (QStringList{"20 %", "5 % *"}));
        // The submenu as the user chooses from it.
        choose(Qt::Key_D, ui.taxRatesMenu->actions()[0], ui.taxRatesMenu);
        QCOMPARE(ui.rateField->text(), QStringLiteral("20"));
        QCOMPARE(rateItems(), (QStringList{"20 % *", "5 %"}));
        QVERIFY(!ui.saveRateItem->isEnabled());

        start();
        QCOMPARE(ui.rateField->text(), QStringLiteral("20"));
        QCOMPARE(rateItems(), (QStringList{"20 % *", "5 %"}));
        choose(Qt::Key_D, ui.removeRateItem);
        QCOMPARE(stored(QStringLiteral("Rates")), QStringLiteral("5"));
        QCOMPARE(rateItems(), (QStringList{"5 %"}));
        ui.amountField->setFocus();
        QTest::keyClick(ui.amountField, Qt::Key_2, Qt::ControlModifier); // no second rate now
        QCOMPARE(ui.rateField->text(), QStringLiteral("20"));
        QTest::keyClick(ui.amountField, Qt::Key_1, Qt::ControlModifier);
        QCOMPARE(ui.rateField->text(), QStringLiteral("5"));
    }

    // Last: Exit ends the application's event loop for the rest of the run.
    // Three sums, Exit from the menu bar, a new start: still three.
    void historyKeptAcrossExitAndStart()
    {
        start();
        const QStringList a = sum(QStringLiteral("100"), Qt::Key_T);
        const QStringList b = sum(QStringLiteral("200"), Qt::Key_A);
        const QStringList c = sum(QStringLiteral("300"), Qt::Key_T);
        // Exit straight after the sums, before the event loop wrote them.
        QTest::mouseClick(ui.mainMenu, Qt::LeftButton, {},
                          ui.mainMenu->actionGeometry(ui.exitItem).center());
        QCOMPARE(ParseHistory(ReadAll(p->config.historyFile()))->size(), 3);
        start();
        QVERIFY(openHistoryWithCtrlH());
        // Filled once the file is read, after the window's first paint.
        QTRY_COMPARE_WITH_TIMEOUT(rows(), 3, 10000);
        const QList<QStringList> newestFirst{c, b, a};
        for (int row = 0; row < 3; ++row) {
            for (const QString &shown : newestFirst[row])
                QVERIFY(cell(row).data(Qt::AccessibleTextRole).toString().contains(shown));
        }
    }
};

CORVELLE_TEST_MAIN(HistoryTest)
#include "tst_history.moc"
