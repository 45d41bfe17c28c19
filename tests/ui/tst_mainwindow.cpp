// The main window as it starts, its controls, amount entry, Alt+letter,
// hints, activation and the error box.
#include "support/WindowTest.h"

#include "core/Version.h"

#include "ui/mainwindow/MainWindow.h"
#include "ui/settings/CuePlayer.h"
#include "ui/widgets/FilterEdit.h"
#include "ui/widgets/FlatButton.h"
#include "ui/widgets/MenuItem.h"
#include "ui/windows/AboutWindow.h"
#include "ui/windows/CheckingWindow.h"

#include <QAccessible>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTimer>

using namespace corvelle;
using namespace corvelle::test;

// Drives the main window with simulated clicks, key presses and pointer moves, then compares what
// its controls, captions, menus and status bar show. A window is started before each test and each
// data row and stopped afterwards, and the tests reach it through the members inherited from
// WindowTest. Functions ending in _data fill the table whose rows the function of the same name
// fetches. Message boxes and sound cues are recorded, so a test announces a box before causing it
// and creates its signal spy before the click. Two tests run this same program again as a child
// process and judge it by its exit code and log, with environment variables telling the child what
// to do.
class TestMainWindow : public WindowTest
{
    Q_OBJECT

private:

    // Takes the first argument of each recorded emission, the cue's name, in the order the cues
    // started, so a whole sequence can be compared at once.
    QStringList cues(QSignalSpy &spy)
    {
        QStringList names;
        for (const auto &args : spy)
            names << args.at(0).toString();
        return names;
    }

    // Sends one key at a time, so the field applies its rules after each character as it does for
    // a user. Enter and backspace go as key codes, the rest as text. The keys go straight to
    // `field`, whichever control has the focus.
    void typeInto(QWidget *field, const QString &keys)
    {
        for (const QChar ch : keys) {
            if (ch == QLatin1Char('\r'))
                QTest::keyClick(field, Qt::Key_Return);
            else if (ch == QLatin1Char('\b'))
                QTest::keyClick(field, Qt::Key_Backspace);
            else
                QTest::keyClicks(field, QString(ch));
        }
    }

    // Finds the button for one character of a test's key string. Apart from "." and "<" the
    // character must be a digit: digitValue() gives -1 for anything else, which would read before
    // the start of the table.
    FlatButton *keypad(QChar key)
    {
        if (key == QLatin1Char('.'))
            return ui.pointKey;
        if (key == QLatin1Char('<'))
            return ui.deleteKey;
        // The order is the lookup: each button stands at the index of its digit, so "7" has the
        // value 7 and gives sevenKey.
        FlatButton *const digits[] = {ui.zeroKey, ui.oneKey, ui.twoKey,   ui.threeKey, ui.fourKey,
                                      ui.fiveKey, ui.sixKey, ui.sevenKey, ui.eightKey, ui.nineKey};
        return digits[key.digitValue()];
    }

    // The pointer put at `at` in `widget`, and the move that takes it there
    // seen by the program (a cursor warp under Wine sends it none, and
    // QTest::mouseMove without a button only warps).
    static void pointerMovedTo(QWidget *widget, const QPoint &at)
    {
        QCursor::setPos(widget->mapToGlobal(at));
        // The event carries the place twice, within the widget and on the screen, and no buttons,
        // so it counts as plain hovering and not as a drag.
        QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(widget->mapToGlobal(at)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        // sendEvent delivers before it returns, which is why the event can live on the stack.
        QApplication::sendEvent(widget, &move);
    }

    // The checking window shown and hidden again, the main window active
    // once more, as after an update check.
    bool backFromCheckingWindow()
    {
        CheckingWindow *message = p->windows.checkingWindow.get();
        message->show();
        message->activateWindow();
        // Activation comes from the window system some time after it is asked for. Hiding the
        // message before it was active could leave the main window with no change of activation to
        // react to.
        if (!QTest::qWaitForWindowActive(message))
            return false;
        message->hide();
        f->activateWindow();
        return QTest::qWaitForWindowActive(f);
    }

private slots:
    // Qt Test calls this before each test function and again before each data row. If the check
    // fails, that test is not run, so no test works on a window that did not come up.
    void init() { QVERIFY(StartWindow()); }
    void cleanup() { StopWindow(); }

    // A box no test expects fails the test that shows it, naming its text:
    // this test program run for a test that shows one.
    void unexpectedBoxFailsTheTest()
    {
        // The variable turns the otherwise skipped boxShownOnPurpose into a test that shows its
        // box. It is set for the child run, so the failure is counted there and not in this run.
        const ThisTestRun run = RunThisTest(QStringLiteral("boxShownOnPurpose"),
                                            {{QStringLiteral("CORVELLE_BOX_ON_PURPOSE"),
                                              QStringLiteral("1")}});
        // A Qt Test program's exit code counts its failed tests, so the child has to end above
        // zero. The log is given as the message, to show what the child did when this check fails.
        QVERIFY2(run.exitCode > 0, qUtf8Printable(run.log));
        QVERIFY2(run.log.contains(QStringLiteral(
                     "FAIL!  : TestMainWindow::boxShownOnPurpose() a message box the test did "
                     "not expect: \"*** Please input amounts! ***\"")),
                 qUtf8Printable(run.log));
    }

    // Shows a box it does not expect; run only by unexpectedBoxFailsTheTest.
    void boxShownOnPurpose()
    {
        // A normal run of the whole program reaches this function too. Without the variable it
        // must skip, or the box would fail that run.
        if (!qEnvironmentVariableIsSet("CORVELLE_BOX_ON_PURPOSE"))
            QSKIP("run by unexpectedBoxFailsTheTest");
        // Find-rate mode with both amounts still empty: the calculation has nothing to work on and
        // asks for amounts. No Expect call comes first, and that is what makes the box unexpected.
        Trigger(ui.findRateModeItem);
        Press(ui.findRateButton);
    }

    // A first start shows the whole window: at its first-start place where it
    // fits there, else moved as little as the screen needs. A 1280 x 800
    // screen scaled by 150 % or 200 % has too little room for the first-start
    // place (the window's right and bottom edges would be cut off). Each
    // scaling is a run of this test program of its own, as Qt reads it at start.
    void firstStartShowsTheWholeWindow_data()
    {
        QTest::addColumn<QByteArray>("scale");
        QTest::addColumn<bool>("atFirstStartPlace");
        // At 100 % the place 466, 248 leaves room for the 444 x 248 client area, which ends at
        // 910, 496. At 150 % the screen is about 853 x 533 in Qt's units and at 200 % it is 640 x
        // 400, so the right edge at 910 no longer fits.
        QTest::newRow("100 %") << QByteArray("1") << true;
        QTest::newRow("150 %") << QByteArray("1.5") << false;
        QTest::newRow("200 %") << QByteArray("2") << false;
    }

    void firstStartShowsTheWholeWindow()
    {
        QFETCH(QByteArray, scale);
        QFETCH(bool, atFirstStartPlace);
        // The expected results in the table hold for this screen size, so on another screen the
        // test skips instead of failing.
        if (QGuiApplication::primaryScreen()->size() != QSize(1280, 800))
            QSKIP("made for a 1280 x 800 screen");
        // The child gets the scaling and the result to expect. The second value must not be empty
        // even where the window moves, because firstStartPlace skips itself on an empty one.
        const ThisTestRun run = RunThisTest(
            QStringLiteral("firstStartPlace"),
            {{QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(scale)},
             {QStringLiteral("CORVELLE_FIRST_START_PLACE"),
              atFirstStartPlace ? QStringLiteral("first-start") : QStringLiteral("moved")}});
        // Exit code 0 is not enough, since a run whose test was skipped ends with 0 as well. The
        // PASS line proves that the checks were carried out.
        QVERIFY2(run.exitCode == 0 &&
                     run.log.contains(QStringLiteral("PASS   : TestMainWindow::firstStartPlace()")),
                 qUtf8Printable(run.log));
    }

    // Run only by firstStartShowsTheWholeWindow, at the scaling it sets.
    void firstStartPlace()
    {
        // An unset variable reads as an empty string, so a normal run of the program skips here.
        const QString expected = qEnvironmentVariable("CORVELLE_FIRST_START_PLACE");
        if (expected.isEmpty())
            QSKIP("run by firstStartShowsTheWholeWindow");
        // availableGeometry leaves out room reserved by the desktop, such as a task bar, and
        // frameGeometry includes the title bar and borders. The check below therefore covers the
        // window as the user sees it.
        const QRect area = f->screen()->availableGeometry();
        const QRect frame = f->frameGeometry();
        // These numbers go to the child's log, which the parent test prints when it fails.
        qInfo("the window's frame %d,%d %dx%d on a screen of %d,%d %dx%d", frame.x(), frame.y(),
              frame.width(), frame.height(), area.x(), area.y(), area.width(), area.height());
        QVERIFY(area.contains(frame));
        // Compares two truth values, so it fails both ways: when the window moved although it
        // fitted, and when it stayed although it should have moved.
        QCOMPARE(f->pos() == QPoint(466, 248), expected == QLatin1String("first-start"));
        // Moved no further than it had to: each edge at its first-start place
        // or against the screen's edge.
        QVERIFY(frame.x() == 466 || frame.right() == area.right());
        // QRect's right() and bottom() are the last pixel inside, on both sides of the comparison.
        // A frame 444 wide against the edge of an area 853 wide starting at 0 has x 409 and
        // right() 409 + 444 - 1 = 852, the same as the area's.
        QVERIFY(frame.y() == 248 || frame.bottom() == area.bottom());
    }

    // Reads the state straight after the start, before any input, so it pins the defaults which
    // the other tests take as their starting point.
    void firstStartLooksAsItShould()
    {
        QCOMPARE(Application::instance()->Title(), ProgramTitle());
        QCOMPARE(f->windowTitle(), ProgramTitle());
        QCOMPARE(f->centralWidget()->size(), QSize(444, 248));
        QCOMPARE(f->pos(), QPoint(466, 248));
        QVERIFY(f->windowFlags() & Qt::WindowStaysOnTopHint);
        // The window has neither a close nor a minimize button; the Exit and Minimize entries of
        // the menu bar serve instead.
        QVERIFY(!(f->windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(f->windowFlags() & Qt::WindowMinimizeButtonHint));

        // First activation: the amount row reads "Amount", not "Sub Total".
        QCOMPARE(ui.amountCaption->text(), QStringLiteral("Amount"));
        QCOMPARE(ui.taxCaption->text(), QStringLiteral("Tax"));
        QCOMPARE(ui.totalCaption->text(), QStringLiteral("Sub/Grand Total"));
        QCOMPARE(ui.rateCaption->text(), QStringLiteral("Tax Percentage Rate  @"));
        QVERIFY(ui.amountField->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), ui.amountField);
        // The tax entry field and the calculate button belong to find-rate mode. isHidden() asks
        // about the control itself, whether or not its parent is on the screen.
        QVERIFY(ui.taxPaidField->isHidden());
        QVERIFY(ui.findRateButton->isHidden());
        QVERIFY(ui.standardModeItem->Checked());
        QVERIFY(!ui.findRateModeItem->Checked());

        QCOMPARE(ui.rateField->text(), QStringLiteral("17.5"));
        // The cover shows the same rate as the field beneath it. The "&" before the percent sign
        // makes "%" its Alt character, which altPercentOpensTheRateField relies on.
        QCOMPARE(ui.rateCover->text(), QStringLiteral("17.5 &%"));
        for (MenuItem *item : {ui.poundItem, ui.dollarItem, ui.euroItem, ui.francItem, ui.yenItem,
                               ui.bolivarItem, ui.soundItem})
            QVERIFY2(!item->Checked(), qUtf8Printable(item->objectName()));
        QVERIFY(ui.StatusPanel(0)->text().size() > 0);
        QCOMPARE(ui.StatusPanel(0)->width(), 234);
        // A start that shows a message box would leave it in this list.
        QVERIFY(p->messages.boxes.isEmpty());
    }

    void controlsAtTheirPlaces_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("box");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("bold");

        // Adds one row named after the control, so a failure names the control at fault. The box
        // is x, y, width and height within the control's parent, and px is the font's height in
        // pixels.
        auto row = [](const char *name, QRect box, const char *caption, const char *hint, int px,
                      bool bold) {
            QTest::newRow(name) << QString::fromUtf8(name) << box << QString::fromUtf8(caption)
                                << QString::fromUtf8(hint) << px << bold;
        };
        row("addTaxButton", {145, 179, 90, 35}, "&Tax", "Add the Tax on", 16, true);
        row("removeTaxButton", {246, 179, 90, 35}, "T&ax", "Take the Tax off", 16, true);
        row("clearButton", {344, 179, 90, 35}, "&Clear", "Clear Amounts", 16, true);
        row("fiveKey", {50, 50, 35, 35}, "5", "Five", 16, true);
        row("sevenKey", {8, 8, 35, 35}, "7", "Seven", 16, true);
        row("eightKey", {50, 7, 35, 35}, "8", "Eight", 16, true);
        row("nineKey", {94, 7, 35, 35}, "9", "Nine", 16, true);
        row("oneKey", {8, 95, 35, 35}, "1", "One", 16, true);
        row("pointKey", {94, 138, 35, 35}, ".", "Decimal Point", 21, true);
        row("twoKey", {50, 95, 35, 35}, "2", "Two", 16, true);
        row("threeKey", {94, 95, 35, 35}, "3", "Three", 16, true);
        row("fourKey", {8, 50, 35, 35}, "4", "Four", 16, true);
        row("sixKey", {94, 50, 35, 35}, "6", "Six", 16, true);
        row("zeroKey", {8, 138, 76, 35}, "0", "Zero", 16, true);
        row("deleteKey", {8, 182, 121, 30}, "Delete", "Delete last digit", 13, true);
        // This button lies over both tax buttons: it runs from x 145 to 336, while they take 145
        // to 234 and 246 to 335 at the same height. Which one the user sees depends on visibility
        // and stacking, checked in stackingAndTabOrder.
        row("findRateButton", {145, 179, 192, 35}, "&Calculate the Vat Rate",
            "Calculate the Vat Rate", 13, true);
        row("rateField", {336, 12, 96, 28}, "", "Input Rate & press Enter", 16, false);
        row("amountField", {328, 56, 104, 25}, "", "Enter Total Amount Here", 16, false);
        row("rateCover", {336, 12, 97, 28}, "", "Change VAT rate", 15, true);
        row("taxPaidField", {328, 96, 104, 25}, "", "Enter Tax Paid Here", 16, false);
        row("taxResult", {256, 102, 169, 22}, "", "", 16, true);
        row("totalResult", {248, 146, 177, 23}, "", "", 16, true);
        // The bar fills the bottom of the 444 x 248 client area, as 220 + 28 = 248.
        row("statusBar", {0, 220, 444, 28}, "", "", 13, false);
        row("totalFrame", {144, 138, 289, 35}, "", "", 11, false);
    }

    void controlsAtTheirPlaces()
    {
        QFETCH(QString, name);
        QFETCH(QRect, box);
        QFETCH(QString, caption);
        QFETCH(QString, hint);
        QFETCH(int, pixels);
        QFETCH(bool, bold);
        // Finds the control by its object name at any depth. A renamed control gives null, which
        // the next check reports before the pointer is used.
        auto *w = f->findChild<QWidget *>(name);
        QVERIFY(w);
        QCOMPARE(w->geometry(), box);
        QCOMPARE(w->statusTip(), hint);
        QCOMPARE(w->font().pixelSize(), pixels);
        QCOMPARE(w->font().bold(), bold);
        // The caption is compared for flat buttons alone; for other controls the caption column is
        // left empty and not looked at.
        if (auto *button = qobject_cast<FlatButton *>(w)) {
            QCOMPARE(button->text(), caption);
            // A button that took the focus on a click would pull it out of the amount field, where
            // keypad presses leave it.
            QCOMPARE(button->focusPolicy(), Qt::NoFocus);
            QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
            // The "&" letter in a caption must not become a shortcut of the button itself, because
            // the window finds the button for Alt and a letter through AcceleratorTarget.
            QVERIFY(button->shortcut().isEmpty());
        }
        // Only the Clear button shows its hint as a tooltip.
        QCOMPARE(w->toolTip().isEmpty(), name != QLatin1String("clearButton"));
    }

    void stackingAndTabOrder()
    {
        const QObjectList &children = f->centralWidget()->children();
        // Siblings are painted in the order of the child list, so a higher index means nearer the
        // top.
        auto index = [&](QWidget *w) {
            return children.indexOf(w);
        };
        // Of two flat controls at one place the later lies on top; fields
        // and push buttons lie above every flat control.
        QVERIFY(index(ui.findRateButton) > index(ui.addTaxButton));
        QVERIFY(index(ui.findRateButton) > index(ui.removeTaxButton));
        QVERIFY(index(ui.rateCover) > index(ui.rateField));
        QVERIFY(index(ui.taxPaidField) > index(ui.taxResult));
        // focusPolicy is a set of bits. Testing the Tab bit alone proves that Tab passes these two
        // by, while a click or a call from code may still give them the focus.
        QCOMPARE(ui.rateField->focusPolicy() & Qt::TabFocus, 0);
        QCOMPARE(ui.rateCover->focusPolicy() & Qt::TabFocus, 0);
        // The chain also contains hidden controls, so the order can be checked in standard mode,
        // where the tax field is not shown. The cast gives both sides the same type, as QCOMPARE
        // requires.
        QCOMPARE(ui.amountField->nextInFocusChain(), static_cast<QWidget *>(ui.taxPaidField));
    }

    void menusWithTheirItems()
    {
        QStringList bar;
        for (QAction *a : ui.mainMenu->actions())
            bar << a->text();
        QCOMPARE(bar, (QStringList{"E&xit", "Minimi&ze", "&Mode", "&Defaults", "Check for updates",
                                   "&Help"}));
        // A separator has no text, so it appears as an empty string in the lists compared below,
        // and its position is checked along with the items.
        auto captions = [](QMenu *menu) {
            QStringList list;
            for (QAction *a : menu->actions())
                list << a->text();
            return list;
        };
        // The history and the saved rates come after the old items.
        QCOMPARE(captions(ui.modeMenu),
                 (QStringList{"&Standard Vat Calculator Mode", "&Find out the Vat Rate Mode",
                              "&Price from Cost Mode", "", "&History"}));
        QCOMPARE(captions(ui.defaultsMenu),
                 (QStringList{QString::fromUtf8("£ - Pound"), "$ - Dollar",
                              QString::fromUtf8("€ - Euro"), "Fr - Franc",
                              QString::fromUtf8("¥ - Yen"), "Bs - Bolivar", "&Sound On", "",
                              "&Keep History", "", "Tax &Rates", "&Save the Current Rate",
                              "&Remove the Current Rate", "&Name the Current Rate...",
                              "Rates of a &Country...",
                              "&Update the Saved Rates from the Catalogue", "Cash R&ounding"}));
        QCOMPARE(captions(ui.helpMenu), (QStringList{"Help", "&About"}));
        QCOMPARE(captions(ui.trayMenu), (QStringList{"Restore", "About", "Exit"}));
        // Ctrl+H and the saved rates' Ctrl+1 to Ctrl+9 are the only shortcuts.
        QStringList shortcuts;
        // The search goes through all levels, so it also finds actions that sit in submenus. A
        // shortcut added anywhere under the window makes the comparison below fail.
        for (QAction *a : f->findChildren<QAction *>()) {
            if (!a->shortcut().isEmpty())
                shortcuts << a->objectName() + u'=' + a->shortcut().toString();
        }
        // Found in the order of the object tree, the names are sorted so that moving an item does
        // not matter here.
        shortcuts.sort();
        QCOMPARE(shortcuts,
                 (QStringList{"historyItem=Ctrl+H", "savedRate1=Ctrl+1", "savedRate2=Ctrl+2",
                              "savedRate3=Ctrl+3", "savedRate4=Ctrl+4", "savedRate5=Ctrl+5",
                              "savedRate6=Ctrl+6", "savedRate7=Ctrl+7", "savedRate8=Ctrl+8",
                              "savedRate9=Ctrl+9"}));
    }

    // Keypad presses: keys are digits, "." and "<" for Delete.
    void keypad_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("selStart");
        // With a length of 0 the start column is the caret's place; otherwise it is where the
        // selection begins.
        QTest::addColumn<int>("selLength");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("caret");

        // The rows cover the keypad's limits: ten characters at most, a single point, no leading
        // zero, and Delete working on the last character wherever the caret is.
        QTest::newRow("digits") << "" << 0 << 0 << "100"
                                << "100" << 3;
        QTest::newRow("insert at caret") << "15" << 1 << 0 << "2"
                                         << "125" << 2;
        QTest::newRow("ten chars: no change") << "1234567890" << 10 << 0 << "5"
                                              << "1234567890" << 10;
        // A full field refuses a key even if the digit would replace part of it. The caret stays
        // at the selection's end, 2 + 3 = 5.
        QTest::newRow("ten chars, some selected: no change") << "1234567890" << 2 << 3 << "5"
                                                             << "1234567890" << 5;
        // With nine characters the key is accepted: "345" gives way to "0", so "12" + "0" + "6789"
        // remains, with the caret at 3, after the new digit.
        QTest::newRow("nine chars, selection replaced") << "123456789" << 2 << 3 << "0"
                                                        << "1206789" << 3;
        QTest::newRow("point twice") << "12" << 2 << 0 << ".."
                                     << "12." << 3;
        QTest::newRow("point refused even when selected") << "1.5" << 0 << 3 << "."
                                                          << "1.5" << 3;
        QTest::newRow("0 then 5") << "" << 0 << 0 << "05"
                                  << "5" << 1;
        QTest::newRow("0 then 0") << "" << 0 << 0 << "00"
                                  << "0" << 1;
        // The leading zero goes as soon as the point follows it, so "0." ends as a lone point.
        QTest::newRow("0 then point") << "" << 0 << 0 << "0."
                                      << "." << 1;
        QTest::newRow("zero before 25") << "25" << 0 << 0 << "0"
                                        << "25" << 1;
        QTest::newRow("delete on empty") << "" << 0 << 0 << "<"
                                         << "" << 0;
        // Delete takes the "3" from the end although the caret stands at the start, and the caret
        // ends at 1.
        QTest::newRow("delete, caret at start") << "123" << 0 << 0 << "<"
                                                << "12" << 1;
        QTest::newRow("delete 105") << "105" << 3 << 0 << "<"
                                    << "10" << 2;
        QTest::newRow("delete 10 leaves 1") << "10" << 2 << 0 << "<"
                                            << "1" << 1;
    }

    void keypad()
    {
        QFETCH(QString, start);
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        QFETCH(QString, keys);
        QFETCH(QString, expected);
        QFETCH(int, caret);
        f->SetFieldText(ui.amountField, start);
        // setSelection leaves the caret at the selection's end, so it must not be followed by
        // setCursorPosition, which would drop the selection.
        if (selLength)
            ui.amountField->setSelection(selStart, selLength);
        else
            ui.amountField->setCursorPosition(selStart);
        for (const QChar key : keys)
            QTest::mouseClick(keypad(key), Qt::LeftButton);
        QCOMPARE(ui.amountField->text(), expected);
        QCOMPARE(ui.amountField->cursorPosition(), caret);
        // The keypad's buttons take no focus, so after a press the user can go on typing in the
        // amount field.
        QCOMPARE(QApplication::focusWidget(), ui.amountField);
    }

    // Typing from the keyboard: "\r" is Enter, "\b" backspace.
    void typing_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("expected");

        QTest::newRow("digits and point") << "" << 0 << "12.5"
                                          << "12.5";
        QTest::newRow("second point") << "1.2" << 3 << "."
                                      << "1.2";
        QTest::newRow("0 then 5") << "" << 0 << "05"
                                  << "5";
        QTest::newRow("zero before 25") << "25" << 0 << "0"
                                        << "25";
        QTest::newRow("refused characters") << "12" << 2 << "a -,+e\r"
                                            << "12";
        // Backspace removes the "1" before the caret. That leaves "05", and the leading zero is
        // dropped too, giving "5".
        QTest::newRow("backspace 105 -> 5") << "105" << 1 << "\b"
                                            << "5";
        QTest::newRow("eleventh character") << "1234567890" << 10 << "1"
                                            << "1234567890";
    }

    void typing()
    {
        QFETCH(QString, start);
        QFETCH(int, caret);
        QFETCH(QString, keys);
        QFETCH(QString, expected);
        // Both amount fields must follow the same typing rules, so each row runs once for each of
        // them.
        for (FilterEdit *field : {ui.amountField, ui.taxPaidField}) {
            // In standard mode the tax field is hidden and could not take the focus.
            ui.findRateModeItem->trigger();
            f->SetFieldText(field, start);
            field->setFocus();
            field->setCursorPosition(caret);
            // Enter in find-rate mode works out the rate, and with these
            // amounts asks for others.
            if (keys.contains(u'\r'))
                p->messages.Expect(QStringLiteral("*** Please input amounts! ***"));
            // Enter brings up its box while typeInto is still running, so the box has to be
            // announced before this call.
            typeInto(field, keys);
            QCOMPARE(field->text(), expected);
        }
    }

    // Typing differs from the keypad here. The keypad refuses a digit while the field holds ten
    // characters, even with some selected, but a typed digit replaces the selection.
    void typingReplacesSelectionOfTen()
    {
        f->SetFieldText(ui.amountField, QStringLiteral("1234567890"));
        ui.amountField->setFocus();
        ui.amountField->setSelection(0, 10);
        QTest::keyClicks(ui.amountField, QStringLiteral("7"));
        QCOMPARE(ui.amountField->text(), QStringLiteral("7"));
        QCOMPARE(ui.amountField->cursorPosition(), 1);
    }

    // The keypad writes to the amount field even when the tax field has the focus, and takes the
    // focus there with it.
    void keypadWritesAmountInFindRateMode()
    {
        ui.findRateModeItem->trigger();
        ui.taxPaidField->setFocus();
        QTest::mouseClick(ui.fourKey, Qt::LeftButton);
        QCOMPARE(ui.amountField->text(), QStringLiteral("4"));
        QVERIFY(ui.taxPaidField->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), ui.amountField);
    }

    void clear_data()
    {
        QTest::addColumn<bool>("findRate");
        QTest::addColumn<QString>("total");
        // Clearing keeps the mode, and so the caption of the total row: "Tax%" in find-rate mode,
        // "Sub/Grand Total" in standard mode.
        QTest::newRow("standard") << false << "Sub/Grand Total";
        QTest::newRow("find rate") << true << "Tax%";
    }

    void clear()
    {
        QFETCH(bool, findRate);
        QFETCH(QString, total);
        if (findRate)
            ui.findRateModeItem->trigger();
        // Both entries and both results are filled first, so that each empty text found below is
        // the work of the Clear button. The rate is not an amount and must survive.
        f->SetFieldText(ui.amountField, QStringLiteral("100"));
        f->SetFieldText(ui.taxPaidField, QStringLiteral("17"));
        ui.taxResult->setText(QStringLiteral(" 17.50"));
        ui.totalResult->setText(QStringLiteral(" 117.50"));
        // A spy records from the moment it is created, so it has to exist before the click.
        QSignalSpy spy(ui.cues, &CuePlayer::cueStarted);
        QTest::mouseClick(ui.clearButton, Qt::LeftButton);
        QCOMPARE(ui.totalCaption->text(), total);
        QCOMPARE(ui.taxCaption->text(), QStringLiteral("Tax"));
        QCOMPARE(ui.amountCaption->text(), QStringLiteral("Amount"));
        QVERIFY(ui.amountField->text().isEmpty());
        QVERIFY(ui.taxPaidField->text().isEmpty());
        QVERIFY(ui.taxResult->text().isEmpty());
        QVERIFY(ui.totalResult->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), ui.amountField);
        QCOMPARE(ui.rateField->text(), QStringLiteral("17.5"));
        // The clear cue plays although sound is off.
        QCOMPARE(cues(spy), QStringList{"clean"});
    }

    void resetDisplayInFindRateMode()
    {
        ui.findRateModeItem->trigger();
        f->SetFieldText(ui.amountField, QStringLiteral("100"));
        f->SetFieldText(ui.taxPaidField, QStringLiteral("17"));
        QSignalSpy spy(ui.cues, &CuePlayer::cueStarted);
        // Coming back from the checking window resets the display.
        QVERIFY(backFromCheckingWindow());
        // The reset may come a little after the window is reported active, so this waits for it
        // while events go on being handled.
        QTRY_VERIFY(ui.amountField->text().isEmpty());
        QCOMPARE(ui.amountCaption->text(), QStringLiteral("Amount"));
        QCOMPARE(ui.taxCaption->text(), QStringLiteral("Tax"));
        // The captions return to the standard ones although find-rate mode stays on. The Clear
        // button differs: in this mode it gives "Tax%".
        QCOMPARE(ui.totalCaption->text(), QStringLiteral("Sub/Grand Total"));
        QVERIFY(ui.amountField->text().isEmpty());
        // Of the two entries the reset empties the amount alone. The tax paid stays, and its field
        // is still shown, so the mode was not left.
        QCOMPARE(ui.taxPaidField->text(), QStringLiteral("17"));
        QVERIFY(!ui.taxPaidField->isHidden());
        QCOMPARE(spy.count(), 0);
    }

    void keyCueFollowsSoundSwitch()
    {
        QSignalSpy spy(ui.cues, &CuePlayer::cueStarted);
        QTest::mouseClick(ui.oneKey, Qt::LeftButton);
        QTest::mouseClick(ui.deleteKey, Qt::LeftButton);
        // Sound is off after a start, so the first two presses are silent.
        QCOMPARE(spy.count(), 0);
        ui.soundItem->trigger();
        // The text already holds a point, so the next press of the point key is refused, yet its
        // cue must sound.
        f->SetFieldText(ui.amountField, QStringLiteral("1.5"));
        QTest::mouseClick(ui.pointKey, Qt::LeftButton); // refused, still heard
        QTest::mouseClick(ui.twoKey, Qt::LeftButton);
        QTest::mouseClick(ui.deleteKey, Qt::LeftButton);
        QCOMPARE(cues(spy), (QStringList{"buttons", "buttons", "buttons"}));
        // Typing plays nothing.
        QTest::keyClicks(ui.amountField, QStringLiteral("3"));
        QCOMPARE(spy.count(), 3);
    }

    void altLetters_data()
    {
        QTest::addColumn<bool>("findRate");
        QTest::newRow("standard") << false;
        QTest::newRow("find rate") << true;
    }

    void altLetters()
    {
        QFETCH(bool, findRate);
        if (findRate)
            ui.findRateModeItem->trigger();
        // The letter is found in either case, and it is the one after "&": "c" for "&Clear", "a"
        // for "T&ax".
        QCOMPARE(f->AcceleratorTarget(QLatin1Char('c')), ui.clearButton);
        QCOMPARE(f->AcceleratorTarget(QLatin1Char('T')), ui.addTaxButton);
        QCOMPARE(f->AcceleratorTarget(QLatin1Char('a')), ui.removeTaxButton);
        // The letters of the menu bar must give no button, so that they remain the menus' own.
        for (QChar menuLetter : QStringLiteral("xzmdh"))
            QVERIFY(!f->AcceleratorTarget(menuLetter));

        f->SetFieldText(ui.amountField, QStringLiteral("100"));
        QTest::keyClick(ui.amountField, Qt::Key_T, Qt::AltModifier);
        QCOMPARE(ui.taxCaption->text(), QStringLiteral("Plus Tax"));
        // 17.5 % of 100 is 17.50; results are written with a leading space.
        QCOMPARE(ui.taxResult->text(), QStringLiteral(" 17.50"));
        // Alt+T adds the tax in find-rate mode as well, and doing so must not switch the mode.
        QCOMPARE(ui.findRateModeItem->Checked(), findRate);
        QTest::keyClick(ui.amountField, Qt::Key_A, Qt::AltModifier);
        QCOMPARE(ui.taxCaption->text(), QStringLiteral("Minus Tax"));
        QTest::keyClick(ui.amountField, Qt::Key_C, Qt::AltModifier);
        QVERIFY(ui.amountField->text().isEmpty());
        QCOMPARE(ui.totalCaption->text(),
                 findRate ? QStringLiteral("Tax%") : QStringLiteral("Sub/Grand Total"));
    }

    void altPercentOpensTheRateField()
    {
        QCOMPARE(f->AcceleratorTarget(QLatin1Char('%')), ui.rateCover);
        // Shift is sent along because many keyboards need it for the percent sign; the window must
        // accept the key with both modifiers held.
        QTest::keyClick(ui.amountField, Qt::Key_Percent, Qt::AltModifier | Qt::ShiftModifier);
        QVERIFY(ui.rateCover->isHidden());
        QCOMPARE(QApplication::focusWidget(), ui.rateField);
        ui.standardModeItem->trigger();
        ui.findRateModeItem->trigger();
        // In find-rate mode the percent sign leads to no control.
        QVERIFY(!f->AcceleratorTarget(QLatin1Char('%')));
    }

    void hints_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("hint");
        QTest::newRow("seven") << "sevenKey"
                               << "Seven";
        QTest::newRow("clear") << "clearButton"
                               << "Clear Amounts";
        QTest::newRow("cover") << "rateCover"
                               << "Change VAT rate";
        QTest::newRow("amount") << "amountField"
                                << "Enter Total Amount Here";
        QTest::newRow("label without hint") << "totalCaption"
                                            << "";
        QTest::newRow("empty part of the window") << "totalFrame"
                                                  << "";
    }

    void hints()
    {
        QFETCH(QString, control);
        QFETCH(QString, hint);
        // Both places start with a wrong text. Without it, the rows that expect an empty hint
        // would pass even if nothing was written.
        ui.StatusPanel(1)->setText(QStringLiteral("stale"));
        Application::instance()->SetHint(QStringLiteral("stale"));
        f->move(0, 0); // the whole window on the test screen
        auto *w = f->findChild<QWidget *>(control);
        QVERIFY(w);
        // A point of the frame clear of the result on it: by the boxes in controlsAtTheirPlaces,
        // 144 + 280 and 138 + 5 give 424, 143, three pixels above totalResult, which begins at y
        // 146.
        const QPoint inside =
            control == QLatin1String("totalFrame") ? QPoint(280, 5) : QPoint(3, 3);
        pointerMovedTo(w, inside);
        // The hint follows the pointer each time the program becomes idle.
        QEventLoop idle;
        // The local loop runs for 20 ms and gives the program the chance to become idle, which is
        // when the hint is brought up to date.
        QTimer::singleShot(20, &idle, &QEventLoop::quit);
        idle.exec();
        QCOMPARE(ui.StatusPanel(1)->text(), hint);
    }

    // The window hidden (into the tray) with the pointer on a button, and
    // shown again: the pointer's last known place is that button's still
    // (a Wayland client learns no more once the pointer has left), but its
    // hint is gone until the pointer moves over the window again.
    void hintDroppedWhenHiddenAndShown()
    {
        f->move(0, 0);
        auto idle = [] {
            QEventLoop loop;
            QTimer::singleShot(20, &loop, &QEventLoop::quit);
            loop.exec();
        };
        pointerMovedTo(ui.addTaxButton, QPoint(3, 3));
        idle();
        QCOMPARE(ui.StatusPanel(1)->text(), QStringLiteral("Add the Tax on"));
        f->hide();
        // Checked with no idle time in between, so hiding itself must empty the panel.
        QVERIFY(ui.StatusPanel(1)->text().isEmpty());
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        idle();
        QCOMPARE(ui.StatusPanel(1)->text(), QString());
        // Another point of the same button, so this is a real move after the window came back.
        pointerMovedTo(ui.addTaxButton, QPoint(4, 4));
        idle();
        QCOMPARE(ui.StatusPanel(1)->text(), QStringLiteral("Add the Tax on"));
    }

    void menuHighlightEmptiesHint()
    {
        Application::instance()->SetHint(QStringLiteral("Seven"));
        QCOMPARE(ui.StatusPanel(1)->text(), QStringLiteral("Seven"));
        // Emitting the menu's signal stands for the pointer resting on an item, with no need to
        // open the menu.
        emit ui.modeMenu->hovered(ui.standardModeItem);
        QVERIFY(ui.StatusPanel(1)->text().isEmpty());
    }

    void activationAfterModalWindowKeepsDisplay()
    {
        f->SetFieldText(ui.amountField, QStringLiteral("100"));
        Press(ui.addTaxButton);
        // The timer is started first because Trigger does not return while the modal About window
        // is open; the window closes itself from within that wait.
        QTimer::singleShot(50, p->windows.aboutWindow.get(),
                           [this] { p->windows.aboutWindow->close(); });
        Trigger(ui.aboutItem);
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        // Returning from About must keep the calculation, whereas returning from the checking
        // window resets it, as the next test shows.
        QCOMPARE(ui.amountField->text(), QStringLiteral("100"));
        QCOMPARE(ui.amountCaption->text(), QStringLiteral("Sub total"));
    }

    void activationFromCheckingWindowResets()
    {
        f->SetFieldText(ui.amountField, QStringLiteral("100"));
        Press(ui.addTaxButton);
        QVERIFY(backFromCheckingWindow());
        QTRY_VERIFY(ui.amountField->text().isEmpty());
        QCOMPARE(ui.amountCaption->text(), QStringLiteral("Amount"));
    }

    void fullStopRule_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        // A full stop is added when the last character's code is above that of ".", which is 46.
        // Letters qualify, and so does the "5" of the digit row with 53; "!" is 33 and a blank is
        // 32, so those messages stay unchanged.
        QTest::newRow("letter") << "Floating point overflow"
                                << "Floating point overflow.";
        // "'" has a lower code than ".", so a quoted name ends the message as it is.
        QTest::newRow("quote") << "Invalid data type for 'Left'"
                               << "Invalid data type for 'Left'";
        QTest::newRow("digit") << "Error 5"
                               << "Error 5.";
        QTest::newRow("full stop") << "Done."
                                   << "Done.";
        QTest::newRow("exclamation") << "Stop!"
                                     << "Stop!";
        QTest::newRow("blank") << "Ends in blank "
                               << "Ends in blank ";
        // An empty message has no last character to look at and must stay empty.
        QTest::newRow("empty") << ""
                               << "";
    }

    void fullStopRule()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(WithFullStop(message), shown);
    }

    void unhandledErrorShowsStandardBox()
    {
        // Drops what was recorded before, so the count of one below can be this error's box alone.
        p->messages.clear();
        p->messages.Expect(QStringLiteral("Failed to set data for 'Left'"));
        // RunHandler is expected to catch the error and show it in a box, so nothing may escape
        // into the test. The argument "Left" becomes the quoted name in the text, which therefore
        // gets no full stop.
        RunHandler([] { throw Error(ErrorId::SetDataFailed, QStringLiteral("Left")); });
        QCOMPARE(p->messages.boxes.size(), 1);
        const MessageRequest box = p->messages.boxes.first();
        QCOMPARE(box.kind, MessageKind::Error);
        QCOMPARE(box.title, ProgramTitle());
        QCOMPARE(box.text, QStringLiteral("Failed to set data for 'Left'"));
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }

    void accessibleNamesAndDescriptions()
    {
        QCOMPARE(ui.addTaxButton->accessibleDescription(), QStringLiteral("Add the Tax on"));
        QCOMPARE(ui.amountField->accessibleDescription(),
                 QStringLiteral("Enter Total Amount Here"));
        // A field is named by its row's caption; what it holds is its value.
        f->SetFieldText(ui.amountField, QStringLiteral("100"));
        // The typed digit goes in after the "100", giving "1005". The value read below must follow
        // the typing while the name stays the caption.
        QTest::keyClicks(ui.amountField, QStringLiteral("5"));
        QAccessibleInterface *field = QAccessible::queryAccessibleInterface(ui.amountField);
        QCOMPARE(field->text(QAccessible::Name), QStringLiteral("Amount"));
        QCOMPARE(field->text(QAccessible::Value), QStringLiteral("1005"));
        Press(ui.addTaxButton);
        // A result has no hint of its own, so it is described by the caption beside it, which
        // changes with the calculation.
        QCOMPARE(ui.taxResult->accessibleDescription(), QStringLiteral("Plus Tax"));
        QCOMPARE(ui.totalResult->accessibleDescription(), QStringLiteral("Grand total"));
    }
};

// The include below is needed because a class with Q_OBJECT is defined in a source file: its
// generated code has to be compiled after the class, in the same unit.
CORVELLE_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
