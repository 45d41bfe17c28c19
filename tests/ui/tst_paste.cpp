// Numbers that reach the fields without being typed, as a user gives them:
// texts on the real clipboard pasted through the field's context menu, Ctrl+V
// and Shift+Insert into the amount, tax-paid and rate fields of the English
// and the German window; a saved rate chosen with Ctrl+1..9 and a history
// entry put back. Each is either read as a person reads it, or refused with
// the field unchanged and the reason in the status bar.
#include "support/WindowTest.h"

#include "core/settings/SettingNames.h"
#include "ui/app/Application.h"
#include "ui/app/Translations.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/widgets/FilterEdit.h"
#include "ui/widgets/FlatButton.h"
#include "ui/widgets/MenuItem.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QWindow>

using namespace corvelle;
using namespace corvelle::test;

namespace {

enum class Way { Menu, CtrlV, ShiftInsert };

const char *WayName(Way way)
{
    switch (way) {
    case Way::Menu:
        return "context menu";
    case Way::CtrlV:
        return "Ctrl+V";
    case Way::ShiftInsert:
        return "Shift+Insert";
    }
    return "";
}

// The field's text before each paste: what a refused paste must leave.
const QString Before = QStringLiteral("7");

const QString Nbsp = QStringLiteral("\u00a0");

} // namespace

class PasteTest : public WindowTest
{
    Q_OBJECT

private:
    FilterEdit *fieldNamed(const QString &name) const
    {
        return f->findChild<FilterEdit *>(name);
    }

    // Opens the field's context menu with the right button and clicks Paste.
    bool pasteThroughMenu(FilterEdit *field)
    {
        // Through the window, as the platform delivers the click: the window
        // makes the context-menu request of it.
        QWindow *window = field->window()->windowHandle();
        QTest::mouseClick(window, Qt::RightButton, {},
                          field->mapTo(field->window(), field->rect().center()));
        if (!QTest::qWaitFor([] { return qobject_cast<QMenu *>(QApplication::activePopupWidget()); },
                             10000)) {
            qWarning("the context menu never opened");
            return false;
        }
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QAction *paste = nullptr;
        for (QAction *action : menu->actions()) {
            if (action->objectName() == QLatin1String("edit-paste"))
                paste = action;
        }
        if (!paste || !paste->isEnabled()) {
            qWarning(paste ? "the menu's Paste is off" : "the menu has no Paste");
            return false;
        }
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(paste).center());
        return QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }, 10000);
    }

    bool paste(FilterEdit *field, Way way)
    {
        field->setFocus();
        switch (way) {
        case Way::Menu:
            return pasteThroughMenu(field);
        case Way::CtrlV:
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
            return true;
        case Way::ShiftInsert:
            QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
            return true;
        }
        return false;
    }

    static void removeTranslations()
    {
        while (InterfaceTranslated())
            RemoveTranslations(*Application::instance());
    }

    // The German window: its catalogue and the German number form.
    bool startGerman()
    {
        removeTranslations();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        InstallTranslations(*Application::instance());
        return StartWindow({{setting::MoneySym, QStringLiteral("€")}}) && InterfaceTranslated();
    }

    void startEnglish()
    {
        removeTranslations();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        QVERIFY(StartWindow({{setting::MoneySym, QStringLiteral("£")}}));
        QVERIFY(!InterfaceTranslated());
    }

    void openRate()
    {
        QTest::mouseClick(ui.rateCover, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), ui.rateField);
    }

private slots:
    void cleanup()
    {
        StopWindow();
        removeTranslations();
        PinLocale();
    }

    // Pasted texts: the field's text afterwards, or the status bar's message
    // with the field unchanged; for amounts read, the tax and total of
    // adding 17.5 %.
    void pastedTexts_data()
    {
        QTest::addColumn<bool>("german");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("read");    // the field's text; empty: refused
        QTest::addColumn<QString>("message"); // the status bar's, when refused
        QTest::addColumn<QString>("tax");     // after Add tax, when read
        QTest::addColumn<QString>("total");

        const QString amount = QStringLiteral("amountField");
        const QString rate = QStringLiteral("rateField");
        const QString paid = QStringLiteral("taxPaidField");
        auto en = [&](const char *name, const QString &field, const QString &pasted,
                      const QString &read, const QString &message = {}, const QString &tax = {},
                      const QString &total = {}) {
            QTest::newRow(name) << false << field << pasted << read << message << tax << total;
        };
        auto de = [&](const char *name, const QString &field, const QString &pasted,
                      const QString &read, const QString &message = {}, const QString &tax = {},
                      const QString &total = {}) {
            QTest::newRow(name) << true << field << pasted << read << message << tax << total;
        };

        // Prices as they are copied from a web page, an invoice, a spreadsheet.
        en("euro after", amount, "100.00 €", "100.00", {}, "£ 17.50", "£ 117.50");
        en("blanks around", amount, " 99.5 ", "99.5", {}, "£ 17.41", "£ 116.91");
        en("comma grouping", amount, "1,234.56", "1234.56", {}, "£ 216.05", "£ 1,450.61");
        en("no-break space grouping", amount, "1" + Nbsp + "234.50", "1234.50");
        en("pound before, grouped", amount, "£1,234.56", "1234.56", {}, "£ 216.05",
           "£ 1,450.61");
        en("dollar and a blank", amount, "$ 20", "20", {}, "£ 3.50", "£ 23.50");
        en("ISO code", amount, "EUR 250.00", "250.00", {}, "£ 43.75", "£ 293.75");
        en("code after, lower case", amount, "250 chf", "250", {}, "£ 43.75", "£ 293.75");
        en("line ends of a spreadsheet cell", amount, "42\r\n", "42", {}, "£ 7.35", "£ 49.35");
        en("narrow no-break space, millions", amount, "1\u202f234\u202f567", "1234567");
        en("apostrophe grouping", amount, "12'345.5", "12345.5");
        en("leading zero dropped", amount, "0.25", ".25");
        en("fraction zeros make room", amount, "1234567.5000", "1234567.5");
        en("tax paid field", paid, "€ 17.50", "17.50");
        // No number, or not one this field can hold.
        en("letter after", amount, "12.5x", {}, "Not a number: 12.5x");
        en("two points", amount, "1.2.3", {}, "Not a number: 1.2.3");
        en("decimal comma in English", amount, "5,5", {}, "Not a number: 5,5");
        en("group of four", amount, "1,2345", {}, "Not a number: 1,2345");
        en("two numbers", amount, "12 34", {}, "Not a number: 12 34");
        en("two symbols", amount, "$20 USD", {}, "Not a number: $20 USD");
        en("words", amount, "about 20", {}, "Not a number: about 20");
        // What cannot be seen is shown by its code.
        en("zero-width space inside", amount, u"1\u200b00"_qs, {}, "Not a number: 1<U+200B>00");
        en("direction mark and soft hyphen", amount, u"1\u200e2\u00ad3"_qs, {},
           "Not a number: 1<U+200E>2<U+00AD>3");
        en("codes cut whole", amount, QString(20, u'1') + u"\u200b5"_qs, {},
           "Not a number: " + QString(20, u'1') + QChar(0x2026));
        en("negative", amount, "-20", {}, "Negative numbers cannot be entered: -20");
        en("eleven digits", amount, "12345678901", {},
           "Too long for this field: 12345678901");
        en("a megabyte of digits", amount, QString(1 << 20, u'9'), {},
           "Too long for this field: " + QString(23, u'9') + QChar(0x2026));
        en("only blanks", amount, " \t ", {}, "There is no number to paste.");
        en("tax paid, no number", paid, "17.50 EUR.", {}, "Not a number: 17.50 EUR.");
        // The rate field.
        en("Swiss rate with %", rate, "7.7 %", "7.7");
        en("rate with % unspaced", rate, "20%", "20");
        en("rate, letter after", rate, "12.5x", {}, "Not a number: 12.5x");
        en("rate with a symbol", rate, "€ 20", {}, "Not a number: € 20");
        en("rate too long", rate, "17.5001", {}, "Too long for this field: 17.5001");
        en("rate of 500 000 digits", rate, QString(500000, u'5'), {},
           "Too long for this field: " + QString(23, u'5') + QChar(0x2026));

        // The German window reads "," as the point and "." as grouping.
        de("de: euro after, grouped", amount, "1.234,56 €", "1234,56", {}, "216,05 €",
           "1.450,61 €");
        de("de: blanks around", amount, " 99,5 ", "99,5", {}, "17,41 €", "116,91 €");
        de("de: no-break space grouping", amount, "1" + Nbsp + "234,50", "1234,50");
        de("de: EUR before", amount, "EUR 250,00", "250,00", {}, "43,75 €", "293,75 €");
        de("de: English grouping", amount, "1,234.56", {}, "Keine Zahl: 1,234.56");
        de("de: letter after", amount, "12,5x", {}, "Keine Zahl: 12,5x");
        de("de: two points", amount, "1.2.3", {}, "Keine Zahl: 1.2.3");
        de("de: too long", amount, "12.345.678.901", {}, "Zu lang für dieses Feld: 12.345.678.901");
        de("de: rate", rate, "7,7 %", "7,7");
        de("de: rate with a point", rate, "7.7", {}, "Keine Zahl: 7.7");
    }

    void pastedTexts()
    {
        QFETCH(bool, german);
        QFETCH(QString, field);
        QFETCH(QString, pasted);
        QFETCH(QString, read);
        QFETCH(QString, message);
        QFETCH(QString, tax);
        QFETCH(QString, total);
        const bool isRate = field == QLatin1String("rateField");
        const QString before = isRate ? QStringLiteral("17") : Before;

        for (const Way way : {Way::Menu, Way::CtrlV, Way::ShiftInsert}) {
            const QByteArray where = WayName(way);
            if (german)
                QVERIFY(startGerman());
            else
                startEnglish();
            FilterEdit *edit = fieldNamed(field);
            QVERIFY(edit);
            if (field == QLatin1String("taxPaidField"))
                ui.findRateModeItem->trigger();
            f->SetFieldText(ui.rateField, german ? QStringLiteral("17,5") : QStringLiteral("17.5"));
            if (isRate)
                openRate();
            f->SetFieldText(edit, before);
            QGuiApplication::clipboard()->setText(pasted);

            QVERIFY2(paste(edit, way), where);
            if (read.isEmpty()) {
                QVERIFY2(edit->text() == before, where + ": " + edit->text().left(30).toUtf8());
                QVERIFY2(ui.statusBar->currentMessage() == message,
                         where + ": " + ui.statusBar->currentMessage().toUtf8());
                if (isRate)
                    QCOMPARE(StoredSetting(setting::TaxRate), QStringLiteral("17"));
                // A key typed next clears the message.
                QTest::keyClick(edit, Qt::Key_Backspace);
                QVERIFY(ui.statusBar->currentMessage().isEmpty());
                continue;
            }
            QVERIFY2(edit->text() == read, where + ": " + edit->text().toUtf8());
            QVERIFY2(ui.statusBar->currentMessage().isEmpty(), where);
            if (isRate) {
                QCOMPARE(ui.rateCover->text(), read + QStringLiteral(" &%"));
                QCOMPARE(StoredSetting(setting::TaxRate), QString(read).replace(u',', u'.'));
            }
            if (!tax.isEmpty()) {
                Press(ui.addTaxButton);
                QCOMPARE(ui.taxResult->text().trimmed(), tax);
                QCOMPARE(ui.totalResult->text().trimmed(), total);
            }
        }
    }

    // Typing refuses control characters as it always did: only the paste
    // keys paste.
    void otherControlKeysTypeNothing()
    {
        startEnglish();
        QGuiApplication::clipboard()->setText(QStringLiteral("999"));
        ui.amountField->setFocus();
        for (const Qt::Key key : {Qt::Key_B, Qt::Key_W, Qt::Key_Y})
            QTest::keyClick(ui.amountField, key, Qt::ControlModifier);
        QVERIFY(ui.amountField->text().isEmpty());
        QTest::keyClick(ui.amountField, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(ui.amountField->text(), QStringLiteral("999"));
        // A paste replaces the whole field: the pasted price, not one made
        // up of it and the digits that were there.
        QTest::keyClick(ui.amountField, Qt::Key_Home);
        QGuiApplication::clipboard()->setText(QStringLiteral("12"));
        QTest::keyClick(ui.amountField, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(ui.amountField->text(), QStringLiteral("12"));
        QCOMPARE(ui.amountField->cursorPosition(), 2);
    }

    // Text dropped on a field from another program is read like a paste.
    void droppedTextIsReadLikeAPaste()
    {
        startEnglish();
        f->SetFieldText(ui.amountField, Before);
        const QPoint at = ui.amountField->rect().center();
        auto drop = [&](const QString &text) {
            QMimeData data;
            data.setText(text);
            QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
            QCoreApplication::sendEvent(ui.amountField, &enter);
            QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, {});
            QCoreApplication::sendEvent(ui.amountField, &dropped);
        };
        drop(QStringLiteral("12.5x"));
        QCOMPARE(ui.amountField->text(), Before);
        QCOMPARE(ui.statusBar->currentMessage(), QStringLiteral("Not a number: 12.5x"));
        drop(QStringLiteral("€ 1,234.56"));
        QCOMPARE(ui.amountField->text(), QStringLiteral("1234.56"));
        QVERIFY(ui.statusBar->currentMessage().isEmpty());
    }

    // A saved rate that does not fit the rate field is refused with a
    // message; the field, the cover and the stored rate keep what they had.
    void savedRateThatDoesNotFit()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        QVERIFY(StartWindow({{setting::TaxRate, QStringLiteral("17.5")},
                             {setting::Rates, QStringLiteral("7.7;") + QString(500000, u'5') +
                                                  QStringLiteral(";8.000000")}}));
        ui.amountField->setFocus();
        QTest::keyClick(ui.amountField, Qt::Key_2, Qt::ControlModifier);
        QCOMPARE(ui.rateField->text(), QStringLiteral("17.5"));
        QCOMPARE(ui.rateCover->text(), QStringLiteral("17.5 &%"));
        QCOMPARE(StoredSetting(setting::TaxRate), QStringLiteral("17.5"));
        QCOMPARE(ui.statusBar->currentMessage(),
                 "Too long for this field: " + QString(23, u'5') + QChar(0x2026));
        // Zeros at the end of a fraction say nothing: they make room.
        QTest::keyClick(ui.amountField, Qt::Key_3, Qt::ControlModifier);
        QCOMPARE(ui.rateField->text(), QStringLiteral("8"));
        QCOMPARE(StoredSetting(setting::TaxRate), QStringLiteral("8"));
        QVERIFY(ui.statusBar->currentMessage().isEmpty());
        QTest::keyClick(ui.amountField, Qt::Key_1, Qt::ControlModifier);
        QCOMPARE(ui.rateField->text(), QStringLiteral("7.7"));
        QCOMPARE(StoredSetting(setting::TaxRate), QStringLiteral("7.7"));
        QVERIFY(ui.statusBar->currentMessage().isEmpty());
    }

    // A stored rate longer than the rate field goes in at start only as the
    // number it is, when that fits.
    void storedRateLongerThanTheField_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("message");
        QTest::newRow("fraction zeros") << "17.500000000" << "17.5" << QString();
        QTest::newRow("500 000 digits") << QString(500000, u'5') << QString()
                                        << "Too long for this field: " + QString(23, u'5') +
                                               QChar(0x2026);
        QTest::newRow("no number") << "a17,5.2.b" << QString() << "Not a number: a17,5.2.b";
        QTest::newRow("no number that fits") << "a1,5.2" << "a1,5.2" << QString();
    }

    void storedRateLongerThanTheField()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(QString, message);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        QVERIFY(StartWindow({{setting::TaxRate, stored}}));
        QCOMPARE(ui.rateField->text(), shown);
        QCOMPARE(ui.statusBar->currentMessage(), message);
        // Typing a rate stores what the field holds, at most its six characters.
        openRate();
        QTest::keyClicks(ui.rateField, QStringLiteral("20"));
        QCOMPARE(ui.rateField->text(), QStringLiteral("20"));
        QCOMPARE(StoredSetting(setting::TaxRate), QStringLiteral("20"));
    }

    // An entry whose amount the program once took longer than the amount
    // field holds is refused when put back; the fields keep their texts.
    void historyEntryThatDoesNotFit()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        QVERIFY(StartWindow({{setting::TaxRate, QStringLiteral("20")}}));
        ui.amountField->setFocus();
        f->SetFieldText(ui.amountField, QStringLiteral("12345678901"));
        QTest::keyClick(ui.amountField, Qt::Key_T, Qt::AltModifier);
        f->SetFieldText(ui.amountField, QStringLiteral("50"));
        QTest::keyClick(ui.amountField, Qt::Key_T, Qt::AltModifier);
        f->SetFieldText(ui.rateField, QStringLiteral("5"));
        f->SetFieldText(ui.amountField, QStringLiteral("3"));

        QTest::keyClick(ui.amountField, Qt::Key_H, Qt::ControlModifier);
        auto *box = f->findChild<QDialog *>(QStringLiteral("HistoryBox"));
        QVERIFY(box && QTest::qWaitForWindowActive(box));
        auto *tape = box->findChild<QTableView *>(QStringLiteral("TapeTable"));
        QVERIFY(tape);
        QCOMPARE(tape->model()->rowCount(), 2);
        tape->setCurrentIndex(tape->model()->index(1, 0)); // the oldest: the eleven digits
        QTest::keyClick(tape, Qt::Key_Return);
        QCOMPARE(ui.amountField->text(), QStringLiteral("3"));
        QCOMPARE(ui.rateField->text(), QStringLiteral("5"));
        QCOMPARE(StoredSetting(setting::TaxRate), QStringLiteral("5"));
        QCOMPARE(ui.statusBar->currentMessage(),
                 QStringLiteral("Too long for this field: 12345678901"));

        tape->setCurrentIndex(tape->model()->index(0, 0));
        QTest::keyClick(tape, Qt::Key_Return);
        QCOMPARE(ui.amountField->text(), QStringLiteral("50"));
        QCOMPARE(ui.rateField->text(), QStringLiteral("20"));
        QVERIFY(ui.statusBar->currentMessage().isEmpty());
    }
};

CORVELLE_TEST_MAIN(PasteTest)
#include "tst_paste.moc"
