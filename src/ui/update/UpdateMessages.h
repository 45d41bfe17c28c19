#pragma once

#include "ui/update/WebUpdate.h"

#include <QObject>
#include <QPointer>
#include <QString>

class CheckingWindow;

// What the main window says during an update check. It connects the update
// component's signals to its handlers and answers its questions, shows the
// checking window while the page is read, and tells each outcome in its
// message box.
class UpdateMessages : public QObject, public UpdateQuestions
{
    Q_OBJECT
public:
    // Connects to the component's signals and answers its questions.
    UpdateMessages(WebUpdate &component, QObject *parent);
    ~UpdateMessages() override;

    bool DownloadUpdate(const QString &actualVersion, const QString &newVersion) override;
    QString ClientFileName(const QString &proposed) override;

    // The checking window, made after the main window at start-up.
    void SetMessageWindow(CheckingWindow *form);

private:
    void mxWebUpdate1BeforeGetInfo();
    void mxWebUpdate1NoUpdateFound();
    void mxWebUpdate1AfterDownload(const QString &FileName);
    void mxWebUpdate1DownloadError();
    // A download that could not be shown to be the maker's, deleted.
    void VerificationFailed(const QString &FileName);
    // A newer version that this build does not install: told with its page.
    void UpdateAnnounced(const QString &NewVersion, const QString &PageURL);
    void HideMessageForm();

    // The component while it is there: the window's children go in the
    // order they were made, the component first.
    QPointer<WebUpdate> m_component;
    QPointer<CheckingWindow> m_formMessage;
};
