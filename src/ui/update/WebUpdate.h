#pragma once

#include "core/update/HttpTransfer.h"
#include "core/update/UpdatePage.h"
#include "ui/update/ShowInfoUpdate.h"

#include <QFlags>
#include <QObject>
#include <QPointer>
#include <QString>

#include <chrono>

namespace corvelle::update {
class DownloadFile;
}

enum TVersionFormat { vfStandard };

// uoAnnounceOnly: a newer version is announced with its page and never
// downloaded, as in builds for distributions, which update the program their
// own way.
enum TUpdateOption {
    uoRunUpdate = 0x1,
    uoTerminate = 0x2,
    uoOverwrite = 0x4,
    uoAnnounceOnly = 0x8
};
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

// What the component works with: where the page is, which program it is for,
// how it talks to the server and what it does with an update.
struct TUpdateSettings
{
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
    // Connecting may take this long; a transfer that gets fewer than
    // LowSpeedBytes in LowSpeedTimeMs fails; and all the transfers of one
    // check together (the time the user takes to answer aside) end after
    // CheckTimeoutMs.
    int ConnectTimeoutMs = 15000;
    int LowSpeedTimeMs = 30000;
    qint64 LowSpeedBytes = 1024;
    int CheckTimeoutMs = 20 * 60 * 1000;
    // The base64 line of the minisign key that update files must be signed
    // with; the build's key unless set otherwise. Empty: this build cannot
    // install updates and only announces them.
    QByteArray PublicKey = QByteArrayLiteral(CORVELLE_UPDATE_PUBLIC_KEY);
    // How many redirections one check follows before it gives up.
    int MaxRedirections = 8;
};

// The web update component: reads the update-information page, compares its
// version with the program's, and on the user's word downloads the update and
// starts it once its signature shows it is the maker's: a Debian package is
// handed to the desktop's software installer, a program is started. Without
// a key to check signatures with, or with uoAnnounceOnly, a newer version is
// only announced. Everything runs on the user-interface thread; window events
// are handled throughout every transfer, and a check asked for meanwhile is
// refused. Its events are signals; where a receiver answers through a
// reference argument it must be connected directly (the default), and with
// no receiver the argument keeps the value it is raised with.
class TmxWebUpdate : public QObject
{
    Q_OBJECT
public:
    explicit TmxWebUpdate(QObject *parent = nullptr);
    ~TmxWebUpdate() override;

    const TUpdateSettings &Settings() const { return m_settings; }
    // Takes effect at once, within a running check too.
    void SetSettings(const TUpdateSettings &settings);

    // Runs one whole check. True when an update file was downloaded
    // completely, whether or not it could be started; false otherwise, and
    // at once, with no event, while another check is running.
    bool RunUpdateCheck();
    bool IsChecking() const { return m_running; }
    // Ends a running check at once: its transfer stops, no further event is
    // raised and nothing is started. For a program that is quitting.
    void Cancel();
    // True when a newer version would be downloaded and started, false when
    // it is only announced.
    bool CanInstall() const;

    // The information window, once it has been needed.
    Tfrm_ShowInfoUpdate *InfoWindow() const { return m_infoWindow; }

signals:
    void beforeGetInfo();
    void afterGetInfo();
    void noUpdateFound();
    // CanUpdate comes in true; false declines the download.
    void updateAvailable(const QString &ActualVersion, const QString &NewVersion, bool &CanUpdate);
    // Both come in true: whether the information window is shown, and the
    // state its check box starts in.
    void beforeShowInfo(bool &ShowInfo, bool &CheckForUpdate);
    void afterShowInfo(bool CheckForUpdate);
    // The file the update is written to; a receiver may name another.
    void getClientFileName(QString &FileName);
    // That file exists already; Overwrite comes in as uoOverwrite says.
    void clientFileExists(QString &FileName, bool &Overwrite);
    void beforeDownload(const QString &FileName);
    void afterDownload(const QString &FileName);
    void download(qint64 Total, qint64 Downloaded);
    void downloadError();
    void cannotExecute();
    // A complete download that could not be shown to be the maker's; the
    // file has been deleted.
    void verificationFailed(const QString &FileName);
    // Raised instead of updateAvailable when this component only announces.
    void updateAnnounced(const QString &ActualVersion, const QString &NewVersion,
                         const QString &PageURL);

private:
    bool Check();
    bool ReadInfo();
    bool IsMakersFile(corvelle::update::DownloadFile &file);
    bool StartFile(corvelle::update::DownloadFile &file, const QString &fileName);
    corvelle::update::HttpOptions TransferOptions();
    // Reports each block to download() and handles the window's events at
    // most every EventIntervalMs.
    corvelle::update::BlockHandler ProgressHandler();
    static constexpr int EventIntervalMs = 5;
    QWidget *OwnerWindow() const;

    bool m_running = false;
    bool m_cancelled = false;
    // Network time the running check has left, and when the transfer under
    // way must end.
    class NetworkTime;
    std::chrono::steady_clock::duration m_remaining{};
    std::chrono::steady_clock::time_point m_deadline;
    TUpdateSettings m_settings;
    corvelle::update::PageValues m_values;
    QByteArray m_infoPage;
    QPointer<Tfrm_ShowInfoUpdate> m_infoWindow;
};
