#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class Tform_Message;
class TmxWebUpdate;

// What the main window says during an update check. It binds the update
// component's events to its handlers, shows the checking window while the
// page is read, and tells each outcome in its message box.
class UpdateMessages : public QObject
{
    Q_OBJECT
public:
    // Binds the component's events; the component outlives this object.
    UpdateMessages(TmxWebUpdate &component, QObject *parent);

    // The checking window, made after the main window at start-up.
    void SetMessageWindow(Tform_Message *form);

    void mxWebUpdate1BeforeGetInfo(QObject *sender);
    void mxWebUpdate1NoUpdateFound(QObject *sender);
    void mxWebUpdate1UpdateAvailable(QObject *sender, const QString &ActualVersion,
                                     const QString &NewVersion, bool &CanUpdate);
    void mxWebUpdate1GetClientFileName(QObject *sender, QString &FileName);
    void mxWebUpdate1AfterDownload(QObject *sender, const QString &FileName);
    void mxWebUpdate1DownloadError(QObject *sender);
    // A download that could not be shown to be the maker's, deleted.
    void VerificationFailed(QObject *sender, const QString &FileName);
    // A newer version that this build does not install: told with its page.
    void UpdateAnnounced(const QString &NewVersion, const QString &PageURL);

private:
    void HideMessageForm();

    TmxWebUpdate &m_component;
    QPointer<Tform_Message> m_formMessage;
};
