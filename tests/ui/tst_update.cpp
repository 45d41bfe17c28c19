// The update check as the user meets it: "Check for updates", the checking
// window, the outcome boxes, the information window and the download, against
// a real HTTP server on 127.0.0.1.
#include "support/TestSupport.h"

#include "support/UpdateTestSupport.h"

#include "ui/calcform/CalcForm.h"
#include "ui/widgets/FilterEdit.h"
#include "ui/widgets/MenuItem.h"
#include "ui/update/ShowInfoUpdate.h"
#include "ui/update/WebUpdate.h"
#include "ui/windows/FormMessage.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>

#include <memory>

using namespace corvelle;
using namespace corvelle::test;

namespace {

const QString NoUpdate =
    QStringLiteral("You have the latest version, there is no update available at this time!");
const QString CannotDownload = QStringLiteral("Cannot download data from the web!");
const QString Downloaded = QStringLiteral("Update has been downloaded.");
const QString DownloadTo = QStringLiteral("Update will be downloaded to %TEMP%/setup.exe");
// Binary, with a NUL byte early on.
const QByteArray UpdateFile =
    QByteArray("MZ\x90\x00 the update to 3.1\n", 23) + QByteArray(40000, 'u');

QString Question(const QString &offered)
{
    return QStringLiteral("You are using version 3.0, but version %1 is available to \r\n"
                          "download at the author's website.\r\n"
                          "Do you want to update your application now?")
        .arg(offered);
}

QByteArray Tag(const char *name, const QByteArray &value)
{
    return "<META NAME=\"" + QByteArray(name) + "\" CONTENT=\"" + value + "\">\r\n";
}

// An update page offering a version, and the file at a bare path on the same server.
QByteArray OfferPage(const QByteArray &version, const QByteArray &download = "/files/setup.exe",
                     const QByteArray &clientName = "setup.exe")
{
    return "<html><head>\r\n" + Tag("mxProduct", "Corvelle") + Tag("mxVersion", version) +
           Tag("mxDownload", download) + Tag("mxClientSideName", clientName) +
           Tag("mxRunParameters", "/S  /D=C:\\Corvelle") + "</head><body><h1>Corvelle " + version +
           "</h1><p>What is new.</p></body></html>\r\n";
}

enum class InfoAnswer { Ok, Cancel, Close };

// One check and what it must end in.
struct Scenario
{
    QMap<QByteArray, HttpReply> replies;
    bool noServer = false;
    QList<QMessageBox::StandardButton> answers;
    InfoAnswer info = InfoAnswer::Ok;
    // The minisign trusted comment of the signature served beside the file,
    // or none at all.
    QString signedAs = TestSigningKey::Comment("setup.exe", "3.1");
    bool tamperFile = false;
    bool fileThere = false;
    bool startFails = false;

    QStringList boxes;
    bool result = false;
    bool started = false;
    QByteArrayList targets;
    // The downloaded file stays behind (it is removed only when incomplete).
    bool fileLeft = false;
};

Scenario Offering(const QByteArray &page)
{
    Scenario s;
    s.replies["/corvelle/update.htm"] = HttpReply::Page(page);
    s.replies["/files/setup.exe"] = HttpReply::File(UpdateFile);
    return s;
}

} // namespace

Q_DECLARE_METATYPE(Scenario)

class TestUpdate : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ProgramFixture> p;
    TCalcForm *f = nullptr;
    std::unique_ptr<QTemporaryDir> temp;
    QByteArray oldTmp;
    HttpTestServer server;
    TestSigningKey key;
    QList<QPair<QString, QStringList>> starts;
    bool startResult = true;
    QList<bool> messageWindowAtBox;

    QString TempFolder() const { return QDir(temp->path()).canonicalPath(); }
    Tform_Message *MessageWindow() const { return f->FormMessage(); }

    // Answers the information window when it comes up; returns what it saw.
    struct InfoSeen
    {
        int shown = 0;
        QString title, ok, cancel, check, text;
        bool checked = false;
    };
    std::shared_ptr<InfoSeen> AnswerInfoWindow(InfoAnswer answer, bool untick = false)
    {
        auto seen = std::make_shared<InfoSeen>();
        auto *timer = new QTimer(f);
        timer->setInterval(10);
        connect(timer, &QTimer::timeout, timer, [timer, seen, answer, untick] {
            auto *info = qobject_cast<Tfrm_ShowInfoUpdate *>(QApplication::activeModalWidget());
            if (!info || !info->isVisible())
                return;
            ++seen->shown;
            seen->title = info->windowTitle();
            seen->ok = info->btn_OK->text();
            seen->cancel = info->btn_Cancel->text();
            seen->check = info->chk_FutureUpdate->text();
            seen->checked = info->chk_FutureUpdate->isChecked();
            seen->text = info->WebBrowser->toPlainText();
            if (untick)
                info->chk_FutureUpdate->setChecked(false);
            if (answer == InfoAnswer::Ok)
                info->btn_OK->click();
            else if (answer == InfoAnswer::Cancel)
                info->btn_Cancel->click();
            else
                info->close();
            timer->deleteLater();
        });
        timer->start();
        return seen;
    }

    void Serve(const Scenario &s)
    {
        server.ClearReplies();
        server.ClearRequests();
        for (auto it = s.replies.begin(); it != s.replies.end(); ++it)
            server.SetReply(it.key(), it.value());
        if (!s.signedAs.isEmpty()) {
            const QByteArray signature = key.Sign(UpdateFile, s.signedAs);
            QVERIFY(!signature.isEmpty());
            server.SetReply("/files/setup.exe.minisig", HttpReply::Page(signature));
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(server.IsListening());
        QVERIFY2(key.IsValid(), "the minisign tool could not make a key");
        for (const char *name : {"http_proxy", "https_proxy", "all_proxy", "ALL_PROXY"})
            qunsetenv(name);
        oldTmp = qgetenv("TMPDIR");
    }

    void cleanupTestCase()
    {
        if (oldTmp.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", oldTmp);
    }

    void init()
    {
        temp = std::make_unique<QTemporaryDir>();
        qputenv("TMPDIR", temp->path().toLocal8Bit());
        p = std::make_unique<ProgramFixture>();
        p->Start();
        f = p->form;
        QVERIFY(p->ShowAndActivate());
        f->mxWebUpdate1->ProductInfo.URL = server.HostPort() + "/corvelle/update.htm";
        f->mxWebUpdate1->PublicKey = key.PublicKey();
        f->mxWebUpdate1->StallTimeoutMs = 1000;
        f->mxWebUpdate1->ConnectTimeoutMs = 2000;
        starts.clear();
        startResult = true;
        corvelle::SetStartProgramHook(
            [this](const QString &program, const QStringList &arguments) {
                starts.append({program, arguments});
                return startResult;
            });
        messageWindowAtBox.clear();
        p->messages.onShow = [this](const MessageRequest &) {
            messageWindowAtBox << MessageWindow()->isVisible();
        };
    }

    void cleanup()
    {
        corvelle::SetStartProgramHook({});
        p.reset();
        temp.reset();
    }

    void componentAsTheProgramSetsItUp()
    {
        TmxWebUpdate *c = f->mxWebUpdate1;
        QCOMPARE(c->objectName(), QStringLiteral("mxWebUpdate1"));
        QCOMPARE(c->parent(), f);
        QCOMPARE(c->ProductInfo.Version, QStringLiteral("3.0"));
        QCOMPARE(c->ProductInfo.VersionFormat, vfStandard);
        QCOMPARE(c->Options, TUpdateOptions(uoRunUpdate));
        QCOMPARE(c->HTTPPort, 80);
        QVERIFY(c->UserName.isEmpty() && c->Password.isEmpty() && c->TargetFolder.isEmpty());
        QCOMPARE(c->TagInfo.ClientFileName, QStringLiteral("mxClientSideName"));
        QCOMPARE(c->InfoCaption.CheckForUpdate, QStringLiteral("C&heck for updates in the future"));
        // The six handlers of the program, and no others.
        QVERIFY(c->OnBeforeGetInfo && c->OnNoUpdateFound && c->OnUpdateAvailable &&
                c->OnGetClientFileName && c->OnAfterDownload && c->OnDownloadError);
        QVERIFY(!c->OnAfterGetInfo && !c->OnBeforeShowInfo && !c->OnAfterShowInfo &&
                !c->OnClientFileExists && !c->OnBeforeDownload && !c->OnDownload &&
                !c->OnCannotExecute);

        TCalcForm fresh;
        QCOMPARE(fresh.mxWebUpdate1->ProductInfo.URL,
                 QStringLiteral("http://www.mossgrove.example/corvelle/update.htm"));
        QCOMPARE(fresh.mxWebUpdate1->PublicKey,
                 QByteArray("RWQSApgm+LXxvyxMSgl/ZfrYF9UIpCf+/4ifMK7U6sJ4AJCvol0T9R0S"));
    }

    void checkingWindow()
    {
        Tform_Message *w = MessageWindow();
        QVERIFY(w);
        QCOMPARE(w->objectName(), QStringLiteral("form_Message"));
        QVERIFY(!w->isVisible());
        QVERIFY(w->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(w->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(w->size(), QSize(247, 58));
        QCOMPARE(w->panel_message->objectName(), QStringLiteral("panel_message"));
        QCOMPARE(w->panel_message->geometry(), QRect(0, 0, 247, 58));
        QVERIFY(w->panel_message->font().bold());
        QCOMPARE(w->panel_message->font().pixelSize(), 13);
        QCOMPARE(w->panel_message->alignment(), Qt::AlignCenter);

        w->panel_message->setText("something else");
        f->mxWebUpdate1BeforeGetInfo(f->mxWebUpdate1);
        QVERIFY(w->isVisible());
        QCOMPARE(w->panel_message->text(), QStringLiteral("Checking for an update"));
        const QRect screen = w->screen()->availableGeometry();
        QCOMPARE(w->frameGeometry().center(), screen.center());
        f->mxWebUpdate1NoUpdateFound(f->mxWebUpdate1);
        QVERIFY(!w->isVisible());
    }

    void outcomes_data()
    {
        QTest::addColumn<Scenario>("s");
        const QByteArray page = "/corvelle/update.htm";
        const QByteArray file = "/files/setup.exe";
        const QByteArray signature = "/files/setup.exe.minisig";

        {
            Scenario s;
            s.noServer = true;
            s.boxes = {CannotDownload};
            QTest::newRow("no connection") << s;
        }
        {
            Scenario s = Offering("");
            s.replies[page] = HttpReply::Page("");
            s.boxes = {CannotDownload};
            s.targets = {page};
            QTest::newRow("nothing received for the page") << s;
        }
        {
            Scenario s = Offering(Tag("mxVersion", "3.1"));
            s.boxes = {CannotDownload};
            s.targets = {page};
            QTest::newRow("version but no product name") << s;
        }
        {
            Scenario s = Offering(Tag("mxProduct", "Corvelle") + Tag("mxVersion", ""));
            s.boxes = {CannotDownload};
            s.targets = {page};
            QTest::newRow("product name but empty version") << s;
        }
        {
            Scenario s = Offering(OfferPage("3.1").replace("META NAME", "meta name"));
            s.boxes = {CannotDownload};
            s.targets = {page};
            QTest::newRow("tags in lower case") << s;
        }
        for (const char *version : {"3.0", "3.0.1", "3.00", "2.9", "3"}) {
            Scenario s = Offering(OfferPage(version));
            s.boxes = {NoUpdate};
            s.targets = {page};
            QTest::addRow("%s is not newer", version) << s;
        }
        for (const char *version : {"3.1", "10.0"}) {
            Scenario s = Offering(OfferPage(version));
            s.answers = {QMessageBox::No};
            s.boxes = {Question(version)};
            s.targets = {page};
            QTest::addRow("%s offered, user answers No", version) << s;
        }
        {
            Scenario s = Offering(OfferPage("3.1").replace("CONTENT=", "content="));
            s.info = InfoAnswer::Cancel;
            s.boxes = {Question("3.1")};
            s.targets = {page};
            QTest::newRow("information window cancelled") << s;
        }
        {
            Scenario s = Offering(OfferPage("3.1"));
            s.info = InfoAnswer::Close;
            s.boxes = {Question("3.1")};
            s.targets = {page};
            QTest::newRow("information window closed") << s;
        }
        {
            Scenario s = Offering(OfferPage("3.1"));
            s.fileThere = true;
            s.boxes = {Question("3.1"), DownloadTo, CannotDownload};
            s.targets = {page};
            QTest::newRow("file already in the temporary folder") << s;
        }
        {
            Scenario s = Offering(OfferPage("3.1"));
            s.replies[file] = HttpReply::File(UpdateFile, -1);
            s.boxes = {Question("3.1"), DownloadTo, CannotDownload};
            s.targets = {page, file};
            QTest::newRow("no length announced") << s;
        }
        {
            Scenario s = Offering(OfferPage("3.1"));
            s.replies[file] = HttpReply::File(UpdateFile, UpdateFile.size() + 1);
            s.boxes = {Question("3.1"), DownloadTo, CannotDownload};
            s.targets = {page, file};
            QTest::newRow("fewer bytes than announced") << s;
        }
        {
            Scenario s = Offering(OfferPage("3.1"));
            s.replies[file] = HttpReply::File(UpdateFile, UpdateFile.size() - 1);
            s.boxes = {Question("3.1"), DownloadTo, CannotDownload};
            s.targets = {page, file};
            QTest::newRow("more bytes than announced") << s;
        }
        {
            Scenario s = Offering(OfferPage("3.1"));
            s.replies.remove(file);
            s.boxes = {Question("3.1"), DownloadTo, CannotDownload};
            s.targets = {page, file};
            QTest::newRow("file not found") << s;
        }
        {
            Scenario s = Offering(OfferPage("3.1"));
            HttpReply stalled = HttpReply::File("", UpdateFile.size());
            stalled.blocks = {UpdateFile.left(1000)};
            stalled.stall = true;
            s.replies[file] = stalled;
            s.boxes = {Question("3.1"), DownloadTo, CannotDownload};
            s.targets = {page, file};
            QTest::newRow("server stalls in the file") << s;
        }
        {
            Scenario s = Offering(OfferPage("3.1"));
            s.boxes = {Question("3.1"), DownloadTo, Downloaded};
            s.result = true;
            s.started = true;
            s.targets = {page, file, signature};
            s.fileLeft = true;
            QTest::newRow("download complete and signed") << s;
        }
        {
            Scenario s = Offering(OfferPage("3.1", QByteArray("http://127.0.0.1:%PORT%") + file,
                                            "..\\..\\evil/setup.exe"));
            s.boxes = {Question("3.1"), DownloadTo, Downloaded};
            s.result = true;
            s.started = true;
            s.targets = {page, file, signature};
            s.fileLeft = true;
            QTest::newRow("full download address, client name with folders") << s;
        }
        {
            Scenario s = Offering(OfferPage("3.1"));
            s.tamperFile = true;
            s.boxes = {Question("3.1"), DownloadTo, Downloaded};
            s.result = true;
            s.targets = {page, file, signature};
            s.fileLeft = true;
            QTest::newRow("bad signature: not started") << s;
        }
        {
            Scenario s = Offering(OfferPage("3.1"));
            s.signedAs.clear();
            s.boxes = {Question("3.1"), DownloadTo, Downloaded};
            s.result = true;
            s.targets = {page, file, signature};
            s.fileLeft = true;
            QTest::newRow("no signature: not started") << s;
        }
        {
            Scenario s = Offering(OfferPage("3.1"));
            s.signedAs = TestSigningKey::Comment("setup.exe", "3.0");
            s.boxes = {Question("3.1"), DownloadTo, Downloaded};
            s.result = true;
            s.targets = {page, file, signature};
            s.fileLeft = true;
            QTest::newRow("signed for another version: not started") << s;
        }
        {
            Scenario s = Offering(OfferPage("3.1"));
            s.startFails = true;
            s.boxes = {Question("3.1"), DownloadTo, Downloaded};
            s.result = true;
            s.started = true;
            s.targets = {page, file, signature};
            s.fileLeft = true;
            QTest::newRow("shell cannot start it") << s;
        }
        {
            Scenario s = Offering(Tag("mxProduct", "Old") + Tag("mxVersion", "9.0") +
                                  Tag("mxRedirection", "/moved/update.htm"));
            s.replies["/moved/update.htm"] = HttpReply::Page(OfferPage("3.0"));
            s.boxes = {NoUpdate};
            s.targets = {page, "/moved/update.htm"};
            QTest::newRow("redirection: only the new page counts") << s;
        }
        {
            Scenario s = Offering(Tag("mxProduct", "Old") + Tag("mxVersion", "9.0") +
                                  Tag("mxRedirection", "/moved/update.htm"));
            s.replies["/moved/update.htm"] = HttpReply::Page(Tag("mxVersion", "9.0"));
            s.boxes = {CannotDownload};
            s.targets = {page, "/moved/update.htm"};
            QTest::newRow("redirection: nothing of the first page survives") << s;
        }
        {
            Scenario s = Offering(OfferPage("3.1") + Tag("mxRedirection", page));
            s.boxes = {CannotDownload};
            s.targets = QByteArrayList(9, page);
            QTest::newRow("page redirects to itself") << s;
        }
        {
            Scenario s = Offering("");
            HttpReply silent;
            silent.head = "HTTP/1.0 200 OK\r\n";
            silent.stall = true;
            s.replies[page] = silent;
            s.boxes = {CannotDownload};
            s.targets = {page};
            QTest::newRow("server stalls on the page") << s;
        }
        {
            Scenario s = Offering(OfferPage("3.1") + QByteArray(1024 * 1024, ' '));
            s.boxes = {CannotDownload};
            s.targets = {page};
            QTest::newRow("page over 1 MiB") << s;
        }
    }

    void outcomes()
    {
        QFETCH(Scenario, s);
        for (auto &reply : s.replies) {
            for (QByteArray &block : reply.blocks)
                block.replace("%PORT%", QByteArray::number(server.Port()));
        }
        Serve(s);
        if (s.tamperFile)
            server.SetReply("/files/setup.exe",
                            HttpReply::File(QByteArray(UpdateFile).replace("3.1", "6.6")));
        if (s.noServer)
            f->mxWebUpdate1->ProductInfo.URL = QStringLiteral("127.0.0.1:%1/corvelle/update.htm")
                                                   .arg(HttpTestServer::ClosedPort());
        const QString localFile = TempFolder() + "/setup.exe";
        if (s.fileThere) {
            QFile old(localFile);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("partial");
        }
        startResult = !s.startFails;
        p->messages.answers = s.answers;
        const auto info = AnswerInfoWindow(s.info);

        const bool result = f->mxWebUpdate1->RunUpdateCheck();

        QStringList expected = s.boxes;
        expected.replaceInStrings("%TEMP%", TempFolder());
        QCOMPARE(p->messages.texts(), expected);
        QCOMPARE(result, s.result);
        QCOMPARE(server.Targets(), s.targets);

        // Every box has its kind, title and buttons; none shows with the
        // checking window still up, and none leaves it on screen.
        for (const MessageRequest &box : p->messages.boxes) {
            const bool error = box.text == CannotDownload || box.text == NoUpdate;
            const bool question = box.text.startsWith("You are using version");
            const MessageKind kind = error      ? MessageKind::Error
                                     : question ? MessageKind::Warning
                                                : MessageKind::Information;
            QCOMPARE(box.kind, kind);
            QCOMPARE(box.title, error      ? QStringLiteral("Error")
                                : question ? QStringLiteral("Warning")
                                           : QStringLiteral("Information"));
            QCOMPARE(box.buttons, question ? QMessageBox::Yes | QMessageBox::No
                                           : QMessageBox::StandardButtons(QMessageBox::Ok));
        }
        QVERIFY(!messageWindowAtBox.contains(true));
        QVERIFY(!MessageWindow()->isVisible());
        QCOMPARE(MessageWindow()->panel_message->text(), QStringLiteral("Checking for an update"));
        QCOMPARE(info->shown, s.boxes.size() > 1 || s.info != InfoAnswer::Ok ? 1 : 0);

        if (s.started) {
            QCOMPARE(starts.size(), 1);
            QCOMPARE(starts[0].first, localFile);
            QCOMPARE(starts[0].second, QStringList({"/S", "/D=C:\\Corvelle"}));
        } else {
            QVERIFY(starts.isEmpty());
        }
        QFile local(localFile);
        if (s.fileThere) {
            QVERIFY(local.open(QIODevice::ReadOnly));
            QCOMPARE(local.readAll(), QByteArray("partial"));
        } else if (s.fileLeft) {
            QVERIFY(local.open(QIODevice::ReadOnly));
            QCOMPARE(local.readAll().size(), UpdateFile.size());
            // Only a verified file may be run.
            QCOMPARE(QFileInfo(localFile).isExecutable(), s.started);
        } else {
            QVERIFY2(!local.exists(), "a broken download is not left behind");
        }
        // Nothing else is written there (the settings sandbox aside).
        QStringList written = QDir(TempFolder()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
        written.removeIf([](const QString &name) { return name.startsWith("tst_update-"); });
        QCOMPARE(written, local.exists() ? QStringList{"setup.exe"} : QStringList());
    }

    void questionBoxAnswersEscWithNo()
    {
        Serve(Offering(OfferPage("3.1")));
        p->messages.answers = {QMessageBox::No};
        QVERIFY(!f->mxWebUpdate1->RunUpdateCheck());
        QCOMPARE(p->messages.boxes.size(), 1);
        const MessageRequest box = p->messages.boxes[0];
        QCOMPARE(box.text, Question("3.1"));
        QVERIFY(box.text.split("\r\n")[0].endsWith(' '));
        QCOMPARE(box.defaultButton, QMessageBox::Yes);
        QCOMPARE(box.escapeButton, QMessageBox::No);
    }

    void menuCommandRunsTheCheck()
    {
        Serve(Offering(OfferPage("3.0")));
        f->Checkforupdates1->trigger();
        QCOMPARE(p->messages.texts(), QStringList{NoUpdate});
        QVERIFY(!MessageWindow()->isVisible());
    }

    void secondCheckIgnoredWhileReading()
    {
        Scenario s = Offering("");
        HttpReply slow = HttpReply::Page("");
        slow.blocks = {"<html>\r\n", Tag("mxProduct", "Corvelle"), Tag("mxVersion", "3.0"),
                       "</html>"};
        slow.head = "HTTP/1.0 200 OK\r\n\r\n";
        slow.pauseMs = 150;
        s.replies["/corvelle/update.htm"] = slow;
        Serve(s);

        int duringRead = 0;
        bool windowUp = false;
        bool secondResult = true;
        QStringList boxesMeanwhile;
        QTimer::singleShot(0, f, [&] {
            ++duringRead;
            windowUp = MessageWindow()->isVisible();
            f->Checkforupdates1->trigger();
            secondResult = f->mxWebUpdate1->RunUpdateCheck();
            boxesMeanwhile = p->messages.texts();
        });
        QVERIFY(!f->mxWebUpdate1->RunUpdateCheck());

        QCOMPARE(duringRead, 1);
        QVERIFY2(windowUp, "the checking window is up while the page is read");
        QVERIFY(!secondResult);
        QVERIFY(boxesMeanwhile.isEmpty());
        QCOMPARE(p->messages.texts(), QStringList{NoUpdate});
        QCOMPARE(server.Targets(), QByteArrayList{"/corvelle/update.htm"});
        QVERIFY(!f->mxWebUpdate1->IsChecking());
    }

    void checkResetsDisplayWhenFocusComesBack()
    {
        Serve(Offering(OfferPage("3.0")));
        f->SetFieldText(f->MemoInput, QStringLiteral("100"));
        f->Checkforupdates1->trigger();
        QCOMPARE(p->messages.texts(), QStringList{NoUpdate});
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        QTRY_VERIFY(f->MemoInput->text().isEmpty());
    }

    void eventsInOrder()
    {
        // The component on its own, every event assigned.
        Serve(Offering(OfferPage("3.1")));
        TmxWebUpdate c;
        c.ProductInfo.URL = server.Url("/corvelle/update.htm");
        c.ProductInfo.Version = "3.0";
        c.PublicKey = key.PublicKey();
        QStringList log;
        qint64 lastDownloaded = 0;
        c.OnBeforeGetInfo = [&](QObject *sender) {
            QCOMPARE(sender, &c);
            log << "BeforeGetInfo";
        };
        c.OnAfterGetInfo = [&](QObject *) {
            log << "AfterGetInfo";
        };
        c.OnNoUpdateFound = [&](QObject *) {
            log << "NoUpdateFound";
        };
        c.OnUpdateAvailable = [&](QObject *, const QString &actual, const QString &offered,
                                  bool &canUpdate) {
            log << QStringLiteral("UpdateAvailable %1 %2 %3").arg(actual, offered).arg(canUpdate);
        };
        c.OnBeforeShowInfo = [&](QObject *, bool &showInfo, bool &checkForUpdate) {
            log << QStringLiteral("BeforeShowInfo %1 %2").arg(showInfo).arg(checkForUpdate);
        };
        c.OnAfterShowInfo = [&](QObject *, bool checkForUpdate) {
            log << QStringLiteral("AfterShowInfo %1").arg(checkForUpdate);
        };
        c.OnGetClientFileName = [&](QObject *, QString &fileName) {
            log << "GetClientFileName " + fileName;
        };
        c.OnClientFileExists = [&](QObject *, QString &, bool &) {
            log << "ClientFileExists";
        };
        c.OnBeforeDownload = [&](QObject *, const QString &fileName) {
            log << "BeforeDownload " + fileName;
        };
        qint64 lastTotal = 0;
        c.OnDownload = [&](QObject *, qint64 total, qint64 downloaded) {
            if (log.last() != "Download") {
                log << "Download";
                lastDownloaded = 0;
            }
            QVERIFY(downloaded > lastDownloaded);
            lastDownloaded = downloaded;
            lastTotal = total;
        };
        c.OnAfterDownload = [&](QObject *, const QString &fileName) {
            QCOMPARE(lastTotal, UpdateFile.size());
            QCOMPARE(lastDownloaded, UpdateFile.size());
            log << "AfterDownload " + fileName;
        };
        c.OnDownloadError = [&](QObject *) {
            log << "DownloadError";
        };
        c.OnCannotExecute = [&](QObject *) {
            log << "CannotExecute";
        };
        const auto info = AnswerInfoWindow(InfoAnswer::Ok, true);

        QVERIFY(c.RunUpdateCheck());

        const QString local = TempFolder() + "/setup.exe";
        QCOMPARE(log, QStringList(
                          {"BeforeGetInfo", "Download", "AfterGetInfo", "UpdateAvailable 3.0 3.1 1",
                           "BeforeShowInfo 1 1", "AfterShowInfo 0", "GetClientFileName " + local,
                           "BeforeDownload " + local, "Download", "AfterDownload " + local}));
        QCOMPARE(starts.size(), 1);

        // The information window as it was shown, made once and reused.
        QCOMPARE(info->shown, 1);
        QCOMPARE(info->title, QStringLiteral("mxWebUpdate"));
        QCOMPARE(info->ok, QStringLiteral("&OK"));
        QCOMPARE(info->cancel, QStringLiteral("&Cancel"));
        QCOMPARE(info->check, QStringLiteral("C&heck for updates in the future"));
        QVERIFY(info->checked);
        QVERIFY(info->text.contains("Corvelle 3.1\nWhat is new."));
        Tfrm_ShowInfoUpdate *window = c.InfoWindow();
        QVERIFY(window);

        // A file already there, not overwritten; then overwritten on the handler's word.
        log.clear();
        c.OnClientFileExists = [&](QObject *, QString &fileName, bool &overwrite) {
            log << QStringLiteral("ClientFileExists %1 %2").arg(fileName).arg(overwrite);
        };
        c.OnBeforeShowInfo = [&](QObject *, bool &showInfo, bool &) {
            showInfo = false;
        };
        c.OnAfterShowInfo = {};
        QVERIFY(!c.RunUpdateCheck());
        QCOMPARE(log.mid(log.indexOf("GetClientFileName " + local)),
                 QStringList({"GetClientFileName " + local, "ClientFileExists " + local + " 0",
                              "DownloadError"}));
        QCOMPARE(c.InfoWindow(), window);

        log.clear();
        c.Options = uoRunUpdate | uoOverwrite;
        c.OnCannotExecute = [&](QObject *) {
            log << "CannotExecute";
        };
        startResult = false;
        QVERIFY(c.RunUpdateCheck());
        QCOMPARE(log.mid(log.indexOf("GetClientFileName " + local)),
                 QStringList({"GetClientFileName " + local, "ClientFileExists " + local + " 1",
                              "BeforeDownload " + local, "Download", "AfterDownload " + local,
                              "CannotExecute"}));
    }

    void noHandlersAssigned()
    {
        Serve(Offering(OfferPage("3.1")));
        TmxWebUpdate c;
        c.ProductInfo.URL = server.Url("/corvelle/update.htm");
        c.ProductInfo.Version = "3.0";
        c.PublicKey = key.PublicKey();
        c.Options = {};
        AnswerInfoWindow(InfoAnswer::Ok);
        QVERIFY(c.RunUpdateCheck());
        QVERIFY(starts.isEmpty());
        QVERIFY(!QFileInfo(TempFolder() + "/setup.exe").isExecutable());
        QVERIFY(p->messages.boxes.isEmpty());
    }

    void targetFolder()
    {
        Serve(Offering(OfferPage("3.1", "/files/setup.exe", "C:\\Downloads\\setup.exe")));
        QTemporaryDir target;
        f->mxWebUpdate1->TargetFolder = target.path();
        AnswerInfoWindow(InfoAnswer::Ok);
        QVERIFY(f->mxWebUpdate1->RunUpdateCheck());
        QCOMPARE(p->messages.texts().value(1),
                 "Update will be downloaded to " + target.path() + "/setup.exe");
        QCOMPARE(QFileInfo(target.filePath("setup.exe")).size(), UpdateFile.size());

        // A folder that does not exist leaves the temporary folder in charge.
        p->messages.clear();
        f->mxWebUpdate1->TargetFolder = target.filePath("missing");
        AnswerInfoWindow(InfoAnswer::Ok);
        QVERIFY(f->mxWebUpdate1->RunUpdateCheck());
        QCOMPARE(p->messages.texts().value(1),
                 "Update will be downloaded to " + TempFolder() + "/setup.exe");
    }

    void informationWindowLayout()
    {
        Tfrm_ShowInfoUpdate w;
        QCOMPARE(w.size(), QSize(530, 453));
        QVERIFY(!(w.windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(w.windowFlags() & Qt::WindowMinMaxButtonsHint));
        QVERIFY(w.btn_OK->isDefault());
        for (const QSize size : {QSize(530, 453), QSize(800, 600), QSize(301, 250)}) {
            w.resize(size);
            w.show();
            QCOMPARE(w.btn_OK->size(), QSize(75, 25));
            QCOMPARE(w.btn_Cancel->size(), QSize(75, 25));
            QCOMPARE(w.btn_OK->y(), w.btn_Cancel->y());
            QVERIFY(w.btn_OK->x() < w.btn_Cancel->x());
            const int left = w.btn_OK->x();
            const int right = size.width() - w.btn_Cancel->geometry().right() - 1;
            QVERIFY2(qAbs(left - right) <= 1, "the buttons are centred");
            QVERIFY(w.WebBrowser->geometry().bottom() < w.chk_FutureUpdate->y());
            QVERIFY(w.chk_FutureUpdate->geometry().bottom() < w.btn_OK->y());
            QVERIFY(w.btn_OK->geometry().bottom() < size.height());
        }
        w.hide();

        // Esc answers Cancel, with the check box state carried back.
        QTimer::singleShot(50, &w, [&w] {
            w.chk_FutureUpdate->setChecked(false);
            QTest::keyClick(&w, Qt::Key_Escape);
        });
        bool checkForUpdate = true;
        QVERIFY(!w.ShowPage("<p>x</p>", TInfoCaption(), checkForUpdate));
        QVERIFY(!checkForUpdate);
    }

    void informationWindowLoadsNothing()
    {
        // The page may name files and addresses; none of them is read.
        QTemporaryDir dir;
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::red);
        const QString picturePath = dir.filePath("p.png");
        QVERIFY(picture.save(picturePath));
        server.ClearRequests();
        server.SetReply("/p.png", HttpReply::File(QByteArray("not a picture")));
        const QUrl local = QUrl::fromLocalFile(picturePath);
        const QByteArray page =
            "<html><head><link rel=\"stylesheet\" href=\"" + server.Url("/s.css").toUtf8() +
            "\"></head><body>" + "<script>document.write('ran')</script><img src=\"" +
            local.toEncoded() + "\"><img src=\"" + server.Url("/p.png").toUtf8() +
            "\"><a href=\"https://example.org/\">link</a></body></html>";

        Tfrm_ShowInfoUpdate w;
        QTimer::singleShot(50, &w, [&w] {
            QTest::mouseClick(w.WebBrowser->viewport(), Qt::LeftButton, {},
                              w.WebBrowser->cursorRect().center());
            w.btn_OK->click();
        });
        bool checkForUpdate = true;
        QVERIFY(w.ShowPage(page, TInfoCaption(), checkForUpdate));
        QTextDocument *doc = w.WebBrowser->document();
        QVERIFY(doc->resource(QTextDocument::ImageResource, local).isNull());
        QVERIFY(doc->resource(QTextDocument::ImageResource, QUrl(server.Url("/p.png"))).isNull());
        QVERIFY(!w.WebBrowser->toPlainText().contains("ran"));
        QVERIFY(w.WebBrowser->source().isEmpty());
        QVERIFY(server.Requests().isEmpty());
    }
};

CORVELLE_TEST_MAIN(TestUpdate)
#include "tst_update.moc"
