// Amount entry: the keypad, Delete, Clear, the key filter and the
// leading-zero rule of the two amount fields.
#include "ui/calcform/CalcForm.h"

#include "core/calc/EntryRules.h"
#include "ui/settings/CuePlayer.h"
#include "ui/widgets/FilterEdit.h"
#include "ui/widgets/MenuItem.h"
#include "ui/widgets/RunHandler.h"

#include <QLabel>

void TCalcForm::InsertAmountChar(QChar ch)
{
    const QString text = MemoInput->text();
    const int start =
        MemoInput->hasSelectedText() ? MemoInput->selectionStart() : MemoInput->cursorPosition();
    const int length = int(MemoInput->selectedText().size());
    if (text.size() >= 10)
        return;
    QString result = text;
    result.remove(start, length);
    result.insert(start, ch);
    SetFieldText(MemoInput, result);
    MemoInput->setCursorPosition(std::min(start + 1, int(MemoInput->text().size())));
}

void TCalcForm::SpeedButtonDigitClick(int digit)
{
    PlayCueIfSoundOn(QStringLiteral("buttons"));
    InsertAmountChar(QChar(u'0' + digit));
    MemoInput->setFocus();
}

void TCalcForm::SpeedButtonDotClick()
{
    PlayCueIfSoundOn(QStringLiteral("buttons"));
    if (!MemoInput->text().contains(m_fieldPoint))
        InsertAmountChar(m_fieldPoint);
    MemoInput->setFocus();
}

void TCalcForm::BackSpaceClick()
{
    PlayCueIfSoundOn(QStringLiteral("buttons"));
    const int caret = MemoInput->cursorPosition();
    QString text = MemoInput->text();
    text.chop(1);
    SetFieldText(MemoInput, text);
    MemoInput->setCursorPosition(std::min(caret + 1, int(MemoInput->text().size())));
    MemoInput->setFocus();
}

void TCalcForm::SpeedButtonClearClick()
{
    if (StdVatCalcMode->Checked())
        SetCaption(LabelTotal, tr("Sub/Grand Total"));
    if (FindVatRateMode->Checked())
        SetCaption(LabelTotal, tr("Tax%"));
    m_cues->PlayCue(QStringLiteral("clean"));
    ClearResults();
    SetFieldText(MemoInput, QString());
    SetFieldText(VatInput, QString());
    SetCaption(LabelVAT, tr("Tax"));
    SetCaption(LabelNetAmount, tr("Amount"));
    MemoInput->setFocus();
}

// The key filter of both amount fields. The user's decimal separator and "."
// both type the field's decimal point; in find-rate mode Enter
// works out the rate, as the wide button does.
void TCalcForm::AmountKeyPress(FilterEdit *field, QChar &key)
{
    key = corvelle::TypedDecimalPoint(key, NumberFormat().decimalSeparator, FieldPoint());
    if (key == QChar(13) && FindVatRateMode->Checked()) {
        key = QChar();
        corvelle::RunHandler([this] { FindRateButtonClick(); });
        return;
    }
    if (!corvelle::AmountCharPasses(key, field->text(), FieldPoint()))
        key = QChar();
}

void TCalcForm::MemoInputKeyPress(QChar &key)
{
    AmountKeyPress(MemoInput, key);
}

void TCalcForm::VatInputKeyPress(QChar &key)
{
    AmountKeyPress(VatInput, key);
}

// Leading-zero rule. Setting the shortened text is itself a change, so the
// rule runs again, nested, until the text no longer starts with a zero; the
// outermost run places the caret last.
void TCalcForm::DropLeadingZero(FilterEdit *field)
{
    const QString text = field->text();
    if (text.size() > 1 && text.front() == QLatin1Char('0')) {
        const int caret = field->cursorPosition();
        SetFieldText(field, text.mid(1));
        field->setCursorPosition(std::max(caret - 1, 0));
    }
}

void TCalcForm::MemoInputChange()
{
    DropLeadingZero(MemoInput);
}

void TCalcForm::VatInputChange()
{
    DropLeadingZero(VatInput);
}

void TCalcForm::ResetDisplay()
{
    SetFieldText(MemoInput, QString());
    ClearResults();
    SetCaption(LabelVAT, tr("Tax"));
    SetCaption(LabelTotal, tr("Sub/Grand Total"));
    SetCaption(LabelNetAmount, tr("Amount"));
}
