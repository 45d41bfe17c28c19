// The three calculations of the main window.

#include "ui/calcform/CalcForm.h"

#include "core/calc/TaxCalc.h"
#include "ui/app/Dialogs.h"
#include "ui/widgets/Announcer.h"
#include "ui/widgets/FilterEdit.h"
#include "ui/widgets/MenuItem.h"

#include <QLabel>

class TCalcForm::ResultLabels : public corvelle::TaxDisplay
{
public:
    // `prefix` is what stands before the number in a row: the symbol and a
    // blank for money, a blank alone for a rate.
    ResultLabels(TCalcForm &form, const QString &prefix) : m_form(form), m_prefix(prefix) {}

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
        m_form.NoteResult(row, text, m_prefix);
    }

    TCalcForm &m_form;
    QString m_prefix;
};

// The results as a screen reader says them: each row's caption, then what it
// shows ("Plus Tax £ 17.50, Grand total £ 117.50").
void TCalcForm::AnnounceResults(bool taxRowToo)
{
    QStringList rows;
    if (taxRowToo)
        rows << LabelVAT->text() + QLatin1Char(' ') + LabelVATOutput->text().trimmed();
    rows << LabelTotal->text() + QLatin1Char(' ') + LabelGrandTotal->text().trimmed();
    ResultAnnouncer->Announce(rows.join(QStringLiteral(", ")));
}

void TCalcForm::SpeedButtonPlusVATClick()
{
    const QString &symbol = m_prefs.MoneySymbol;
    ResultLabels display(*this, symbol + QLatin1Char(' '));
    corvelle::AddTax(MemoInput->text(), EditVATRate->text(), NumberFormat(), symbol, display);
    RecordCalculation(corvelle::HistoryEntry::Operation::AddTax);
    AnnounceResults(true);
    PlayCueIfSoundOn(QStringLiteral("cashtill"));
}

void TCalcForm::SpeedButtonMinusVATClick()
{
    const QString &symbol = m_prefs.MoneySymbol;
    ResultLabels display(*this, symbol + QLatin1Char(' '));
    corvelle::RemoveTax(MemoInput->text(), EditVATRate->text(), NumberFormat(), symbol, display);
    RecordCalculation(corvelle::HistoryEntry::Operation::RemoveTax);
    AnnounceResults(true);
    PlayCueIfSoundOn(QStringLiteral("cashtill"));
}

void TCalcForm::FindRateButtonClick()
{
    ResultLabels display(*this, QStringLiteral(" "));
    try {
        corvelle::FindRate(MemoInput->text(), VatInput->text(), NumberFormat(), display);
    } catch (const corvelle::FloatError &) {
        corvelle::MessageDlg(tr("*** Please input amounts! ***"),
                             corvelle::MessageKind::Information, QMessageBox::Ok);
        return;
    }
    RecordCalculation(corvelle::HistoryEntry::Operation::FindRate);
    AnnounceResults(false);
    PlayCueIfSoundOn(QStringLiteral("cashtill"));
}
