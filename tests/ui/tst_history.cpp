// The history of calculations and the saved rates, used as a user does: sums
// typed and calculated with the keyboard, the History window opened by Ctrl+H
// and by the Mode menu, entries copied, exported and given back, the Defaults
// menu's history switch and rates, and new starts on the same account.
#include "support/Files.h"
#include "support/WindowTest.h"

#include "core/history/History.h"
#include "ui/widgets/FilterEdit.h"
#include "ui/widgets/MenuItem.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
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
    }

    // The new menu items come after the old ones, which keep their order.
    void menusKeepTheirItems()
    {
        start();
        const QList<QAction *> mode = ui.modeMenu->actions();
        QCOMPARE(mode.size(), 4);
        QCOMPARE(mode[0]->objectName(), QStringLiteral("standardModeItem"));
        QCOMPARE(mode[1]->objectName(), QStringLiteral("findRateModeItem"));
        QVERIFY(mode[2]->isSeparator());
        QCOMPARE(mode[3], ui.historyItem);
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

    // A long history exported to CSV reads in Python's csv module with the
    // header and the right plain numbers, newest first.
    void csvExportReadsInACsvReader()
    {
        m_home = std::make_unique<QTemporaryDir>();
        {
            ProgramFixture seed(m_home->path());
            QList<HistoryEntry> old;
            for (int i = 0; i < 999; ++i) {
                HistoryEntry e;
                e.time = QDateTime(QDate(2026, 1, 1), QTime(9, 0), Qt::UTC).addSecs(i);
                e.amount = QString::number(i);
                e.rate = QStringLiteral("17.5");
                e.taxPlain = QString::number(i * 0.175, 'f', 2);
                e.totalPlain = QString::number(i * 1.175, 'f', 2);
                e.taxShown = QStringLiteral("£ ") + e.taxPlain;
                e.totalShown = QStringLiteral("£ ") + e.totalPlain;
                old << e;
            }
            QVERIFY(QDir().mkpath(QFileInfo(seed.config.historyFile()).path()));
            QFile file(seed.config.historyFile());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(SerialiseHistory(old));
        }
        start();
        choose(Qt::Key_D, ui.euroItem);
        sum(QStringLiteral("1234567.89"), Qt::Key_T);
        choose(Qt::Key_M, ui.historyItem);
        QVERIFY(QTest::qWaitForWindowExposed(historyBox()));
        QCOMPARE(rows(), 1000);

        const QString csvPath = m_home->filePath(QStringLiteral("export.csv"));
        bool answered = false;
        int tries = 0;
        QTimer answer;
        connect(&answer, &QTimer::timeout, this, [&] {
            if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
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

#ifdef Q_OS_WIN
        QSKIP("the CSV reader used is Python's, which Windows does not have");
#endif
        const QString script = QStringLiteral(
            "import csv, sys\n"
            "rows = list(csv.reader(open(sys.argv[1], newline='', encoding='utf-8')))\n"
            "assert rows[0] == ['time','operation','amount','tax paid','rate','tax','total'], "
            "rows[0]\n"
            "assert all(len(r) == 7 for r in rows)\n"
            "print(len(rows) - 1)\n"
            "print('|'.join(rows[1][1:]))\n"
            "print('%.2f' % sum(float(r[6]) for r in rows[2:]))\n"
            "print(rows[-1][0])\n");
        QProcess python;
        python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, csvPath});
        QVERIFY(python.waitForFinished(60000));
        QVERIFY2(python.exitCode() == 0, python.readAllStandardError());
        const QStringList out =
            QString::fromUtf8(python.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(out.size(), 4);
        QCOMPARE(out[0], QStringLiteral("1000"));
        QCOMPARE(out[1], QStringLiteral("add tax|1234567.89||17.5|216049.38|1450617.27"));
        double total = 0;
        for (int i = 0; i < 999; ++i)
            total += QString::number(i * 1.175, 'f', 2).toDouble();
        QCOMPARE(out[2], QString::number(total, 'f', 2));
        QCOMPARE(out[3], QStringLiteral("2026-01-01T09:00:00Z"));
        // The shown results kept the symbol and the grouping.
        QCOMPARE(cell(0, 6).data().toString(), QStringLiteral("€ 1,450,617.27"));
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
        start({QStringLiteral("The history file could not be read.")});
        // The file is read once the window is painted.
        QTRY_COMPARE_WITH_TIMEOUT(p->messages.boxes.size(), 1, 10000);
        QVERIFY(p->messages.boxes[0].text.contains(QStringLiteral("history")));
        QCOMPARE(ui.rateField->text(), QStringLiteral("20"));
        QCOMPARE(f->Prefs().SavedRates(), (QStringList{"20", "5"}));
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
