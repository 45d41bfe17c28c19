/*
 * Runs the program inside a test process and lets the test drive it and look at what it stored. A
 * fixture first redirects the per-user store, then hooks the message boxes, and makes the windows
 * only in Start, so settings stored in between are there when the windows are made. Boxes then
 * reach the recorder through the hook, which notes, checks and answers them. Other helpers work
 * controls, read or write stored settings, or run the test program again as a child process.
 */
#include "support/TestSupport.h"

#include "core/settings/SettingNames.h"
#include "core/settings/SettingsStore.h"
#include "ui/app/Fonts.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/windows/AboutWindow.h"
#include "ui/windows/CheckingWindow.h"
#include "ui/windows/HelpWindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>

namespace corvelle::test {

MessageRecorder::MessageRecorder()
{
    // The hook holds a bare pointer to this recorder, so the destructor has to take it out again.
    SetMessageHook([this](const MessageRequest &request) {
        boxes.append(request);
        if (!Expected(request.text)) {
            QTest::qFail(qUtf8Printable(QStringLiteral("a message box the test did not expect: \"%1\"")
                                        .arg(request.text)),
                         __FILE__, __LINE__);
        }
        // Runs before the answer is picked, so the callback can still add one to `answers` for
        // this very box.
        if (onShow)
            onShow(request);
        if (!answers.isEmpty())
            return answers.takeFirst();
        return request.defaultButton != QMessageBox::NoButton ? request.defaultButton
                                                              : QMessageBox::Ok;
    });
}

void MessageRecorder::Expect(const QString &textPart)
{
    m_expected << textPart;
}

bool MessageRecorder::Expected(const QString &text)
{
    if (m_anyExpected)
        return true;
    // The earliest match is used up, so a broad part registered first can take the box meant for a
    // narrower one.
    for (qsizetype i = 0; i < m_expected.size(); ++i) {
        if (text.contains(m_expected[i])) {
            m_expected.removeAt(i);
            return true;
        }
    }
    return false;
}

MessageRecorder::~MessageRecorder()
{
    SetMessageHook({});
}

QStringList MessageRecorder::texts() const
{
    QStringList result;
    for (const auto &box : boxes)
        result << box.text;
    return result;
}

// Only an empty `home` makes the store fresh; a given one keeps what the earlier sandbox stored.
ConfigSandbox::ConfigSandbox(const QString &home)
    : m_home(home.isEmpty() ? m_dir.path() : home), m_store(m_home, home.isEmpty())
{
    if (!home.isEmpty())
        m_dir.remove();
}

// Members go in reverse order: the redirect ends before the temporary folder is deleted.
ConfigSandbox::~ConfigSandbox() = default;

QString ConfigSandbox::historyFile() const
{
    return Application::DataFolder() + QStringLiteral("/history.txt");
}

QString ConfigSandbox::settingsFile() const
{
    return m_home + QStringLiteral("/Mossgrove/Corvelle.reg");
}

void PinLocale()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
}

void Press(QAbstractButton *button)
{
    // QVERIFY2 returns from this function only; the calling test goes on after a failure.
    QVERIFY2(button, "no such button");
    QVERIFY2(button->isEnabled(), qUtf8Printable(button->objectName() + QStringLiteral(" is off")));
    button->click();
}

void Trigger(QAction *action)
{
    QVERIFY2(action, "no such action");
    QVERIFY2(action->isEnabled(), qUtf8Printable(action->objectName() + QStringLiteral(" is off")));
    action->trigger();
}

ProgramFixture::ProgramFixture(const QString &home) : config(home) {}

ProgramFixture::~ProgramFixture()
{
    auto *app = Application::instance();
    // Drops the windows while the recorder and the sandbox still exist, so closing them cannot
    // reach the real store.
    windows = ProgramWindows();
    app->SetHint(QString());
}

void ProgramFixture::Start()
{
    LoadFonts();
    windows = CreateWindows(*Application::instance());
    // Borrowed from `windows`; null until Start has run, so ShowAndActivate must come after it.
    form = windows.mainWindow.get();
}

bool ProgramFixture::ShowAndActivate()
{
    form->show();
    form->activateWindow();
    return QTest::qWaitForWindowActive(form);
}

ThisTestRun RunThisTest(const QString &function,
                        const QList<std::pair<QString, QString>> &environment)
{
    QTemporaryDir folder;
    const QString logFile = folder.filePath(QStringLiteral("log.txt"));
    QProcess child;
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    for (const auto &[name, value] : environment)
        variables.insert(name, value);
    child.setProcessEnvironment(variables);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.setStandardOutputFile(QProcess::nullDevice());
    child.start(QCoreApplication::applicationFilePath(),
                {function, QStringLiteral("-o"), logFile + QStringLiteral(",txt")});
    ThisTestRun run;
    // A timeout, a failed start or a crash leaves the exit code at -1.
    if (!child.waitForFinished(60000)) {
        child.kill();
        child.waitForFinished();
    } else if (child.exitStatus() == QProcess::NormalExit) {
        run.exitCode = child.exitCode();
    }
    // Read in every case, so a child that was killed still gives the log it had written.
    QFile log(logFile);
    if (log.open(QIODevice::ReadOnly))
        run.log = QString::fromUtf8(log.readAll());
    return run;
}

void WriteSettingsFile(const QString &path, const QString &body)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qUtf8Printable(path));
    file.write(body.toUtf8());
}

QString ReadSettingsFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // An empty file and one that cannot be opened both give an empty text.
    return QString::fromUtf8(file.readAll());
}

QString StoredSetting(const QString &name)
{
    const QString none = QStringLiteral("<none>");
    return SettingsStore().ReadSettingText(setting::Section, name, none);
}

void StoreSettings(const QList<std::pair<QString, QString>> &values)
{
    SettingsStore().WriteSettingTexts(setting::Section, values);
}

} // namespace corvelle::test
