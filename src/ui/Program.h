#pragma once

#include <memory>

class MainWindow;
class AboutWindow;
class HelpWindow;
class CheckingWindow;

// The program's start: the windows made and wired to one another and to the
// application, then the event loop. This is the top of the ui layer: only
// main.cpp, the tests and the benchmarks include it.

namespace corvelle {

class Application;

// The four windows of the program, made once in this order (the main window
// first, the other three once it is on the screen) and destroyed together at
// the end (the main window last).
struct ProgramWindows
{
    std::unique_ptr<MainWindow> mainWindow;
    std::unique_ptr<AboutWindow> aboutWindow;
    std::unique_ptr<HelpWindow> helpWindow;
    std::unique_ptr<CheckingWindow> checkingWindow;

    ProgramWindows();
    ProgramWindows(ProgramWindows &&) noexcept;
    ProgramWindows &operator=(ProgramWindows &&) noexcept;
    ~ProgramWindows();
};

// Sets the title and makes the main window.
void CreateMainWindow(Application &app, ProgramWindows &windows);
// Makes the other three windows and hands them to the main window.
void CreateCompanions(ProgramWindows &windows);
// Both at once.
ProgramWindows CreateWindows(Application &app);

// Whether the desktop asked for a start in minimised state.
bool StartedMinimized(int argc, char **argv);

// The whole program: start-up, the event loop, the end.
int RunProgram(int argc, char **argv);

} // namespace corvelle
