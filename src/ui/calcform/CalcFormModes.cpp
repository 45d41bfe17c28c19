// The two calculator modes. A mode is nothing but a set of control settings;
// the check marks of the two Mode items are the only record of it.
#include "ui/calcform/CalcForm.h"

#include "ui/app/Fonts.h"
#include "ui/widgets/FilterEdit.h"
#include "ui/widgets/FlatButton.h"
#include "ui/widgets/MenuItem.h"

#include <QLabel>
#include <QPushButton>

void TCalcForm::StdVatCalcModeClick()
{
    QFont font = Label5->font();
    font.setBold(false);
    font.setPixelSize(16);
    Label5->setFont(font);
    SetCaption(LabelTotal, tr("Sub/Grand Total"));
    SetCaption(LabelVAT, tr("Tax"));
    SetCaption(LabelNetAmount, tr("Amount"));
    VatInput->hide();
    StdVatCalcMode->SetChecked(true);
    FindVatRateMode->SetChecked(false);
    FindRateButton->hide();
    SetCaption(Label5, tr("Tax Percentage Rate @"));
    VATCover->show();
    EditVATRate->show();
    // The cover lies over the field whatever their showing order.
    VATCover->raise();
}

void TCalcForm::FindVatRateModeClick()
{
    QFont font = Label5->font();
    font.setBold(true);
    font.setPixelSize(15);
    Label5->setFont(font);
    SetCaption(Label5, tr("Find the Vat Percentage Rate Mode"));
    SetCaption(LabelTotal, tr("Tax %"));
    SetCaption(LabelVAT, tr("Tax Paid"));
    SetCaption(LabelNetAmount, tr("Amount paid with Vat"));
    VatInput->show();
    StdVatCalcMode->SetChecked(false);
    FindVatRateMode->SetChecked(true);
    VATCover->hide();
    EditVATRate->hide();
    FindRateButton->show();
}
