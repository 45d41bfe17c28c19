// Price mode through the main window, by its menu, keys and buttons: each
// pair of figures and what it finds, the margin / mark-up switch and its
// setting, the refusals, the keypad, paste and copy in the mode, and the
// rows against corvelle-calc's for the same sums.
#include "support/WindowTest.h"

#include "core/settings/SettingNames.h"

#include "ui/mainwindow/MainWindow.h"
#include "ui/widgets/Announcer.h"
#include "ui/widgets/FilterEdit.h"
#include "ui/widgets/FlatButton.h"
#include "ui/widgets/MenuItem.h"

#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStatusBar>
#include <QTemporaryDir>

using namespace corvelle;
using namespace corvelle::test;

// Drives the price mode of a real window the way a user does and reads the answers back from its
// labels. init() opens a fresh window with a pound sign and enters the mode; a test then fills
// fields, presses the price button or Return, and compares the labels through rows(). Tests that
// need other settings call StartWindow() again and must enter the mode again, since a start comes
// up in the standard one. The last test feeds the same sums to the command-line program and
// compares the two.
class PriceWindowTest : public WindowTest
{
    Q_OBJECT

private:
    // Types a figure into a field as the user does, after emptying it.
    void type(FilterEdit *field, const QString &text)
    {
        // Key clicks add to the text already there, so the field is emptied first.
        f->SetFieldText(field, QString());
        field->setFocus();
        QTest::keyClicks(field, text);
        // Catches a character the field refused or rewrote, before it can spoil a sum further on.
        QCOMPARE(field->text(), text);
    }

    // The state is read off the caption: "Mark-&up" starts with these five characters and
    // "Mar&gin" does not. Moving the Alt letter to an earlier place in the mark-up caption would
    // break this.
    bool markupShown() const { return ui.shareSwitch->text().startsWith(QLatin1String("Mark-")); }

    void toMarkup()
    {
        // Pressing toggles, so it is pressed only when the margin stands; the helper can be called
        // in either state.
        if (!markupShown())
            Press(ui.shareSwitch);
        QVERIFY(markupShown());
    }

    QStringList rows() const
    {
        // The order is relied on elsewhere: pairs() takes the gross price from index 2, and
        // refusals() takes net, tax and gross as the first three.
        return {ui.priceNetResult->text(),  ui.priceTaxResult->text(), ui.priceGrossResult->text(),
                ui.profitCaption->text(),   ui.profitResult->text(),   ui.otherShareCaption->text(),
                ui.otherShareResult->text()};
    }

private slots:
    void init()
    {
        // With the symbol set, money rows read "£ 125.00" while the share rows keep a bare leading
        // space, as in " 25.00".
        QVERIFY(StartWindow({{setting::MoneySym, QStringLiteral("£")}}));
        Trigger(ui.priceModeItem);
    }

    void cleanup() { StopWindow(); }

    void modeShowsItsFields()
    {
        QVERIFY(ui.priceModeItem->isChecked());
        QVERIFY(!ui.standardModeItem->isChecked());
        // The object name goes into the failure text, as the loop alone would not tell which
        // widget was wrong.
        for (QWidget *shown : std::initializer_list<QWidget *>{
                 ui.costField, ui.shareField, ui.netPriceField, ui.grossPriceField, ui.shareSwitch,
                 ui.priceButton, ui.rateCover, ui.priceGrossResult, ui.otherShareCaption})
            QVERIFY2(shown->isVisible(), qPrintable(shown->objectName()));
        for (QWidget *hidden : std::initializer_list<QWidget *>{
                 ui.amountField, ui.amountCaption, ui.taxPaidField, ui.addTaxButton,
                 ui.removeTaxButton, ui.findRateButton, ui.totalResult, ui.totalFrame})
            QVERIFY2(!hidden->isVisible(), qPrintable(hidden->objectName()));
        // Margin is said to be of the price, mark-up of the cost.
        QCOMPARE(ui.shareSwitch->text(), QStringLiteral("Mar&gin % of the price"));
        QVERIFY(ui.shareField->toolTip().contains(QLatin1String("net selling price")));
        Press(ui.shareSwitch);
        QCOMPARE(ui.shareSwitch->text(), QStringLiteral("Mark-&up % on the cost"));
        QVERIFY(ui.shareField->toolTip().contains(QLatin1String("of the cost")));
        // The switch by its Alt letter, whichever way it stands.
        QTest::keyClick(f, Qt::Key_U, Qt::AltModifier);
        QVERIFY(!markupShown());
        // The Alt letter changes with the caption: U worked while it read "Mark-&up", and now that
        // it reads "Mar&gin" the letter is G.
        QTest::keyClick(f, Qt::Key_G, Qt::AltModifier);
        QVERIFY(markupShown());

        // Back in the standard mode nothing of the price mode is left.
        Trigger(ui.standardModeItem);
        QVERIFY(ui.amountField->isVisible() && ui.addTaxButton->isVisible());
        QVERIFY(!ui.costField->isVisible() && !ui.priceButton->isVisible() &&
                !ui.shareSwitch->isVisible() && !ui.priceNetResult->isVisible());
        // The frame was hidden in the price mode, so its return shows that the change of mode is
        // undone and not only the fields swapped.
        QVERIFY(ui.totalFrame->isVisible());
    }

    // Any two of cost, share and net price find the third; cost and gross
    // find the share earned.
    void pairs_data()
    {
        // An empty string means the figure is not given. The field to be found goes by its object
        // name, because this table is built before init() opens the window that holds the widget.
        QTest::addColumn<bool>("markup");
        QTest::addColumn<QString>("cost");
        QTest::addColumn<QString>("share");
        QTest::addColumn<QString>("net");
        QTest::addColumn<QString>("gross");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("foundName");
        QTest::addColumn<QString>("found");
        QTest::addColumn<QStringList>("rows");
        // A margin is part of the price: 100 / (1 - 0.20) = 125. Tax is 19 % of that, 23.75, and
        // the profit of 25 on a cost of 100 is a mark-up of 25 %.
        QTest::newRow("cost, margin")
            << false << "100"
            << "20"
            << ""
            << ""
            << "19"
            << "netPriceField"
            << "125.00" << QStringList{"£ 125.00", "£ 23.75",   "£ 148.75", "Profit",
                                       "£ 25.00",  "Mark-up %", " 25.00"};
        // The same 20 as a mark-up is part of the cost: 100 * 1.20 = 120. The profit of 20 out of
        // 120 is a margin of 16.67 %.
        QTest::newRow("cost, mark-up")
            << true << "100"
            << "20"
            << ""
            << ""
            << "19"
            << "netPriceField"
            << "120.00" << QStringList{"£ 120.00", "£ 22.80",  "£ 142.80", "Profit",
                                       "£ 20.00",  "Margin %", " 16.67"};
        // The profit is 100 - 80 = 20, which is 20 % of the price and 25 % of the cost.
        QTest::newRow("cost, net")
            << false << "80"
            << ""
            << "100"
            << ""
            << "19"
            << "shareField"
            << "20.00" << QStringList{"£ 100.00", "£ 19.00",   "£ 119.00", "Profit",
                                      "£ 20.00",  "Mark-up %", " 25.00"};
        // Worked backwards from the price: 125 * (1 - 0.20) = 100.
        QTest::newRow("net, margin")
            << false << ""
            << "20"
            << "125"
            << ""
            << "19"
            << "costField"
            << "100.00" << QStringList{"£ 125.00", "£ 23.75",   "£ 148.75", "Profit",
                                       "£ 25.00",  "Mark-up %", " 25.00"};
        // 125 / 1.25 = 100. A rate of zero still fills the tax row, with "£ 0.00", and leaves
        // gross equal to net.
        QTest::newRow("net, mark-up")
            << true << ""
            << "25"
            << "125"
            << ""
            << "0"
            << "costField"
            << "100.00" << QStringList{"£ 125.00", "£ 0.00",   "£ 125.00", "Profit",
                                       "£ 25.00",  "Margin %", " 20.00"};
        // The tax comes off first: 119 / 1.19 = 100 net, and then the margin is 20 / 100. The net
        // price shows in its row only; its field stays empty.
        QTest::newRow("cost, gross")
            << false << "80"
            << ""
            << ""
            << "119"
            << "19"
            << "shareField"
            << "20.00" << QStringList{"£ 100.00", "£ 19.00",   "£ 119.00", "Profit",
                                      "£ 20.00",  "Mark-up %", " 25.00"};
        // A price under the cost is a loss, its shares negative.
        QTest::newRow("net under cost")
            << true << "100"
            << ""
            << "80"
            << ""
            << "20"
            << "shareField"
            << "-20.00" << QStringList{"£ 80.00",  "£ 16.00",  "£ 96.00", "Loss",
                                       "£ -20.00", "Margin %", " -25.00"};
    }

    void pairs()
    {
        QFETCH(bool, markup);
        QFETCH(QString, cost);
        QFETCH(QString, share);
        QFETCH(QString, net);
        QFETCH(QString, gross);
        QFETCH(QString, rate);
        QFETCH(QString, foundName);
        QFETCH(QString, found);
        QFETCH(QStringList, rows);
        // The switch is set before any figure is typed, so pressing it has nothing to work out
        // again.
        if (markup)
            toMarkup();
        f->SetFieldText(ui.rateField, rate);
        const std::pair<FilterEdit *, QString> given[] = {{ui.costField, cost},
                                                          {ui.shareField, share},
                                                          {ui.netPriceField, net},
                                                          {ui.grossPriceField, gross}};
        // Only the given figures are typed, and the focus ends on the last of them. Return is
        // therefore tried from the share, net and gross fields as the rows of data go by.
        for (const auto &[field, text] : given)
            if (!text.isEmpty())
                type(field, text);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // The local variable from the data hides the method of the same name, hence this->.
        QCOMPARE(this->rows(), rows);
        auto *foundField = f->findChild<FilterEdit *>(foundName);
        QVERIFY(foundField);
        QCOMPARE(foundField->text(), found);
        // The fields other than the one found must hold just what was put in, and those not given
        // must still be empty.
        for (const auto &[field, text] : given)
            if (field != foundField)
                QCOMPARE(field->text(), text);
        // Said to a screen reader, each row after its caption.
        QVERIFY2(ui.resultAnnouncer->Message().contains(QStringLiteral("Gross ") + rows[2]),
                 qPrintable(ui.resultAnnouncer->Message()));
        // Ctrl+C copies the gross price as a plain number.
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(f, Qt::Key_C, Qt::ControlModifier);
        // The expected text is the gross row without symbol, thousands comma and leading space: "£
        // 148.75" becomes "148.75". The clipboard was emptied first, so a copy left by an earlier
        // row of data cannot pass for this one.
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QString(rows[2]).remove(u'£').remove(u',').trimmed());
    }

    // A figure found is worked out again from the figures given; a found one
    // the user changes is given.
    void foundFigureFollows()
    {
        // At a rate of zero the tax plays no part, and the figures below follow from cost, share
        // and net price alone.
        f->SetFieldText(ui.rateField, QStringLiteral("0"));
        type(ui.costField, QStringLiteral("100"));
        type(ui.shareField, QStringLiteral("20"));
        Press(ui.priceButton);
        QCOMPARE(ui.netPriceField->text(), QStringLiteral("125.00"));
        type(ui.costField, QStringLiteral("80"));
        // Three fields now hold text: 80, 20 and the 125.00 found before. That is not refused as
        // too many, because a found figure does not count as given; 80 / 0.80 = 100.
        Press(ui.priceButton);
        QCOMPARE(ui.netPriceField->text(), QStringLiteral("100.00"));
        // The net price typed over: now the share is the one to find.
        type(ui.netPriceField, QStringLiteral("160"));
        // The typed 160 counts as given, so the share has to go to leave two given figures, cost
        // and net price.
        f->SetFieldText(ui.shareField, QString());
        Press(ui.priceButton);
        // (160 - 80) / 160 is a margin of 50 %, and the same 80 on a cost of 80 is a mark-up of
        // 100 %.
        QCOMPARE(ui.shareField->text(), QStringLiteral("50.00"));
        QCOMPARE(ui.otherShareResult->text(), QStringLiteral(" 100.00"));

        // The switch, with a share found, finds the other.
        Press(ui.shareSwitch);
        // The two shares change places without the price button being pressed again.
        QCOMPARE(ui.shareField->text(), QStringLiteral("100.00"));
        QCOMPARE(ui.otherShareCaption->text(), QStringLiteral("Margin %"));
        QCOMPARE(ui.otherShareResult->text(), QStringLiteral(" 50.00"));

        // Clear empties every field and row.
        Press(ui.clearButton);
        for (FilterEdit *field :
             {ui.costField, ui.shareField, ui.netPriceField, ui.grossPriceField})
            QVERIFY(field->text().isEmpty());
        QVERIFY(ui.priceGrossResult->text().isEmpty());
    }

    // The switch's choice is kept for the next start; the first start stays
    // in the standard mode with the margin.
    void switchRemembered()
    {
        // Both starts below use this folder as their home, which is how the second one sees what
        // the first one stored.
        QTemporaryDir home;
        QVERIFY(StartWindow({}, home.path()));
        Trigger(ui.priceModeItem);
        // Entering the mode writes nothing; the setting first appears when the switch is pressed.
        QCOMPARE(StoredSetting(setting::PriceShare), QStringLiteral("<none>"));
        Press(ui.shareSwitch);
        QCOMPARE(StoredSetting(setting::PriceShare), QStringLiteral("1"));
        QVERIFY(StartWindow({}, home.path()));
        // Only the switch's choice is kept, not the mode: the window was left in the price mode
        // and opens in the standard one.
        QVERIFY(ui.standardModeItem->isChecked());
        QVERIFY(!ui.costField->isVisible());
        Trigger(ui.priceModeItem);
        QCOMPARE(ui.shareSwitch->text(), QStringLiteral("Mark-&up % on the cost"));
        type(ui.costField, QStringLiteral("100"));
        type(ui.shareField, QStringLiteral("25"));
        f->SetFieldText(ui.rateField, QStringLiteral("0"));
        Press(ui.priceButton);
        // 125.00 shows that the restored choice rules the sum and not just the caption: a margin
        // of 25 % would have given 133.33.
        QCOMPARE(ui.netPriceField->text(), QStringLiteral("125.00"));
        Press(ui.shareSwitch);
        // Going back to the margin stores "0" in place of "1"; the setting is not removed.
        QCOMPARE(StoredSetting(setting::PriceShare), QStringLiteral("0"));
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("cost");
        QTest::addColumn<QString>("share");
        QTest::addColumn<QString>("net");
        QTest::addColumn<QString>("gross");
        QTest::addColumn<QString>("message");
        // Shared by the rows where the cost is empty and those where it is zero, as both must give
        // the same words.
        const QString noCost = QStringLiteral("The cost must be more than zero.");
        const QString tooMany =
            QStringLiteral("Enter two of cost, margin and net price, or cost and gross price.");
        // At 100 % the price would be 100 / (1 - 1), a division by zero.
        QTest::newRow("margin 100") << "100"
                                    << "100"
                                    << ""
                                    << ""
                                    << "The margin must be less than 100 %.";
        // Past 100 % the formula would give a price below zero: 100 / (1 - 1.5) = -200.
        QTest::newRow("margin over 100") << "100"
                                         << "150"
                                         << ""
                                         << ""
                                         << "The margin must be less than 100 %.";
        // Here the cost would come out as 50 * 0 = 0, yet the message expected is the margin's and
        // not the one about the cost.
        QTest::newRow("margin 100 from net") << ""
                                             << "100"
                                             << "50"
                                             << ""
                                             << "The margin must be less than 100 %.";
        QTest::newRow("no cost") << ""
                                 << "20"
                                 << ""
                                 << "" << noCost;
        QTest::newRow("zero cost") << "0"
                                   << "20"
                                   << ""
                                   << "" << noCost;
        QTest::newRow("zero cost, net") << "0"
                                        << ""
                                        << "100"
                                        << "" << noCost;
        QTest::newRow("gross, no cost") << ""
                                        << ""
                                        << ""
                                        << "119" << noCost;
        // The margin is the profit divided by the net price, so a price of zero has none.
        QTest::newRow("zero net") << "100"
                                  << ""
                                  << "0"
                                  << ""
                                  << "The net selling price must be more than zero.";
        // These three agree with each other, since 100 at a margin of 20 % is 125. They are
        // refused all the same: what counts is how many are given.
        QTest::newRow("three given") << "100"
                                     << "20"
                                     << "125"
                                     << "" << tooMany;
        QTest::newRow("gross and net") << "100"
                                       << ""
                                       << "125"
                                       << "119" << tooMany;
    }

    // Refused: said in the status bar and to a screen reader, the fields
    // kept, no rows of an earlier sum left standing.
    void refusals()
    {
        QFETCH(QString, cost);
        QFETCH(QString, share);
        QFETCH(QString, net);
        QFETCH(QString, gross);
        QFETCH(QString, message);
        type(ui.costField, QStringLiteral("10"));
        type(ui.shareField, QStringLiteral("50"));
        Press(ui.priceButton);
        // Proves that a good sum fills the rows, so finding them empty after the refusal means
        // something.
        QVERIFY(!ui.priceGrossResult->text().isEmpty());
        Press(ui.clearButton);
        // The same sum again after Clear, so that rows are standing and the net price field holds
        // a found 20.00 when the refused figures go in.
        type(ui.costField, QStringLiteral("10"));
        type(ui.shareField, QStringLiteral("50"));
        Press(ui.priceButton);
        const std::pair<FilterEdit *, QString> given[] = {{ui.costField, cost},
                                                          {ui.shareField, share},
                                                          {ui.netPriceField, net},
                                                          {ui.grossPriceField, gross}};
        // Empty texts are set as well, unlike in pairs(): they wipe the 10, the 50 and the found
        // 20.00 of the sum before.
        for (const auto &[field, text] : given)
            f->SetFieldText(field, text);
        Press(ui.priceButton);
        QCOMPARE(ui.statusBar->currentMessage(), message);
        QCOMPARE(ui.resultAnnouncer->Message(), message);
        for (const auto &[field, text] : given)
            QCOMPARE(field->text(), text);
        // Net, tax and gross. The captions in rows() are left out, as they are not results.
        for (const QString &row : rows().mid(0, 3))
            QVERIFY(row.isEmpty());
    }

    // A saved rate's Ctrl+digit puts it in the rate, and the next price is
    // taxed at it.
    void savedRateByKey()
    {
        // The digit is the place in this list: Ctrl+1 is 20 and Ctrl+2 is 5. No symbol is set in
        // this window, so the rows start with a bare space.
        QVERIFY(StartWindow({{setting::Rates, QStringLiteral("20;5")}}));
        Trigger(ui.priceModeItem);
        type(ui.costField, QStringLiteral("100"));
        type(ui.shareField, QStringLiteral("20"));
        // Pressed with the focus in the share field, where the 2 must not land as text. The tax
        // below would show it: 5 % of the net 125 is 6.25 only while the share is still 20.
        QTest::keyClick(ui.shareField, Qt::Key_2, Qt::ControlModifier);
        QCOMPARE(ui.rateField->text(), QStringLiteral("5"));
        QTest::keyClick(ui.shareField, Qt::Key_Return);
        QCOMPARE(ui.priceTaxResult->text(), QStringLiteral(" 6.25"));
        QTest::keyClick(ui.shareField, Qt::Key_1, Qt::ControlModifier);
        QTest::keyClick(ui.shareField, Qt::Key_Return);
        // 20 % of the same net 125.
        QCOMPARE(ui.priceTaxResult->text(), QStringLiteral(" 25.00"));
    }

    // The keypad types into the price field last typed in; a paste goes
    // through the number reader, a bad one refused with the field kept.
    void keypadAndPaste()
    {
        Press(ui.oneKey);
        Press(ui.zeroKey);
        // No field was clicked after the mode was entered, so the keypad starts out on the cost.
        QCOMPARE(ui.costField->text(), QStringLiteral("10"));
        ui.shareField->setFocus();
        Press(ui.fiveKey);
        Press(ui.pointKey);
        Press(ui.fiveKey);
        Press(ui.deleteKey);
        // 5, point, 5 and then one character deleted: the point at the end is left standing.
        QCOMPARE(ui.shareField->text(), QStringLiteral("5."));
        QCOMPARE(ui.costField->text(), QStringLiteral("10"));

        QGuiApplication::clipboard()->setText(QStringLiteral("£1,234.50"));
        ui.netPriceField->setFocus();
        QTest::keyClick(ui.netPriceField, Qt::Key_V, Qt::ControlModifier);
        // The reader drops the symbol and the thousands comma and keeps the ending zero.
        QCOMPARE(ui.netPriceField->text(), QStringLiteral("1234.50"));
        QGuiApplication::clipboard()->setText(QStringLiteral("twelve"));
        QTest::keyClick(ui.netPriceField, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(ui.netPriceField->text(), QStringLiteral("1234.50"));
        QCOMPARE(ui.statusBar->currentMessage(), QStringLiteral("Not a number: twelve"));
        // Alt+P works the price out; the tax buttons' letters do nothing here.
        f->SetFieldText(ui.shareField, QString());
        // Cost 10 and net price 1234.50 are a complete pair by now, so rows would appear if this
        // key worked anything out.
        QTest::keyClick(f, Qt::Key_T, Qt::AltModifier);
        QVERIFY(ui.priceGrossResult->text().isEmpty());
        QTest::keyClick(f, Qt::Key_P, Qt::AltModifier);
        // (1234.50 - 10) / 1234.50 = 0.9919, the margin that this pair leaves to find.
        QCOMPARE(ui.shareField->text(), QStringLiteral("99.19"));
    }

    // The window's rows are corvelle-calc's, byte for byte, on 1 000 random
    // sums of every kind (the refusals' messages too).
    void rowsAsTheCommandLine()
    {
        // No symbol, as the command line's default.
        QVERIFY(StartWindow());
        Trigger(ui.priceModeItem);
        // The fixed seed gives the same sums on each run, so a line that fails can be looked at
        // again. Adding or moving a draw below changes the sums after it.
        QRandomGenerator random(4343);
        auto money = [&random] {
            // Dividing by 1 to 100 mixes small amounts in with the large ones; the greatest is
            // 9999999 cents, or 99999.99. Whole cents keep the text free of floating-point
            // rounding.
            const qint64 cents = random.bounded(10000000) / (1 + random.bounded(100));
            // The cents are padded to two digits: 1205 becomes "12.05", where plain joining would
            // give "12.5".
            return QString::number(cents / 100) + QLatin1Char('.') +
                   QString::number(cents % 100).rightJustified(2, u'0');
        };
        // One sum as the window takes it; an empty text is a figure not given. The same values are
        // written out as a line for the command line.
        struct Sum
        {
            bool markup;
            QString cost, share, net, gross, rate;
        };
        QList<Sum> sums;
        QByteArray words;
        for (int i = 0; i < 1000; ++i) {
            Sum sum{random.bounded(2) == 1,
                    money(),
                    QString(),
                    QString(),
                    QString(),
                    QString::number(random.bounded(0, 2700) / 100.0, 'f', 2)};
            // Runs from -40.00 to 119.99. Where it is used the minus sign is cut off, so "-12.50"
            // goes in as "12.50", and those of 100 and over bring out the margin's refusal.
            const QString share = QString::number(random.bounded(-4000, 12000) / 100.0, 'f', 2);
            const QByteArray shareWord = sum.markup ? "--markup " : "--margin ";
            QByteArray line;
            switch (random.bounded(4)) {
            case 0:
                sum.share = share.startsWith(u'-') ? share.mid(1) : share;
                line = "price " + sum.cost.toLatin1() + ' ' + shareWord + sum.share.toLatin1();
                break;
            case 1:
                sum.net = money();
                line = "price " + sum.cost.toLatin1() + " --net " + sum.net.toLatin1();
                break;
            case 2:
                sum.share = share.startsWith(u'-') ? share.mid(1) : share;
                // The amount drawn as the cost becomes the net price, which leaves the cost as the
                // figure to find.
                sum.net = sum.cost;
                sum.cost.clear();
                line = "price --net " + sum.net.toLatin1() + ' ' + shareWord + sum.share.toLatin1();
                break;
            default:
                sum.gross = money();
                // This command takes the gross price before the cost.
                line = "earned " + sum.gross.toLatin1() + ' ' + sum.cost.toLatin1();
                break;
            }
            // One line for each sum, in the order of the list, so line i of the output can be
            // matched with sum i.
            words += line + ' ' + sum.rate.toLatin1() + '\n';
            sums << sum;
        }
        QProcess calc;
        calc.start(qEnvironmentVariable("CORVELLE_BINARY_DIR") +
                       QStringLiteral("/bin/corvelle-calc"),
                   {QStringLiteral("-")});
        QVERIFY(calc.waitForStarted());
        calc.write(words);
        // Closing the channel is the end of the input; a program reading to the end would
        // otherwise wait for more until the time runs out.
        calc.closeWriteChannel();
        QVERIFY(calc.waitForFinished(60000));
        const QList<QByteArray> lines = calc.readAllStandardOutput().split('\n');
        // 1000 answers, refusals among them, and the empty piece that split() leaves after the
        // last line's end.
        QCOMPARE(lines.size(), 1001);

        f->SetFieldText(ui.rateField, QString()); // no old rate's text in the way
        // At the end this must lie between 1 and 499, so at least 501 sums had their rows compared
        // and the test cannot pass on refusals alone.
        int refused = 0;
        for (int i = 0; i < 1000; ++i) {
            const Sum &sum = sums[i];
            // Cleared before the switch is touched, so no found share of the sum before is there
            // to be worked out again.
            Press(ui.clearButton);
            if (sum.markup != markupShown())
                Press(ui.shareSwitch);
            f->SetFieldText(ui.rateField, sum.rate);
            f->SetFieldText(ui.costField, sum.cost);
            f->SetFieldText(ui.shareField, sum.share);
            f->SetFieldText(ui.netPriceField, sum.net);
            f->SetFieldText(ui.grossPriceField, sum.gross);
            Press(ui.priceButton);
            const QString line = QString::fromUtf8(lines[i]);
            const QString where =
                QStringLiteral("line %1: ").arg(i + 1) + QString::fromLatin1(words.split('\n')[i]);
            // The window shows the bare message, while the command line puts the line number
            // before it. That prefix is added here, counting from 1, and there are no rows to
            // compare after it.
            if (line.startsWith(QLatin1String("error: "))) {
                ++refused;
                QCOMPARE(QStringLiteral("error: line %1: ").arg(i + 1) +
                             ui.statusBar->currentMessage(),
                         line);
                continue;
            }
            const QStringList cli = line.split(u'\t');
            // By the way they are used below, the columns are cost, net, tax, gross, profit,
            // margin and mark-up.
            QCOMPARE(cli.size(), 7);
            // A figure found, in its field: plain, without the leading zero
            // no field keeps.
            auto plain = [](QString row) {
                // " 1,234.50" becomes "1234.50" and " 0.50" becomes ".50". A negative figure
                // starts with its minus sign, so its zero stays.
                row = row.remove(u',').trimmed();
                while (row.size() > 1 && row.startsWith(u'0'))
                    row.remove(0, 1);
                return row;
            };
            const QStringList shown = {ui.priceNetResult->text(), ui.priceTaxResult->text(),
                                       ui.priceGrossResult->text(), ui.profitResult->text()};
            QVERIFY2(shown == QStringList({cli[1], cli[2], cli[3], cli[4]}),
                     qPrintable(where + shown.join(u'|') + QStringLiteral(" / ") + line));
            // The column of the share that the switch stands on, which is the one in the share
            // field; the other one has the row below the profit.
            const int mine = sum.markup ? 6 : 5;
            const int other = sum.markup ? 5 : 6;
            QCOMPARE(ui.otherShareResult->text(), cli[other]);
            // The share was found if the gross price was given, or both net price and cost.
            // Otherwise the net price is checked, whether found from the cost or given with the
            // share; in the second case the cost was found and is checked next.
            if (!sum.gross.isEmpty() || (!sum.net.isEmpty() && !sum.cost.isEmpty()))
                QCOMPARE(ui.shareField->text(), plain(cli[mine]));
            else
                QCOMPARE(ui.netPriceField->text(), plain(cli[1]));
            if (sum.cost.isEmpty())
                QCOMPARE(ui.costField->text(), plain(cli[0]));
        }
        // Both kinds of outcome were seen.
        QVERIFY(refused > 0 && refused < 500);
    }
};

CORVELLE_TEST_MAIN(PriceWindowTest)
#include "tst_pricewindow.moc"
