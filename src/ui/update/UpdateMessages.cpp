/*
 * Turns the steps of an update check into windows and message boxes. The constructor hooks the
 * handlers to the component's signals and registers the object as the one that answers its
 * questions. The component calls both kinds of method in the middle of its check, so the check
 * waits until a box is closed. A checking window, handed in separately, is shown before the page
 * is read and hidden before the first box that follows.
 */
#include "ui/update/UpdateMessages.h"

#include "ui/app/Dialogs.h"
#include "ui/update/WebUpdate.h"
#include "ui/windows/CheckingWindow.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWindow>

using corvelle::MessageDlg;
using corvelle::MessageKind;

UpdateMessages::UpdateMessages(WebUpdate &component, QObject *parent)
    : QObject(parent), m_component(&component)
{
    setObjectName(QStringLiteral("UpdateMessages"));
    connect(&component, &WebUpdate::beforeGetInfo, this,
            &UpdateMessages::mxWebUpdate1BeforeGetInfo);
    connect(&component, &WebUpdate::noUpdateFound, this,
            &UpdateMessages::mxWebUpdate1NoUpdateFound);
    connect(&component, &WebUpdate::afterDownload, this,
            &UpdateMessages::mxWebUpdate1AfterDownload);
    connect(&component, &WebUpdate::downloadError, this,
            &UpdateMessages::mxWebUpdate1DownloadError);
    connect(&component, &WebUpdate::verificationFailed, this,
            &UpdateMessages::VerificationFailed);
    // The installed version, the signal's first argument, is dropped because the announcement
    // names only the offered one.
    connect(&component, &WebUpdate::updateAnnounced, this,
            [this](const QString &, const QString &offered, const QString &page) {
                UpdateAnnounced(offered, page);
            });
    component.SetQuestions(this);
}

UpdateMessages::~UpdateMessages()
{
    // The component may be destroyed first, which leaves the pointer null. If another object
    // answers the questions by now, its registration stays.
    if (m_component && m_component->Questions() == this)
        m_component->SetQuestions(nullptr);
}

void UpdateMessages::HideMessageForm()
{
    if (m_formMessage && m_formMessage->isVisible())
        m_formMessage->hide();
}

void UpdateMessages::mxWebUpdate1BeforeGetInfo()
{
    CheckingWindow *form = m_formMessage;
    if (!form)
        return;
    form->SetMessage(tr("Checking for an update"));
    form->show();
    // The page request that follows blocks the thread, so the window has to be
    // on screen and painted before it starts.
    QElapsedTimer waited;
    waited.start();
    // Waits at most about half a second for the window to be exposed, in slices of up to 20 ms.
    // User input is held back so that no click is acted on before the request starts.
    while (form->windowHandle() && !form->windowHandle()->isExposed() && waited.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
    form->repaint();
}

void UpdateMessages::mxWebUpdate1NoUpdateFound()
{
    HideMessageForm();
    MessageDlg(tr("You have the latest version, there is no update available at this time!"),
               MessageKind::Error, QMessageBox::Ok);
}

bool UpdateMessages::DownloadUpdate(const QString &ActualVersion, const QString &NewVersion)
{
    HideMessageForm();
    const QString question = tr("You are using version %1, but version %2 is available to \r\n"
                                "download at the author's website.\r\n"
                                "Do you want to update your application now?")
                                 .arg(ActualVersion, NewVersion);
    return MessageDlg(question, MessageKind::Warning, QMessageBox::Yes | QMessageBox::No,
                      QMessageBox::Yes, QMessageBox::No) == QMessageBox::Yes;
}

// Only informs: the proposed path goes back unchanged, and the component then checks whether that
// file exists.
QString UpdateMessages::ClientFileName(const QString &proposed)
{
    MessageDlg(tr("Update will be downloaded to %1").arg(proposed), MessageKind::Information,
               QMessageBox::Ok);
    return proposed;
}

// Needs no hiding of the checking window, since DownloadUpdate did that before the download began.
void UpdateMessages::mxWebUpdate1AfterDownload(const QString &)
{
    MessageDlg(tr("Update has been downloaded."), MessageKind::Information, QMessageBox::Ok);
}

void UpdateMessages::VerificationFailed(const QString &)
{
    HideMessageForm();
    MessageDlg(tr("The downloaded update could not be verified as the author's, so it has been "
                  "deleted and not started."),
               MessageKind::Error, QMessageBox::Ok);
}

// One message serves several failures, from an unreadable page to a file that cannot be created.
void UpdateMessages::mxWebUpdate1DownloadError()
{
    HideMessageForm();
    MessageDlg(tr("Cannot download data from the web!"), MessageKind::Error, QMessageBox::Ok);
}

void UpdateMessages::UpdateAnnounced(const QString &NewVersion, const QString &PageURL)
{
    HideMessageForm();
    // Without uoAnnounceOnly, the component announces instead of installing when its public key is
    // blank, which is the second text.
    const QString text =
        m_component->Settings().Options.testFlag(uoAnnounceOnly)
            ? tr("Version %1 is available. This copy of Corvelle is updated by your "
                 "system's software manager.\r\nWhat is new is described at %2")
            : tr("Version %1 is available, but this build of Corvelle cannot install "
                 "updates.\r\nYou can get the new version from the author's website: %2");
    // Both values are filled in by one call, so a "%2" inside the version text is not replaced by
    // the address.
    MessageDlg(text.arg(NewVersion, PageURL), MessageKind::Information, QMessageBox::Ok);
}

void UpdateMessages::SetMessageWindow(CheckingWindow *form)
{
    m_formMessage = form;
}
