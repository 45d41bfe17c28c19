// The history of calculations and the saved rates.
#include "ui/calcform/CalcForm.h"

#include "core/calc/NumberText.h"
#include "core/calc/TaxCalc.h"
#include "core/settings/SavedRates.h"
#include "ui/app/Application.h"
#include "ui/app/Dialogs.h"
#include "ui/history/HistoryBox.h"
#include "ui/settings/DefaultsMenu.h"
#include "ui/widgets/FilterEdit.h"
#include "ui/widgets/MenuItem.h"

#include <QDir>
#include <QLabel>
#include <QStandardPaths>

using corvelle::HistoryEntry;

// Takes finished calculations into the history log, opens the window that lists them, and puts a
// chosen entry's input back into the form; it also keeps the list of saved tax rates. Numbers are
// stored free of the window's separators, so PlainNumber or PlainRate converts them on the way in
// and LocalNumber on the way out. The saved rates live in m_prefs, and after a change
// ShowSavedRates hands them to the menu anew. LoadHistory sets the keeping switch and its menu
// mark before it decides whether to read the log.
void TCalcForm::LoadHistory()
{
    m_history->SetKeeping(m_prefs.KeepHistory());
    m_defaults->MarkKeepHistory(m_prefs.KeepHistory());
    if (!m_prefs.KeepHistory())
        return;
    if (const QString aside = m_history->Load(); !aside.isEmpty())
        corvelle::MessageDlg(tr("The history file could not be read. It has been moved to %1, "
                                "and the history starts empty.")
                                 .arg(QDir::toNativeSeparators(aside)),
                             corvelle::MessageKind::Warning);
}

void TCalcForm::RecordCalculation(HistoryEntry::Operation operation)
{
    HistoryEntry entry;
    entry.time = QDateTime::currentDateTimeUtc();
    entry.operation = operation;
    // The fields hold the point the window types (m_fieldPoint); the results
    // are the values the calculation just showed.
    entry.amount = corvelle::PlainNumber(MemoInput->text().trimmed(), m_fieldPoint);
    entry.totalShown = m_totalRow.shown;
    if (operation == HistoryEntry::Operation::FindRate) {
        entry.taxPaid = corvelle::PlainNumber(VatInput->text().trimmed(), m_fieldPoint);
        entry.rate = corvelle::RowNumber(m_totalRow.value);
    } else {
        entry.rate = corvelle::PlainNumber(EditVATRate->text().trimmed(), m_fieldPoint);
        entry.taxShown = m_taxRow.shown;
        entry.taxPlain = corvelle::RowNumber(m_taxRow.value);
        entry.totalPlain = corvelle::RowNumber(m_totalRow.value);
    }
    m_history->Append(entry);
}

void TCalcForm::History1Click()
{
    // Made at the first use and kept, so entryChosen is connected once and later calls just bring
    // the same window forward.
    if (!m_historyBox) {
        m_historyBox = new HistoryBox(*m_history, this);
        connect(m_historyBox, &HistoryBox::entryChosen, this, [this](const HistoryEntry &entry) {
            corvelle::RunHandler([this, &entry] { HistoryEntryChosen(entry); });
        });
    }
    m_historyBox->show();
    m_historyBox->raise();
    m_historyBox->activateWindow();
}

void TCalcForm::HistoryEntryChosen(const HistoryEntry &entry)
{
    const QChar decimal = m_fieldPoint;
    if (entry.operation == HistoryEntry::Operation::FindRate) {
        // The mode is switched only when the other one is on. Input alone is put back: the amount
        // and the tax paid here, not the rate that was found.
        if (!FindVatRateMode->Checked())
            FindVatRateModeClick();
        SetFieldText(MemoInput, corvelle::LocalNumber(entry.amount, decimal));
        SetFieldText(VatInput, corvelle::LocalNumber(entry.taxPaid, decimal));
    } else {
        if (!StdVatCalcMode->Checked())
            StdVatCalcModeClick();
        SetFieldText(MemoInput, corvelle::LocalNumber(entry.amount, decimal));
        SetFieldText(EditVATRate, corvelle::LocalNumber(entry.rate, decimal));
    }
    raise();
    activateWindow();
    MemoInput->setFocus();
}

QString TCalcForm::CurrentPlainRate() const
{
    return corvelle::PlainRate(EditVATRate->text(), m_fieldPoint);
}

void TCalcForm::ShowSavedRates()
{
    m_defaults->ShowRates(m_prefs.SavedRates(), NumberFormat().decimalSeparator,
                          CurrentPlainRate());
}

void TCalcForm::RateChosen(const QString &plainRate)
{
    SetFieldText(EditVATRate, corvelle::LocalNumber(plainRate, m_fieldPoint));
}

void TCalcForm::SaveRateClick()
{
    const QString rate = CurrentPlainRate();
    QStringList rates = m_prefs.SavedRates();
    // An empty rate, one already saved or a full list changes nothing; ShowRates disables the menu
    // command by the same three tests.
    if (rate.isEmpty() || rates.contains(rate) || rates.size() >= corvelle::kSavedRatesMax)
        return;
    rates << rate;
    m_prefs.SetSavedRates(rates);
    ShowSavedRates();
}

void TCalcForm::RemoveRateClick()
{
    QStringList rates = m_prefs.SavedRates();
    // False when the rate in the field is not a saved one; then nothing is stored.
    if (!rates.removeOne(CurrentPlainRate()))
        return;
    m_prefs.SetSavedRates(rates);
    ShowSavedRates();
}
