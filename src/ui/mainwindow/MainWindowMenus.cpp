// The menus and their commands: Mode, Defaults, Help and About, Minimise
// and Exit, the update check.
#include "ui/mainwindow/MainWindow.h"

#include "core/Version.h"
#include "core/calc/Errors.h"
#include "ui/app/Application.h"
#include "ui/app/Dialogs.h"
#include "ui/app/ExitSave.h"
#include "ui/history/HistoryBox.h"
#include "ui/mainwindow/PartNames.h"
#include "ui/rates/CashRoundingMenu.h"
#include "ui/rates/RatesFromCatalogue.h"
#include "ui/settings/DefaultsMenu.h"
#include "ui/widgets/Announcer.h"
#include "ui/tray/TrayController.h"
#include "ui/update/UpdateMessages.h"
#include "ui/update/WebUpdate.h"
#include "ui/widgets/MenuItem.h"
#include "ui/widgets/RunHandler.h"
#include "ui/windows/AboutWindow.h"
#include "ui/windows/HelpWindow.h"

#include <QStatusBar>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

using corvelle::RunHandler;
namespace parts = corvelle::parts;

namespace {

// Shows an information window modally with its top-left corner on the main
// window's, whether or not that is shown.
void ShowAtWindow(QDialog *window, const MainWindow *mainWindow)
{
    if (!window)
        return;
    // One move, to the main window's corner. Between its first showing and
    // its next, Qt takes a place given to the window for its frame's while
    // still reading its left and top back as the client area's less the old
    // frame: a second move made from the first one's reading would put the
    // window a title bar's height too high.
    window->move(mainWindow->x(), mainWindow->y());
    window->exec();
}

} // namespace

void MainWindow::CreateMenus()
{
    Controls &c = m_controls;
    c.mainMenu = new QMenuBar(this);
    c.mainMenu->setObjectName(parts::mainMenu);
    c.mainMenu->setNativeMenuBar(false);
    setMenuBar(c.mainMenu);

    c.exitItem = new MenuItem(parts::exitItem, tr("E&xit"), this);
    c.minimizeItem = new MenuItem(parts::minimizeItem, tr("Minimi&ze"), this);
    c.mainMenu->addAction(c.exitItem);
    c.mainMenu->addAction(c.minimizeItem);

    CreateModeMenu();

    c.defaultsMenu = c.mainMenu->addMenu(tr("&Defaults"));
    c.defaultsMenu->setObjectName(parts::defaultsMenu);
    m_defaults = new DefaultsMenu(c.defaultsMenu, this);
    m_catalogueRates = new RatesFromCatalogue(m_prefs, this);
    m_cashRounding = new CashRoundingMenu(
        c.defaultsMenu, [this] { return m_catalogueRates->CountryCashStep(); }, this);

    c.checkForUpdatesItem = new MenuItem(parts::checkForUpdatesItem, tr("Check for updates"), this);
    c.mainMenu->addAction(c.checkForUpdatesItem);

    c.helpMenu = c.mainMenu->addMenu(tr("&Help"));
    c.helpMenu->setObjectName(parts::helpMenu);
    c.helpItem = new MenuItem(parts::helpItem, tr("Help"), this);
    c.aboutItem = new MenuItem(parts::aboutItem, tr("&About"), this);
    c.helpMenu->addAction(c.helpItem);
    c.helpMenu->addAction(c.aboutItem);

    // Highlighting a menu item shows its hint; no item has one, so browsing
    // the menu empties the status bar's hint panel.
    auto emptyHint = [](QAction *action) {
        if (auto *app = corvelle::Application::instance())
            app->SetHint(action ? action->statusTip() : QString());
    };
    connect(c.mainMenu, &QMenuBar::hovered, this, emptyHint);
    for (QMenu *menu : {c.modeMenu, c.defaultsMenu, c.helpMenu})
        connect(menu, &QMenu::hovered, this, emptyHint);
}

void MainWindow::CreateModeMenu()
{
    Controls &c = m_controls;
    c.modeMenu = c.mainMenu->addMenu(tr("&Mode"));
    c.modeMenu->setObjectName(parts::modeMenu);
    c.standardModeItem =
        new MenuItem(parts::standardModeItem, tr("&Standard Vat Calculator Mode"), this);
    c.findRateModeItem =
        new MenuItem(parts::findRateModeItem, tr("&Find out the Vat Rate Mode"), this);
    c.priceModeItem =
        new MenuItem(parts::priceModeItem,
                     QCoreApplication::translate("PricePanel", "&Price from Cost Mode"), this);
    c.modeMenu->addAction(c.standardModeItem);
    c.modeMenu->addAction(c.findRateModeItem);
    c.modeMenu->addAction(c.priceModeItem);
    c.modeMenu->addSeparator();
    c.historyItem = new MenuItem(parts::historyItem, tr("&History"), this);
    c.historyItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    c.modeMenu->addAction(c.historyItem);
}

void MainWindow::ConnectMenus()
{
    Controls &c = m_controls;
    c.exitItem->OnClick(this, [this] { Exit(); });
    c.minimizeItem->OnClick(this, [this] { Minimize(); });
    c.standardModeItem->OnClick(this, [this] { ShowMode(CalcMode::Standard); });
    c.findRateModeItem->OnClick(this, [this] { ShowMode(CalcMode::FindRate); });
    c.priceModeItem->OnClick(this, [this] { ShowMode(CalcMode::Price); });
    c.checkForUpdatesItem->OnClick(this, [this] { CheckForUpdates(); });
    c.helpItem->OnClick(this, [this] { ShowHelp(); });
    c.aboutItem->OnClick(this, [this] { ShowAbout(); });
    c.historyItem->OnClick(this, [this] { OpenHistory(); });

    // The tray menu reports back.
    connect(m_tray, &TrayController::aboutRequested, this,
            [this] { RunHandler([this] { ShowAbout(); }); });
    connect(m_tray, &TrayController::exitRequested, this,
            [this] { RunHandler([this] { Exit(); }); });

    // F1 opens Help, as in other programs; the menu item keeps its caption.
    auto *help = new QShortcut(QKeySequence::HelpContents, this);
    help->setObjectName(QStringLiteral("helpKey"));
    connect(help, &QShortcut::activated, this, [this] { RunHandler([this] { ShowHelp(); }); });
}

void MainWindow::ConnectDefaults()
{
    connect(m_defaults, &DefaultsMenu::symbolChosen, this, [this](const QString &symbol) {
        m_prefs.MoneySymbol = symbol;
        // An open tape's totals are written in the money the window now shows.
        if (m_historyBox)
            m_historyBox->SetMoneyForm(m_numberFormat, symbol);
    });
    connect(m_defaults, &DefaultsMenu::soundSwitched, this,
            [this](qint32 sound) { m_prefs.SoundSetting = sound; });
    connect(m_defaults, &DefaultsMenu::keepHistorySwitched, this, [this](bool keep) {
        RunHandler([this, keep] {
            m_history->SetKeeping(keep);
            m_prefs.SetKeepHistory(keep);
        });
    });
    connect(m_defaults, &DefaultsMenu::rateChosen, this,
            [this](const QString &rate) { RunHandler([this, &rate] { RateChosen(rate); }); });
    connect(m_defaults, &DefaultsMenu::saveRateRequested, this,
            [this] { RunHandler([this] { SaveRate(); }); });
    connect(m_defaults, &DefaultsMenu::removeRateRequested, this,
            [this] { RunHandler([this] { RemoveRate(); }); });
    connect(m_defaults, &DefaultsMenu::nameRateRequested, this,
            [this] { RunHandler([this] { NameRate(); }); });
    connect(m_defaults, &DefaultsMenu::countryRatesRequested, m_catalogueRates,
            [this] { RunHandler([this] { m_catalogueRates->ShowCountryRates(); }); });
    connect(m_defaults, &DefaultsMenu::updateRatesRequested, m_catalogueRates,
            [this] { RunHandler([this] { m_catalogueRates->UpdateOutdated(); }); });
    connect(m_cashRounding, &CashRoundingMenu::stepChosen, this, [this](qint64 cents) {
        RunHandler([this, cents] {
            m_prefs.SetCashStep(cents);
            m_cashRounding->MarkStep(cents);
        });
    });
    connect(m_catalogueRates, &RatesFromCatalogue::savedRatesChanged, this,
            [this] { ShowSavedRates(); });
    connect(m_catalogueRates, &RatesFromCatalogue::outdatedFound, m_defaults,
            &DefaultsMenu::MarkOutdated);
    connect(m_catalogueRates, &RatesFromCatalogue::notice, this, [this](const QString &text) {
        m_controls.statusBar->showMessage(text);
        m_controls.resultAnnouncer->Announce(text);
    });
}

void MainWindow::ShowHelp()
{
    ShowAtWindow(m_helpWindow, this);
}

void MainWindow::ShowAbout()
{
    ShowAtWindow(m_aboutWindow, this);
}

void MainWindow::Minimize()
{
    m_tray->MinimizeToTray();
}

void MainWindow::MinimizeToTray()
{
    m_tray->MinimizeToTray();
}

void MainWindow::RestoreFromTray()
{
    m_tray->RestoreFromTray();
}

void MainWindow::Exit()
{
    // An Exit chosen again while the first waits for the disk adds nothing.
    if (m_exitSave->Waiting())
        return;
    // Nothing of a running update check goes on, or starts, once the user quits.
    m_webUpdate->Cancel();
    // The history's last save and the settings' save run while the window
    // answers. A disk that does not end them soon gets the user's question
    // rather than a dead window; sums that could not be saved are not
    // dropped without a word.
    constexpr int SaveWaitMs = 1000;
    m_exitSave->Start(m_prefs, WindowPosition());
    m_exitSave->Wait(SaveWaitMs);
    if (m_sessionEnding)
        return;
    if (!m_exitSave->HistorySaved()) {
        if (corvelle::MessageDlg(tr("Some calculations could not be saved to the history.\r\nExit "
                                    "without saving them?"),
                                 corvelle::MessageKind::Warning, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
            return;
        // The user leaves the disk to itself: the settings get a moment more,
        // then the program ends whatever the disk does.
        m_history->SetEndWait(0);
        constexpr int SettingsGraceMs = 300;
        if (m_exitSave->Settings() == corvelle::ExitSave::SettingsState::Saving)
            m_exitSave->Wait(SettingsGraceMs);
        if (m_exitSave->Settings() != corvelle::ExitSave::SettingsState::Failed) {
            QCoreApplication::quit();
            return;
        }
    }
    if (m_exitSave->Settings() != corvelle::ExitSave::SettingsState::Saved) {
        if (const auto error = m_exitSave->SettingsError())
            corvelle::ShowErrorBox(error->message());
        // The rate is stored already. Without this way out a folder that
        // cannot be written would keep the user in a window that has no
        // title-bar buttons to close it.
        if (corvelle::MessageDlg(tr("The window's position, sound and currency settings could "
                                    "not be saved.\r\nExit without saving them?"),
                                 corvelle::MessageKind::Warning, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
            return;
        m_history->SetEndWait(0);
    }
    QCoreApplication::quit();
}

void MainWindow::SaveForSessionEnd()
{
    m_webUpdate->Cancel();
    // The platform gives a logout a few seconds at most; the saves mostly
    // take milliseconds.
    constexpr int SessionWaitMs = 900;
    m_exitSave->Start(m_prefs, WindowPosition());
    m_exitSave->Wait(SessionWaitMs);
}

void MainWindow::EndSession()
{
    // An Exit waiting meanwhile asks nothing once the session ends.
    m_sessionEnding = true;
    SaveForSessionEnd();
    m_history->SetEndWait(0);
    QCoreApplication::quit();
}

void MainWindow::CreateUpdateCheck()
{
    m_webUpdate = new WebUpdate(this);
    m_webUpdate->setObjectName(parts::webUpdate);
    TUpdateSettings update;
    update.ProductInfo.URL = QStringLiteral(CORVELLE_UPDATE_URL);
    update.ProductInfo.Version = corvelle::ProgramVersion();
    update.ProductInfo.VersionFormat = vfStandard;
    update.TagInfo = TTagInfo();
    update.InfoCaption = TInfoCaption();
    update.Options = uoRunUpdate;
#if !CORVELLE_SELF_UPDATE
    update.Options |= uoAnnounceOnly;
#endif
    update.HTTPPort = 80;
    update.UserName.clear();
    update.Password.clear();
    update.TargetFolder.clear();
    m_webUpdate->SetSettings(update);
    m_updates = new UpdateMessages(*m_webUpdate, this);
    m_updates->setObjectName(parts::updateMessages);
}

void MainWindow::CheckForUpdates()
{
    m_webUpdate->RunUpdateCheck();
}
