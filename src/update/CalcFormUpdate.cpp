/*
 * Connects the main window to the web updater and talks to the user while it works. A menu click
 * starts the check, and the updater reports back through callbacks that forward to the form's
 * handlers. One handler puts up the small message window; those for no update, an update found and
 * a failed download take it down before they open a dialog. The user's decision goes back to the
 * updater through a reference parameter.
 */
#include "app/Application.h"
#include "app/CalcForm.h"
#include "app/Dialogs.h"
#include "update/WebUpdate.h"
#include "windows/FormMessage.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QWindow>

using corvelle::MessageDlg;
using corvelle::MessageKind;

namespace {

// Null when there is no application object or it holds no message window, so callers test the
// result.
Tform_Message *MessageForm()
{
    auto *app = corvelle::Application::instance();
    return app ? app->form_Message.data() : nullptr;
}

// Does nothing when the window is missing or already hidden, so handlers can call it without
// knowing whether it was shown.
void HideMessageForm()
{
    if (Tform_Message *form = MessageForm(); form && form->isVisible())
        form->hide();
}

} // namespace

// Has to run before Checkforupdates1Click, which uses mxWebUpdate1 without a test. The updater is
// a child of the form, so the form that the callbacks capture is there as long as the updater's
// parent is.
void TCalcForm::SetupWebUpdate()
{
    mxWebUpdate1 = new TmxWebUpdate(this);
    mxWebUpdate1->setObjectName(QStringLiteral("mxWebUpdate1"));
    mxWebUpdate1->ProductInfo.URL = QStringLiteral(CORVELLE_UPDATE_URL);
    mxWebUpdate1->ProductInfo.Version = QStringLiteral("3.0");
    mxWebUpdate1->ProductInfo.VersionFormat = vfStandard;
    mxWebUpdate1->TagInfo = TTagInfo();
    mxWebUpdate1->InfoCaption = TInfoCaption();
    mxWebUpdate1->Options = uoRunUpdate;
    mxWebUpdate1->HTTPPort = 80;
    mxWebUpdate1->UserName.clear();
    mxWebUpdate1->Password.clear();
    mxWebUpdate1->TargetFolder.clear();

    mxWebUpdate1->OnBeforeGetInfo = [this](QObject *sender) {
        mxWebUpdate1BeforeGetInfo(sender);
    };
    mxWebUpdate1->OnNoUpdateFound = [this](QObject *sender) {
        mxWebUpdate1NoUpdateFound(sender);
    };
    // The flag is passed on by reference, so what the handler stores in it reaches the updater.
    mxWebUpdate1->OnUpdateAvailable = [this](QObject *sender, const QString &actual,
                                             const QString &offered, bool &canUpdate) {
        mxWebUpdate1UpdateAvailable(sender, actual, offered, canUpdate);
    };
    mxWebUpdate1->OnGetClientFileName = [this](QObject *sender, QString &fileName) {
        mxWebUpdate1GetClientFileName(sender, fileName);
    };
    mxWebUpdate1->OnAfterDownload = [this](QObject *sender, const QString &fileName) {
        mxWebUpdate1AfterDownload(sender, fileName);
    };
    mxWebUpdate1->OnDownloadError = [this](QObject *sender) {
        mxWebUpdate1DownloadError(sender);
    };
}

void TCalcForm::Checkforupdates1Click()
{
    mxWebUpdate1->RunUpdateCheck();
}

void TCalcForm::mxWebUpdate1BeforeGetInfo(QObject *)
{
    Tform_Message *form = MessageForm();
    if (!form)
        return;
    form->panel_message->setText(QStringLiteral("Checking for an update"));
    form->show();
    // The page request that follows blocks the thread, so the window has to be
    // on screen and painted before it starts.
    QElapsedTimer waited;
    waited.start();
    // Showing a window only asks for it, so events are handled in slices of up to 20 ms until it
    // is exposed. If that takes 120 ms the loop ends then; after about 500 ms the check goes on
    // regardless. User input is held back, so a second menu click cannot start another check from
    // inside this loop.
    while (form->windowHandle() && !form->windowHandle()->isExposed() && waited.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
    // Paints at once, where update() would wait for the event loop.
    form->repaint();
}

void TCalcForm::mxWebUpdate1NoUpdateFound(QObject *)
{
    // Hidden first, because the window stays on top and could cover the dialog.
    HideMessageForm();
    MessageDlg(
        QStringLiteral("You have the latest version, there is no update available at this time!"),
        MessageKind::Error, QMessageBox::Ok);
}

void TCalcForm::mxWebUpdate1UpdateAvailable(QObject *, const QString &ActualVersion,
                                            const QString &NewVersion, bool &CanUpdate)
{
    HideMessageForm();
    // Both versions are put in by one call, so a percent sign and digit inside the first is not
    // taken for a placeholder.
    const QString question =
        QStringLiteral("You are using version %1, but version %2 is available to \r\n"
                       "download at the author's website.\r\n"
                       "Do you want to update your application now?")
            .arg(ActualVersion, NewVersion);
    // Any answer but Yes gives false.
    CanUpdate = MessageDlg(question, MessageKind::Warning, QMessageBox::Yes | QMessageBox::No,
                           QMessageBox::Yes, QMessageBox::No) == QMessageBox::Yes;
}

// Only tells the user the name; FileName is not changed, so the updater's own choice stands.
void TCalcForm::mxWebUpdate1GetClientFileName(QObject *, QString &FileName)
{
    MessageDlg(QStringLiteral("Update will be downloaded to %1").arg(FileName),
               MessageKind::Information, QMessageBox::Ok);
}

void TCalcForm::mxWebUpdate1AfterDownload(QObject *, const QString &)
{
    MessageDlg(QStringLiteral("Update has been downloaded."), MessageKind::Information,
               QMessageBox::Ok);
}

void TCalcForm::mxWebUpdate1DownloadError(QObject *)
{
    HideMessageForm();
    MessageDlg(QStringLiteral("Cannot download data from the web!"), MessageKind::Error,
               QMessageBox::Ok);
}
