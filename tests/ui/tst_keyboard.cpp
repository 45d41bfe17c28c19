// The secondary windows from the keyboard, through real key presses: Escape
// closes About, Help and the update's information window; Tab reaches each
// link of the About box, which a screen reader is told is a link, and Enter
// or Space opens it; F1 opens Help from the main window.
#include "support/FormParts.h"
#include "support/TestSupport.h"

#include "core/links/UrlTarget.h"
#include "ui/update/UpdateInfoWindow.h"
#include "ui/widgets/FilterEdit.h"
#include "ui/windows/AboutWindow.h"
#include "ui/windows/HelpWindow.h"
#include "ui/windows/UrlLabel.h"

#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QTimer>

using namespace corvelle;
using namespace corvelle::test;

namespace {

// A key pressed where the user's keystroke goes: the focused control, else the
// active window.
void Press(Qt::Key key)
{
    QWidget *target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activeModalWidget();
    QTest::keyClick(target, key);
}

} // namespace

class TestKeyboard : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ProgramFixture> p;

    // Runs `keys` on the modal window once it is up and has the keyboard, as
    // the user types only then; true when the showing ended within a bound
    // that only a window left open would miss.
    template <typename Show, typename Keys> bool ClosedByKeys(QDialog *window, Show show, Keys keys)
    {
        bool pressed = false;
        QTimer poll;
        poll.setInterval(10);
        connect(&poll, &QTimer::timeout, window, [&] {
            if (pressed || QApplication::activeModalWidget() != window || !window->isVisible() ||
                QApplication::activeWindow() != window)
                return;
            pressed = true;
            keys();
        });
        // A window left open is closed from outside after ten seconds.
        QTimer limit;
        limit.setSingleShot(true);
        bool forced = false;
        connect(&limit, &QTimer::timeout, window, [&] {
            forced = true;
            window->reject();
        });
        poll.start();
        limit.start(10000);
        show();
        return pressed && !forced && !window->isVisible();
    }

private slots:
    void init()
    {
        p = std::make_unique<ProgramFixture>();
        p->Start();
        QVERIFY(p->ShowAndActivate());
    }

    void cleanup()
    {
        SetOpenUrlHook({});
        p.reset();
    }

    void escapeCloses()
    {
        QDialog *about = p->windows.aboutWindow.get();
        QVERIFY(ClosedByKeys(
            about, [this] { Trigger(FormParts(p->form).aboutItem); },
            [about] { Press(Qt::Key_Escape); }));
        QDialog *help = p->windows.helpWindow.get();
        QVERIFY(ClosedByKeys(
            help, [this] { Trigger(FormParts(p->form).helpItem); }, [] { Press(Qt::Key_Escape); }));

        UpdateInfoWindow info;
        bool checkAgain = true;
        bool accepted = true;
        QVERIFY(ClosedByKeys(
            &info,
            [&] { accepted = info.ShowPage("<p>What is new.</p>", TInfoCaption(), checkAgain); },
            [] { Press(Qt::Key_Escape); }));
        QVERIFY(!accepted);
    }

    void f1OpensHelp()
    {
        QDialog *help = p->windows.helpWindow.get();
        QVERIFY(ClosedByKeys(
            help, [this] { QTest::keyClick(FormParts(p->form).amountField, Qt::Key_F1); },
            [] { Press(Qt::Key_Escape); }));
    }

    void linksFromTheKeyboard_data()
    {
        QTest::addColumn<int>("tabs");
        QTest::addColumn<QString>("link");
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("mail link, Enter") << 1 << "mailLink" << Qt::Key_Return;
        QTest::newRow("web link, Enter") << 2 << "webSiteLink" << Qt::Key_Return;
        QTest::newRow("web link, Space") << 2 << "webSiteLink" << Qt::Key_Space;
    }

    void linksFromTheKeyboard()
    {
        QFETCH(int, tabs);
        QFETCH(QString, link);
        QFETCH(Qt::Key, key);
        AboutWindow *about = p->windows.aboutWindow.get();
        auto *target = about->findChild<UrlLabel *>(link);
        QVERIFY(target);
        QList<QUrl> opened;
        SetOpenUrlHook([&](const QUrl &url) {
            opened << url;
            return true;
        });
        QString focused;
        QVERIFY(ClosedByKeys(
            about, [this] { Trigger(FormParts(p->form).aboutItem); },
            [&] {
                for (int i = 0; i < tabs; ++i)
                    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget()
                                                                : about,
                                    Qt::Key_Tab);
                focused = QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                      : QString();
                Press(key);
                Press(Qt::Key_Escape);
            }));
        QCOMPARE(focused, link);
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened[0], TargetUrl(target->TargetString()));

        // A screen reader is told it is a link, named by its text, with an
        // action that opens it.
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(target);
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), QAccessible::Link);
        QCOMPARE(accessible->text(QAccessible::Name), target->text());
        QVERIFY(accessible->actionInterface());
        QVERIFY(accessible->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
    }
};

CORVELLE_TEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
