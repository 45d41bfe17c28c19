#include "support/TestSupport.h"

#include "ui/app/Fonts.h"
#include "ui/calcform/CalcForm.h"
#include "ui/windows/AboutBox.h"
#include "ui/windows/FormMessage.h"
#include "ui/windows/HelpBox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace corvelle::test {

MessageRecorder::MessageRecorder()
{
    SetMessageHook([this](const MessageRequest &request) {
        boxes.append(request);
        if (onShow)
            onShow(request);
        if (!answers.isEmpty())
            return answers.takeFirst();
        return request.defaultButton != QMessageBox::NoButton ? request.defaultButton
                                                              : QMessageBox::Ok;
    });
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

ConfigSandbox::ConfigSandbox()
    : m_old(qgetenv("XDG_CONFIG_HOME")), m_hadOld(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"))
{
    qputenv("XDG_CONFIG_HOME", m_dir.path().toLocal8Bit());
}

ConfigSandbox::~ConfigSandbox()
{
    if (m_hadOld)
        qputenv("XDG_CONFIG_HOME", m_old);
    else
        qunsetenv("XDG_CONFIG_HOME");
}

QString ConfigSandbox::settingsFile() const
{
    return m_dir.path() + QStringLiteral("/Mossgrove/Corvelle.reg");
}

void PinLocale()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
}

ProgramFixture::ProgramFixture() = default;

ProgramFixture::~ProgramFixture()
{
    auto *app = Application::instance();
    windows = ProgramWindows();
    app->SetHint(QString());
}

void ProgramFixture::Start()
{
    LoadFonts();
    windows = CreateWindows(*Application::instance());
    form = windows.calcForm.get();
}

bool ProgramFixture::ShowAndActivate()
{
    form->show();
    form->activateWindow();
    return QTest::qWaitForWindowActive(form);
}

void WriteSettingsFile(const QString &path, const QString &body)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    file.write(body.toUtf8());
}

QString ReadSettingsFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

} // namespace corvelle::test
