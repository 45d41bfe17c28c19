// Numbers that reach the fields without being typed: a paste or a dropped
// text, a saved rate, a history entry put back. Each is read as a person
// reads it, or refused with the field left as it was.
#include "ui/mainwindow/MainWindow.h"

#include "core/calc/EntryRules.h"
#include "core/calc/VisibleText.h"
#include "ui/panels/EntryPanel.h"
#include "ui/panels/RatePanel.h"
#include "ui/widgets/Announcer.h"

#include <QStatusBar>

using corvelle::EnteredNumber;
using corvelle::EntryField;
using corvelle::EntryRefusal;

corvelle::EntryForm MainWindow::MoneyForm() const
{
    corvelle::EntryForm form;
    form.decimalSeparator = m_fieldPoint;
    // The grouping the results show where they share the fields' point;
    // otherwise (an English window under a locale with a decimal comma) the
    // English ",".
    form.groupingSeparator = m_numberFormat.decimalSeparator == m_fieldPoint
                                 ? m_numberFormat.thousandsSeparator
                                 : QLatin1Char(',');
    form.symbol = m_prefs.MoneySymbol;
    return form;
}

EnteredNumber MainWindow::StoredNumber(const QString &plain, EntryField kind, int limit) const
{
    // Stored numbers have "." for their point and no grouping.
    const corvelle::EntryForm plainForm{QLatin1Char('.'), QChar(), QString()};
    EnteredNumber number = corvelle::ReadEnteredNumber(plain, plainForm, kind, limit);
    number.fieldText.replace(QLatin1Char('.'), m_fieldPoint);
    return number;
}

void MainWindow::AmountOffered(EntryPanel::Field which, const QString &text)
{
    const EnteredNumber number =
        corvelle::ReadEnteredNumber(text, MoneyForm(), EntryField::Amount, m_entry->Limit(which));
    if (!number.accepted()) {
        ShowRefusal(number.refusal, text);
        return;
    }
    m_controls.statusBar->clearMessage();
    m_entry->PutNumber(which, number.fieldText);
}

void MainWindow::RateOffered(const QString &text)
{
    const EnteredNumber number =
        corvelle::ReadEnteredNumber(text, MoneyForm(), EntryField::Rate, m_rate->Limit());
    if (!number.accepted()) {
        ShowRefusal(number.refusal, text);
        return;
    }
    m_controls.statusBar->clearMessage();
    SetRate(number.fieldText);
    m_rate->CaretToEnd();
}

QString MainWindow::FieldNumber(const QString &fieldText) const
{
    return corvelle::FieldNumberText(fieldText, m_fieldPoint);
}

void MainWindow::ShowRefusal(EntryRefusal refusal, const QString &text)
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
    m_controls.statusBar->showMessage(message);
    m_controls.resultAnnouncer->Announce(message);
}

void MainWindow::ShowPasteRefusal(PasteReader::Refusal why, const QString &start)
{
    if (why == PasteReader::Refusal::TooLong) {
        ShowRefusal(EntryRefusal::TooLong, start);
        return;
    }
    m_controls.statusBar->showMessage(PasteReader::NoAnswerMessage());
    m_controls.resultAnnouncer->Announce(PasteReader::NoAnswerMessage());
}
