// What users of other calculators do every day: copying a result, the
// keypad's decimal key and the decimal comma, Enter in find-rate mode, and
// the window as a screen reader finds it.
#include "support/WindowTest.h"

#include "core/settings/SettingNames.h"

#include "ui/mainwindow/MainWindow.h"
#include "ui/widgets/Announcer.h"
#include "ui/widgets/FilterEdit.h"
#include "ui/widgets/FlatButton.h"
#include "ui/widgets/MenuItem.h"
#include "ui/windows/AboutWindow.h"
#include "ui/windows/HelpWindow.h"

#include <QAccessible>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSet>

using namespace corvelle;
using namespace corvelle::test;

namespace {

// Put on the clipboard before a test, so that "nothing was copied" can be told from "an empty text
// was copied".
const QString Untouched = QStringLiteral("untouched");

QString Clipboard()
{
    return QGuiApplication::clipboard()->text();
}

QString AccessibleText(QObject *object, QAccessible::Text text)
{
    // An object without an interface gives a text that no test expects, so a comparison with an
    // empty string fails instead of matching by accident.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(text) : QStringLiteral("<no interface>");
}

// Counts the times a widget appears.
class ShowCounter : public QObject
{
public:
    // One counter serves one watched widget, as the filter does not look at which object the event
    // is for. Qt sends a Show event when a hidden widget becomes visible, so calling show() on a
    // visible one adds nothing here.
    int shows = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        shows += event->type() == QEvent::Show;
        // False lets the event go on to the widget; true would swallow it.
        return false;
    }
};

// What a screen reader reads of a window, in its order: every shown object
// with a name or a value, and where it lies.
void CollectReadable(QAccessibleInterface *iface, QList<QPair<QString, QRect>> &items)
{
    // An invisible object ends the walk here, so its children are left out as well.
    if (!iface || iface->state().invisible)
        return;
    const QString name = iface->text(QAccessible::Name);
    const QString value = iface->text(QAccessible::Value);
    // Only objects without children are listed, so a container is not read in addition to its
    // contents. One without a name is listed by the first 30 characters of its value, which keeps
    // failure messages short.
    if (iface->childCount() == 0 && !(name + value).trimmed().isEmpty())
        items.append({name.isEmpty() ? value.left(30) : name, iface->rect()});
    // The children are visited in the interface's own order, and that becomes the list order which
    // infoWindowsReadInOrder() checks against the positions.
    for (int i = 0; i < iface->childCount(); ++i)
        CollectReadable(iface->child(i), items);
}

} // namespace

// Drives the main window by keys and clicks and reads the outcome back from the labels, the
// clipboard and the accessibility interfaces. init() starts a window for each test, but the
// default locale and the clipboard outlive that window, so init() resets the clipboard and
// cleanup() the locale.
class DailyUseTest : public WindowTest
{
    Q_OBJECT

private:

    // The user's regional settings, changed while the program runs.
    void setRegional(const char *locale)
    {
        // setDefault() changes the default for the whole process but tells no widget, so the
        // window is sent the LocaleChange event by hand. sendEvent() returns once the event is
        // handled, which is why it can live on the stack. f must point to a started window.
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
        QEvent change(QEvent::LocaleChange);
        QCoreApplication::sendEvent(f, &change);
    }

    // Fills in both fields and calculates by the button's Alt key: Alt+T adds the tax, Alt+A takes
    // it off. The focus is left in the amount field, where callers then send Ctrl+C.
    void calculate(const QString &amount, const QString &rate, Qt::Key accelerator)
    {
        Enter(amount, rate);
        ui.amountField->setFocus();
        QTest::keyClick(ui.amountField, accelerator, Qt::AltModifier);
    }

    // Right-clicks a result row and clicks an item of the menu that opens.
    bool chooseFromRowMenu(QLabel *row, const QString &caption)
    {
        // Through the window, as the desktop delivers a click: the press makes
        // the context menu request.
        QTest::mouseClick(f->windowHandle(), Qt::RightButton, {},
                          row->mapTo(f, row->rect().center()));
        // The click is delivered through the event loop, so the menu is waited for, up to two
        // seconds. If it does not open there is nothing to choose.
        if (!QTest::qWaitFor([this] { return ui.resultMenu->isVisible(); }, 2000))
            return false;
        for (QAction *action : ui.resultMenu->actions()) {
            // The caption has to match in full, since "Copy" is also the start of "Copy Number". A
            // disabled item is passed over and ends in false, just like a missing one.
            if (action->text() == caption && action->isEnabled()) {
                QTest::mouseClick(ui.resultMenu, Qt::LeftButton, {},
                                  ui.resultMenu->actionGeometry(action).center());
                return QTest::qWaitFor([this] { return !ui.resultMenu->isVisible(); }, 2000);
            }
        }
        // Nothing was chosen, so the menu would stay open and take the next clicks.
        ui.resultMenu->close();
        return false;
    }

    // True if either command can be chosen, so a false result proves that both are disabled.
    bool CopyEnabled() const
    {
        return ui.copyResultItem->isEnabled() || ui.copyNumberItem->isEnabled();
    }

private slots:
    void init()
    {
        QVERIFY(StartWindow());
        QGuiApplication::clipboard()->setText(Untouched);
    }

    void cleanup()
    {
        // Without this a test that set de_DE would hand German separators on to the next one. It
        // comes before StopWindow() because setRegional() sends its event to the window.
        if (f)
            setRegional("en_GB");
        StopWindow();
    }

    // Ctrl+C copies the total row as a spreadsheet takes it: no symbol, no
    // grouping, the user's decimal separator.
    void ctrlCCopiesPlainTotal_data()
    {
        QTest::addColumn<QByteArray>("locale");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<Qt::Key>("accelerator");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("copied");

        // 1234567.89 plus 17.5 % is 1450617.27075, shown as 1,450,617.27. The German row has the
        // same sum with the separators the other way round, and its copy keeps the decimal comma.
        QTest::newRow("en_GB add, pound") << QByteArray("en_GB") << "£"
                                          << "1234567.89" << Qt::Key_T << "£ 1,450,617.27"
                                          << "1450617.27";
        QTest::newRow("de_DE add, euro") << QByteArray("de_DE") << "€"
                                         << "1234567.89" << Qt::Key_T << "€ 1.450.617,27"
                                         << "1450617,27";
        QTest::newRow("no symbol, remove") << QByteArray("en_GB") << ""
                                           << "117.5" << Qt::Key_A << " 100.00"
                                           << "100.00";
        // This symbol ends in a digit, so the number cannot be had by just dropping what is not a
        // digit: the 1 of "US 1" would end up in front of 2350. The minus sign has to survive too.
        QTest::newRow("symbol with blank and digits") << QByteArray("en_GB") << "US 1"
                                                      << "-2000" << Qt::Key_T << "US 1 -2,350.00"
                                                      << "-2350.00";
    }

    void ctrlCCopiesPlainTotal()
    {
        QFETCH(QByteArray, locale);
        QFETCH(QString, symbol);
        QFETCH(QString, amount);
        QFETCH(Qt::Key, accelerator);
        QFETCH(QString, shown);
        QFETCH(QString, copied);
        // Starts the window again after init(), this time with the row's currency symbol as a
        // setting. The locale is set afterwards, as it is this new window that has to hear of the
        // change.
        QVERIFY(StartWindow({{setting::MoneySym, symbol}}));
        setRegional(locale.constData());
        calculate(amount, QStringLiteral("17.5"), accelerator);
        QCOMPARE(ui.totalResult->text(), shown);
        QTest::keyClick(ui.amountField, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(Clipboard(), copied);
    }

    void ctrlCWhereNothingIsCopied()
    {
        // Nothing shown yet: the clipboard keeps what it had.
        ui.amountField->setFocus();
        QTest::keyClick(ui.amountField, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(Clipboard(), Untouched);

        // Text selected in a field: the field's key filter has Ctrl+C, and
        // discards it.
        calculate(QStringLiteral("100"), QStringLiteral("17.5"), Qt::Key_T);
        ui.amountField->selectAll();
        QTest::keyClick(ui.amountField, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(Clipboard(), Untouched);
        QCOMPARE(ui.amountField->text(), QStringLiteral("100"));

        // A total that Clear took away, or one left from a failed step, has
        // no number to copy.
        ui.amountField->deselect();
        // Alt+C is Clear. The selection was dropped first, so that the field's key filter is not
        // the reason why the Ctrl+C after it copies nothing.
        QTest::keyClick(ui.amountField, Qt::Key_C, Qt::AltModifier);
        QTest::keyClick(ui.amountField, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(Clipboard(), Untouched);
        calculate(QStringLiteral("100"), QStringLiteral("17.5"), Qt::Key_T);
        // The calculation just before gave 117.50, so an unchanged clipboard also shows that
        // Ctrl+C does not fall back on the last computed total when the label holds no number.
        ui.totalResult->setText(QStringLiteral("old"));
        QTest::keyClick(ui.amountField, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(Clipboard(), Untouched);
    }

    void ctrlCCopiesFoundRate()
    {
        ui.findRateModeItem->trigger();
        f->SetFieldText(ui.amountField, QStringLiteral("117.5"));
        f->SetFieldText(ui.taxPaidField, QStringLiteral("17.5"));
        ui.findRateButton->click();
        // 17.5 of tax in 117.5 leaves 100 before tax, hence a rate of 17.5 %. It is copied with
        // the two decimals of the display, not as typed.
        QTest::keyClick(ui.amountField, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(Clipboard(), QStringLiteral("17.50"));
    }

    void rowMenuCopies()
    {
        Trigger(ui.poundItem);
        // 20 % of 1234567.89 is 246913.578, shown as 246,913.58, and the total 1481481.468 becomes
        // 1,481,481.47. Copy takes the text as shown, Copy Number leaves out the symbol and the
        // grouping.
        calculate(QStringLiteral("1234567.89"), QStringLiteral("20"), Qt::Key_T);
        QVERIFY(chooseFromRowMenu(ui.taxResult, QStringLiteral("Copy")));
        QCOMPARE(Clipboard(), QStringLiteral("£ 246,913.58"));
        QVERIFY(chooseFromRowMenu(ui.taxResult, QStringLiteral("Copy Number")));
        QCOMPARE(Clipboard(), QStringLiteral("246913.58"));
        QVERIFY(chooseFromRowMenu(ui.totalResult, QStringLiteral("Copy")));
        QCOMPARE(Clipboard(), QStringLiteral("£ 1,481,481.47"));
        QVERIFY(chooseFromRowMenu(ui.totalResult, QStringLiteral("Copy Number")));
        QCOMPARE(Clipboard(), QStringLiteral("1481481.47"));

        // On an empty row both commands are there but cannot be chosen.
        ui.clearButton->click();
        // The clipboard still holds the last copied total, so the marker goes back on before
        // checking that nothing is copied.
        QGuiApplication::clipboard()->setText(Untouched);
        QVERIFY(!chooseFromRowMenu(ui.totalResult, QStringLiteral("Copy")));
        QVERIFY(!CopyEnabled());
        QCOMPARE(Clipboard(), Untouched);
    }

    // The keypad's decimal key and, where the user writes decimals with a
    // comma, the comma key type the decimal point; in the amount, tax-paid
    // and rate fields alike. "K" is the keypad's decimal key sending ","
    // (KP_Separator, German layouts), "P" the one sending "." (KP_Decimal).
    void decimalKeys_data()
    {
        QTest::addColumn<QByteArray>("locale");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("expected");

        // Take "1,2K3.4". In German the comma becomes the point, K and "." are then refused as
        // second decimals, and 1.234 remains. In English the comma is dropped, K sets the point,
        // the later "." is refused, and 12.34 remains. In the same way "117,50" gives 117.50 or
        // 11750.
        for (const char *locale : {"de_DE", "en_GB"}) {
            const bool comma = qstrcmp(locale, "de_DE") == 0;
            // Returns a pointer because a lambda with a deduced return type would return QTestData
            // by value, and that type cannot be copied. The locale in the row name keeps the names
            // of the two rounds apart.
            auto row = [locale](const char *name) {
                return &QTest::newRow(qUtf8Printable(QStringLiteral("%1: %2").arg(locale, name)));
            };
            *row("keypad sending ,") << QByteArray(locale) << "117K5"
                                     << "117.5";
            *row("keypad sending .") << QByteArray(locale) << "117P5"
                                     << "117.5";
            *row("comma key") << QByteArray(locale) << "117,50" << (comma ? "117.50" : "11750");
            *row("point key") << QByteArray(locale) << "117.5"
                              << "117.5";
            *row("second decimal refused")
                << QByteArray(locale) << "1,2K3.4" << (comma ? "1.234" : "12.34");
            *row("keypad first") << QByteArray(locale) << "K5"
                                 << ".5";
        }
    }

    void decimalKeys()
    {
        QFETCH(QByteArray, locale);
        QFETCH(QString, keys);
        QFETCH(QString, expected);
        setRegional(locale.constData());
        // The order matters: the amount field is typed into in the mode the window starts in, the
        // tax-paid field after a switch to find-rate mode, and the rate field after switching back
        // and clicking its cover.
        for (FilterEdit *field : {ui.amountField, ui.taxPaidField, ui.rateField}) {
            if (field == ui.taxPaidField)
                ui.findRateModeItem->trigger();
            if (field == ui.rateField) {
                ui.standardModeItem->trigger();
                ui.rateCover->click();
            }
            f->SetFieldText(field, QString());
            field->setFocus();
            // K and P are sent with the keypad modifier. Any other character goes as a plain key,
            // and that is how "," from the main keyboard differs from the keypad's.
            for (const QChar key : keys) {
                if (key == QLatin1Char('K'))
                    QTest::keyClick(field, Qt::Key_Comma, Qt::KeypadModifier);
                else if (key == QLatin1Char('P'))
                    QTest::keyClick(field, Qt::Key_Period, Qt::KeypadModifier);
                else
                    QTest::keyClicks(field, QString(key));
            }
            QCOMPARE(field->text(), expected);
        }
    }

    void decimalCommaReachesTheSum()
    {
        // "117,50" typed under German settings is 117.5, not 11750.
        setRegional("de_DE");
        f->SetFieldText(ui.rateField, QStringLiteral("17.5"));
        ui.amountField->setFocus();
        QTest::keyClicks(ui.amountField, QStringLiteral("117,50"));
        QTest::keyClick(ui.amountField, Qt::Key_A, Qt::AltModifier);
        // 117.5 / 1.175 is 100; had the comma been dropped, 11750 would give 10.000,00. The
        // leading blank is the one that follows the currency symbol, which is empty here.
        QCOMPARE(ui.totalResult->text(), QStringLiteral(" 100,00"));
        QCOMPARE(ui.taxResult->text(), QStringLiteral(" 17,50"));
    }

    void enterFindsTheRate_data()
    {
        QTest::addColumn<bool>("inTaxPaid");
        QTest::addColumn<Qt::Key>("key");
        // Qt has separate key codes for Return and the keypad's Enter, so each needs a row of its
        // own.
        QTest::newRow("amount field, Return") << false << Qt::Key_Return;
        QTest::newRow("tax-paid field, Return") << true << Qt::Key_Return;
        QTest::newRow("tax-paid field, keypad Enter") << true << Qt::Key_Enter;
    }

    void enterFindsTheRate()
    {
        QFETCH(bool, inTaxPaid);
        QFETCH(Qt::Key, key);
        ui.findRateModeItem->trigger();
        f->SetFieldText(ui.amountField, QStringLiteral("19.99"));
        f->SetFieldText(ui.taxPaidField, QStringLiteral("2.98"));
        FilterEdit *field = inTaxPaid ? ui.taxPaidField : ui.amountField;
        field->setFocus();
        QTest::keyClick(field, key);
        // 19.99 less 2.98 is 17.01 before tax, and 2.98 / 17.01 is 17.519 %, rounded to 17.52. In
        // this mode the total row shows the rate.
        QCOMPARE(ui.totalResult->text(), QStringLiteral(" 17.52"));
        // Enter stays out of the field.
        QCOMPARE(field->text(), inTaxPaid ? QStringLiteral("2.98") : QStringLiteral("19.99"));
        QVERIFY(p->messages.boxes.isEmpty());

        // With nothing to work on, Enter gives the same message as the button.
        ui.clearButton->click();
        // The message is announced to the recorder before the key press, as the press is what
        // brings it up.
        p->messages.Expect(QStringLiteral("*** Please input amounts! ***"));
        QTest::keyClick(field, key);
        QCOMPARE(p->messages.texts(), QStringList{"*** Please input amounts! ***"});
    }

    void enterInStandardModeStillDoesNothing()
    {
        // An amount is filled in, so the empty result rows below show that Enter did not
        // calculate, not that there was nothing to calculate with.
        f->SetFieldText(ui.amountField, QStringLiteral("100"));
        ui.amountField->setFocus();
        QTest::keyClick(ui.amountField, Qt::Key_Return);
        QVERIFY(ui.totalResult->text().isEmpty());
        QVERIFY(ui.taxResult->text().isEmpty());
        QVERIFY(p->messages.boxes.isEmpty());
    }

    void buttonsHaveNamesOfTheirOwn()
    {
        // Without the mnemonic sign both captions read "Tax", so a screen reader could not tell
        // the two buttons apart by them.
        QCOMPARE(AccessibleText(ui.addTaxButton, QAccessible::Name),
                 QStringLiteral("Add the Tax on"));
        QCOMPARE(AccessibleText(ui.removeTaxButton, QAccessible::Name),
                 QStringLiteral("Take the Tax off"));
        // The captions stay as they are.
        QCOMPARE(ui.addTaxButton->text(), QStringLiteral("&Tax"));
        QCOMPARE(ui.removeTaxButton->text(), QStringLiteral("T&ax"));
        QSet<QString> names;
        // findChildren() goes through all levels and takes hidden buttons too, so the names have
        // to differ across both modes, not just among the buttons on show.
        const QList<QAbstractButton *> buttons =
            f->centralWidget()->findChildren<QAbstractButton *>();
        for (QAbstractButton *button : buttons) {
            const QString name = AccessibleText(button, QAccessible::Name);
            QVERIFY2(!name.isEmpty(), qUtf8Printable(button->objectName()));
            QVERIFY2(!names.contains(name), qUtf8Printable(name));
            names.insert(name);
        }
        QCOMPARE(names.size(), buttons.size());
    }

    void fieldsAreNamedByTheirRow()
    {
        QCOMPARE(AccessibleText(ui.amountField, QAccessible::Name), QStringLiteral("Amount"));
        // An empty field must report an empty value. Its hint belongs in the description, checked
        // below, or it would be read out as if it had been typed.
        QCOMPARE(AccessibleText(ui.amountField, QAccessible::Value), QString());
        ui.amountField->setFocus();
        QTest::keyClicks(ui.amountField, QStringLiteral("100"));
        QCOMPARE(AccessibleText(ui.amountField, QAccessible::Name), QStringLiteral("Amount"));
        QCOMPARE(AccessibleText(ui.amountField, QAccessible::Value), QStringLiteral("100"));
        QCOMPARE(AccessibleText(ui.amountField, QAccessible::Description),
                 QStringLiteral("Enter Total Amount Here"));
        // The row's caption says what the amount is after a calculation.
        QTest::keyClick(ui.amountField, Qt::Key_T, Qt::AltModifier);
        // Adding tax turns the typed amount into the sum before tax, so the field is now named
        // "Sub total".
        QCOMPARE(AccessibleText(ui.amountField, QAccessible::Name), QStringLiteral("Sub total"));

        ui.findRateModeItem->trigger();
        QCOMPARE(AccessibleText(ui.amountField, QAccessible::Name),
                 QStringLiteral("Amount paid with Vat"));
        QCOMPARE(AccessibleText(ui.taxPaidField, QAccessible::Name), QStringLiteral("Tax Paid"));
        ui.standardModeItem->trigger();
        QCOMPARE(AccessibleText(ui.rateField, QAccessible::Name),
                 QStringLiteral("Tax Percentage Rate @"));
        QCOMPARE(AccessibleText(ui.rateField, QAccessible::Value), QStringLiteral("17.5"));
    }

    // Help and About read from the top down, and left to right along a line;
    // what can be focused has a name.
    void infoWindowsReadInOrder()
    {
        // The casts give both pointers one type, which the braced list needs. get() only borrows
        // them; the windows stay with their owner.
        for (QWidget *window : {static_cast<QWidget *>(p->windows.aboutWindow.get()),
                                static_cast<QWidget *>(p->windows.helpWindow.get())}) {
            window->show();
            // Hidden objects are skipped and positions count only once the window is laid out, so
            // it has to be on screen before anything is collected.
            QVERIFY(QTest::qWaitForWindowExposed(window));
            QList<QPair<QString, QRect>> items;
            CollectReadable(QAccessible::queryAccessibleInterface(window), items);
            // With fewer than two items the loop below would compare nothing and pass.
            QVERIFY2(items.size() >= 2, qUtf8Printable(window->objectName()));
            for (qsizetype i = 1; i < items.size(); ++i) {
                const QRect before = items[i - 1].second;
                const QRect after = items[i].second;
                // Two items share a line if the middle of the second lies within the height of the
                // first. With a first item from y = 10 to 29, a middle at 20 is the same line and
                // must not start further left; one at 40 is a later line; one at 5 fails, as it
                // lies above.
                const bool sameLine =
                    after.center().y() >= before.top() && after.center().y() <= before.bottom();
                const QString where =
                    QStringLiteral("%1: \"%2\" read before \"%3\"")
                        .arg(window->objectName(), items[i - 1].first, items[i].first);
                QVERIFY2(sameLine ? after.left() >= before.left()
                                  : after.center().y() > before.bottom(),
                         qUtf8Printable(where));
            }
            for (QWidget *widget : window->findChildren<QWidget *>()) {
                // Widgets that are hidden or take no focus may go without a name, as the user
                // cannot land on them.
                if (widget->isVisible() && widget->focusPolicy() != Qt::NoFocus)
                    QVERIFY2(!AccessibleText(widget, QAccessible::Name).isEmpty(),
                             qUtf8Printable(widget->objectName()));
            }
            window->hide();
        }
    }

    // After each calculation the announcer, of the notification role that
    // screen readers speak as it appears, appears anew with the results.
    void resultsAreAnnounced()
    {
        ShowCounter counter;
        ui.resultAnnouncer->installEventFilter(&counter);
        // True only if the announcer appeared exactly once since the last call, so a double
        // announcement fails too. It also sets the count back to zero for the next step.
        auto announcedAgain = [&counter] {
            const bool shown = counter.shows == 1;
            counter.shows = 0;
            return shown;
        };

        Trigger(ui.poundItem);
        calculate(QStringLiteral("100"), QStringLiteral("17.5"), Qt::Key_T);
        QAccessibleInterface *announcer = QAccessible::queryAccessibleInterface(ui.resultAnnouncer);
        QVERIFY(announcer);
        QCOMPARE(announcer->role(), QAccessible::Notification);
        QCOMPARE(announcer->text(QAccessible::Name),
                 QStringLiteral("Plus Tax £ 17.50, Grand total £ 117.50"));
        QVERIFY(announcedAgain());
        QVERIFY(ui.resultAnnouncer->isVisible());

        // The same results once more are told once more.
        QTest::keyClick(ui.amountField, Qt::Key_T, Qt::AltModifier);
        // Though the text is unchanged, the announcer has to be hidden and shown again, since a
        // widget that simply stays visible gets no new Show event.
        QVERIFY(announcedAgain());

        // The amount is still 100, now taken to include the tax: 100 / 1.175 is 85.11, which
        // leaves 14.89 of tax.
        QTest::keyClick(ui.amountField, Qt::Key_A, Qt::AltModifier);
        QCOMPARE(announcer->text(QAccessible::Name),
                 QStringLiteral("Minus Tax £ 14.89, Sub total £ 85.11"));
        QVERIFY(announcedAgain());

        ui.findRateModeItem->trigger();
        f->SetFieldText(ui.amountField, QStringLiteral("117.5"));
        f->SetFieldText(ui.taxPaidField, QStringLiteral("17.5"));
        ui.findRateButton->click();
        QCOMPARE(announcer->text(QAccessible::Name), QStringLiteral("Tax % 17.50"));
        QVERIFY(announcedAgain());

        // A calculation that fails announces nothing.
        f->SetFieldText(ui.taxPaidField, QStringLiteral("117.5"));
        // Tax equal to the whole amount leaves nothing before tax, so there is no rate to work out
        // and the message appears instead.
        p->messages.Expect(QStringLiteral("*** Please input amounts! ***"));
        ui.findRateButton->click();
        // The last announcedAgain() set the count to zero, so zero here means no appearance since
        // then. The announcer also keeps the text of the last calculation that worked.
        QCOMPARE(counter.shows, 0);
        QCOMPARE(announcer->text(QAccessible::Name), QStringLiteral("Tax % 17.50"));
    }
};

CORVELLE_TEST_MAIN(DailyUseTest)
#include "tst_dailyuse.moc"
