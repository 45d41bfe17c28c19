#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class CheckingWindow;
class TmxWebUpdate;

// What the main window says during an update check. It connects the update
// component's signals to its handlers, shows the checking window while the
// page is read, and tells each outcome in its message box.
class UpdateMessages : public QObject
{
    Q_OBJECT
public:
    // Connects to the component's signals; the component outlives this object.
    UpdateMessages(TmxWebUpdate &component, QObject *parent);

    // The checking window, made after the main window at start-up.
    void SetMessageWindow(CheckingWindow *form);

private:
    void mxWebUpdate1BeforeGetInfo();
    void mxWebUpdate1NoUpdateFound();
    void mxWebUpdate1UpdateAvailable(const QString &ActualVersion, const QString &NewVersion,
                                     bool &CanUpdate);
    void mxWebUpdate1GetClientFileName(QString &FileName);
    void mxWebUpdate1AfterDownload(const QString &FileName);
    void mxWebUpdate1DownloadError();
    // A download that could not be shown to be the maker's, deleted.
    void VerificationFailed(const QString &FileName);
    // A newer version that this build does not install: told with its page.
    void UpdateAnnounced(const QString &NewVersion, const QString &PageURL);
    void HideMessageForm();

    TmxWebUpdate &m_component;
    QPointer<CheckingWindow> m_formMessage;
};
