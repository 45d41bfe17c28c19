#include "ui/update/WebUpdate.h"

#include "ui/app/Shell.h"
#include "core/update/DownloadFile.h"
#include "core/update/Signature.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QWidget>

using namespace corvelle::update;

namespace {

// A signature file is a few hundred bytes; anything much larger is not one.
constexpr qint64 MaxSignatureSize = 64 * 1024;

} // namespace

TmxWebUpdate::TmxWebUpdate(QObject *parent) : QObject(parent) {}

TmxWebUpdate::~TmxWebUpdate()
{
    // The window has no other owner when the component sits on no window.
    delete m_infoWindow.data();
}

bool TmxWebUpdate::RunUpdateCheck()
{
    if (m_running)
        return false;
    m_running = true;
    struct ClearMark
    {
        bool &running;
        ~ClearMark() { running = false; }
    } clearMark{m_running};
    return Check();
}

bool TmxWebUpdate::Check()
{
    if (OnBeforeGetInfo)
        OnBeforeGetInfo(this);
    const bool read = ReadInfo();
    if (OnAfterGetInfo)
        OnAfterGetInfo(this);
    if (!read || m_values.ProductName.isEmpty() || m_values.Version.isEmpty()) {
        if (OnDownloadError)
            OnDownloadError(this);
        return false;
    }

    if (!IsNewerVersion(ProductInfo.Version, m_values.Version)) {
        if (OnNoUpdateFound)
            OnNoUpdateFound(this);
        return false;
    }

    bool canUpdate = true;
    if (OnUpdateAvailable)
        OnUpdateAvailable(this, ProductInfo.Version, m_values.Version, canUpdate);
    if (!canUpdate)
        return false;

    bool showInfo = true;
    bool checkForUpdate = true;
    if (OnBeforeShowInfo)
        OnBeforeShowInfo(this, showInfo, checkForUpdate);
    bool accepted = true;
    if (showInfo) {
        if (!m_infoWindow)
            m_infoWindow = new Tfrm_ShowInfoUpdate(OwnerWindow());
        accepted = m_infoWindow->ShowPage(m_infoPage, InfoCaption, checkForUpdate);
    }
    if (OnAfterShowInfo)
        OnAfterShowInfo(this, checkForUpdate);
    if (!accepted)
        return false;

    QString folder;
    if (!TargetFolder.isEmpty() && QFileInfo(TargetFolder).isDir())
        folder = TargetFolder;
    else
        folder = UserTempFolder();
    if (folder.isEmpty()) {
        // No folder of the user's own to put the file in.
        if (OnDownloadError)
            OnDownloadError(this);
        return false;
    }
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    QString fileName = folder + BareFileName(m_values.ClientFileName);
    if (OnGetClientFileName)
        OnGetClientFileName(this, fileName);

    bool overwrite = Options.testFlag(uoOverwrite);
    const bool exists = PathExists(fileName);
    if (exists) {
        if (OnClientFileExists)
            OnClientFileExists(this, fileName, overwrite);
        if (!overwrite) {
            if (OnDownloadError)
                OnDownloadError(this);
            return false;
        }
    }

    if (OnBeforeDownload)
        OnBeforeDownload(this, fileName);
    DownloadFile file;
    if (!file.Create(fileName, exists && overwrite)) {
        if (OnDownloadError)
            OnDownloadError(this);
        return false;
    }
    bool complete = false;
    try {
        complete = GetFile(m_values.Download, TransferOptions(), file.File(), ProgressHandler());
    } catch (...) {
        file.Remove();
        throw;
    }
    if (!complete) {
        // A broken file of this check's own would block every later check.
        file.Remove();
        if (OnDownloadError)
            OnDownloadError(this);
        return false;
    }
    if (OnAfterDownload)
        OnAfterDownload(this, fileName);

    if (Options.testFlag(uoRunUpdate)) {
        bool started = false;
        if (IsMakersFile(file) && file.MakeExecutable()) {
            file.Close();
            started = corvelle::ShellStartProgram(fileName,
                                                  QProcess::splitCommand(m_values.RunParameters));
        }
        file.Close();
        if (!started) {
            if (OnCannotExecute)
                OnCannotExecute(this);
        } else if (Options.testFlag(uoTerminate)) {
            QCoreApplication::quit();
        }
    }
    return true;
}

bool TmxWebUpdate::ReadInfo()
{
    m_infoPage.clear();
    QString address = NormalisePageUrl(ProductInfo.URL);
    for (int redirections = 0;; ++redirections) {
        // Nothing of a page that redirected survives.
        m_values = {};
        const auto page = GetPage(address, TransferOptions(), ProgressHandler());
        if (!page)
            return false;
        // The information window shows the page the check started from.
        if (redirections == 0)
            m_infoPage = *page;
        m_values = ParsePage(*page, TagInfo);
        if (m_values.Redirection.isEmpty())
            return true;
        // A page that names itself, or a longer circle, ends here.
        if (redirections >= MaxRedirections)
            return false;
        address = m_values.Redirection;
    }
}

// Fetches the signature published beside the update file and checks the file
// against it: it has to be signed with the maker's key, for this file name and
// the version the page offers.
bool TmxWebUpdate::IsMakersFile(DownloadFile &file)
{
    const auto signature = GetPage(
        m_values.Download + QStringLiteral(".minisig"), TransferOptions(),
        [](qint64, qint64) { QCoreApplication::processEvents(); }, MaxSignatureSize);
    return signature && VerifySignature(PublicKey, *signature, file.File(),
                                        BareFileName(m_values.ClientFileName), m_values.Version);
}

HttpOptions TmxWebUpdate::TransferOptions() const
{
    HttpOptions options;
    options.baseUrl = ProductInfo.URL;
    options.port = HTTPPort;
    options.userName = UserName;
    options.password = Password;
    options.connectTimeoutMs = ConnectTimeoutMs;
    options.stallTimeoutMs = StallTimeoutMs;
    return options;
}

BlockHandler TmxWebUpdate::ProgressHandler()
{
    return [this](qint64 total, qint64 received) {
        if (OnDownload)
            OnDownload(this, total, received);
        QCoreApplication::processEvents();
    };
}

QWidget *TmxWebUpdate::OwnerWindow() const
{
    return qobject_cast<QWidget *>(parent());
}
