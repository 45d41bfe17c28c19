#pragma once

#include "core/update/HttpTransfer.h"
#include "core/update/UpdatePage.h"
#include "ui/update/UpdateInfoWindow.h"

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

// What the update component asks on its way, answered by the one object set
// with SetQuestions (the main window's messages). Each question that an
// implementation leaves alone, and every question when none is set, takes
// the answer given here.
class UpdateQuestions
{
public:
    virtual ~UpdateQuestions() = default;
    // A newer version can be installed: whether to download it.
    virtual bool DownloadUpdate(const QString &actualVersion, const QString &newVersion);
    // Whether the information window is shown, and the state its check box
    // starts in.
    struct InfoWindowStart
    {
        bool show = true;
        bool checkForUpdate = true;
    };
    virtual InfoWindowStart ShowInfo();
    // The file the update is written to: the proposed one, or another.
    virtual QString ClientFileName(const QString &proposed);
    // That file exists already: the file to write (it, or another) and
    // whether to write over it; `proposed.overwrite` is as uoOverwrite says.
    struct ExistingFile
    {
        QString fileName;
        bool overwrite = false;
    };
    virtual ExistingFile ClientFileExists(const ExistingFile &proposed);
};

// The web update component: reads the update-information page, compares its
// version with the program's, and on the user's word downloads the update and
// starts it once its signature shows it is the maker's: a Debian package is
// handed to the desktop's software installer, a program is started. Without
// a key to check signatures with, or with uoAnnounceOnly, a newer version is
// only announced. Everything runs on the user-interface thread; window events
// are handled throughout every transfer, and a check asked for meanwhile is
// refused. Its events are signals; what it asks goes to its questions.
class WebUpdate : public QObject
{
    Q_OBJECT
public:
    explicit WebUpdate(QObject *parent = nullptr);
    ~WebUpdate() override;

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

    // Who answers the component's questions; null for the default answers.
    // Not owned: whoever sets itself unsets itself before it goes.
    void SetQuestions(UpdateQuestions *questions) { m_questions = questions; }
    UpdateQuestions *Questions() const { return m_questions; }

    // The information window, once it has been needed.
    UpdateInfoWindow *InfoWindow() const { return m_infoWindow; }

signals:
    void beforeGetInfo();
    void afterGetInfo();
    void noUpdateFound();
    void afterShowInfo(bool CheckForUpdate);
    void beforeDownload(const QString &FileName);
    void afterDownload(const QString &FileName);
    void download(qint64 Total, qint64 Downloaded);
    void downloadError();
    void cannotExecute();
    // A complete download that could not be shown to be the maker's; the
    // file has been deleted.
    void verificationFailed(const QString &FileName);
    // Raised instead of asking DownloadUpdate when this component only announces.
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
    QPointer<UpdateInfoWindow> m_infoWindow;
    UpdateQuestions *m_questions = nullptr;
    UpdateQuestions m_defaultAnswers;
    UpdateQuestions &Ask() { return m_questions ? *m_questions : m_defaultAnswers; }
};
