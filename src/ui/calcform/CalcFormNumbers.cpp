// Numbers that reach the fields without being typed: a paste or a dropped
// text, a saved rate, a history entry put back. Each is read as a person
// reads it, or refused with the field left as it was.
#include "ui/calcform/CalcForm.h"

#include "core/calc/VisibleText.h"

#include "ui/widgets/Announcer.h"
#include "ui/widgets/FilterEdit.h"

#include <QStatusBar>

using corvelle::EnteredNumber;
using corvelle::EntryField;
using corvelle::EntryRefusal;

corvelle::EntryForm TCalcForm::MoneyForm() const
{
    corvelle::EntryForm form;
    form.decimalSeparator = m_fieldPoint;
    // The grouping the results show where they share the fields' point;
    // otherwise (an English window under a locale with a decimal comma) the
    // English ",".
    form.groupingSeparator = NumberFormat().decimalSeparator == m_fieldPoint
                                 ? NumberFormat().thousandsSeparator
                                 : QLatin1Char(',');
    form.symbol = m_prefs.MoneySymbol;
    return form;
}

EntryField TCalcForm::FieldKind(const FilterEdit *field) const
{
    return field == EditVATRate ? EntryField::Rate : EntryField::Amount;
}

EnteredNumber TCalcForm::StoredNumber(const QString &plain, const FilterEdit *field) const
{
    // Stored numbers have "." for their point and no grouping.
    const corvelle::EntryForm plainForm{QLatin1Char('.'), QChar(), QString()};
    EnteredNumber number =
        corvelle::ReadEnteredNumber(plain, plainForm, FieldKind(field), field->Limit());
    number.fieldText.replace(QLatin1Char('.'), m_fieldPoint);
    return number;
}

void TCalcForm::FieldTextOffered(FilterEdit *field, const QString &text)
{
    const EnteredNumber number =
        corvelle::ReadEnteredNumber(text, MoneyForm(), FieldKind(field), field->Limit());
    if (!number.accepted()) {
        ShowRefusal(number.refusal, text);
        return;
    }
    StatusBar1->clearMessage();
    SetFieldText(field, number.fieldText);
    field->deselect();
    field->setCursorPosition(int(field->text().size()));
}

void TCalcForm::ShowRefusal(EntryRefusal refusal, const QString &text)
{
    // The text as one line, cut short where it would not fit the bar.
    constexpr qsizetype Shown = 24;
    const QString quoted = corvelle::VisibleText(text.simplified(), Shown);
    QString message;
    switch (refusal) {
    case EntryRefusal::None:
        return;
    case EntryRefusal::Empty:
        message = tr("There is no number to paste.");
        break;
    case EntryRefusal::NotANumber:
        message = tr("Not a number: %1").arg(quoted);
        break;
    case EntryRefusal::Negative:
        message = tr("Negative numbers cannot be entered: %1").arg(quoted);
        break;
    case EntryRefusal::TooLong:
        message = tr("Too long for this field: %1").arg(quoted);
        break;
    }
    StatusBar1->showMessage(message);
    ResultAnnouncer->Announce(message);
}
