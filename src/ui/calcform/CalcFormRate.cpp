// The tax-rate field and the cover button that lies over it.
#include "ui/calcform/CalcForm.h"

#include "core/calc/EntryRules.h"
#include "ui/widgets/FilterEdit.h"

#include <QPushButton>

void TCalcForm::VATCoverClick()
{
    VATCover->hide();
    // A field given the focus by the program selects its whole text, so the
    // first digit typed replaces the old rate.
    EditVATRate->setFocus(Qt::OtherFocusReason);
    EditVATRate->selectAll();
}

void TCalcForm::EnterKeyPress(QChar &key)
{
    if (key == QChar(13)) {
        key = QChar();
        MemoInput->setFocus();
        VATCover->show();
        return;
    }
    // Otherwise the rate takes what an amount takes, the user's decimal
    // separator typing the point as there.
    key = corvelle::TypedDecimalPoint(key, NumberFormat().decimalSeparator, m_fieldPoint);
    if (!corvelle::AmountCharPasses(key, EditVATRate->text(), m_fieldPoint))
        key = QChar();
}

void TCalcForm::EditVATRateChange()
{
    VATCover->setText(tr("%1 &%").arg(EditVATRate->text()));
    // The "%" is the cover's accelerator; the window offers Alt+% itself.
    VATCover->setShortcut(QKeySequence());
    // Stored with "." whatever the window shows.
    m_prefs.SetTaxRate(corvelle::FilterRateText(FieldNumber(EditVATRate)));
    ShowSavedRates();
}
