#pragma once

#include "core/update/HttpTransfer.h"
#include "ui/update/ShowInfoUpdate.h"
#include "core/update/UpdatePage.h"

#include <QFlags>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

namespace corvelle::update {
class DownloadFile;
}

enum TVersionFormat { vfStandard };

enum TUpdateOption { uoRunUpdate = 0x1, uoTerminate = 0x2, uoOverwrite = 0x4 };
Q_DECLARE_FLAGS(TUpdateOptions, TUpdateOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TUpdateOptions)

struct TProductInfo
{
    // Where every check starts.
    QString URL;
    // The version of the running program.
    QString Version;
    TVersionFormat VersionFormat = vfStandard;
};

using TTagInfo = corvelle::update::TTagInfo;

using TNotifyEvent = std::function<void(QObject *Sender)>;
using TUpdateAvailableEvent = std::function<void(QObject *Sender, const QString &ActualVersion,
                                                 const QString &NewVersion, bool &CanUpdate)>;
using TShowInfoEvent = std::function<void(QObject *Sender, bool &ShowInfo, bool &CheckForUpdate)>;
using TAfterShowInfoEvent = std::function<void(QObject *Sender, bool CheckForUpdate)>;
using TGetClientFileNameEvent = std::function<void(QObject *Sender, QString &FileName)>;
using TClientFileExistsEvent =
    std::function<void(QObject *Sender, QString &FileName, bool &Overwrite)>;
using TDownloadFileEvent = std::function<void(QObject *Sender, const QString &FileName)>;
using TDownloadEvent = std::function<void(QObject *Sender, qint64 Total, qint64 Downloaded)>;

// The web update component: reads the update-information page, compares its
// version with the program's, and on the user's word downloads the update and
// starts it once its signature shows it is the maker's. Everything runs on the
// user-interface thread; window events are handled while a body is read, and
// a check asked for meanwhile is refused. Each event is raised only when a
// handler is assigned.
class TmxWebUpdate : public QObject
{
    Q_OBJECT
public:
    explicit TmxWebUpdate(QObject *parent = nullptr);
    ~TmxWebUpdate() override;

    TProductInfo ProductInfo;
    TTagInfo TagInfo;
    TInfoCaption InfoCaption;
    TUpdateOptions Options = uoRunUpdate;
    int HTTPPort = 80;
    QString UserName;
    QString Password;
    // Downloads go here when it names an existing folder, else to the user's
    // temporary folder.
    QString TargetFolder;
    // Connecting may take this long, and a server may go silent for this long,
    // before the transfer counts as failed.
    int ConnectTimeoutMs = 15000;
    int StallTimeoutMs = 30000;
    // The base64 line of the minisign key that update files must be signed
    // with; the program's own key unless set otherwise.
    QByteArray PublicKey = QByteArrayLiteral(CORVELLE_UPDATE_PUBLIC_KEY);
    // How many redirections one check follows before it gives up.
    int MaxRedirections = 8;

    TNotifyEvent OnBeforeGetInfo;
    TNotifyEvent OnAfterGetInfo;
    TNotifyEvent OnNoUpdateFound;
    TUpdateAvailableEvent OnUpdateAvailable;
    TShowInfoEvent OnBeforeShowInfo;
    TAfterShowInfoEvent OnAfterShowInfo;
    TGetClientFileNameEvent OnGetClientFileName;
    TClientFileExistsEvent OnClientFileExists;
    TDownloadFileEvent OnBeforeDownload;
    TDownloadFileEvent OnAfterDownload;
    TDownloadEvent OnDownload;
    TNotifyEvent OnDownloadError;
    TNotifyEvent OnCannotExecute;

    // Runs one whole check. True when an update file was downloaded
    // completely, whether or not it could be started; false otherwise, and
    // at once, with no event, while another check is running.
    bool RunUpdateCheck();
    bool IsChecking() const { return m_running; }

    // The information window, once it has been needed.
    Tfrm_ShowInfoUpdate *InfoWindow() const { return m_infoWindow; }

private:
    bool Check();
    bool ReadInfo();
    bool IsMakersFile(corvelle::update::DownloadFile &file);
    corvelle::update::HttpOptions TransferOptions() const;
    corvelle::update::BlockHandler ProgressHandler();
    QWidget *OwnerWindow() const;

    bool m_running = false;
    corvelle::update::PageValues m_values;
    QByteArray m_infoPage;
    QPointer<Tfrm_ShowInfoUpdate> m_infoWindow;
};
