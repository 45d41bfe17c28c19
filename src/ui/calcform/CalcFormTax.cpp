// The three calculations of the main window.

#include "ui/calcform/CalcForm.h"

#include "core/calc/TaxCalc.h"
#include "ui/app/Dialogs.h"
#include "ui/widgets/Announcer.h"
#include "ui/widgets/FilterEdit.h"
#include "ui/widgets/MenuItem.h"

#include <QLabel>

// Runs the three calculations on the numbers in the form's fields and shows their captions and
// results in its labels. ResultLabels is the link between the two: the corvelle functions write to
// it as a TaxDisplay, and it passes each row on to the label and to NoteResult. After the
// calculation a button's handler records it, announces it and plays the cue. RecordCalculation and
// AnnounceResults read the labels, so neither may come before the calculation.
class TCalcForm::ResultLabels : public corvelle::TaxDisplay
{
public:
    // `prefix` and `suffix` are what stand around the number in a row: the
    // symbol and a blank for money, on the side the format puts it; a blank
    // alone before a rate.
    ResultLabels(TCalcForm &form, const QString &prefix, const QString &suffix = QString())
        : m_form(form), m_prefix(prefix), m_suffix(suffix)
    {}

    static ResultLabels ForMoney(TCalcForm &form, const QString &symbol)
    {
        // With the symbol "Fr" a row gets the suffix " Fr" when the format puts the symbol after
        // the number, and otherwise the prefix "Fr ".
        const QString spaced = QLatin1Char(' ') + symbol;
        if (form.NumberFormat().symbolAfter)
            return ResultLabels(form, QString(), spaced);
        return ResultLabels(form, symbol + QLatin1Char(' '));
    }

    void SetCaptions(corvelle::Caption vatCaption, corvelle::Caption netAmountCaption,
                     corvelle::Caption totalCaption) override
    {
        m_form.SetCaption(m_form.LabelVAT, corvelle::CaptionText(vatCaption));
        m_form.SetCaption(m_form.LabelNetAmount, corvelle::CaptionText(netAmountCaption));
        m_form.SetCaption(m_form.LabelTotal, corvelle::CaptionText(totalCaption));
    }
    void ShowTaxRow(const QString &text) override { Show(m_form.LabelVATOutput, text); }
    void ShowTotalRow(const QString &text) override { Show(m_form.LabelGrandTotal, text); }

private:
    void Show(QLabel *row, const QString &text)
    {
        row->setText(text);
        // The label holds the number and its symbol as one text. The form is told what stands
        // before and after the number along with it, and RecordCalculation later asks PlainResult
        // for the row.
        m_form.NoteResult(row, text, m_prefix, m_suffix);
    }

    TCalcForm &m_form;
    QString m_prefix;
    QString m_suffix;
};

// The results as a screen reader says them: each row's caption, then what it
// shows ("Plus Tax £ 17.50, Grand total £ 117.50").
void TCalcForm::AnnounceResults(bool taxRowToo)
{
    QStringList rows;
    // The trim takes off the blank that stands before a rate, so caption and value are one blank
    // apart.
    if (taxRowToo)
        rows << LabelVAT->text() + QLatin1Char(' ') + LabelVATOutput->text().trimmed();
    rows << LabelTotal->text() + QLatin1Char(' ') + LabelGrandTotal->text().trimmed();
    ResultAnnouncer->Announce(rows.join(QStringLiteral(", ")));
}

void TCalcForm::SpeedButtonPlusVATClick()
{
    const QString &symbol = m_prefs.MoneySymbol;
    ResultLabels display = ResultLabels::ForMoney(*this, symbol);
    corvelle::AddTax(FieldNumber(MemoInput), FieldNumber(EditVATRate), NumberFormat(), symbol,
                     display);
    // The label texts go into the history entry, so this waits until AddTax has written both rows
    // through display.
    RecordCalculation(corvelle::HistoryEntry::Operation::AddTax);
    AnnounceResults(true);
    PlayCueIfSoundOn(QStringLiteral("cashtill"));
}

void TCalcForm::SpeedButtonMinusVATClick()
{
    const QString &symbol = m_prefs.MoneySymbol;
    ResultLabels display = ResultLabels::ForMoney(*this, symbol);
    corvelle::RemoveTax(FieldNumber(MemoInput), FieldNumber(EditVATRate), NumberFormat(), symbol,
                        display);
    RecordCalculation(corvelle::HistoryEntry::Operation::RemoveTax);
    AnnounceResults(true);
    PlayCueIfSoundOn(QStringLiteral("cashtill"));
}

void TCalcForm::FindRateButtonClick()
{
    // A rate has no currency symbol, just the leading blank, so ForMoney is not used here.
    ResultLabels display(*this, QStringLiteral(" "));
    try {
        corvelle::FindRate(FieldNumber(MemoInput), FieldNumber(VatInput), NumberFormat(), display);
    } catch (const corvelle::FloatError &) {
        corvelle::MessageDlg(tr("*** Please input amounts! ***"),
                             corvelle::MessageKind::Information, QMessageBox::Ok);
        // Leaves before the record, the announcement and the cue, so a search that fails adds
        // nothing to the history.
        return;
    }
    RecordCalculation(corvelle::HistoryEntry::Operation::FindRate);
    // The tax was typed in by the user in this mode, so only the total row, which holds the rate,
    // is announced.
    AnnounceResults(false);
    PlayCueIfSoundOn(QStringLiteral("cashtill"));
}
