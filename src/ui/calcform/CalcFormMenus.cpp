// The menu commands that other windows and the window's collaborators carry
// out: Help and About, the Defaults menu, the tray and Exit, the update check.
#include "ui/calcform/CalcForm.h"

#include "ui/settings/DefaultsMenu.h"
#include "ui/tray/TrayController.h"
#include "ui/update/UpdateMessages.h"
#include "ui/update/WebUpdate.h"
#include "ui/windows/AboutBox.h"
#include "ui/windows/HelpBox.h"

namespace {

// Shows an information window modally with its top-left corner on the main
// window's, whether or not that is shown.
void ShowAtForm(QDialog *window, const TCalcForm *form)
{
    if (!window)
        return;
    window->move(window->x(), form->y());
    window->move(form->x(), window->y());
    window->exec();
}

} // namespace

void TCalcForm::VatHelp1Click()
{
    ShowAtForm(m_helpBox, this);
}

void TCalcForm::About2Click()
{
    ShowAtForm(m_aboutBox, this);
}

void TCalcForm::SelectSym(MenuItem *sender)
{
    m_defaults->SelectSym(sender);
}

void TCalcForm::SoundOnOffClick()
{
    m_defaults->SoundOnOffClick();
}

void TCalcForm::MarkDefaults()
{
    m_defaults->MarkDefaults();
}

void TCalcForm::MinimizeToTray()
{
    m_tray->MinimizeToTray();
}

void TCalcForm::RestoreFromTray()
{
    m_tray->RestoreFromTray();
}

void TCalcForm::ShowTrayMenu()
{
    m_tray->ShowTrayMenu();
}

void TCalcForm::Minimize1Click()
{
    MinimizeToTray();
}

void TCalcForm::Restore1Click()
{
    RestoreFromTray();
}

void TCalcForm::About3Click()
{
    About2Click();
}

void TCalcForm::Exit1Click()
{
    // Nothing of a running update check goes on, or starts, once the user quits.
    mxWebUpdate1->Cancel();
    m_tray->Exit();
}

QSystemTrayIcon *TCalcForm::TrayIcon() const
{
    return m_tray->Icon();
}

bool TCalcForm::TrayUnavailable() const
{
    return TrayController::TrayUnavailable();
}

void TCalcForm::Checkforupdates1Click()
{
    mxWebUpdate1->RunUpdateCheck();
}

void TCalcForm::mxWebUpdate1BeforeGetInfo(QObject *)
{
    m_updates->BeforeGetInfo();
}

void TCalcForm::mxWebUpdate1NoUpdateFound(QObject *)
{
    m_updates->NoUpdateFound();
}

void TCalcForm::mxWebUpdate1UpdateAvailable(QObject *, const QString &ActualVersion,
                                            const QString &NewVersion, bool &CanUpdate)
{
    m_updates->UpdateAvailable(ActualVersion, NewVersion, CanUpdate);
}

void TCalcForm::mxWebUpdate1GetClientFileName(QObject *, QString &FileName)
{
    m_updates->GetClientFileName(FileName);
}

void TCalcForm::mxWebUpdate1AfterDownload(QObject *, const QString &)
{
    m_updates->AfterDownload();
}

void TCalcForm::mxWebUpdate1DownloadError(QObject *)
{
    m_updates->DownloadError();
}
