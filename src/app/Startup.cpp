#include "app/Startup.h"

#include "app/Application.h"
#include "app/CalcForm.h"
#include "app/Fonts.h"
#include "windows/AboutBox.h"
#include "windows/FormMessage.h"
#include "windows/HelpBox.h"

#include <cstring>

namespace corvelle {

ProgramWindows::ProgramWindows() = default;
ProgramWindows::ProgramWindows(ProgramWindows &&) noexcept = default;

ProgramWindows &ProgramWindows::operator=(ProgramWindows &&other) noexcept
{
    if (this != &other) {
        formMessage = std::move(other.formMessage);
        helpBox = std::move(other.helpBox);
        aboutBox = std::move(other.aboutBox);
        calcForm = std::move(other.calcForm);
    }
    return *this;
}

ProgramWindows::~ProgramWindows()
{
    formMessage.reset();
    helpBox.reset();
    aboutBox.reset();
    calcForm.reset();
}

ProgramWindows CreateWindows(Application &app)
{
    app.SetTitle(QStringLiteral("Corvelle v3.0"));
    ProgramWindows windows;
    windows.calcForm = std::make_unique<TCalcForm>();
    app.CalcForm = windows.calcForm.get();
    windows.aboutBox = std::make_unique<TAboutBox>();
    app.AboutBox = windows.aboutBox.get();
    windows.helpBox = std::make_unique<THelpBox>();
    app.HelpBox = windows.helpBox.get();
    windows.formMessage = std::make_unique<Tform_Message>();
    app.form_Message = windows.formMessage.get();
    // The main window stays above other programs; its modal windows must
    // not open behind it.
    windows.aboutBox->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    windows.helpBox->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    return windows;
}

bool StartedMinimized(int argc, char **argv)
{
    // A launcher set to start the program minimised passes this option; it
    // stands for the show command a Windows shortcut would give.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--minimized") == 0 || std::strcmp(argv[i], "-iconic") == 0)
            return true;
    }
    return false;
}

int RunProgram(int argc, char **argv)
{
    const bool minimized = StartedMinimized(argc, argv);
    Application app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    LoadFonts();
    ProgramWindows windows = CreateWindows(app);
    if (minimized)
        emit app.minimized();
    else {
        windows.calcForm->show();
        // Where no window manager hands out the focus, take it as shown.
        windows.calcForm->activateWindow();
    }
    return app.exec();
}

} // namespace corvelle
