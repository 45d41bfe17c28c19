#include "ui/update/UpdateMessages.h"

#include "core/Version.h"
#include "ui/app/Dialogs.h"
#include "ui/calcform/CalcForm.h"
#include "ui/update/WebUpdate.h"
#include "ui/windows/FormMessage.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QWindow>

using corvelle::MessageDlg;
using corvelle::MessageKind;

UpdateMessages::UpdateMessages(TCalcForm &form) : QObject(&form), m_form(form) {}

void UpdateMessages::HideMessageForm()
{
    if (Tform_Message *form = m_form.FormMessage(); form && form->isVisible())
        form->hide();
}

TmxWebUpdate *UpdateMessages::CreateWebUpdate()
{
    auto *mxWebUpdate1 = new TmxWebUpdate(&m_form);
    mxWebUpdate1->setObjectName(QStringLiteral("mxWebUpdate1"));
    mxWebUpdate1->ProductInfo.URL = QStringLiteral(CORVELLE_UPDATE_URL);
    mxWebUpdate1->ProductInfo.Version = corvelle::ProgramVersion();
    mxWebUpdate1->ProductInfo.VersionFormat = vfStandard;
    mxWebUpdate1->TagInfo = TTagInfo();
    mxWebUpdate1->InfoCaption = TInfoCaption();
    mxWebUpdate1->Options = uoRunUpdate;
#if !CORVELLE_SELF_UPDATE
    mxWebUpdate1->Options |= uoAnnounceOnly;
#endif
    mxWebUpdate1->HTTPPort = 80;
    mxWebUpdate1->UserName.clear();
    mxWebUpdate1->Password.clear();
    mxWebUpdate1->TargetFolder.clear();

    TCalcForm *form = &m_form;
    mxWebUpdate1->OnBeforeGetInfo = [form](QObject *sender) {
        form->mxWebUpdate1BeforeGetInfo(sender);
    };
    mxWebUpdate1->OnNoUpdateFound = [form](QObject *sender) {
        form->mxWebUpdate1NoUpdateFound(sender);
    };
    mxWebUpdate1->OnUpdateAvailable = [form](QObject *sender, const QString &actual,
                                             const QString &offered, bool &canUpdate) {
        form->mxWebUpdate1UpdateAvailable(sender, actual, offered, canUpdate);
    };
    mxWebUpdate1->OnGetClientFileName = [form](QObject *sender, QString &fileName) {
        form->mxWebUpdate1GetClientFileName(sender, fileName);
    };
    mxWebUpdate1->OnAfterDownload = [form](QObject *sender, const QString &fileName) {
        form->mxWebUpdate1AfterDownload(sender, fileName);
    };
    mxWebUpdate1->OnDownloadError = [form](QObject *sender) {
        form->mxWebUpdate1DownloadError(sender);
    };
    mxWebUpdate1->OnUpdateAnnounced = [this, mxWebUpdate1](QObject *, const QString &,
                                                           const QString &offered,
                                                           const QString &page) {
        UpdateAnnounced(*mxWebUpdate1, offered, page);
    };
    return mxWebUpdate1;
}

void UpdateMessages::BeforeGetInfo()
{
    Tform_Message *form = m_form.FormMessage();
    if (!form)
        return;
    form->panel_message->setText(QStringLiteral("Checking for an update"));
    form->show();
    // The page request that follows blocks the thread, so the window has to be
    // on screen and painted before it starts.
    QElapsedTimer waited;
    waited.start();
    while (form->windowHandle() && !form->windowHandle()->isExposed() && waited.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
    form->repaint();
}

void UpdateMessages::NoUpdateFound()
{
    HideMessageForm();
    MessageDlg(
        QStringLiteral("You have the latest version, there is no update available at this time!"),
        MessageKind::Error, QMessageBox::Ok);
}

void UpdateMessages::UpdateAvailable(const QString &ActualVersion, const QString &NewVersion,
                                     bool &CanUpdate)
{
    HideMessageForm();
    const QString question =
        QStringLiteral("You are using version %1, but version %2 is available to \r\n"
                       "download at the author's website.\r\n"
                       "Do you want to update your application now?")
            .arg(ActualVersion, NewVersion);
    CanUpdate = MessageDlg(question, MessageKind::Warning, QMessageBox::Yes | QMessageBox::No,
                           QMessageBox::Yes, QMessageBox::No) == QMessageBox::Yes;
}

void UpdateMessages::GetClientFileName(const QString &FileName)
{
    MessageDlg(QStringLiteral("Update will be downloaded to %1").arg(FileName),
               MessageKind::Information, QMessageBox::Ok);
}

void UpdateMessages::AfterDownload()
{
    MessageDlg(QStringLiteral("Update has been downloaded."), MessageKind::Information,
               QMessageBox::Ok);
}

void UpdateMessages::DownloadError()
{
    HideMessageForm();
    MessageDlg(QStringLiteral("Cannot download data from the web!"), MessageKind::Error,
               QMessageBox::Ok);
}

void UpdateMessages::UpdateAnnounced(const TmxWebUpdate &component, const QString &NewVersion,
                                     const QString &PageURL)
{
    HideMessageForm();
    const QString text =
        component.Options.testFlag(uoAnnounceOnly)
            ? QStringLiteral("Version %1 is available. This copy of Corvelle is updated by your "
                             "system's software manager.\r\nWhat is new is described at %2")
            : QStringLiteral("Version %1 is available, but this build of Corvelle cannot install "
                             "updates.\r\nYou can get the new version from the author's website: "
                             "%2");
    MessageDlg(text.arg(NewVersion, PageURL), MessageKind::Information, QMessageBox::Ok);
}
