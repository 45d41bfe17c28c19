#include "ui/update/WebUpdate.h"

#include "core/update/DownloadFile.h"
#include "core/update/FileKind.h"
#include "core/update/Signature.h"
#include "ui/app/Shell.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>
#include <QWidget>

using namespace corvelle::update;

namespace {

// A signature file is a few hundred bytes; anything much larger is not one.
constexpr qint64 MaxSignatureSize = 64 * 1024;

} // namespace

// Counts the time of one transfer against the check's network time, so that
// the time the user takes to answer a box is never counted.
class WebUpdate::NetworkTime
{
public:
    explicit NetworkTime(WebUpdate &component)
        : m_component(component), m_began(std::chrono::steady_clock::now())
    {
        m_component.m_deadline = m_began + m_component.m_remaining;
    }
    ~NetworkTime() { m_component.m_remaining -= std::chrono::steady_clock::now() - m_began; }
    NetworkTime(const NetworkTime &) = delete;
    NetworkTime &operator=(const NetworkTime &) = delete;

private:
    WebUpdate &m_component;
    std::chrono::steady_clock::time_point m_began;
};

bool UpdateQuestions::DownloadUpdate(const QString &, const QString &)
{
    return true;
}

UpdateQuestions::InfoWindowStart UpdateQuestions::ShowInfo()
{
    return {};
}

QString UpdateQuestions::ClientFileName(const QString &proposed)
{
    return proposed;
}

UpdateQuestions::ExistingFile UpdateQuestions::ClientFileExists(const ExistingFile &proposed)
{
    return proposed;
}

WebUpdate::WebUpdate(QObject *parent) : QObject(parent) {}

void WebUpdate::SetSettings(const TUpdateSettings &settings)
{
    m_settings = settings;
}

WebUpdate::~WebUpdate()
{
    // The window has no other owner when the component sits on no window.
    delete m_infoWindow.data();
}

bool WebUpdate::RunUpdateCheck()
{
    if (m_running)
        return false;
    m_running = true;
    m_cancelled = false;
    m_remaining = std::chrono::milliseconds(m_settings.CheckTimeoutMs);
    struct ClearMark
    {
        bool &running;
        ~ClearMark() { running = false; }
    } clearMark{m_running};
    return Check();
}

void WebUpdate::Cancel()
{
    if (!m_running)
        return;
    m_cancelled = true;
    // A modal window of the check gives way too; its answer no longer counts.
    if (m_infoWindow && m_infoWindow->isVisible())
        m_infoWindow->reject();
}

bool WebUpdate::CanInstall() const
{
    return !m_settings.Options.testFlag(uoAnnounceOnly) &&
           !m_settings.PublicKey.trimmed().isEmpty();
}

bool WebUpdate::Check()
{
    emit beforeGetInfo();
    const bool read = ReadInfo();
    if (m_cancelled)
        return false;
    emit afterGetInfo();
    if (!read || m_values.ProductName.isEmpty() || m_values.Version.isEmpty()) {
        emit downloadError();
        return false;
    }

    if (!IsNewerVersion(m_settings.ProductInfo.Version, m_values.Version)) {
        emit noUpdateFound();
        return false;
    }

    const bool install = CanInstall();
    if (install) {
        const bool canUpdate =
            Ask().DownloadUpdate(m_settings.ProductInfo.Version, m_values.Version);
        if (!canUpdate || m_cancelled)
            return false;
    } else {
        emit updateAnnounced(m_settings.ProductInfo.Version, m_values.Version,
                             NormalisePageUrl(m_settings.ProductInfo.URL));
        if (m_cancelled)
            return false;
    }

    const UpdateQuestions::InfoWindowStart start = Ask().ShowInfo();
    bool checkForUpdate = start.checkForUpdate;
    bool accepted = true;
    if (start.show) {
        if (!m_infoWindow)
            m_infoWindow = new UpdateInfoWindow(OwnerWindow());
        accepted = m_infoWindow->ShowPage(m_infoPage, m_settings.InfoCaption, checkForUpdate);
    }
    if (m_cancelled)
        return false;
    emit afterShowInfo(checkForUpdate);
    if (!accepted || !install)
        return false;

    QString folder;
    if (!m_settings.TargetFolder.isEmpty() && QFileInfo(m_settings.TargetFolder).isDir())
        folder = m_settings.TargetFolder;
    else
        folder = UpdateFolder();
    if (folder.isEmpty()) {
        // No folder of the user's own to put the file in.
        emit downloadError();
        return false;
    }
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    QString fileName = Ask().ClientFileName(folder + BareFileName(m_values.ClientFileName));
    if (m_cancelled)
        return false;

    bool overwrite = m_settings.Options.testFlag(uoOverwrite);
    const bool exists = PathExists(fileName);
    // A file that is started is verified first; it goes to a name of its
    // own and takes the client file name only once it is verified, so an
    // earlier download under that name (the same version, fetched again)
    // never blocks this one, and an unverified file never takes its place.
    const bool verified = m_settings.Options.testFlag(uoRunUpdate);
    if (exists) {
        const UpdateQuestions::ExistingFile answer = Ask().ClientFileExists({fileName, overwrite});
        fileName = answer.fileName;
        overwrite = answer.overwrite;
        if (!overwrite && !verified) {
            emit downloadError();
            return false;
        }
    }

    emit beforeDownload(fileName);
    DownloadFile file;
    const QString receiving = verified ? fileName + QStringLiteral(".part") : fileName;
    if (!file.Create(receiving, verified || (exists && overwrite))) {
        emit downloadError();
        return false;
    }
    bool complete = false;
    try {
        NetworkTime counted(*this);
        complete = GetFile(m_values.Download, TransferOptions(), file.File(), ProgressHandler());
    } catch (...) {
        file.Remove();
        throw;
    }
    if (!complete || m_cancelled) {
        // A broken file of this check's own would block every later check.
        file.Remove();
        if (!m_cancelled)
            emit downloadError();
        return false;
    }
    if (verified) {
        // A file that cannot be shown to be the maker's is of no use: it goes,
        // and the user is told so rather than that it was downloaded.
        const bool makers = !m_cancelled && IsMakersFile(file);
        if (m_cancelled) {
            file.Remove();
            return false;
        }
        if (!makers) {
            file.Remove();
            emit verificationFailed(fileName);
            return true;
        }
        if (!file.RenameTo(fileName)) {
            file.Remove();
            emit downloadError();
            return false;
        }
    }
    emit afterDownload(fileName);

    if (verified && !StartFile(file, fileName)) {
        if (!m_cancelled)
            emit cannotExecute();
    } else if (verified && m_settings.Options.testFlag(uoTerminate)) {
        QCoreApplication::quit();
    }
    file.Close();
    return true;
}

// Starts a complete download that is known to be the maker's.
bool WebUpdate::StartFile(DownloadFile &file, const QString &fileName)
{
    if (m_cancelled)
        return false;
    switch (HowToStart(KindOfFile(file.File()))) {
    case StartWith::Desktop:
        // The desktop's software installer takes it from here; the page's
        // parameters are for programs and mean nothing to it.
        file.Close();
        return corvelle::ShellOpenUrl(QUrl::fromLocalFile(fileName));
    case StartWith::Program:
        if (!file.MakeExecutable())
            return false;
        file.Close();
        return corvelle::ShellStartProgram(fileName,
                                           QProcess::splitCommand(m_values.RunParameters));
    case StartWith::Nothing:
        break;
    }
    return false;
}

bool WebUpdate::ReadInfo()
{
    m_infoPage.clear();
    QString address = NormalisePageUrl(m_settings.ProductInfo.URL);
    for (int redirections = 0;; ++redirections) {
        // Nothing of a page that redirected survives.
        m_values = {};
        std::optional<QByteArray> page;
        {
            NetworkTime counted(*this);
            page = GetPage(address, TransferOptions(), ProgressHandler());
        }
        if (!page || m_cancelled)
            return false;
        // The information window shows the page the check started from.
        if (redirections == 0)
            m_infoPage = *page;
        m_values = ParsePage(*page, m_settings.TagInfo);
        if (m_values.Redirection.isEmpty())
            return true;
        // A page that names itself, or a longer circle, ends here.
        if (redirections >= m_settings.MaxRedirections)
            return false;
        address = m_values.Redirection;
    }
}

// Fetches the signature published beside the update file and checks the file
// against it: it has to be signed with the maker's key, for this file name,
// the version the page offers and the parameters it would be started with.
bool WebUpdate::IsMakersFile(DownloadFile &file)
{
    std::optional<QByteArray> signature;
    {
        NetworkTime counted(*this);
        signature = GetPage(
            m_values.Download + QStringLiteral(".minisig"), TransferOptions(),
            [](qint64, qint64) { QCoreApplication::processEvents(); }, MaxSignatureSize);
    }
    return signature && !m_cancelled &&
           VerifySignature(m_settings.PublicKey, *signature, file.File(),
                           BareFileName(m_values.ClientFileName), m_values.Version,
                           m_values.RunParameters);
}

HttpOptions WebUpdate::TransferOptions()
{
    HttpOptions options;
    options.baseUrl = m_settings.ProductInfo.URL;
    options.port = m_settings.HTTPPort;
    options.userName = m_settings.UserName;
    options.password = m_settings.Password;
    options.connectTimeoutMs = m_settings.ConnectTimeoutMs;
    options.lowSpeedTimeMs = m_settings.LowSpeedTimeMs;
    options.lowSpeedBytes = m_settings.LowSpeedBytes;
    options.deadline = m_deadline;
    options.idle = [this] {
        QCoreApplication::processEvents();
        return !m_cancelled;
    };
    return options;
}

BlockHandler WebUpdate::ProgressHandler()
{
    // Blocks come every 16 KiB, thousands of times a second on a fast line:
    // the window's events are handled every few milliseconds, not after each.
    return [this, handled = std::chrono::steady_clock::time_point()](qint64 total,
                                                                     qint64 received) mutable {
        emit download(total, received);
        const auto now = std::chrono::steady_clock::now();
        if (now - handled >= std::chrono::milliseconds(EventIntervalMs)) {
            QCoreApplication::processEvents();
            handled = now;
        }
    };
}

QWidget *WebUpdate::OwnerWindow() const
{
    return qobject_cast<QWidget *>(parent());
}
