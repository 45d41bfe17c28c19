// Minimise, restore and Exit where the desktop offers no tray (the offscreen
// test platform has none), and Exit's settings writes.
#include "support/WindowTest.h"

#include "core/Version.h"

#include "ui/mainwindow/MainWindow.h"
#include "ui/tray/TrayController.h"
#include "ui/widgets/MenuItem.h"
#include "ui/windows/AboutWindow.h"

#include <QDialog>
#include <QDir>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWindow>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

using namespace corvelle;
using namespace corvelle::test;

class TestTray : public WindowTest
{
    Q_OBJECT

private:
    // The two ways a window is minimised: the Minimize command, and the
    // desktop (its task bar, a window manager's button or key), whose
    // minimise reaches the window from the platform as a change of state.
    void minimise(const QString &how)
    {
        if (how == QLatin1String("command"))
            ui.minimizeItem->trigger();
        else
            f->windowHandle()->setWindowState(Qt::WindowMinimized);
    }

    // Runs the program's event loop until it is told to end, or the time is up.
    bool endsWithin(int ms)
    {
        bool timedOut = false;
        // Gone with this call, so it never ends a later test's loop.
        QTimer limit;
        limit.setSingleShot(true);
        QObject::connect(&limit, &QTimer::timeout, qApp, [&timedOut] {
            timedOut = true;
            QCoreApplication::exit(1);
        });
        limit.start(ms);
        const int code = QCoreApplication::exec();
        return !timedOut && code == 0;
    }

private slots:
    void init() { QVERIFY(StartWindow()); }
    void cleanup() { StopWindow(); }

    void minimizeToTrayAndRestore_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Minimize command") << QStringLiteral("command");
        QTest::newRow("desktop's minimise") << QStringLiteral("desktop");
    }

    // Where there is a notification area (always on Windows, Wine's
    // included), a minimise puts the window there and Restore brings it back.
    void minimizeToTrayAndRestore()
    {
        QFETCH(QString, how);
        if (TrayController::TrayUnavailable())
            QSKIP("no notification area here; the system tests give the X desktop one");
        minimise(how);
        QTRY_VERIFY(!f->isVisible());
        QVERIFY(ui.trayIcon->isVisible());
        ui.restoreItem->trigger();
        QTRY_VERIFY(f->isVisible());
        QVERIFY(!f->isMinimized());
        QVERIFY(!ui.trayIcon->isVisible());
    }

    // About from the tray menu opens at the main window's place, as it does
    // from the Help menu, though the main window is hidden then: after the
    // window was shown and minimised, and after a minimised start, where it
    // has never been shown.
    void aboutFromTrayAtWindowsPlace_data()
    {
        QTest::addColumn<bool>("startedMinimized");
        QTest::newRow("shown, then minimised") << false;
        QTest::newRow("started minimised") << true;
    }

    void aboutFromTrayAtWindowsPlace()
    {
        QFETCH(bool, startedMinimized);
        if (TrayController::TrayUnavailable())
            QSKIP("no notification area here; the system tests give the X desktop one");
        QPoint place = f->frameGeometry().topLeft();
        if (startedMinimized) {
            p.reset();
            p = std::make_unique<ProgramFixture>();
            StoreSettings({{QStringLiteral("Left"), QStringLiteral("300")},
                           {QStringLiteral("Top"), QStringLiteral("200")}});
            p->Start();
            f = p->form;
            ui = FormParts(f);
            f->MinimizeToTray();
            place = QPoint(300, 200);
        } else {
            ui.minimizeItem->trigger();
        }
        QTRY_VERIFY(!f->isVisible());
        QDialog *about = p->windows.aboutWindow.get();
        QPoint shownAt(-1, -1);
        int nativeTop = -1; // where Windows has the window's frame
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, about, [about, &shownAt, &nativeTop] {
            if (about->isVisible() && about->windowHandle() && about->windowHandle()->isExposed()) {
                shownAt = about->frameGeometry().topLeft();
#ifdef Q_OS_WIN
                RECT frame{};
                if (GetWindowRect(reinterpret_cast<HWND>(about->winId()), &frame))
                    nativeTop = int(frame.top);
#endif
                about->close();
            }
        });
        poll.start(20);
        // Opened again, the box has a frame of its own, and it is hidden
        // when it is placed.
        for (const char *opening : {"first", "second"}) {
            shownAt = QPoint(-1, -1);
            ui.trayAboutItem->trigger();
            QVERIFY2(shownAt == place, qUtf8Printable(QStringLiteral("%1 opening: at %2,%3, not %4,%5")
                                                          .arg(QLatin1String(opening))
                                                          .arg(shownAt.x())
                                                          .arg(shownAt.y())
                                                          .arg(place.x())
                                                          .arg(place.y())));
#ifdef Q_OS_WIN
            QCOMPARE(nativeTop, place.y());
#endif
        }
    }

    void trayIconMadeAtCreation()
    {
        // The window's own icon, at both sizes, with the program's title as
        // its tip; hidden until the window goes to the tray.
        QCOMPARE(ui.tray->parent(), f);
        const QIcon icon = ui.trayIcon->icon();
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.availableSizes(), f->windowIcon().availableSizes());
        QVERIFY(icon.availableSizes().contains(QSize(16, 16)));
        QVERIFY(icon.availableSizes().contains(QSize(32, 32)));
        QCOMPARE(ui.trayIcon->toolTip(), ProgramTitle());
        QVERIFY(!ui.trayIcon->isVisible());
    }

    void minimizeWithoutTrayKeepsWindowReachable_data() { minimizeToTrayAndRestore_data(); }

    // Without a tray the window stays on the task bar, minimised, and
    // Restore brings it back.
    void minimizeWithoutTrayKeepsWindowReachable()
    {
        QFETCH(QString, how);
#ifdef Q_OS_WIN
        QSKIP("Windows always has a notification area");
#endif
        QVERIFY(TrayController::TrayUnavailable());
        minimise(how);
        QTRY_VERIFY(f->isMinimized());
        QVERIFY(f->isVisible());
        QVERIFY(!ui.trayIcon->isVisible());
        ui.restoreItem->trigger();
        QTRY_VERIFY(!f->isMinimized());
        QVERIFY(f->isVisible());
    }

    void exitStoresAndEnds()
    {
        f->move(120, 80);
        QTimer::singleShot(0, f, [this] { ui.trayExitItem->trigger(); });
        QVERIFY(endsWithin(5000));
        QVERIFY(p->messages.boxes.isEmpty());
        QCOMPARE(StoredSetting(QStringLiteral("Left")), QStringLiteral("120"));
        QCOMPARE(StoredSetting(QStringLiteral("Top")), QStringLiteral("80"));
        QCOMPARE(StoredSetting(QStringLiteral("Sound")), QStringLiteral("0"));
        QCOMPARE(StoredSetting(QStringLiteral("MoneySym")), QString());
    }

    // A store that cannot be written: Exit tells the error, then asks
    // whether to end without the window's settings; never a loop of boxes
    // with no way out.
    void exitWithUnwritableStore_data()
    {
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<bool>("ends");
        QTest::newRow("stay") << QMessageBox::No << false;
        QTest::newRow("exit without saving") << QMessageBox::Yes << true;
    }

    void exitWithUnwritableStore()
    {
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(bool, ends);
#ifdef Q_OS_WIN
        QSKIP("a settings file's folder; the registry's failures are tst_core_registrystore_win's");
#endif
        // A file where the settings folder should be: the section cannot be made.
        const QString folder = p->config.configHome() + QStringLiteral("/Mossgrove");
        QVERIFY(QDir(folder).removeRecursively());
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        p->messages.answers = {QMessageBox::Ok, answer};
        p->messages.Expect(QStringLiteral("Failed to create key Corvelle."));
        p->messages.Expect(QStringLiteral("Exit without saving them?"));
        QTimer::singleShot(0, f, [this] { ui.exitItem->trigger(); });
        QCOMPARE(endsWithin(ends ? 10000 : 500), ends);
        QCOMPARE(p->messages.boxes.size(), 2);
        QCOMPARE(p->messages.boxes[0].text, QStringLiteral("Failed to create key Corvelle."));
        QCOMPARE(p->messages.boxes[0].title, ProgramTitle());
        QCOMPARE(p->messages.boxes[1].kind, MessageKind::Warning);
        QCOMPARE(p->messages.boxes[1].defaultButton, QMessageBox::No);
        QVERIFY(p->messages.boxes[1].text.contains(QLatin1String("Exit without saving them?")));
        QCOMPARE(f->isVisible(), !ends);
        QCOMPARE(blocker.size(), 0);
    }

    void closeRequestEndsWithoutStoring()
    {
        f->move(10, 10);
        QTimer::singleShot(0, f, [this] { f->close(); });
        QVERIFY(endsWithin(5000));
        QCOMPARE(StoredSetting(QStringLiteral("TaxRate")), QStringLiteral("17.5"));
        QCOMPARE(StoredSetting(QStringLiteral("Left")), QStringLiteral("<none>"));
    }
};

CORVELLE_TEST_MAIN(TestTray)
#include "tst_tray.moc"
