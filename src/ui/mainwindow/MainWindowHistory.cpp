// The history of calculations and the saved rates.
#include "ui/mainwindow/MainWindow.h"

#include "core/calc/NumberText.h"
#include "core/calc/TaxCalc.h"
#include "core/settings/SavedRates.h"
#include "ui/app/Dialogs.h"
#include "ui/history/HistoryBox.h"
#include "ui/history/HistoryNotices.h"
#include "ui/panels/EntryPanel.h"
#include "ui/panels/Keypad.h"
#include "ui/panels/RatePanel.h"
#include "ui/panels/ResultPanel.h"
#include "ui/rates/RatesFromCatalogue.h"
#include "ui/settings/DefaultsMenu.h"
#include "ui/widgets/MenuItem.h"
#include "ui/widgets/RunHandler.h"

#include <QDir>
#include <QInputDialog>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTimer>
#include <QWindow>

#include <utility>

using corvelle::HistoryEntry;
using corvelle::HistoryFault;

namespace {

// Why the history file is not read or written, as a sentence of its own.
QString FaultText(HistoryFault fault)
{
    // None and Other, like a fault later added to the enum without a case of its own, end at the
    // general sentence after the switch. The callers put the result after the file's path as a
    // separate sentence, so each text here has to stand alone.
    switch (fault) {
    case HistoryFault::NoAccess:
        return MainWindow::tr("You do not have permission to read it.");
    case HistoryFault::NotAFile:
        return MainWindow::tr("It is not a file.");
    case HistoryFault::NotAHistory:
        return MainWindow::tr("It is not a history file, and it could not be moved aside.");
    case HistoryFault::ReadOnly:
        return MainWindow::tr("The file is read-only.");
    case HistoryFault::FolderNotWritable:
        return MainWindow::tr("Its folder cannot be written to.");
    case HistoryFault::DiskFull:
        return MainWindow::tr("The disk is full.");
    case HistoryFault::None:
    case HistoryFault::Other:
        break;
    }
    return MainWindow::tr("The file could not be written.");
}

} // namespace

// Three triggers can start the first read of the file: a paint seen by LoadHistoryWhenPainted, the
// zero timer for a window that is not shown, and the one-second timer. Whichever comes first does
// the work, because LoadHistory lets only its first call through.
void MainWindow::StartHistory()
{
    m_history->SetKeeping(m_prefs.KeepHistory());
    m_defaults->MarkKeepHistory(m_prefs.KeepHistory());
    connect(m_history, &corvelle::HistoryLog::saveFailed, this, [this](HistoryFault fault) {
        corvelle::RunHandler([this, fault] {
            // The two-argument form of arg() fills %1 and %2 in one pass, so a path that itself
            // contains "%2" is not taken for a placeholder.
            corvelle::MessageDlg(
                tr("Calculations are not being saved to the history file %1. %2 Corvelle goes on "
                   "calculating and tries again with the next calculation.")
                    .arg(QDir::toNativeSeparators(m_history->Path()), FaultText(fault)),
                corvelle::MessageKind::Warning);
        });
    });
    connect(m_history, &corvelle::HistoryLog::movedAside, this,
            [this](const QString &aside, int unreadLines) {
                // The inner lambda holds the signal's argument by reference, so it has to run
                // before this slot returns; it must not be queued for later.
                corvelle::RunHandler(
                    [&aside, unreadLines] { HistoryNotices::TellMovedAside(aside, unreadLines); });
            });
    // The file is read once the window is first painted (a long history
    // adds nothing to the start), at the first pass of the event loop when
    // the window is not shown, and after a second at the latest.
    QTimer::singleShot(0, this, [this] {
        if (!isVisible())
            corvelle::RunHandler([this] { LoadHistory(); });
    });
    // If the window has been painted or was hidden, the history is loaded by now and this call
    // returns at once.
    QTimer::singleShot(1000, this, [this] { corvelle::RunHandler([this] { LoadHistory(); }); });
}

// This works in two stages. The widget's own Show event puts this object's filter on the native
// window, and that window's first Expose then queues the load. The second stage cannot happen
// without the first, since Expose goes to the QWindow and not to the widget.
void MainWindow::LoadHistoryWhenPainted(QObject *watched, QEvent *event)
{
    // windowHandle() is null until the native window exists, and both branches below use it.
    if (m_historyLoaded || !windowHandle())
        return;
    if (event->type() == QEvent::Show && watched == this)
        windowHandle()->installEventFilter(this);
    else if (event->type() == QEvent::Expose && watched == windowHandle()) {
        // Later exposes, such as those after the window was covered, should not queue further
        // loads.
        windowHandle()->removeEventFilter(this);
        // The expose is painted before the next pass of the event loop.
        QTimer::singleShot(0, this, [this] { corvelle::RunHandler([this] { LoadHistory(); }); });
    }
}

// The flag is set before any work is done, not after. The message boxes below run an event loop of
// their own, in which a waiting timer can call this method again; that call must find the flag
// set.
void MainWindow::LoadHistory()
{
    if (std::exchange(m_historyLoaded, true))
        return;
    // Once painted, the saved rates are checked against the catalogue too.
    m_catalogueRates->CheckAtStart();
    // The catalogue check above does not depend on the history switch, so it comes before this
    // return.
    if (!m_prefs.KeepHistory())
        return;
    const corvelle::HistoryLog::Loaded loaded = m_history->Load();
    // At most one message is shown: a file moved aside is told with its own notice, and a fault is
    // reported only when nothing was moved.
    if (!loaded.movedAside.isEmpty())
        HistoryNotices::TellMovedAside(loaded.movedAside, loaded.unreadLines);
    else if (loaded.fault != HistoryFault::None)
        corvelle::MessageDlg(tr("The history file %1 could not be read. %2 It has been left as it "
                                "is, and no calculations are kept until Corvelle is started again.")
                                 .arg(QDir::toNativeSeparators(m_history->Path()),
                                      FaultText(loaded.fault)),
                             corvelle::MessageKind::Warning);
}

// The entry is read back from the fields and the result rows, so this must run right after the
// rows are shown, before a field, the mode or the rate changes. AfterCalculation calls it first
// for that reason.
void MainWindow::RecordCalculation(HistoryEntry::Operation operation)
{
    // A calculation on an empty amount had no number to keep.
    if (m_entry->Text(EntryPanel::Field::Amount).trimmed().isEmpty())
        return;
    HistoryEntry entry;
    // UTC keeps the entries' times comparable when the time zone or daylight saving changes
    // between them.
    entry.time = QDateTime::currentDateTimeUtc();
    entry.operation = operation;
    // The fields hold the point the window types (m_fieldPoint); the results
    // are the values the calculation just showed.
    using Row = ResultPanel::Row;
    // With a comma as the window's point, a field holding " 12,50 " is trimmed and read as 12.50.
    // Text that is no number gives a default Decimal instead of stopping the record.
    const auto field = [this](EntryPanel::Field which) {
        return corvelle::Decimal::FromPlain(
                   corvelle::PlainNumber(m_entry->Text(which).trimmed(), m_fieldPoint))
            .value_or(corvelle::Decimal());
    };
    const auto result = [this](Row row) {
        return corvelle::Decimal::FromPlain(corvelle::RowNumber(m_results->Value(row)))
            .value_or(corvelle::Decimal());
    };
    const auto rate = [](const QString &plain) {
        return corvelle::Rate::FromPlain(plain).value_or(corvelle::Rate());
    };
    entry.amount = field(EntryPanel::Field::Amount);
    entry.totalShown = m_results->Shown(Row::Total);
    // A found rate stands in the total row, so that row's value becomes the entry's rate. The tax,
    // its shown text and the total keep their defaults for such an entry.
    if (operation == HistoryEntry::Operation::FindRate) {
        entry.taxPaid = field(EntryPanel::Field::TaxPaid);
        entry.rate = rate(corvelle::RowNumber(m_results->Value(Row::Total)));
    } else {
        entry.rate = rate(corvelle::PlainNumber(m_rate->Text().trimmed(), m_fieldPoint));
        entry.taxShown = m_results->Shown(Row::Tax);
        entry.tax = result(Row::Tax);
        entry.total = result(Row::Total);
    }
    m_history->Append(entry);
}

void MainWindow::OpenHistory()
{
    // The box is made once and kept, with this window as its parent. The money form and the rate
    // names are handed over at every opening, since they may have changed since the last one.
    if (!m_historyBox) {
        m_historyBox = new HistoryBox(*m_history, m_prefs.TapeView(), this);
        connect(m_historyBox, &HistoryBox::entryChosen, this, [this](const HistoryEntry &entry) {
            corvelle::RunHandler([this, &entry] { HistoryEntryChosen(entry); });
        });
        connect(m_historyBox, &HistoryBox::viewChanged, this,
                [this](const corvelle::TapeView &view) {
                    corvelle::RunHandler([this, &view] { m_prefs.SetTapeView(view); });
                });
    }
    m_historyBox->SetMoneyForm(m_numberFormat, m_prefs.MoneySymbol);
    m_historyBox->SetRateNames(m_prefs.RateNames());
    m_historyBox->Open(m_keypad->ScreenArea());
}

void MainWindow::ShowHistory()
{
    RestoreFromTray();
    OpenHistory();
}

// Adding and removing tax both lead to Standard mode with the amount and the rate; finding a rate
// leads to its own mode with the amount and the tax paid. No calculation is started here.
void MainWindow::HistoryEntryChosen(const HistoryEntry &entry)
{
    const bool findRate = entry.operation == HistoryEntry::Operation::FindRate;
    // Both numbers are read before either field changes: an entry that does
    // not fit the fields changes nothing.
    using corvelle::EntryField;
    const QString amountText = entry.amount.Plain();
    const QString secondText = findRate ? entry.taxPaid.Plain() : entry.rate.Plain();
    const corvelle::EnteredNumber amount = StoredNumber(
        amountText, EntryField::Amount, m_entry->Limit(EntryPanel::Field::Amount));
    const corvelle::EnteredNumber second =
        findRate ? StoredNumber(secondText, EntryField::Amount,
                                m_entry->Limit(EntryPanel::Field::TaxPaid))
                 : StoredNumber(secondText, EntryField::Rate, m_rate->Limit());
    // When neither number fits, only the amount's refusal is told. The window still comes forward,
    // so that the status bar's message can be seen.
    if (!amount.accepted() || !second.accepted()) {
        if (!amount.accepted())
            ShowRefusal(amount.refusal, amountText);
        else
            ShowRefusal(second.refusal, secondText);
        raise();
        activateWindow();
        return;
    }
    if (findRate) {
        if (m_mode != CalcMode::FindRate)
            ShowMode(CalcMode::FindRate);
        m_entry->SetText(EntryPanel::Field::Amount, amount.fieldText);
        m_entry->SetText(EntryPanel::Field::TaxPaid, second.fieldText);
    } else {
        if (m_mode != CalcMode::Standard)
            ShowMode(CalcMode::Standard);
        m_entry->SetText(EntryPanel::Field::Amount, amount.fieldText);
        // SetRate, unlike setting the panel's text directly, also stores the rate and marks it in
        // the Defaults menu.
        SetRate(second.fieldText);
    }
    raise();
    activateWindow();
    m_entry->FocusAmount();
}

std::optional<corvelle::Rate> MainWindow::CurrentPlainRate() const
{
    return corvelle::PlainRate(m_rate->Text(), m_fieldPoint);
}

// To be called after each change to the rate field, the saved rates or their names; the menu and
// an existing history box do not follow the preferences by themselves.
void MainWindow::ShowSavedRates()
{
    m_defaults->ShowRates(m_prefs.SavedRates(), m_prefs.RateNames(),
                          m_numberFormat.decimalSeparator, CurrentPlainRate());
    if (m_historyBox)
        m_historyBox->SetRateNames(m_prefs.RateNames());
}

// A saved "17.5" becomes "17,5" in a window whose point is a comma, and RateChanged then stores it
// with "." again. A refused rate leaves the field as it was.
void MainWindow::RateChosen(const QString &plainRate)
{
    const corvelle::EnteredNumber rate =
        StoredNumber(plainRate, corvelle::EntryField::Rate, m_rate->Limit());
    if (!rate.accepted()) {
        ShowRefusal(rate.refusal, plainRate);
        return;
    }
    SetRate(rate.fieldText);
}

void MainWindow::SaveRate()
{
    const std::optional<corvelle::Rate> rate = CurrentPlainRate();
    QList<corvelle::Rate> rates = m_prefs.SavedRates();
    // The size is tested before the rate is appended, so a list one short of kSavedRatesMax takes
    // one more and a full list stays as it is.
    if (!rate || rates.contains(*rate) || rates.size() >= corvelle::kSavedRatesMax)
        return;
    rates << *rate;
    m_prefs.SetSavedRates(rates);
    ShowSavedRates();
}

void MainWindow::RemoveRate()
{
    QList<corvelle::Rate> rates = m_prefs.SavedRates();
    const std::optional<corvelle::Rate> rate = CurrentPlainRate();
    if (!rate || !rates.removeOne(*rate))
        return;
    m_prefs.SetSavedRates(rates);
    // A name left behind would come back if the same rate were saved again.
    if (QMap<corvelle::Rate, QString> names = m_prefs.RateNames(); names.remove(*rate) > 0)
        m_prefs.SetRateNames(names);
    m_catalogueRates->ForgetOrigin(*rate);
    ShowSavedRates();
}

void MainWindow::NameRate()
{
    const std::optional<corvelle::Rate> current = CurrentPlainRate();
    // Only a saved rate can be named, so a rate merely typed into the field has to be saved first.
    if (!current || !m_prefs.SavedRates().contains(*current))
        return;
    // This refers to the local copy, so the name goes to the rate the dialog asked about even if
    // the rate field changes while it is open.
    const corvelle::Rate &rate = *current;
    QInputDialog dialog(this);
    dialog.setObjectName(QStringLiteral("nameRateDialog"));
    dialog.setWindowTitle(tr("Name the Rate"));
    dialog.setLabelText(tr("A name for the rate of %1 % (for example Standard or Reduced); "
                           "empty for none:")
                            .arg(corvelle::LocalNumber(rate.Plain(),
                                                       m_numberFormat.decimalSeparator)));
    dialog.setTextValue(m_prefs.RateNames().value(rate));
    dialog.setInputMode(QInputDialog::TextInput);
    // The dialog's line edit is a child created by QInputDialog itself, so it is looked up only
    // after text input has been set.
    if (auto *field = dialog.findChild<QLineEdit *>())
        field->setMaxLength(corvelle::kRateNameMax);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The names are read afresh after the dialog closes, because its event loop may have let them
    // change; writing back an earlier copy would undo that.
    QMap<corvelle::Rate, QString> names = m_prefs.RateNames();
    const QString name = corvelle::CleanRateName(dialog.textValue());
    // An empty name removes the entry, so the map holds no blank names.
    if (name.isEmpty())
        names.remove(rate);
    else
        names.insert(rate, name);
    m_prefs.SetRateNames(names);
    ShowSavedRates();
}
