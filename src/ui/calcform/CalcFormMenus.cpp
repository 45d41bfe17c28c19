// The menu commands: Help and About, Minimise and Exit, the update check.
#include "ui/calcform/CalcForm.h"

#include "core/Version.h"
#include "core/calc/Errors.h"
#include "ui/app/Dialogs.h"
#include "ui/tray/TrayController.h"
#include "ui/update/UpdateMessages.h"
#include "ui/update/WebUpdate.h"
#include "ui/windows/AboutBox.h"
#include "ui/windows/HelpBox.h"

#include <QCoreApplication>

namespace {

// Shows an information window modally with its top-left corner on the main
// window's, whether or not that is shown.
void ShowAtForm(QDialog *window, const TCalcForm *form)
{
    if (!window)
        return;
    // One move, to the main window's corner. Between its first showing and
    // its next, Qt takes a place given to the window for its frame's while
    // still reading its left and top back as the client area's less the old
    // frame: a second move made from the first one's reading would put the
    // window a title bar's height too high.
    window->move(form->x(), form->y());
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

void TCalcForm::Minimize1Click()
{
    m_tray->MinimizeToTray();
}

void TCalcForm::MinimizeToTray()
{
    m_tray->MinimizeToTray();
}

void TCalcForm::RestoreFromTray()
{
    m_tray->RestoreFromTray();
}

void TCalcForm::Exit1Click()
{
    // Nothing of a running update check goes on, or starts, once the user quits.
    mxWebUpdate1->Cancel();
    // The history's last save is waited for (a while: the disk may be slow);
    // sums that could not be saved are not dropped without a word.
    constexpr int HistoryWaitMs = 10000;
    if (!m_history->Flush(HistoryWaitMs) &&
        corvelle::MessageDlg(tr("Some calculations could not be saved to the history.\r\nExit "
                                "without saving them?"),
                             corvelle::MessageKind::Warning, QMessageBox::Yes | QMessageBox::No,
                             QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    try {
        m_prefs.StoreAtExit(WindowPosition());
    } catch (const corvelle::Error &error) {
        corvelle::ShowErrorBox(error.message());
        // The rate is stored already. Without this way out a folder that
        // cannot be written would keep the user in a window that has no
        // title-bar buttons to close it.
        if (corvelle::MessageDlg(tr("The window's position, sound and currency settings could "
                                    "not be saved.\r\nExit without saving them?"),
                                 corvelle::MessageKind::Warning, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
            return;
    }
    QCoreApplication::quit();
}

void TCalcForm::CreateUpdateCheck()
{
    mxWebUpdate1 = new WebUpdate(this);
    mxWebUpdate1->setObjectName(QStringLiteral("mxWebUpdate1"));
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
    mxWebUpdate1->SetSettings(update);
    m_updates = new UpdateMessages(*mxWebUpdate1, this);
}

void TCalcForm::Checkforupdates1Click()
{
    mxWebUpdate1->RunUpdateCheck();
}
