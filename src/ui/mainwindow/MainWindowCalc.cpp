// The three calculations of the main window, the modes, Clear, the rate's
// changes and Ctrl+C.
#include "ui/mainwindow/MainWindow.h"

#include "core/calc/EntryRules.h"
#include "core/calc/TaxCalc.h"
#include "ui/app/Dialogs.h"
#include "ui/panels/CalcButtons.h"
#include "ui/panels/EntryPanel.h"
#include "ui/panels/RatePanel.h"
#include "ui/panels/ResultPanel.h"
#include "ui/settings/CuePlayer.h"
#include "ui/widgets/Announcer.h"
#include "ui/widgets/MenuItem.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStatusBar>

using Row = ResultPanel::Row;

// Takes a calculation's captions and rows as the core computes them: the
// result panel keeps each row's value and shows its text, the amount's
// caption goes to the entry panel.
class MainWindow::ShownRows : public corvelle::TaxRows
{
public:
    // `symbol` stands with money; a rate has none.
    ShownRows(MainWindow &window, const QString &symbol) : m_window(window), m_symbol(symbol) {}

    void SetCaptions(corvelle::Caption vatCaption, corvelle::Caption netAmountCaption,
                     corvelle::Caption totalCaption) override
    {
        m_window.m_results->SetCaption(Row::Tax, corvelle::CaptionText(vatCaption));
        m_window.m_entry->SetCaption(corvelle::CaptionText(netAmountCaption));
        m_window.m_results->SetCaption(Row::Total, corvelle::CaptionText(totalCaption));
    }
    void TaxRow(const corvelle::RowValue &row) override { Show(Row::Tax, row); }
    void TotalRow(const corvelle::RowValue &row) override { Show(Row::Total, row); }

private:
    void Show(Row row, const corvelle::RowValue &value)
    {
        m_window.m_results->ShowValue(row, value, m_window.m_numberFormat, m_symbol);
    }

    MainWindow &m_window;
    QString m_symbol;
};

void MainWindow::AddTax()
{
    ShownRows rows(*this, m_prefs.MoneySymbol);
    corvelle::AddTax(
        corvelle::ReadNumberText(FieldNumber(m_entry->Text(EntryPanel::Field::Amount))),
        corvelle::ReadNumberText(FieldNumber(m_rate->Text())), rows);
    AfterCalculation(corvelle::HistoryEntry::Operation::AddTax);
}

void MainWindow::RemoveTax()
{
    ShownRows rows(*this, m_prefs.MoneySymbol);
    corvelle::RemoveTax(
        corvelle::ReadNumberText(FieldNumber(m_entry->Text(EntryPanel::Field::Amount))),
        corvelle::ReadNumberText(FieldNumber(m_rate->Text())), rows);
    AfterCalculation(corvelle::HistoryEntry::Operation::RemoveTax);
}

void MainWindow::FindRate()
{
    ShownRows rows(*this, QString());
    try {
        corvelle::FindRate(
            corvelle::ReadNumberText(FieldNumber(m_entry->Text(EntryPanel::Field::Amount))),
            corvelle::ReadNumberText(FieldNumber(m_entry->Text(EntryPanel::Field::TaxPaid))), rows);
    } catch (const corvelle::FloatError &) {
        corvelle::MessageDlg(tr("*** Please input amounts! ***"),
                             corvelle::MessageKind::Information, QMessageBox::Ok);
        return;
    }
    AfterCalculation(corvelle::HistoryEntry::Operation::FindRate);
}

void MainWindow::AfterCalculation(corvelle::HistoryEntry::Operation operation)
{
    RecordCalculation(operation);
    // A found rate is said without the tax row, which it leaves empty.
    m_controls.resultAnnouncer->Announce(
        m_results->Spoken(operation != corvelle::HistoryEntry::Operation::FindRate));
    PlayCueIfSoundOn(QStringLiteral("cashtill"));
}

void MainWindow::ShowMode(CalcMode mode)
{
    m_mode = mode;
    m_results->ShowMode(mode);
    m_entry->ShowMode(mode);
    m_buttons->ShowMode(mode);
    m_rate->ShowMode(mode);
    m_controls.standardModeItem->SetChecked(mode == CalcMode::Standard);
    m_controls.findRateModeItem->SetChecked(mode == CalcMode::FindRate);
    m_controls.priceModeItem->SetChecked(mode == CalcMode::Price);
    if (mode == CalcMode::Price)
        m_entry->ShowShare(m_prefs.PriceShare());
}

void MainWindow::ClearClicked()
{
    m_cues->PlayCue(QStringLiteral("clean"));
    m_results->Clear();
    m_entry->ClearFields();
    m_foundField.reset();
    m_results->ShowCleared(m_mode);
    m_entry->ResetCaption();
    m_entry->FocusAmount();
}

void MainWindow::SetRate(const QString &text)
{
    if (!m_rate->SetText(text))
        return;
    m_controls.statusBar->clearMessage();
    RateChanged();
}

void MainWindow::RateChanged()
{
    // Stored with "." whatever the window shows.
    m_prefs.SetTaxRate(corvelle::FilterRateText(FieldNumber(m_rate->Text())));
    ShowSavedRates();
}

bool MainWindow::CopyKeyPressed(QWidget *widget, QKeyEvent *key)
{
    if (!key->matches(QKeySequence::Copy) || widget->window() != this)
        return false;
    // Text selected in a field is the field's own business; its key filter
    // decides what Ctrl+C does there.
    if (auto *field = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        field && field->window() == this && field->hasSelectedText())
        return false;
    // Ctrl+C copies the total row as a plain number; in price mode the
    // gross price.
    m_results->CopyNumber(m_mode == CalcMode::Price ? Row::PriceGross : Row::Total);
    return true;
}
