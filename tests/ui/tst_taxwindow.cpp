// The three calculations through the main window: the worked examples with
// both separator pairs, the failing steps with their boxes and what stays on
// display, the captions and the calculation cue.
#include "support/WindowTest.h"

#include "core/Version.h"
#include "core/settings/SettingNames.h"
#include "support/tax_examples.h"

#include "ui/mainwindow/MainWindow.h"
#include "ui/settings/CuePlayer.h"
#include "ui/widgets/FilterEdit.h"
#include "ui/widgets/FlatButton.h"
#include "ui/widgets/MenuItem.h"

#include <QLabel>
#include <QSignalSpy>

using namespace corvelle;
using namespace corvelle::test;

namespace {

// Written into both result rows before a calculation, so a row the calculation never touched can
// be told from one it rewrote.
const QString Old = QStringLiteral("old");

// The error box a failing calculation shows.
QString BoxText(FloatError::Kind error)
{
    // The switch has no default; a kind not listed here falls through to the empty text below it.
    switch (error) {
    case FloatError::Kind::InvalidOperation:
        return QStringLiteral("Invalid floating point operation.");
    case FloatError::Kind::DivisionByZero:
        return QStringLiteral("Floating point division by zero.");
    case FloatError::Kind::Overflow:
        return QStringLiteral("Floating point overflow.");
    }
    return {};
}

} // namespace

// Each test gets its own window from init, with the pound sign as symbol, sound on and a fresh spy
// on the cues; cleanup takes them down in reverse.
class TaxWindowTest : public WindowTest
{
    Q_OBJECT

private:
    // Bound to the cue player of the window that init started. The tests that call StartWindow a
    // second time don't read it.
    std::unique_ptr<QSignalSpy> cues;

    // Counts since init and is never reset between clicks, so two calculations in one test add up
    // to 2. Cues of other names are recorded too but add 0.
    int cashtills() const
    {
        int count = 0;
        for (const auto &arguments : *cues)
            count += arguments.at(0).toString() == QLatin1String("cashtill");
        return count;
    }

    // The regional settings change while the program runs.
    void setRegional(bool commaDecimal)
    {
        // German writes a decimal comma, British English a decimal point. The default has to
        // change before the event goes out, so that a handler asking for the default locale gets
        // the new one. It holds for the whole process, hence the reset in cleanup.
        QLocale::setDefault(commaDecimal ? QLocale(QLocale::German, QLocale::Germany)
                                         : QLocale(QLocale::English, QLocale::UnitedKingdom));
        QEvent change(QEvent::LocaleChange);
        // setDefault sends no event itself. sendEvent delivers at once, so the event can live on
        // the stack and the window has handled it when this returns.
        QCoreApplication::sendEvent(f, &change);
    }

    QStringList captions() const
    {
        return {ui.taxCaption->text(), ui.amountCaption->text(), ui.totalCaption->text()};
    }

    // Call it after the input is in place and just before the click, so that the click alone
    // accounts for a changed row.
    void markRows()
    {
        ui.taxResult->setText(Old);
        ui.totalResult->setText(Old);
    }

private slots:
    void init()
    {
        QVERIFY(StartWindow({{setting::MoneySym, QStringLiteral("£")}}));
        ui.soundItem->SetChecked(true);
        cues = std::make_unique<QSignalSpy>(ui.cues, &CuePlayer::cueStarted);
    }

    void cleanup()
    {
        cues.reset();
        // setRegional sends its event to f, so it needs a window and must run before StopWindow.
        // It puts the decimal point back for the next test.
        if (f)
            setRegional(false);
        StopWindow();
    }

    void taxExamples_data() { AddExampleRows(TaxExamples); }

    void taxExamples()
    {
        QFETCH(int, index);
        QFETCH(bool, commaDecimal);
        const TaxExample &example = TaxExamples[index];
        const bool add = example.operation == TaxOperation::Add;
        setRegional(commaDecimal);
        Enter(example.amount, example.rate);

        QTest::mouseClick(add ? ui.addTaxButton : ui.removeTaxButton, Qt::LeftButton);

        // The table holds each row in one form only; for the comma locale the expected text is
        // derived from it by swapping the separators.
        auto shown = [&](const char *text) {
            const QString utf8 = QString::fromUtf8(text);
            return commaDecimal ? SwapSeparators(utf8) : utf8;
        };
        QCOMPARE(p->messages.texts(), QStringList());
        QCOMPARE(ui.taxResult->text(), shown(example.taxRow));
        QCOMPARE(ui.totalResult->text(), shown(example.totalRow));
        // The amount entered is the sub total when tax is added and the grand total when it is
        // removed, so the last two captions trade places.
        QCOMPARE(captions(), add ? QStringList({"Plus Tax", "Sub total", "Grand total"})
                                 : QStringList({"Minus Tax", "Grand total", "Sub total"}));
        QCOMPARE(cashtills(), 1);
    }

    void rateExamples_data() { AddExampleRows(RateExamples); }

    void rateExamples()
    {
        QFETCH(int, index);
        QFETCH(bool, commaDecimal);
        const RateExample &example = RateExamples[index];
        setRegional(commaDecimal);
        Trigger(ui.findRateModeItem);
        // Taken after the switch to the rate mode, because the check is that the button, not the
        // mode, leaves the captions alone.
        const QStringList modeCaptions = captions();
        f->SetFieldText(ui.amountField, example.gross);
        f->SetFieldText(ui.taxPaidField, example.paid);
        markRows();
        // A null shown marks an example with no rate to show. The box has to be announced before
        // the click that raises it.
        if (!example.shown)
            p->messages.Expect(QStringLiteral("*** Please input amounts! ***"));

        QTest::mouseClick(ui.findRateButton, Qt::LeftButton);

        QCOMPARE(captions(), modeCaptions);
        // The rate goes into the total row; the tax row keeps its marker whether or not a rate is
        // found.
        QCOMPARE(ui.taxResult->text(), Old);
        if (!example.shown) {
            // QCOMPARE leaves the function on a mismatch, so front() is never reached with an
            // empty list.
            QCOMPARE(p->messages.boxes.size(), 1);
            const MessageRequest &box = p->messages.boxes.front();
            QCOMPARE(box.text, QStringLiteral("*** Please input amounts! ***"));
            QCOMPARE(box.title, QStringLiteral("Information"));
            QCOMPARE(box.kind, MessageKind::Information);
            QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
            QCOMPARE(ui.totalResult->text(), Old);
            QCOMPARE(cashtills(), 0);
            return;
        }
        const QString shown = QString::fromUtf8(example.shown);
        QCOMPARE(p->messages.texts(), QStringList());
        QCOMPARE(ui.totalResult->text(), commaDecimal ? SwapSeparators(shown) : shown);
        QCOMPARE(cashtills(), 1);
    }

    void failingSteps_data()
    {
        // The rate's failures ask for amounts instead: rateExamples.
        QTest::addColumn<int>("index");
        // The index counts through the whole table, so skipped steps leave gaps and failingSteps
        // can index FailingSteps directly. The name goes through "%s" so that a percent sign in it
        // is not read as a format.
        for (int i = 0; i < int(FailingSteps.size()); ++i) {
            if (FailingSteps[i].calculation != Calculation::FindRate)
                QTest::addRow("%s", FailingSteps[i].name) << i;
        }
    }

    void failingSteps()
    {
        QFETCH(int, index);
        const FailingStep &step = FailingSteps[index];
        const bool add = step.calculation == Calculation::Add;
        const QString amount = QString::fromUtf8(step.amount);
        const QString rate = QString::fromUtf8(step.rate);
        const QString message = BoxText(step.error);
        // A null row in the table means the step fails before writing that row, which then keeps
        // its marker. If either row was written, the captions must have changed as well; if
        // neither was, they must be as before.
        const bool relabelled = step.taxRow || step.totalRow;
        const QString taxRow = step.taxRow ? QString::fromUtf8(step.taxRow) : Old;
        const QString totalRow = step.totalRow ? QString::fromUtf8(step.totalRow) : Old;
        Enter(amount, rate);
        markRows();
        const QStringList before = captions();
        p->messages.Expect(message);

        QTest::mouseClick(add ? ui.addTaxButton : ui.removeTaxButton, Qt::LeftButton);

        QCOMPARE(p->messages.boxes.size(), 1);
        const MessageRequest &box = p->messages.boxes.front();
        QCOMPARE(box.text, message);
        QCOMPARE(box.kind, MessageKind::Error);
        QCOMPARE(box.title, ProgramTitle());
        QCOMPARE(ui.taxResult->text(), taxRow);
        QCOMPARE(ui.totalResult->text(), totalRow);
        if (relabelled)
            QVERIFY(captions() != before);
        else
            QCOMPARE(captions(), before);
        QCOMPARE(cashtills(), 0);
    }

    void noCueWithSoundOff()
    {
        ui.soundItem->SetChecked(false);
        Enter(QStringLiteral("100"), QStringLiteral("17.5"));
        QTest::mouseClick(ui.addTaxButton, Qt::LeftButton);
        QTest::mouseClick(ui.removeTaxButton, Qt::LeftButton);
        Trigger(ui.findRateModeItem);
        f->SetFieldText(ui.amountField, QStringLiteral("100"));
        f->SetFieldText(ui.taxPaidField, QStringLiteral("5"));
        QTest::mouseClick(ui.findRateButton, Qt::LeftButton);
        // 5 paid out of 100 leaves 95 net, and 5 / 95 is 5.26 %. The figure shows that the
        // calculation ran, so the silence checked next is not for want of one.
        QCOMPARE(ui.totalResult->text(), QStringLiteral(" 5.26"));
        QCOMPARE(cashtills(), 0);
    }

    void noSymbolChosen()
    {
        QVERIFY(StartWindow({{setting::MoneySym, QString()}}));
        Enter(QStringLiteral("100"), QStringLiteral("17.5"));
        QTest::mouseClick(ui.addTaxButton, Qt::LeftButton);
        // The space that parts symbol and number is still expected at the front of the row.
        QCOMPARE(ui.taxResult->text(), QStringLiteral(" 17.50"));
        QCOMPARE(ui.totalResult->text(), QStringLiteral(" 117.50"));
    }

    void symbolIsShownAsPlainText()
    {
        QVERIFY(StartWindow({{setting::MoneySym, QStringLiteral("<b>&")}}));
        Enter(QStringLiteral("100"), QStringLiteral("17.5"));
        QTest::mouseClick(ui.addTaxButton, Qt::LeftButton);
        QCOMPARE(ui.taxResult->text(), QStringLiteral("<b>& 17.50"));
        // text() returns the string as set in any format, so comparing it would not reveal a label
        // that renders the symbol as markup; the format has to be checked too.
        QCOMPARE(ui.taxResult->textFormat(), Qt::PlainText);
        QCOMPARE(ui.totalResult->textFormat(), Qt::PlainText);
    }

    void brokenAndPastedTexts()
    {
        // A rate that reached the field by pasting reads as its digits: 125 %.
        Enter(QStringLiteral("100"), QStringLiteral("12.5x"));
        QTest::mouseClick(ui.addTaxButton, Qt::LeftButton);
        // 125 % of 100 is 125, which makes 225 in total.
        QCOMPARE(ui.taxResult->text(), QStringLiteral("£ 125.00"));
        QCOMPARE(ui.totalResult->text(), QStringLiteral("£ 225.00"));
        // An amount ending in the point, and an emptied rate field.
        Enter(QStringLiteral("12."), QString());
        QTest::mouseClick(ui.removeTaxButton, Qt::LeftButton);
        // "12." reads as 12 and the emptied rate as zero, so no tax comes out and the total stays
        // 12.
        QCOMPARE(ui.taxResult->text(), QStringLiteral("£ 0.00"));
        QCOMPARE(ui.totalResult->text(), QStringLiteral("£ 12.00"));
    }

    void taxButtonsWorkInFindRateMode()
    {
        // The rate is entered before the mode changes and must still be used by both calculations
        // after it.
        f->SetFieldText(ui.rateField, QStringLiteral("17.5"));
        Trigger(ui.findRateModeItem);
        f->SetFieldText(ui.amountField, QStringLiteral("100"));
        QTest::keyClick(ui.amountField, Qt::Key_T, Qt::AltModifier);
        QCOMPARE(captions(), QStringList({"Plus Tax", "Sub total", "Grand total"}));
        QCOMPARE(ui.taxResult->text(), QStringLiteral("£ 17.50"));
        QCOMPARE(ui.totalResult->text(), QStringLiteral("£ 117.50"));
        f->SetFieldText(ui.amountField, QStringLiteral("117.5"));
        // Alt+A removes tax as Alt+T adds it, both from within the amount field: 117.5 / 1.175 is
        // 100, leaving 17.50 as tax.
        QTest::keyClick(ui.amountField, Qt::Key_A, Qt::AltModifier);
        QCOMPARE(captions(), QStringList({"Minus Tax", "Grand total", "Sub total"}));
        QCOMPARE(ui.taxResult->text(), QStringLiteral("£ 17.50"));
        QCOMPARE(ui.totalResult->text(), QStringLiteral("£ 100.00"));
        QCOMPARE(cashtills(), 2);
    }
};

// The class is declared in a source file, so its moc output must be included below it, or the
// Q_OBJECT members would be undefined at link time.
CORVELLE_TEST_MAIN(TaxWindowTest)
#include "tst_taxwindow.moc"
