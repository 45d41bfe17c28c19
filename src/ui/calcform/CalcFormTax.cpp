// The three calculations of the main window.

#include "ui/calcform/CalcForm.h"

#include "ui/app/Dialogs.h"
#include "ui/widgets/FilterEdit.h"
#include "ui/widgets/MenuItem.h"
#include "core/calc/TaxCalc.h"
#include "ui/settings/Preferences.h"

#include <QLabel>

class TCalcForm::ResultLabels : public corvelle::TaxDisplay
{
public:
    explicit ResultLabels(TCalcForm &form) : m_form(form) {}

    void SetCaptions(const QString &vatCaption, const QString &netAmountCaption,
                     const QString &totalCaption) override
    {
        m_form.SetCaption(m_form.LabelVAT, vatCaption);
        m_form.SetCaption(m_form.LabelNetAmount, netAmountCaption);
        m_form.SetCaption(m_form.LabelTotal, totalCaption);
    }
    void ShowTaxRow(const QString &text) override { m_form.LabelVATOutput->setText(text); }
    void ShowTotalRow(const QString &text) override { m_form.LabelGrandTotal->setText(text); }

private:
    TCalcForm &m_form;
};

void TCalcForm::SpeedButtonPlusVATClick()
{
    ResultLabels display(*this);
    corvelle::AddTax(MemoInput->text(), EditVATRate->text(), NumberFormat(), MoneySymbol, display);
    if (SoundOnOff->Checked())
        PlayCue(QStringLiteral("cashtill"));
}

void TCalcForm::SpeedButtonMinusVATClick()
{
    ResultLabels display(*this);
    corvelle::RemoveTax(MemoInput->text(), EditVATRate->text(), NumberFormat(), MoneySymbol, display);
    if (SoundOnOff->Checked())
        PlayCue(QStringLiteral("cashtill"));
}

void TCalcForm::FindRateButtonClick()
{
    ResultLabels display(*this);
    try {
        corvelle::FindRate(MemoInput->text(), VatInput->text(), NumberFormat(), display);
    } catch (const corvelle::FloatError &) {
        corvelle::MessageDlg(QStringLiteral("*** Please input amounts! ***"),
                             corvelle::MessageKind::Information, QMessageBox::Ok);
        return;
    }
    if (SoundOnOff->Checked())
        PlayCue(QStringLiteral("cashtill"));
}
