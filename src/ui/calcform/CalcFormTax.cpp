// The three calculations of the main window.

#include "ui/calcform/CalcForm.h"

#include "core/calc/TaxCalc.h"
#include "ui/app/Dialogs.h"
#include "ui/widgets/Announcer.h"
#include "ui/widgets/FilterEdit.h"
#include "ui/widgets/MenuItem.h"

#include <QLabel>

// Takes a calculation's captions and rows as the core computes them: each
// row's value is kept in the window and its text shown in the row's label.
class TCalcForm::ResultLabels : public corvelle::TaxRows
{
public:
    // `symbol` stands with money; a rate has none.
    ResultLabels(TCalcForm &form, const QString &symbol) : m_form(form), m_symbol(symbol) {}

    void SetCaptions(corvelle::Caption vatCaption, corvelle::Caption netAmountCaption,
                     corvelle::Caption totalCaption) override
    {
        m_form.SetCaption(m_form.LabelVAT, corvelle::CaptionText(vatCaption));
        m_form.SetCaption(m_form.LabelNetAmount, corvelle::CaptionText(netAmountCaption));
        m_form.SetCaption(m_form.LabelTotal, corvelle::CaptionText(totalCaption));
    }
    void TaxRow(const corvelle::RowValue &row) override
    {
        m_form.ShowRow(m_form.LabelVATOutput, row, m_symbol);
    }
    void TotalRow(const corvelle::RowValue &row) override
    {
        m_form.ShowRow(m_form.LabelGrandTotal, row, m_symbol);
    }

private:
    TCalcForm &m_form;
    QString m_symbol;
};

// Keeps a row's value, its text and the decimal separator the text was made with as one set, so
// the three still belong together if NumberFormat() answers differently later.
void TCalcForm::ShowRow(QLabel *label, const corvelle::RowValue &value, const QString &symbol)
{
    ResultRow &row = RowOf(label);
    row.value = value;
    row.shown = corvelle::RowText(value, NumberFormat(), symbol);
    row.decimal = NumberFormat().decimalSeparator;
    label->setText(row.shown);
}

void TCalcForm::ClearResults()
{
    // The kept rows are emptied together with the labels: AnnounceResults reads the rows' text and
    // not the labels', so a row left behind would be spoken as a result.
    LabelVATOutput->clear();
    LabelGrandTotal->clear();
    m_taxRow = {};
    m_totalRow = {};
}

TCalcForm::ResultRow &TCalcForm::RowOf(const QLabel *label)
{
    // A label other than LabelVATOutput gets the total row, so a third result label would need a
    // case of its own here and in the const overload.
    return label == LabelVATOutput ? m_taxRow : m_totalRow;
}

const TCalcForm::ResultRow &TCalcForm::RowOf(const QLabel *label) const
{
    return label == LabelVATOutput ? m_taxRow : m_totalRow;
}

// The results as a screen reader says them: each row's caption, then what it
// shows ("Plus Tax £ 17.50, Grand total £ 117.50").
void TCalcForm::AnnounceResults(bool taxRowToo)
{
    QStringList rows;
    // The caption comes from the label and the value from the kept row, trimmed so that outer
    // spaces in the shown text do not reach the spoken line.
    if (taxRowToo)
        rows << LabelVAT->text() + QLatin1Char(' ') + m_taxRow.shown.trimmed();
    rows << LabelTotal->text() + QLatin1Char(' ') + m_totalRow.shown.trimmed();
    ResultAnnouncer->Announce(rows.join(QStringLiteral(", ")));
}

void TCalcForm::SpeedButtonPlusVATClick()
{
    // AddTax hands its captions and rows to this object, which fills the labels and the kept rows.
    // AnnounceResults reads those rows, so it has to come after the calculation.
    ResultLabels rows(*this, m_prefs.MoneySymbol);
    corvelle::AddTax(corvelle::ReadNumberText(FieldNumber(MemoInput)),
                     corvelle::ReadNumberText(FieldNumber(EditVATRate)), rows);
    RecordCalculation(corvelle::HistoryEntry::Operation::AddTax);
    AnnounceResults(true);
    PlayCueIfSoundOn(QStringLiteral("cashtill"));
}

void TCalcForm::SpeedButtonMinusVATClick()
{
    ResultLabels rows(*this, m_prefs.MoneySymbol);
    corvelle::RemoveTax(corvelle::ReadNumberText(FieldNumber(MemoInput)),
                        corvelle::ReadNumberText(FieldNumber(EditVATRate)), rows);
    RecordCalculation(corvelle::HistoryEntry::Operation::RemoveTax);
    AnnounceResults(true);
    PlayCueIfSoundOn(QStringLiteral("cashtill"));
}

void TCalcForm::FindRateButtonClick()
{
    // A found rate is not money, so the rows get an empty symbol.
    ResultLabels rows(*this, QString());
    try {
        corvelle::FindRate(corvelle::ReadNumberText(FieldNumber(MemoInput)),
                           corvelle::ReadNumberText(FieldNumber(VatInput)), rows);
    } catch (const corvelle::FloatError &) {
        // A FloatError ends the click with this message: the return skips the history entry, the
        // announcement and the sound, which belong to a finished calculation.
        corvelle::MessageDlg(tr("*** Please input amounts! ***"),
                             corvelle::MessageKind::Information, QMessageBox::Ok);
        return;
    }
    RecordCalculation(corvelle::HistoryEntry::Operation::FindRate);
    // Only the total row is announced here, with LabelTotal's caption before it.
    AnnounceResults(false);
    PlayCueIfSoundOn(QStringLiteral("cashtill"));
}
