// The three calculations of the main window.

#include "app/CalcForm.h"

#include "app/Dialogs.h"
#include "app/FilterEdit.h"
#include "app/MenuItem.h"
#include "app/TaxCalc.h"

#include <QLabel>

#include <functional>

namespace {

// Writes a calculation's captions and rows into the window's labels.
class LabelDisplay : public corvelle::TaxDisplay
{
public:
    using CaptionSetter = std::function<void(QLabel *, const QString &)>;

    // The display keeps a reference to the form, so it must not outlive it; each click method
    // builds one as a local and drops it on return. Captions go through a setter handed in by the
    // form, so its SetCaption is used without this class needing access to it.
    LabelDisplay(const TCalcForm &form, CaptionSetter setCaption)
        : m_form(form), m_setCaption(std::move(setCaption))
    {}

    void SetCaptions(const QString &vatCaption, const QString &netAmountCaption,
                     const QString &totalCaption) override
    {
        m_setCaption(m_form.LabelVAT, vatCaption);
        m_setCaption(m_form.LabelNetAmount, netAmountCaption);
        m_setCaption(m_form.LabelTotal, totalCaption);
    }
    void ShowTaxRow(const QString &text) override { ShowPlain(m_form.LabelVATOutput, text); }
    void ShowTotalRow(const QString &text) override { ShowPlain(m_form.LabelGrandTotal, text); }

private:
    // The currency symbol is any text the user chose; nothing in it is markup.
    static void ShowPlain(QLabel *label, const QString &text)
    {
        // QLabel starts out guessing the format from the text, so a symbol such as "<b>" would
        // vanish as a tag. Setting the format first means setText already takes the new text
        // literally.
        label->setTextFormat(Qt::PlainText);
        label->setText(text);
    }

    const TCalcForm &m_form;
    CaptionSetter m_setCaption;
};

} // namespace

// Nothing is caught here: an exception from the calculation leaves the handler before the cue, so
// the sound is played only after a calculation that ran to its end.
void TCalcForm::SpeedButtonPlusVATClick()
{
    LabelDisplay display(*this,
                         [this](QLabel *label, const QString &text) { SetCaption(label, text); });
    corvelle::AddTax(MemoInput->text(), EditVATRate->text(), NumberFormat(), display);
    if (SoundOnOff->Checked())
        PlayCue(QStringLiteral("cashtill"));
}

void TCalcForm::SpeedButtonMinusVATClick()
{
    LabelDisplay display(*this,
                         [this](QLabel *label, const QString &text) { SetCaption(label, text); });
    corvelle::RemoveTax(MemoInput->text(), EditVATRate->text(), NumberFormat(), display);
    if (SoundOnOff->Checked())
        PlayCue(QStringLiteral("cashtill"));
}

void TCalcForm::FindRateButtonClick()
{
    LabelDisplay display(*this,
                         [this](QLabel *label, const QString &text) { SetCaption(label, text); });
    // Unlike the other two handlers, this one answers a FloatError itself with a request for
    // amounts instead of letting it travel on.
    try {
        corvelle::FindRate(MemoInput->text(), VatInput->text(), NumberFormat(), display);
    } catch (const corvelle::FloatError &) {
        corvelle::MessageDlg(QStringLiteral("*** Please input amounts! ***"),
                             corvelle::MessageKind::Information, QMessageBox::Ok);
        // Leaving here keeps the cue from sounding after a failed calculation.
        return;
    }
    if (SoundOnOff->Checked())
        PlayCue(QStringLiteral("cashtill"));
}
