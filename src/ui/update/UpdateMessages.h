#pragma once

#include <QObject>
#include <QString>

class TCalcForm;
class TmxWebUpdate;

// What the main window says during an update check: it sets up the window's
// update component, shows the checking window while the page is read, and
// tells each outcome in its message box.
class UpdateMessages : public QObject
{
    Q_OBJECT
public:
    explicit UpdateMessages(TCalcForm &form);

    // Makes the form's update component and binds its events to the form's
    // handlers.
    TmxWebUpdate *CreateWebUpdate();

    void BeforeGetInfo();
    void NoUpdateFound();
    void UpdateAvailable(const QString &ActualVersion, const QString &NewVersion, bool &CanUpdate);
    void GetClientFileName(const QString &FileName);
    void AfterDownload();
    void DownloadError();
    // A newer version that this build does not install: told with its page.
    void UpdateAnnounced(const TmxWebUpdate &component, const QString &NewVersion,
                         const QString &PageURL);

private:
    void HideMessageForm();

    TCalcForm &m_form;
};
