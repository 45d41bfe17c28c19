#include "ui/Program.h"

#include "core/Version.h"
#include "ui/app/Application.h"
#include "ui/app/CommandLine.h"
#include "ui/app/Dialogs.h"
#include "ui/app/Fonts.h"
#include "ui/app/SessionBus.h"
#include "ui/app/SessionEnd.h"
#include "ui/app/SingleInstance.h"
#include "ui/app/Translations.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/widgets/RunHandler.h"
#include "ui/windows/AboutWindow.h"
#include "ui/windows/CheckingWindow.h"
#include "ui/windows/HelpWindow.h"

#include <QEvent>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <utility>

namespace corvelle {

ProgramWindows::ProgramWindows() = default;
ProgramWindows::ProgramWindows(ProgramWindows &&) noexcept = default;

ProgramWindows &ProgramWindows::operator=(ProgramWindows &&other) noexcept
{
    if (this != &other) {
        checkingWindow = std::move(other.checkingWindow);
        helpWindow = std::move(other.helpWindow);
        aboutWindow = std::move(other.aboutWindow);
        mainWindow = std::move(other.mainWindow);
    }
    return *this;
}

ProgramWindows::~ProgramWindows()
{
    checkingWindow.reset();
    helpWindow.reset();
    aboutWindow.reset();
    mainWindow.reset();
}

namespace {

// Runs its work once, when the window has first been put on the screen and
// painted; at the first pass of the event loop when the window is not shown;
// and at the latest after a second, should the screen never say so.
class WhenOnScreen : public QObject
{
public:
    WhenOnScreen(QWidget *window, std::function<void()> work)
        : QObject(window), m_work(std::move(work))
    {
        QWindow *handle = window->windowHandle();
        if (window->isVisible() && handle)
            handle->installEventFilter(this);
        QTimer::singleShot(window->isVisible() ? 1000 : 0, this, &WhenOnScreen::Run);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        // The expose is painted before the next pass of the event loop.
        if (event->type() == QEvent::Expose)
            QTimer::singleShot(0, this, &WhenOnScreen::Run);
        return false;
    }

private:
    void Run()
    {
        if (const std::function<void()> work = std::exchange(m_work, nullptr))
            work();
        deleteLater();
    }

    std::function<void()> m_work;
};

} // namespace

void CreateMainWindow(Application &app, ProgramWindows &windows)
{
    app.SetTitle(ProgramTitle());
    windows.mainWindow = std::make_unique<MainWindow>();
}

void CreateCompanions(ProgramWindows &windows)
{
    windows.aboutWindow = std::make_unique<AboutWindow>();
    windows.helpWindow = std::make_unique<HelpWindow>();
    windows.checkingWindow = std::make_unique<CheckingWindow>();
    windows.mainWindow->SetCompanions(windows.aboutWindow.get(), windows.helpWindow.get(),
                                      windows.checkingWindow.get());
    // The main window stays above other programs; its modal windows must
    // not open behind it.
    windows.aboutWindow->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    windows.helpWindow->setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

ProgramWindows CreateWindows(Application &app)
{
    ProgramWindows windows;
    CreateMainWindow(app, windows);
    CreateCompanions(windows);
    return windows;
}

// Without a display Qt ends the process at once, with a core dump; the user
// gets one line and the exit code 1 instead.
void NoDisplayHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
        return;
    }
    const QString detail = message.section(QLatin1Char('\n'), 0, 0).trimmed();
    std::fprintf(stderr, "corvelle: %s (%s)\n",
                 qPrintable(QCoreApplication::translate("corvelle::Startup",
                                                        "cannot open a display")),
                 qPrintable(detail));
    std::_Exit(1);
}

// A start from a menu has no terminal: that the running program holds the
// lock but does not answer is said in a box too, where there is a display.
void TellNotAnswering(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("DISPLAY") && !qEnvironmentVariableIsSet("WAYLAND_DISPLAY") &&
        !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && !qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "wayland");
    const QtMessageHandler qtHandler = qInstallMessageHandler(NoDisplayHandler);
    Application app(argc, argv);
    qInstallMessageHandler(qtHandler);
    InstallTranslations(app);
    LoadFonts();
    MessageDlg(QCoreApplication::translate(
                   "corvelle::Startup",
                   "Corvelle is already running but does not answer, so it cannot be started "
                   "again.\r\nWait a moment and start it again. If it still does not answer, end "
                   "the running Corvelle (in the task manager, or with the kill command) and "
                   "start it again."),
               MessageKind::Error);
}

// Whether one of the two spellings of an option was given.
bool StartedWith(int argc, char **argv, const char *option, const char *otherSpelling)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], option) == 0 || std::strcmp(argv[i], otherSpelling) == 0)
            return true;
    }
    return false;
}

int RunProgram(int argc, char **argv)
{
    if (const std::optional<int> exitCode = RunInformationOptions(argc, argv))
        return *exitCode;
    // The History asked for shows the window with it.
    const bool history = StartedWith(argc, argv, "--history", "-history");
    // A launcher set to start the program minimised passes --minimized (or
    // -iconic); it stands for the show command a Windows shortcut would give.
    const bool minimized = !history && StartedWith(argc, argv, "--minimized", "-iconic");

    // A second start brings the running window forward (a minimised start
    // asks nothing of it) and ends there.
    SingleInstance instance;
    if (!instance.Claim()) {
        {
            QCoreApplication core(argc, argv);
            const QByteArray request =
                history     ? QByteArray(SingleInstance::HistoryRequest)
                : minimized ? QByteArray()
                            : QByteArray(SingleInstance::RaiseRequest);
            if (instance.Tell(request, 10000))
                return 0;
        }
        std::fputs("corvelle: Corvelle is already running but does not answer\n", stderr);
        TellNotAnswering(argc, argv);
        return 1;
    }

    SetAsideUnansweringSessionBus();
    // On a Wayland desktop with no X display the program runs natively there,
    // even where the session does not say it is a Wayland one.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && !qEnvironmentVariableIsSet("DISPLAY") &&
        qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "wayland");

    FontConfigReader fontConfig;
    const QtMessageHandler qtHandler = qInstallMessageHandler(NoDisplayHandler);
    Application app(argc, argv);
    qInstallMessageHandler(qtHandler);
    app.setQuitOnLastWindowClosed(false);
    InstallTranslations(app);
    fontConfig.Finish();
    LoadFonts();
    ProgramWindows windows;
    CreateMainWindow(app, windows);
    MainWindow *form = windows.mainWindow.get();
    QObject::connect(&instance, &SingleInstance::raiseRequested, form,
                     [form] { RunHandler([form] { form->RestoreFromTray(); }); });
    QObject::connect(&instance, &SingleInstance::historyRequested, form,
                     [form] { RunHandler([form] { form->ShowHistory(); }); });
    // A logout, a closed terminal or the session manager saves as Exit does.
    SessionEnd sessionEnd;
    QObject::connect(&sessionEnd, &SessionEnd::saveRequested, form,
                     [form] { form->SaveForSessionEnd(); });
    QObject::connect(&sessionEnd, &SessionEnd::endRequested, form,
                     [form] { form->EndSession(); });
    if (!instance.Listen())
        std::fputs("corvelle: a later start will not find this one\n", stderr);
    if (minimized)
        form->MinimizeToTray();
    else {
        windows.mainWindow->show();
        // Where no window manager hands out the focus, take it as shown.
        windows.mainWindow->activateWindow();
        if (history)
            form->ShowHistory();
    }
    // The About and Help boxes and the message window are made once the main
    // window is on the screen and painted: nothing can open them before
    // then, and the user sees the window sooner.
    new WhenOnScreen(form, [&windows] { CreateCompanions(windows); });
    return app.exec();
}

} // namespace corvelle
