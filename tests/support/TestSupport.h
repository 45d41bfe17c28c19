#pragma once

#include "support/StoreRedirect.h"
#include "ui/Program.h"
#include "ui/app/Application.h"
#include "ui/app/Dialogs.h"
#include "ui/app/Shell.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/widgets/FlatButton.h"
#include "ui/widgets/MenuItem.h"
#include "ui/widgets/RunHandler.h"

#include <QAbstractButton>
#include <QAction>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

namespace corvelle::test {

// Records every message box the program asks for and answers it, so no test
// ever waits for a person. A box the running test did not say it expects
// fails that test, naming the box's text; the box is answered all the same.
class MessageRecorder
{
public:
    MessageRecorder();
    ~MessageRecorder();

    // The running test shows a box whose text contains `textPart`: the next
    // such box is expected (each call stands for one box).
    void Expect(const QString &textPart);
    // The running test shows boxes on purpose, any number and any text (a
    // test that goes through every message the program has).
    void ExpectAny() { m_anyExpected = true; }

    QList<MessageRequest> boxes;
    // Answers given in turn; once they run out, the box's default button (or OK).
    QList<QMessageBox::StandardButton> answers;
    // Runs while a box is "on screen", to look at the windows at that moment.
    std::function<void(const MessageRequest &)> onShow;

    QStringList texts() const;
    void clear() { boxes.clear(); }

private:
    bool Expected(const QString &text);

    QStringList m_expected;
    bool m_anyExpected = false;
};

// Points the per-user settings and data at a fresh temporary place, so
// every test starts with nothing stored, or at the folders of an earlier
// sandbox (`home`, another one's home()), as a new start of the program on
// the same account; restores the old values afterwards.
class ConfigSandbox
{
public:
    explicit ConfigSandbox(const QString &home = QString());
    ~ConfigSandbox();
    QString home() const { return m_home; }
    QString configHome() const { return m_home; }
    QString dataHome() const { return m_home + QStringLiteral("/data"); }
    QString settingsFile() const;
    // The history file, in the program's data folder.
    QString historyFile() const;

private:
    QTemporaryDir m_dir;
    QString m_home;
    StoreRedirect m_store;
};

// Pins the locale so that separators are "." and ",".
void PinLocale();

// Clicks a button as the user's click does (the button must be enabled), and
// triggers a menu item or action as choosing it does: the handlers run as
// they run for the user. The test fails when the control is missing or off.
void Press(QAbstractButton *button);
void Trigger(QAction *action);

// The program as it starts: a fresh config folder (or the one given), the
// four windows made in order, message boxes answered by the recorder.
class ProgramFixture
{
public:
    explicit ProgramFixture(const QString &home = QString());
    ~ProgramFixture();

    ConfigSandbox config;
    MessageRecorder messages;
    ProgramWindows windows;
    MainWindow *form = nullptr;

    // Makes the windows; call after writing any stored settings.
    void Start();
    // Shows the main window and waits until it is the active window.
    bool ShowAndActivate();
};

// Runs this test program for one of its test functions, with `environment`
// added to this one's, and gives back its exit code (-1 when it did not end
// by itself within a minute) and its log. The log comes through a file: under
// Wine a child's standard output does not reach the parent.
struct ThisTestRun
{
    int exitCode = -1;
    QString log;
};
ThisTestRun RunThisTest(const QString &function,
                        const QList<std::pair<QString, QString>> &environment);

// Writes a settings file in the per-user store's own format.
void WriteSettingsFile(const QString &path, const QString &body);
QString ReadSettingsFile(const QString &path);

// A value of the program's section as the program's store has it now (the
// settings file, or the registry on Windows); "<none>" when there is none.
QString StoredSetting(const QString &name);
// Stores values in the program's section as the program would.
void StoreSettings(const QList<std::pair<QString, QString>> &values);

} // namespace corvelle::test

// A Qt Test main that makes the program's own application object.
#define CORVELLE_TEST_MAIN(TestObject)                                                             \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        corvelle::test::PinLocale();                                                               \
        corvelle::Application app(argc, argv);                                                     \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
