// The update check as the user meets it: "Check for updates", the checking
// window, the outcome boxes, the information window and the download, against
// a real HTTP server on 127.0.0.1.
#include "support/FormParts.h"
#include "support/Named.h"
#include "support/TestSupport.h"

#include "support/UpdateTestSupport.h"

#include "core/Version.h"

#include "ui/mainwindow/MainWindow.h"
#include "ui/update/UpdateInfoWindow.h"
#include "ui/update/UpdateMessages.h"
#include "ui/update/WebUpdate.h"
#include "ui/widgets/FilterEdit.h"
#include "ui/widgets/MenuItem.h"
#include "ui/windows/CheckingWindow.h"

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QTimer>

#include <memory>

using namespace corvelle;
using namespace corvelle::test;

namespace {

// The tests compare whole box texts with these constants, and outcomes() also uses three of them
// to decide which kind, title and buttons a box must have. A change of wording in the program has
// to be repeated here to the letter.
const QString NoUpdate =
    QStringLiteral("You have the latest version, there is no update available at this time!");
const QString CannotDownload = QStringLiteral("Cannot download data from the web!");
const QString Downloaded = QStringLiteral("Update has been downloaded.");
const QString NotVerified = QStringLiteral(
    "The downloaded update could not be verified as the author's, so it has been deleted and "
    "not started.");
// %TEMP% stands for the folder that init() makes afresh for each test. Qt Test runs a _data
// function before init(), so the tables cannot know the folder yet; outcomes() and
// staysResponsive() put TempFolder() in its place just before they compare.
const QString DownloadTo = QStringLiteral("Update will be downloaded to %TEMP%/setup.exe");
// A program (an ELF header), with a NUL byte early on.
const QByteArray UpdateFile = QByteArray("\x7f"
                                         "ELF\x02\x01\x01\x00 the update to 3.1\n",
                                         28) +
                              QByteArray(40000, 'u');
// The two blanks between the parameters are deliberate test data: outcomes() expects exactly two
// arguments, /S and /D=C:\Corvelle, so a split that yields an empty argument between them fails
// there.
const QString RunParameters = QStringLiteral("/S  /D=C:\\Corvelle");

// The versions the scenarios offer, beside this build's own: the same one,
// and the next minor one.
const QByteArray Current = ProgramVersion().toLatin1();
// Counts the minor number up as a number, not as text: 3.0 gives 3.1 and 3.9 gives 3.10. A version
// without a minor part counts as minor 0, so 3 gives 3.1. It reads Current, which therefore has to
// be defined above Next: globals of one file are initialised in the order they are written.
QByteArray NextVersion()
{
    const QList<QByteArray> parts = Current.split('.');
    return parts.value(0) + '.' + QByteArray::number(parts.value(1).toInt() + 1);
}
// The texts inside UpdateFile name a version too, and the tests that serve a changed file do so by
// replacing Next in it. When the program's version moves on, the text in UpdateFile has to move
// with it, or that replacement finds nothing to change.
const QByteArray Next = NextVersion();

// The connect and low-speed limits, and the whole check's network time, of
// the checks against servers that stall.
constexpr int ResponsiveLimitMs = 3000;
// Four times the single limit, so that the two can be told apart by the clock: a check that a 3 s
// limit should have ended, but that runs on to this one, takes 12 s and misses the 7 s that
// staysResponsive_data() allows it.
constexpr int ResponsiveCheckMs = 12000;

// The blank before the first line break belongs to the expected text, and
// questionBoxAnswersEscWithNo() looks for it separately. The offered version goes in exactly as
// the page spells it.
QString Question(const QString &offered)
{
    return QStringLiteral("You are using version %1, but version %2 is available to \r\n"
                          "download at the author's website.\r\n"
                          "Do you want to update your application now?")
        .arg(ProgramVersion(), offered);
}

// The spelling matters: outcomes_data() shows that a page with "meta name" in small letters counts
// as having no tags, while "content=" in small letters is still read. The value goes in without
// escaping, so it must not hold a double quote.
QByteArray Tag(const char *name, const QByteArray &value)
{
    return "<META NAME=\"" + QByteArray(name) + "\" CONTENT=\"" + value + "\">\r\n";
}

// An update page offering a version, and the file at a bare path on the same server.
QByteArray OfferPage(const QByteArray &version, const QByteArray &download = "/files/setup.exe",
                     const QByteArray &clientName = "setup.exe")
{
    // The run parameters are the same on each page made here, so a signature must name
    // RunParameters to fit. The tests look for the heading and for "What is new." in the
    // information window, and the long-page tests cut off the exact ending "</body></html>\r\n" to
    // add text of their own, so these pieces must keep their form.
    return "<html><head>\r\n" + Tag("mxProduct", "Corvelle") + Tag("mxVersion", version) +
           Tag("mxDownload", download) + Tag("mxClientSideName", clientName) +
           Tag("mxRunParameters", RunParameters.toUtf8()) + "</head><body><h1>Corvelle " + version +
           "</h1><p>What is new.</p></body></html>\r\n";
}

// Ok and Cancel press the window's buttons, while Close calls the window's close() without
// pressing one. Cancel and Close must both end the check after the question, with nothing
// downloaded.
enum class InfoAnswer { Ok, Cancel, Close };

// One check and what it must end in.
struct Scenario
{
    // Replies by request path. Serve() copies them to the server, then may put its own file and
    // signature over them. A block may hold %PORT%, which outcomes() fills in; staysResponsive()
    // does not, so its rows cannot use it.
    QMap<QByteArray, HttpReply> replies;
    bool noServer = false;
    // Filled by the rows that answer No. The others leave it empty and still expect the check to
    // go on past the question. staysResponsive() does not read it.
    QList<QMessageBox::StandardButton> answers;
    InfoAnswer info = InfoAnswer::Ok;
    // The file served, and the minisign trusted comment of the signature
    // served beside it, or none at all.
    QByteArray content = UpdateFile;
    // The default fits what OfferPage(Next) says: file name, version and run parameters. Rows
    // change one or more of these to get a signature that is valid for the file but not for the
    // offer. An empty text means that Serve() publishes no signature of its own.
    QString signedAs = TestSigningKey::Comment("setup.exe", Next, RunParameters);
    // The file is changed after Serve() has signed the original, so the signature is a real one
    // that belongs to other bytes.
    bool tamperFile = false;
    // Puts a file holding "partial" at the place of the download before the check starts.
    // Afterwards it must either be replaced by the verified file or still hold "partial".
    bool fileThere = false;
    // Makes the start hook report failure. The attempt itself is still recorded, so such a row
    // keeps started at true.
    bool startFails = false;

    // From here on the fields say what is expected: first the texts of the boxes, complete and in
    // order.
    QStringList boxes;
    // What RunUpdateCheck() returns. It is true once the file has arrived complete, even when it
    // then fails verification or cannot be started, and false when the check ends before that,
    // such as with no newer version, a No, a cancelled window or a broken download.
    bool result = false;
    // Whether the start hook is called with the downloaded file. outcomes() expects the file to be
    // marked executable in exactly these rows, among those that leave it behind.
    bool started = false;
    // The paths requested from the server, in order and with repeats. The signature comes after
    // the file, so a row without it shows that the check stopped before verifying.
    QByteArrayList targets;
    // The downloaded file stays behind (it is removed when incomplete or not
    // the maker's).
    bool fileLeft = false;
};

// The file is on offer in each scenario, even where no download is expected. A row whose targets
// hold the page alone therefore shows that the file was left alone by choice, not because the
// server lacked it. The signature is added later, by Serve().
Scenario Offering(const QByteArray &page)
{
    Scenario s;
    s.replies["/corvelle/update.htm"] = HttpReply::Page(page);
    s.replies["/files/setup.exe"] = HttpReply::File(UpdateFile);
    return s;
}

// Changes some of the update component's settings, leaving the others.
template <typename Change> void Adjust(WebUpdate *component, Change change)
{
    // SetSettings() takes the whole set, so the present settings are read first and handed back
    // with the change made. Starting from a new TUpdateSettings would drop what the program and
    // init() had set.
    TUpdateSettings settings = component->Settings();
    change(settings);
    component->SetSettings(settings);
}

} // namespace

// The macro specialises a Qt template, so it has to stand outside the unnamed namespace. It makes
// Scenario known to Qt's type system, for the test tables to carry it as a column.
Q_DECLARE_METATYPE(Scenario)

class TestUpdate : public QObject
{
    Q_OBJECT

private:
    // Made anew by init() for each test and dropped by cleanup(). The pointer f and the parts in
    // ui lead into this object, so they are good only between those two calls.
    std::unique_ptr<ProgramFixture> p;
    MainWindow *f = nullptr;
    FormParts ui;
    // The test's own temporary folder. cleanup() drops the program first and this folder second,
    // so the program does not lose its files while it still runs.
    std::unique_ptr<QTemporaryDir> temp;
    // The environment as it was before the tests. A null value means that the variable was not set
    // at all, which is different from set but empty.
    QByteArray oldTmp;
    QByteArray oldRuntime;
    HttpTestServer server;
    TestSigningKey key;
    // What the program tried to start, with its arguments, and below it the addresses it tried to
    // open. The hooks set in init() fill both lists and run nothing, so an empty list proves that
    // nothing was attempted.
    QList<QPair<QString, QStringList>> starts;
    QList<QUrl> opened;
    // The answer both hooks give. They read it when they are called, so a test can change it
    // between two checks.
    bool startResult = true;
    // One entry for each box shown: whether the checking window was still up at that moment. A
    // true anywhere means that a box came up while the checking window was on screen.
    QList<bool> messageWindowAtBox;

    // The canonical path, with links resolved, because the tests compare paths as text: a
    // temporary folder reached through a link would otherwise be spelled in two ways.
    QString TempFolder() const { return QDir(temp->path()).canonicalPath(); }
    CheckingWindow *MessageWindow() const { return p->windows.checkingWindow.get(); }

    // Answers the information window when it comes up; returns what it saw.
    struct InfoSeen
    {
        // Stays 0 if the window never came up; otherwise 1, because the timer that counts goes
        // away after its first answer.
        int shown = 0;
        QString title, ok, cancel, check, text;
        bool checked = false;
    };
    // RunUpdateCheck() does not return while the information window is open, so the answer has to
    // be arranged beforehand: a timer looks every 10 ms, inside the check's own event handling,
    // for that window as the active modal one. It answers once, so each check that shows the
    // window needs a new call. If no window comes, the timer goes on looking until the main window
    // is gone.
    std::shared_ptr<InfoSeen> AnswerInfoWindow(InfoAnswer answer, bool untick = false)
    {
        auto seen = std::make_shared<InfoSeen>();
        auto *timer = new QTimer(f);
        timer->setInterval(10);
        // The captures are copies because this function has returned long before the timer fires.
        // The shared pointer keeps the record alive for whichever of the test and the timer lasts
        // longer.
        connect(timer, &QTimer::timeout, timer, [timer, seen, answer, untick] {
            auto *info = qobject_cast<UpdateInfoWindow *>(QApplication::activeModalWidget());
            if (!info || !info->isVisible())
                return;
            // Everything is read before the answer is given, since the answer closes the window.
            // The check box is also read before it may be unticked, so the record shows the state
            // in which the window came up.
            ++seen->shown;
            seen->title = info->windowTitle();
            seen->ok = Named<QPushButton>(info, "btn_OK")->text();
            seen->cancel = Named<QPushButton>(info, "btn_Cancel")->text();
            seen->check = Named<QCheckBox>(info, "chk_FutureUpdate")->text();
            seen->checked = Named<QCheckBox>(info, "chk_FutureUpdate")->isChecked();
            seen->text = Named<QTextBrowser>(info, "WebBrowser")->toPlainText();
            if (untick)
                Named<QCheckBox>(info, "chk_FutureUpdate")->setChecked(false);
            if (answer == InfoAnswer::Ok)
                Named<QPushButton>(info, "btn_OK")->click();
            else if (answer == InfoAnswer::Cancel)
                Named<QPushButton>(info, "btn_Cancel")->click();
            else
                info->close();
            // The timer is removed later, not at once, because this code runs inside the timer's
            // own signal.
            timer->deleteLater();
        });
        timer->start();
        return seen;
    }

    // Starts the server over for one check: old replies and old requests go first, so that
    // Targets() afterwards lists this check alone. A test that wants a file that does not fit its
    // signature must set that reply after this call, as the signature is made here for s.content.
    void Serve(const Scenario &s)
    {
        server.ClearReplies();
        server.ClearRequests();
        for (auto it = s.replies.begin(); it != s.replies.end(); ++it)
            server.SetReply(it.key(), it.value());
        // The default content is left to the replies, where a row may have put a stalled, cut or
        // slow answer for the file. Serving it here as well would overwrite that answer.
        if (s.content != UpdateFile)
            server.SetReply("/files/setup.exe", HttpReply::File(s.content));
        if (!s.signedAs.isEmpty()) {
            const QByteArray signature = key.Sign(s.content, s.signedAs);
            // A failed check here marks the test as failed but leaves only this function; the
            // calling test goes on.
            QVERIFY(!signature.isEmpty());
            server.SetReply("/files/setup.exe.minisig", HttpReply::Page(signature));
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(server.IsListening());
        QVERIFY2(key.IsValid(), "the minisign tool could not make a key");
        // The tests talk to a server on this machine, and a proxy named in the environment could
        // draw the requests away from it. These variables stay unset for the rest of the run.
        for (const char *name : {"http_proxy", "https_proxy", "all_proxy", "ALL_PROXY"})
            qunsetenv(name);
        oldTmp = qgetenv("TMPDIR");
        oldRuntime = qgetenv("XDG_RUNTIME_DIR");
    }

    void cleanupTestCase()
    {
        // A null value means the variable did not exist before, so it is removed again; setting it
        // to an empty text would leave a different environment.
        if (oldTmp.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", oldTmp);
        if (oldRuntime.isNull())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", oldRuntime);
    }

    void init()
    {
        temp = std::make_unique<QTemporaryDir>();
        // Downloads go to the session's runtime folder.
        qputenv("TMPDIR", temp->path().toLocal8Bit());
        qputenv("XDG_RUNTIME_DIR", temp->path().toLocal8Bit());
        // Made after both folder variables are set, so that the program and its settings sandbox
        // find the test's folder. outcomes() relies on this when it lists what was written there.
        p = std::make_unique<ProgramFixture>();
        // Each test here compares the whole list of boxes it saw.
        p->messages.ExpectAny();
        p->Start();
        f = p->form;
        ui = FormParts(f);
        QVERIFY(p->ShowAndActivate());
        // Short limits keep the stalling rows quick: a server that goes silent is given up after
        // about 1 s, and a whole check after 3 s of network time. The announce-only option is
        // taken out so that the download tests also work in a build made with it;
        // announcesWithoutInstalling() puts it back.
        Adjust(ui.webUpdate, [this](TUpdateSettings &s) {
            s.ProductInfo.URL = server.HostPort() + "/corvelle/update.htm";
            s.PublicKey = key.PublicKey();
            s.LowSpeedTimeMs = 1000;
            s.LowSpeedBytes = 100;
            s.ConnectTimeoutMs = 1000;
            s.CheckTimeoutMs = 3000;
            s.Options &= ~TUpdateOptions(uoAnnounceOnly);
        });
        starts.clear();
        startResult = true;
        // The hook belongs to the program, not to this object, and it holds a pointer to this
        // test; cleanup() must therefore take it out again.
        corvelle::SetStartProgramHook([this](const QString &program, const QStringList &arguments) {
            starts.append({program, arguments});
            return startResult;
        });
        opened.clear();
        corvelle::SetOpenUrlHook([this](const QUrl &url) {
            opened.append(url);
            return startResult;
        });
        messageWindowAtBox.clear();
        // Notes the state of the checking window at the moment each box comes up, which could not
        // be seen once the check is over. hostilePageShowsAtOnce() puts its own function here, so
        // the list stays empty in that test.
        p->messages.onShow = [this](const MessageRequest &) {
            messageWindowAtBox << MessageWindow()->isVisible();
        };
    }

    void cleanup()
    {
        // The hooks go first, since they write into this object; then the program, and last the
        // folder it worked in.
        corvelle::SetStartProgramHook({});
        corvelle::SetOpenUrlHook({});
        p.reset();
        temp.reset();
    }

    // Looks at two components. The one in ui has been adjusted by init(), so the options, address
    // and key are read from a second, newly made window, whose settings are still as the program
    // gives them. The other settings checked on ui.webUpdate are ones that init() leaves alone.
    void componentAsTheProgramSetsItUp()
    {
        WebUpdate *c = ui.webUpdate;
        QCOMPARE(c->objectName(), QStringLiteral("webUpdate"));
        QCOMPARE(c->parent(), f);
        QCOMPARE(c->Settings().ProductInfo.Version, ProgramVersion());
        QCOMPARE(c->Settings().ProductInfo.VersionFormat, vfStandard);
        // The distribution build's switch, as this build was made.
        MainWindow builtForm;
        const FormParts built(&builtForm);
        QCOMPARE(built.webUpdate->Settings().Options,
                 CORVELLE_SELF_UPDATE ? TUpdateOptions(uoRunUpdate) : uoRunUpdate | uoAnnounceOnly);
        QCOMPARE(c->Settings().HTTPPort, 80);
        const TUpdateSettings &set = c->Settings();
        QVERIFY(set.UserName.isEmpty() && set.Password.isEmpty() && set.TargetFolder.isEmpty());
        QCOMPARE(c->Settings().TagInfo.ClientFileName, QStringLiteral("mxClientSideName"));
        QCOMPARE(c->Settings().InfoCaption.CheckForUpdate,
                 QStringLiteral("C&heck for updates in the future"));
        // The program's handlers, and no others: a disconnect finds a
        // connection only where there was one (on the second window's
        // component, whose connections nothing needs afterwards).
        WebUpdate *b = built.webUpdate;
        QVERIFY(QObject::disconnect(b, &WebUpdate::beforeGetInfo, nullptr, nullptr));
        QVERIFY(QObject::disconnect(b, &WebUpdate::noUpdateFound, nullptr, nullptr));
        QVERIFY(QObject::disconnect(b, &WebUpdate::afterDownload, nullptr, nullptr));
        QVERIFY(QObject::disconnect(b, &WebUpdate::downloadError, nullptr, nullptr));
        QVERIFY(QObject::disconnect(b, &WebUpdate::verificationFailed, nullptr, nullptr));
        QVERIFY(QObject::disconnect(b, &WebUpdate::updateAnnounced, nullptr, nullptr));
        QVERIFY(!QObject::disconnect(b, &WebUpdate::afterGetInfo, nullptr, nullptr));
        QVERIFY(!QObject::disconnect(b, &WebUpdate::afterShowInfo, nullptr, nullptr));
        QVERIFY(!QObject::disconnect(b, &WebUpdate::beforeDownload, nullptr, nullptr));
        QVERIFY(!QObject::disconnect(b, &WebUpdate::download, nullptr, nullptr));
        QVERIFY(!QObject::disconnect(b, &WebUpdate::cannotExecute, nullptr, nullptr));
        // The window's messages answer the component's questions.
        QVERIFY(b->Questions());
        // Questions() returns the answering interface, which is not a QObject by itself. The cast
        // goes sideways to the QObject part of the same object, to read its name.
        QCOMPARE(dynamic_cast<QObject *>(b->Questions())->objectName(),
                 QStringLiteral("updateMessages"));

        QCOMPARE(built.webUpdate->Settings().ProductInfo.URL,
                 QStringLiteral("https://www.mossgrove.example/corvelle/update.htm"));
        // The key is the one the build was configured with (CTest hands it to
        // this test apart from the program's build); none unless the maker's
        // release build names it.
        QVERIFY2(qEnvironmentVariableIsSet("CORVELLE_CONFIGURED_PUBLIC_KEY"), "run through CTest");
        const QByteArray configured = qgetenv("CORVELLE_CONFIGURED_PUBLIC_KEY");
        QCOMPARE(built.webUpdate->Settings().PublicKey, configured);
        // Both conditions count: a build that may update itself but has no key cannot install, and
        // neither can a build with a key that is not meant to update itself.
        QCOMPARE(built.webUpdate->CanInstall(), CORVELLE_SELF_UPDATE && !configured.isEmpty());
    }

    // Drives the window without a check, by sending the component's signals by hand: beforeGetInfo
    // shows it in the middle of the screen, and noUpdateFound hides it again, with a box that
    // ExpectAny() in init() allows.
    void checkingWindow()
    {
        CheckingWindow *w = MessageWindow();
        QVERIFY(w);
        QCOMPARE(w->objectName(), QStringLiteral("checkingWindow"));
        QVERIFY(!w->isVisible());
        QVERIFY(w->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(w->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(w->size(), QSize(247, 58));
        QCOMPARE(Named<QLabel>(w, "messagePanel")->objectName(), QStringLiteral("messagePanel"));
        QCOMPARE(Named<QLabel>(w, "messagePanel")->geometry(), QRect(0, 0, 247, 58));
        QVERIFY(Named<QLabel>(w, "messagePanel")->font().bold());
        QCOMPARE(Named<QLabel>(w, "messagePanel")->font().pixelSize(), 13);
        QCOMPARE(Named<QLabel>(w, "messagePanel")->alignment(), Qt::AlignCenter);

        // Another text is put in first, so that the comparison below proves the text is written
        // each time the window is shown and is not just left from its creation.
        Named<QLabel>(w, "messagePanel")->setText("something else");
        emit ui.webUpdate->beforeGetInfo();
        QVERIFY(w->isVisible());
        QCOMPARE(Named<QLabel>(w, "messagePanel")->text(),
                 QStringLiteral("Checking for an update"));
        const QRect screen = w->screen()->availableGeometry();
        QCOMPARE(w->frameGeometry().center(), screen.center());
        emit ui.webUpdate->noUpdateFound();
        QVERIFY(!w->isVisible());
    }

    // Each block builds its row from a new Scenario, so nothing carries over from one row to the
    // next. Expected fields that a row does not set keep their defaults: no boxes, result false,
    // nothing started, nothing requested and no file left.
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
            // The server answers, but with no content. That must count as a failed download of the
            // page, not as a page that offers nothing newer.
            Scenario s = Offering("");
            s.replies[page] = HttpReply::Page("");
            s.boxes = {CannotDownload};
            s.targets = {page};
            QTest::newRow("nothing received for the page") << s;
        }
        {
            Scenario s = Offering(Tag("mxVersion", Next));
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
            // Only the tag's start is changed and the rest of the page is a full offer, so the box
            // proves that tags in this spelling are not found.
            Scenario s = Offering(OfferPage(Next).replace("META NAME", "meta name"));
            s.boxes = {CannotDownload};
            s.targets = {page};
            QTest::newRow("tags in lower case") << s;
        }
        // With version 3.0 the versions tried are 3.0, 3.0.1, 3.00, 2.9 and 3. None counts as
        // newer, so a third number makes no difference, nor does a second zero or a left-out minor
        // number.
        const QByteArray major = Current.split('.').value(0);
        const QByteArray earlier = QByteArray::number(major.toInt() - 1) + ".9";
        for (const QByteArray &version : {Current, Current + ".1", Current + "0", earlier, major}) {
            Scenario s = Offering(OfferPage(version));
            s.boxes = {NoUpdate};
            s.targets = {page};
            QTest::addRow("%s is not newer", version.constData()) << s;
        }
        // The second version tells comparing by number from comparing by text: beside 3.0, the
        // text 10.0 would sort first, as 1 comes before 3, yet it must be offered as newer.
        for (const QByteArray &version : {Next, QByteArray("10.0")}) {
            Scenario s = Offering(OfferPage(version));
            s.answers = {QMessageBox::No};
            s.boxes = {Question(version)};
            s.targets = {page};
            QTest::addRow("%s offered, user answers No", version.constData()) << s;
        }
        {
            Scenario s = Offering(OfferPage(Next).replace("CONTENT=", "content="));
            s.info = InfoAnswer::Cancel;
            s.boxes = {Question(Next)};
            s.targets = {page};
            QTest::newRow("information window cancelled") << s;
        }
        {
            Scenario s = Offering(OfferPage(Next));
            s.info = InfoAnswer::Close;
            s.boxes = {Question(Next)};
            s.targets = {page};
            QTest::newRow("information window closed") << s;
        }
        {
            // The same version fetched again (its installer was cancelled, say):
            // the new file replaces the old one once it is verified.
            Scenario s = Offering(OfferPage(Next));
            s.fileThere = true;
            s.boxes = {Question(Next), DownloadTo, Downloaded};
            s.result = true;
            s.started = true;
            s.targets = {page, file, signature};
            s.fileLeft = true;
            QTest::newRow("file already in the temporary folder") << s;
        }
        {
            // An unverified download never takes the earlier file's place.
            Scenario s = Offering(OfferPage(Next));
            s.fileThere = true;
            s.tamperFile = true;
            s.boxes = {Question(Next), DownloadTo, NotVerified};
            s.result = true;
            s.targets = {page, file, signature};
            QTest::newRow("file already there, the new one not the maker's") << s;
        }
        {
            Scenario s = Offering(OfferPage(Next));
            // Without an announced length the program cannot tell a whole file from a cut one. The
            // download is given up, and the signature is not even asked for.
            s.replies[file] = HttpReply::File(UpdateFile, -1);
            s.boxes = {Question(Next), DownloadTo, CannotDownload};
            s.targets = {page, file};
            QTest::newRow("no length announced") << s;
        }
        {
            Scenario s = Offering(OfferPage(Next));
            // The file has 40028 bytes and 40029 are announced, so one byte never comes. In the
            // next row 40027 are announced and one byte is too many. Both must fail on the count
            // alone, before any signature is fetched.
            s.replies[file] = HttpReply::File(UpdateFile, UpdateFile.size() + 1);
            s.boxes = {Question(Next), DownloadTo, CannotDownload};
            s.targets = {page, file};
            QTest::newRow("fewer bytes than announced") << s;
        }
        {
            Scenario s = Offering(OfferPage(Next));
            s.replies[file] = HttpReply::File(UpdateFile, UpdateFile.size() - 1);
            s.boxes = {Question(Next), DownloadTo, CannotDownload};
            s.targets = {page, file};
            QTest::newRow("more bytes than announced") << s;
        }
        {
            Scenario s = Offering(OfferPage(Next));
            s.replies.remove(file);
            s.boxes = {Question(Next), DownloadTo, CannotDownload};
            s.targets = {page, file};
            QTest::newRow("file not found") << s;
        }
        {
            Scenario s = Offering(OfferPage(Next));
            // Announces the full 40028 bytes, sends 1000 and then goes silent with the connection
            // open. The 1 s low-speed limit from init() ends this wait.
            HttpReply stalled = HttpReply::File("", UpdateFile.size());
            stalled.blocks = {UpdateFile.left(1000)};
            stalled.stall = true;
            s.replies[file] = stalled;
            s.boxes = {Question(Next), DownloadTo, CannotDownload};
            s.targets = {page, file};
            QTest::newRow("server stalls in the file") << s;
        }
        {
            Scenario s = Offering(OfferPage(Next));
            s.boxes = {Question(Next), DownloadTo, Downloaded};
            s.result = true;
            s.started = true;
            s.targets = {page, file, signature};
            s.fileLeft = true;
            QTest::newRow("download complete and signed") << s;
        }
        {
            // The download address is given in full, and the client name carries folders with both
            // kinds of separator. The expected place is still setup.exe in the temporary folder,
            // so of the client name only the last part counts. The signature names the bare
            // setup.exe as well.
            Scenario s = Offering(OfferPage(Next, QByteArray("http://127.0.0.1:%PORT%") + file,
                                            "..\\..\\evil/setup.exe"));
            s.boxes = {Question(Next), DownloadTo, Downloaded};
            s.result = true;
            s.started = true;
            s.targets = {page, file, signature};
            s.fileLeft = true;
            QTest::newRow("full download address, client name with folders") << s;
        }
        {
            Scenario s = Offering(OfferPage(Next));
            s.tamperFile = true;
            s.boxes = {Question(Next), DownloadTo, NotVerified};
            s.result = true;
            s.targets = {page, file, signature};
            // Not the maker's: removed, so that it blocks no later update.
            QTest::newRow("bad signature: not started") << s;
        }
        {
            Scenario s = Offering(OfferPage(Next));
            s.signedAs.clear();
            s.boxes = {Question(Next), DownloadTo, NotVerified};
            s.result = true;
            s.targets = {page, file, signature};
            // Not the maker's: removed, so that it blocks no later update.
            QTest::newRow("no signature: not started") << s;
        }
        {
            Scenario s = Offering(OfferPage(Next));
            s.signedAs = TestSigningKey::Comment("setup.exe", Current);
            s.boxes = {Question(Next), DownloadTo, NotVerified};
            s.result = true;
            s.targets = {page, file, signature};
            // Not the maker's: removed, so that it blocks no later update.
            QTest::newRow("signed for another version: not started") << s;
        }
        {
            Scenario s = Offering(OfferPage(Next));
            // The file and its signature belong together, but the signature covers /S alone while
            // the page asks for /S and /D=C:\Corvelle. What the page adds must not reach the
            // command line.
            s.signedAs = TestSigningKey::Comment("setup.exe", Next, "/S");
            s.boxes = {Question(Next), DownloadTo, NotVerified};
            s.result = true;
            s.targets = {page, file, signature};
            QTest::newRow("run parameters changed on the page: not started") << s;
        }
        {
            Scenario s = Offering(OfferPage(Next));
            s.signedAs = TestSigningKey::Comment("setup.exe", Next);
            s.boxes = {Question(Next), DownloadTo, NotVerified};
            s.result = true;
            s.targets = {page, file, signature};
            QTest::newRow("run parameters added on the page: not started") << s;
        }
        {
            Scenario s = Offering(OfferPage(Next));
            // The signature is genuine, so the file is kept and "downloaded" is told. It is
            // neither of the kinds the program starts, so the start hook stays unused and the file
            // is not made executable.
            s.content = "MZ\x90 a Windows program" + QByteArray(1000, 'w');
            s.boxes = {Question(Next), DownloadTo, Downloaded};
            s.result = true;
            s.targets = {page, file, signature};
            s.fileLeft = true;
            QTest::newRow("signed, but neither package nor program: not started") << s;
        }
        {
            Scenario s = Offering(OfferPage(Next));
            s.replies[file] = HttpReply::File("");
            // Nothing is announced and nothing comes, so the count of bytes agrees: 0 of 0. The
            // status line alone shows that this is not the file.
            s.replies[file].head = "HTTP/1.0 404 Not Found\r\nContent-Length: 0\r\n\r\n";
            s.boxes = {Question(Next), DownloadTo, CannotDownload};
            s.targets = {page, file};
            QTest::newRow("404 with an empty body") << s;
        }
        {
            Scenario s = Offering(OfferPage(Next));
            // The boxes are the same as after a successful start, because the program connects no
            // handler to cannotExecute; componentAsTheProgramSetsItUp() checks that there is none.
            s.startFails = true;
            s.boxes = {Question(Next), DownloadTo, Downloaded};
            s.result = true;
            s.started = true;
            s.targets = {page, file, signature};
            s.fileLeft = true;
            QTest::newRow("shell cannot start it") << s;
        }
        {
            // The first page offers 9.0 itself, but the page it leads to has the present version.
            // The expected box shows that the last page alone decides.
            Scenario s = Offering(Tag("mxProduct", "Old") + Tag("mxVersion", "9.0") +
                                  Tag("mxRedirection", "/moved/update.htm"));
            s.replies["/moved/update.htm"] = HttpReply::Page(OfferPage(Current));
            s.boxes = {NoUpdate};
            s.targets = {page, "/moved/update.htm"};
            QTest::newRow("redirection: only the new page counts") << s;
        }
        {
            Scenario s = Offering(Tag("mxProduct", "Old") + Tag("mxVersion", "9.0") +
                                  Tag("mxRedirection", "/moved/update.htm"));
            // The second page has a version but no product name. If the name from the first page
            // were kept, 9.0 would be offered; instead the page counts as unusable.
            s.replies["/moved/update.htm"] = HttpReply::Page(Tag("mxVersion", "9.0"));
            s.boxes = {CannotDownload};
            s.targets = {page, "/moved/update.htm"};
            QTest::newRow("redirection: nothing of the first page survives") << s;
        }
        {
            Scenario s = Offering(OfferPage(Next) + Tag("mxRedirection", page));
            s.boxes = {CannotDownload};
            // One request for the page itself and eight more for following its redirection; then
            // the check gives up instead of going round for ever.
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
            // The tags stand at the front and are complete, so it is the size alone, a full MiB of
            // blanks behind them, that makes the check refuse the page.
            Scenario s = Offering(OfferPage(Next) + QByteArray(1024 * 1024, ' '));
            s.boxes = {CannotDownload};
            s.targets = {page};
            QTest::newRow("page over 1 MiB") << s;
        }
    }

    void outcomes()
    {
        QFETCH(Scenario, s);
        // The port is not known when a row is written down as text, so it is put in now, before
        // Serve() hands the replies to the server. QFETCH gives this test its own copy, so the
        // table is not changed.
        for (auto &reply : s.replies) {
            for (QByteArray &block : reply.blocks)
                block.replace("%PORT%", QByteArray::number(server.Port()));
        }
        Serve(s);
        // This has to come after Serve(), which signs the original and may set the file's reply.
        // Replacing 3.1 by 6.6 keeps the length, so the download itself succeeds and verification
        // is what must notice.
        if (s.tamperFile)
            server.SetReply("/files/setup.exe",
                            HttpReply::File(QByteArray(UpdateFile).replace(Next, "6.6")));
        if (s.noServer)
            Adjust(ui.webUpdate, [&](TUpdateSettings &s) {
                // No request can reach the test server from here, so the row's list of targets
                // stays empty.
                s.ProductInfo.URL = QStringLiteral("127.0.0.1:%1/corvelle/update.htm")
                                        .arg(HttpTestServer::ClosedPort());
            });
        const QString localFile = TempFolder() + "/setup.exe";
        if (s.fileThere) {
            QFile old(localFile);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("partial");
        }
        startResult = !s.startFails;
        p->messages.answers = s.answers;
        const auto info = AnswerInfoWindow(s.info);

        const bool result = ui.webUpdate->RunUpdateCheck();

        QStringList expected = s.boxes;
        expected.replaceInStrings("%TEMP%", TempFolder());
        QCOMPARE(p->messages.texts(), expected);
        QCOMPARE(result, s.result);
        QCOMPARE(server.Targets(), s.targets);

        // Every box has its kind, title and buttons; none shows with the
        // checking window still up, and none leaves it on screen.
        for (const MessageRequest &box : p->messages.boxes) {
            // The message that there is no newer version is shown as an error too, although
            // nothing went wrong; this is the look the test holds on to.
            const bool error =
                box.text == CannotDownload || box.text == NoUpdate || box.text == NotVerified;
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
        QCOMPARE(Named<QLabel>(MessageWindow(), "messagePanel")->text(),
                 QStringLiteral("Checking for an update"));
        // The information window comes after a Yes to the question. A row with more than one box
        // got past it, and so did a row that cancels or closes the window, which ends with the
        // question as its only box. A No also has one box, but its info field stays Ok, so 0 is
        // expected.
        QCOMPARE(info->shown, s.boxes.size() > 1 || s.info != InfoAnswer::Ok ? 1 : 0);

        if (s.started) {
            QCOMPARE(starts.size(), 1);
            QCOMPARE(starts[0].first, localFile);
            QCOMPARE(starts[0].second, QStringList({"/S", "/D=C:\\Corvelle"}));
        } else {
            QVERIFY(starts.isEmpty());
        }
        QFile local(localFile);
        // An earlier file must come through a failed update untouched, with its old content and
        // not just its name.
        if (s.fileThere && !s.fileLeft) {
            QVERIFY(local.open(QIODevice::ReadOnly));
            QCOMPARE(local.readAll(), QByteArray("partial"));
        } else if (s.fileLeft) {
            QVERIFY(local.open(QIODevice::ReadOnly));
            QCOMPARE(local.readAll().size(), s.content.size());
            // Only a verified file may be run.
            QCOMPARE(QFileInfo(localFile).isExecutable(), s.started);
        } else {
            QVERIFY2(!local.exists(), "a broken download is not left behind");
        }
        // Nothing else is written there (the settings sandbox aside).
        QStringList written = QDir(TempFolder()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
        // (QTemporaryDir names it after the application.)
        written.removeIf([](const QString &name) {
            return name.startsWith(QCoreApplication::applicationName() + u'-');
        });
        // The list must hold nothing but the finished file, so a part file or a signature left
        // beside it makes the test fail.
        QCOMPARE(written, local.exists() ? QStringList{"setup.exe"} : QStringList());
    }

    // The answer No ends the check at the question. What Enter and Esc would do is read from the
    // recorded request, where the default button and the escape button are named; no key is
    // pressed.
    void questionBoxAnswersEscWithNo()
    {
        Serve(Offering(OfferPage(Next)));
        p->messages.answers = {QMessageBox::No};
        QVERIFY(!ui.webUpdate->RunUpdateCheck());
        QCOMPARE(p->messages.boxes.size(), 1);
        const MessageRequest box = p->messages.boxes[0];
        QCOMPARE(box.text, Question(Next));
        QVERIFY(box.text.split("\r\n")[0].endsWith(' '));
        QCOMPARE(box.defaultButton, QMessageBox::Yes);
        QCOMPARE(box.escapeButton, QMessageBox::No);
    }

    // trigger() returns when the whole check is over, so the boxes can be compared straight after
    // it, with no waiting.
    void menuCommandRunsTheCheck()
    {
        Serve(Offering(OfferPage(Current)));
        ui.checkForUpdatesItem->trigger();
        QCOMPARE(p->messages.texts(), QStringList{NoUpdate});
        QVERIFY(!MessageWindow()->isVisible());
    }

    // Tries to start a second check, by the menu and by a direct call, while the first is still
    // reading its page. Both must do nothing: no box, no further request, and false from the call.
    // The first check must then end as usual.
    void secondCheckIgnoredWhileReading()
    {
        Scenario s = Offering("");
        HttpReply slow = HttpReply::Page("");
        slow.blocks = {"<html>\r\n", Tag("mxProduct", "Corvelle"), Tag("mxVersion", Current),
                       "</html>"};
        // The body comes in four blocks with 150 ms between them, and the head announces no
        // length. This keeps the reading going long enough for the attempts below to fall into it.
        slow.head = "HTTP/1.0 200 OK\r\n\r\n";
        slow.pauseMs = 150;
        s.replies["/corvelle/update.htm"] = slow;
        Serve(s);

        int duringRead = 0;
        bool windowUp = false;
        bool secondResult = true;
        QStringList boxesMeanwhile;
        // A timer of 0 ms runs as soon as events are handled, and the next place where that
        // happens is inside RunUpdateCheck(). That it ran at all shows that events are handled
        // during the check.
        QTimer::singleShot(0, f, [&] {
            ++duringRead;
            windowUp = MessageWindow()->isVisible();
            ui.checkForUpdatesItem->trigger();
            secondResult = ui.webUpdate->RunUpdateCheck();
            boxesMeanwhile = p->messages.texts();
        });
        QVERIFY(!ui.webUpdate->RunUpdateCheck());

        QCOMPARE(duringRead, 1);
        QVERIFY2(windowUp, "the checking window is up while the page is read");
        QVERIFY(!secondResult);
        QVERIFY(boxesMeanwhile.isEmpty());
        QCOMPARE(p->messages.texts(), QStringList{NoUpdate});
        QCOMPARE(server.Targets(), QByteArrayList{"/corvelle/update.htm"});
        QVERIFY(!ui.webUpdate->IsChecking());
    }

    // The amount is typed before the check and must be gone once the main window is active again.
    // The clearing follows from an event, not from the call itself, hence the waiting form of the
    // check.
    void checkResetsDisplayWhenFocusComesBack()
    {
        Serve(Offering(OfferPage(Current)));
        f->SetFieldText(ui.amountField, QStringLiteral("100"));
        ui.checkForUpdatesItem->trigger();
        QCOMPARE(p->messages.texts(), QStringList{NoUpdate});
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        QTRY_VERIFY(ui.amountField->text().isEmpty());
    }

    // Runs one component three times and compares the order of its signals and questions: first
    // with the default options and no file there, then with no options and the file in the way,
    // and last with overwriting allowed and a start that fails. Each run needs the file that the
    // first one left.
    void eventsInOrder()
    {
        // The component on its own, every event connected.
        Serve(Offering(OfferPage(Next)));
        WebUpdate c;
        TUpdateSettings settings;
        settings.ProductInfo.URL = server.Url("/corvelle/update.htm");
        settings.ProductInfo.Version = ProgramVersion();
        settings.PublicKey = key.PublicKey();
        c.SetSettings(settings);
        QStringList log;
        qint64 lastDownloaded = 0;
        connect(&c, &WebUpdate::beforeGetInfo, &c, [&] { log << "BeforeGetInfo"; });
        connect(&c, &WebUpdate::afterGetInfo, &c, [&] { log << "AfterGetInfo"; });
        connect(&c, &WebUpdate::noUpdateFound, &c, [&] { log << "NoUpdateFound"; });
        // Every question answered as no answerer does, each asked logged.
        struct Logged : UpdateQuestions
        {
            QStringList &log;
            bool showInfo = true;
            explicit Logged(QStringList &into) : log(into) {}
            bool DownloadUpdate(const QString &actual, const QString &offered) override
            {
                // Asks the base class and logs its answer, so the log also pins down what happens
                // when nobody has set an answerer: here a yes, logged as 1.
                const bool answer = UpdateQuestions::DownloadUpdate(actual, offered);
                log << QStringLiteral("UpdateAvailable %1 %2 %3").arg(actual, offered).arg(answer);
                return answer;
            }
            InfoWindowStart ShowInfo() override
            {
                const InfoWindowStart answer = UpdateQuestions::ShowInfo();
                log << QStringLiteral("BeforeShowInfo %1 %2").arg(answer.show).arg(answer.checkForUpdate);
                // The logged value is the default answer, while the returned one follows showInfo.
                // That is why the second run still logs "BeforeShowInfo 1 1" although its window
                // stays away.
                return {showInfo, answer.checkForUpdate};
            }
            QString ClientFileName(const QString &proposed) override
            {
                log << "GetClientFileName " + proposed;
                return UpdateQuestions::ClientFileName(proposed);
            }
            ExistingFile ClientFileExists(const ExistingFile &proposed) override
            {
                log << QStringLiteral("ClientFileExists %1 %2")
                           .arg(proposed.fileName)
                           .arg(proposed.overwrite);
                return UpdateQuestions::ClientFileExists(proposed);
            }
        } questions(log);
        c.SetQuestions(&questions);
        auto afterShowInfo =
            connect(&c, &WebUpdate::afterShowInfo, &c, [&](bool checkForUpdate) {
                log << QStringLiteral("AfterShowInfo %1").arg(checkForUpdate);
            });
        connect(&c, &WebUpdate::beforeDownload, &c,
                [&](const QString &fileName) { log << "BeforeDownload " + fileName; });
        qint64 lastTotal = 0;
        connect(&c, &WebUpdate::download, &c, [&](qint64 total, qint64 downloaded) {
            // How many progress signals come depends on how the data arrives, so a run of them is
            // logged as one entry. The counter starts again at each new run, first for the page
            // and then for the file. The log is not empty here, because BeforeGetInfo always comes
            // first.
            if (log.last() != "Download") {
                log << "Download";
                lastDownloaded = 0;
            }
            QVERIFY(downloaded > lastDownloaded);
            lastDownloaded = downloaded;
            lastTotal = total;
        });
        connect(&c, &WebUpdate::afterDownload, &c, [&](const QString &fileName) {
            QCOMPARE(lastTotal, UpdateFile.size());
            QCOMPARE(lastDownloaded, UpdateFile.size());
            log << "AfterDownload " + fileName;
        });
        connect(&c, &WebUpdate::downloadError, &c, [&] { log << "DownloadError"; });
        connect(&c, &WebUpdate::cannotExecute, &c, [&] { log << "CannotExecute"; });
        // The window is answered with OK after its check box is unticked; the log shows this as
        // "AfterShowInfo 0".
        const auto info = AnswerInfoWindow(InfoAnswer::Ok, true);

        QVERIFY(c.RunUpdateCheck());

        const QString local = TempFolder() + "/setup.exe";
        QCOMPARE(log,
                 QStringList({"BeforeGetInfo", "Download", "AfterGetInfo",
                              "UpdateAvailable " + Current + " " + Next + " 1",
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
        QVERIFY(info->text.contains("Corvelle " + Next + "\nWhat is new."));
        UpdateInfoWindow *window = c.InfoWindow();
        QVERIFY(window);

        // Without starting it, a file already there is not overwritten; then
        // it is, on the handler's word.
        log.clear();
        // No run and no overwrite. The file from the first run is in the way, the question about
        // it proposes 0, and the default answer leaves it so; the check then ends with
        // DownloadError and false.
        settings.Options = {};
        c.SetSettings(settings);
        questions.showInfo = false;
        disconnect(afterShowInfo);
        QVERIFY(!c.RunUpdateCheck());
        QVERIFY(log.contains("BeforeShowInfo 1 1"));
        QCOMPARE(log.mid(log.indexOf("GetClientFileName " + local)),
                 QStringList({"GetClientFileName " + local, "ClientFileExists " + local + " 0",
                              "DownloadError"}));
        QCOMPARE(c.InfoWindow(), window);

        log.clear();
        // Now the question proposes 1 and the file is fetched again. The start hook reports
        // failure, which is told by CannotExecute, yet the check still returns true because the
        // download succeeded.
        settings.Options = uoRunUpdate | uoOverwrite;
        c.SetSettings(settings);
        startResult = false;
        QVERIFY(c.RunUpdateCheck());
        QCOMPARE(log.mid(log.indexOf("GetClientFileName " + local)),
                 QStringList({"GetClientFileName " + local, "ClientFileExists " + local + " 1",
                              "BeforeDownload " + local, "Download", "AfterDownload " + local,
                              "CannotExecute"}));
    }

    // A component with no answerer and no connected receivers must still carry a check through on
    // its default answers. The options are empty, so the file is fetched but neither started nor
    // made executable.
    void noReceiversConnected()
    {
        Serve(Offering(OfferPage(Next)));
        WebUpdate c;
        TUpdateSettings settings;
        settings.ProductInfo.URL = server.Url("/corvelle/update.htm");
        settings.ProductInfo.Version = ProgramVersion();
        settings.PublicKey = key.PublicKey();
        settings.Options = {};
        c.SetSettings(settings);
        AnswerInfoWindow(InfoAnswer::Ok);
        QVERIFY(c.RunUpdateCheck());
        QVERIFY(starts.isEmpty());
        QVERIFY(!QFileInfo(TempFolder() + "/setup.exe").isExecutable());
        QVERIFY(p->messages.boxes.isEmpty());
    }

    // The questions' answers are what the component does: no download on a
    // No, and the file written where the answers name it.
    void answersAreFollowed()
    {
        Serve(Offering(OfferPage(Next)));
        WebUpdate c;
        TUpdateSettings settings;
        settings.ProductInfo.URL = server.Url("/corvelle/update.htm");
        settings.ProductInfo.Version = ProgramVersion();
        settings.PublicKey = key.PublicKey();
        settings.Options = {};
        c.SetSettings(settings);
        QTemporaryDir target;
        struct Elsewhere : UpdateQuestions
        {
            // The first answer, ShowInfo's false, keeps the information window away, so these
            // checks need no AnswerInfoWindow(). The two file names differ, so that the name on
            // disk tells which of the two questions was followed.
            QString folder;
            bool download = false;
            bool DownloadUpdate(const QString &, const QString &) override { return download; }
            InfoWindowStart ShowInfo() override { return {false, true}; }
            QString ClientFileName(const QString &) override { return folder + "/chosen.exe"; }
            ExistingFile ClientFileExists(const ExistingFile &) override
            {
                return {folder + "/other.exe", true};
            }
        } questions;
        questions.folder = target.path();
        c.SetQuestions(&questions);
        QSignalSpy downloads(&c, &WebUpdate::beforeDownload);
        QVERIFY(!c.RunUpdateCheck());
        QCOMPARE(downloads.size(), 0);
        QVERIFY(QDir(target.path()).isEmpty());

        questions.download = true;
        QVERIFY(c.RunUpdateCheck());
        QCOMPARE(QFileInfo(target.filePath("chosen.exe")).size(), UpdateFile.size());
        // The file is there now: the answer to that names another.
        QVERIFY(c.RunUpdateCheck());
        QCOMPARE(downloads.last().at(0).toString(), target.filePath("other.exe"));
        QCOMPARE(QFileInfo(target.filePath("other.exe")).size(), UpdateFile.size());
    }

    // The page gives a Windows path as the client name, and setup.exe in the chosen folder is
    // expected. The second text is the one compared because the first box is the question.
    void targetFolder()
    {
        Serve(Offering(OfferPage(Next, "/files/setup.exe", "C:\\Downloads\\setup.exe")));
        QTemporaryDir target;
        Adjust(ui.webUpdate, [&](TUpdateSettings &s) { s.TargetFolder = target.path(); });
        AnswerInfoWindow(InfoAnswer::Ok);
        QVERIFY(ui.webUpdate->RunUpdateCheck());
        QCOMPARE(p->messages.texts().value(1),
                 "Update will be downloaded to " + target.path() + "/setup.exe");
        QCOMPARE(QFileInfo(target.filePath("setup.exe")).size(), UpdateFile.size());

        // A folder that does not exist leaves the temporary folder in charge.
        p->messages.clear();
        Adjust(ui.webUpdate,
               [&](TUpdateSettings &s) { s.TargetFolder = target.filePath("missing"); });
        AnswerInfoWindow(InfoAnswer::Ok);
        QVERIFY(ui.webUpdate->RunUpdateCheck());
        QCOMPARE(p->messages.texts().value(1),
                 "Update will be downloaded to " + TempFolder() + "/setup.exe");
    }

    // Three first attempts that fail in different ways: a file that does not fit its signature, an
    // empty 404, and a 404 whose page has the right length, so that only its status gives it away.
    void brokenDownloadDoesNotBlockTheNext_data()
    {
        QTest::addColumn<HttpReply>("first");
        QTest::addColumn<QString>("firstLastBox");
        HttpReply foreign = HttpReply::File(QByteArray(UpdateFile).replace(Next, "6.6"));
        QTest::newRow("a file that is not the maker's") << foreign << NotVerified;
        HttpReply notFound = HttpReply::File("");
        notFound.head = "HTTP/1.0 404 Not Found\r\nContent-Length: 0\r\n\r\n";
        QTest::newRow("404 with Content-Length: 0") << notFound << CannotDownload;
        HttpReply errorPage = HttpReply::File("<html>Not here</html>");
        errorPage.head.replace("200 OK", "404 Not Found");
        QTest::newRow("404 with a page of the announced length") << errorPage << CannotDownload;
    }

    // Runs a failing check and then a good one under the same file name. If the first left
    // anything at that place, the second would find a file in its way. AnswerInfoWindow() is
    // called twice because each call answers one window.
    void brokenDownloadDoesNotBlockTheNext()
    {
        QFETCH(HttpReply, first);
        QFETCH(QString, firstLastBox);
        Serve(Offering(OfferPage(Next)));
        server.SetReply("/files/setup.exe", first);
        AnswerInfoWindow(InfoAnswer::Ok);
        ui.webUpdate->RunUpdateCheck();
        QCOMPARE(p->messages.texts().last(), firstLastBox);
        QVERIFY(starts.isEmpty());

        // The maker's genuine update, under the same name, straight after.
        p->messages.clear();
        Serve(Offering(OfferPage(Next)));
        AnswerInfoWindow(InfoAnswer::Ok);
        QVERIFY(ui.webUpdate->RunUpdateCheck());
        QCOMPARE(p->messages.texts().last(), Downloaded);
        QCOMPARE(starts.size(), 1);
        QFile local(TempFolder() + "/setup.exe");
        QVERIFY(local.open(QIODevice::ReadOnly));
        QCOMPARE(local.readAll(), UpdateFile);
    }

    void staysResponsive_data()
    {
        QTest::addColumn<Scenario>("s");
        QTest::addColumn<bool>("connectHangs");
        QTest::addColumn<int>("withinMs");
        const QByteArray page = "/corvelle/update.htm";
        const QByteArray file = "/files/setup.exe";
        const QByteArray signature = "/files/setup.exe.minisig";
        // Limits for this table: connect 3 s, at least 100 bytes in any 3 s,
        // the whole check's network time 12 s. A loaded machine has 4 s more
        // for the rest; a limit not kept runs on to the next, seconds later.
        const int byLimit = ResponsiveLimitMs + 4000;
        // byLimit comes to 7 s and byDeadline to 16 s. As 7 s is less than the 12 s deadline, a
        // row that should end by its own limit fails if only the deadline stopped it.
        const int byDeadline = ResponsiveCheckMs + 4000;
        // Sends the body in pieces with a pause between them. One byte every 300 ms makes about 10
        // bytes in 3 s, far below the 100 needed, so the low-speed limit must act even though data
        // keeps coming.
        const auto drip = [](const QByteArray &body, qsizetype piece, int pauseMs) {
            HttpReply reply = HttpReply::File("");
            reply.head = "HTTP/1.0 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) +
                         "\r\n\r\n";
            for (qsizetype at = 0; at < body.size(); at += piece)
                reply.blocks << body.mid(at, piece);
            reply.pauseMs = pauseMs;
            return reply;
        };
        {
            Scenario s = Offering(OfferPage(Next));
            s.boxes = {CannotDownload};
            QTest::newRow("connection hangs") << s << true << byLimit;
        }
        {
            Scenario s = Offering(OfferPage(Next));
            HttpReply silent;
            silent.head = "HTTP/1.0 200 OK\r\n";
            silent.stall = true;
            s.replies[page] = silent;
            s.boxes = {CannotDownload};
            s.targets = {page};
            QTest::newRow("silent page") << s << false << byLimit;
        }
        {
            Scenario s = Offering(OfferPage(Next));
            s.replies[page] = drip(OfferPage(Next), 1, 300);
            s.boxes = {CannotDownload};
            s.targets = {page};
            QTest::newRow("page one byte at a time") << s << false << byLimit;
        }
        {
            Scenario s = Offering(OfferPage(Current));
            // The page is complete but the server does not hang up. The row has 3 s with nothing
            // added, so a check that waited for the connection to close, or for the low-speed
            // limit, would be late.
            s.replies[page].stall = true;
            s.boxes = {NoUpdate};
            s.targets = {page};
            QTest::newRow("page, connection kept open after it") << s << false << ResponsiveLimitMs;
        }
        {
            Scenario s = Offering(OfferPage(Next));
            s.replies[file] = drip(UpdateFile, 1, 300);
            s.boxes = {Question(Next), DownloadTo, CannotDownload};
            s.targets = {page, file};
            QTest::newRow("file one byte at a time") << s << false << byLimit;
        }
        {
            Scenario s = Offering(OfferPage(Next));
            // 200 bytes every 20 ms are about 10000 bytes a second, well above the low-speed
            // limit. The 1040028 bytes would need some 104 s at that pace, so only the 12 s limit
            // on the whole check can end this row.
            s.replies[file] = drip(UpdateFile + QByteArray(1000000, 'x'), 200, 20);
            s.signedAs.clear();
            s.boxes = {Question(Next), DownloadTo, CannotDownload};
            s.targets = {page, file};
            QTest::newRow("file steady but too slow for the check's time")
                << s << false << byDeadline;
        }
        {
            Scenario s = Offering(OfferPage(Next));
            s.replies[file].stall = true;
            s.boxes = {Question(Next), DownloadTo, Downloaded};
            s.result = true;
            s.started = true;
            s.targets = {page, file, signature};
            QTest::newRow("file, connection kept open after it") << s << false << ResponsiveLimitMs;
        }
        {
            Scenario s = Offering(OfferPage(Next));
            // Serve() would otherwise put a working signature over the silent reply set below. The
            // next row clears it for the same reason.
            s.signedAs.clear();
            HttpReply silent;
            silent.stall = true;
            s.replies[signature] = silent;
            s.boxes = {Question(Next), DownloadTo, NotVerified};
            s.result = true;
            s.targets = {page, file, signature};
            QTest::newRow("silent signature") << s << false << byLimit;
        }
        {
            Scenario s = Offering(OfferPage(Next));
            s.signedAs.clear();
            // The signature is genuine and would pass if it arrived. The row ends as not verified
            // because it comes too slowly, so an unfinished signature counts the same as none.
            s.replies[signature] = drip(
                key.Sign(UpdateFile, TestSigningKey::Comment("setup.exe", Next, RunParameters)), 1,
                300);
            s.boxes = {Question(Next), DownloadTo, NotVerified};
            s.result = true;
            s.targets = {page, file, signature};
            QTest::newRow("signature one byte at a time") << s << false << byLimit;
        }
    }

    // Runs each row while a timer measures how long events are held up, then checks both the
    // longest gap and the whole time. The first check, cancelled at the information window, just
    // gets the windows made and painted, so that their first showing is not measured.
    void staysResponsive()
    {
        QFETCH(Scenario, s);
        QFETCH(bool, connectHangs);
        QFETCH(int, withinMs);
        // The windows of a check, once shown and painted, as they are in a
        // program that has been running a while.
        Serve(Offering(OfferPage(Next)));
        p->messages.answers = {QMessageBox::Yes};
        AnswerInfoWindow(InfoAnswer::Cancel);
        QVERIFY(!ui.webUpdate->RunUpdateCheck());
        p->messages.clear();
        p->messages.answers.clear();
        Serve(s);
        FullListener full;
        if (connectHangs)
            Adjust(ui.webUpdate, [&](TUpdateSettings &s) {
                s.ProductInfo.URL =
                    QStringLiteral("127.0.0.1:%1/corvelle/update.htm").arg(full.Port());
            });
        // Longer limits than init() sets: a wait that blocks events now lasts 3 s, which stands
        // out clearly against the 1 s allowed for a gap.
        Adjust(ui.webUpdate, [&](TUpdateSettings &s) {
            s.ConnectTimeoutMs = ResponsiveLimitMs;
            s.LowSpeedTimeMs = ResponsiveLimitMs;
            s.CheckTimeoutMs = ResponsiveCheckMs;
        });
        AnswerInfoWindow(InfoAnswer::Ok);

        // A timer every 10 ms, and the longest wait for it: a wait for the
        // server that holds up the events shows as a gap of a limit's length
        // (3 s). How short the gaps are: bench/bench_update_download.
        QElapsedTimer clock;
        qint64 last = 0;
        qint64 longestGap = 0;
        QTimer probe;
        probe.setTimerType(Qt::PreciseTimer);
        probe.setInterval(10);
        connect(&probe, &QTimer::timeout, &probe, [&] {
            longestGap = std::max(longestGap, clock.elapsed() - last);
            last = clock.elapsed();
        });
        clock.start();
        probe.start();
        const bool result = ui.webUpdate->RunUpdateCheck();
        const qint64 took = clock.elapsed();
        // Counts the stretch after the last tick as well; a block at the very end of the check has
        // no later tick to show it.
        longestGap = std::max(longestGap, took - last);

        qInfo("the check took %lld ms, longest time without events %lld ms", took, longestGap);
        QVERIFY2(longestGap <= 1000,
                 qUtf8Printable(QStringLiteral("no event for %1 ms").arg(longestGap)));
        QVERIFY2(took <= withinMs, qUtf8Printable(QStringLiteral("the check took %1 ms").arg(took)));
        QStringList expected = s.boxes;
        expected.replaceInStrings("%TEMP%", TempFolder());
        QCOMPARE(p->messages.texts(), expected);
        QCOMPARE(result, s.result);
        QCOMPARE(server.Targets(), s.targets);
        QCOMPARE(starts.size(), s.started ? 1 : 0);
        QCOMPARE(QFileInfo::exists(TempFolder() + "/setup.exe"), s.started);
        QVERIFY(!MessageWindow()->isVisible());
    }

    void quittingStopsTheCheck_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("Exit in the main menu") << 0;
        QTest::newRow("Exit in the tray menu") << 1;
        QTest::newRow("the desktop asks the window to close") << 2;
    }

    // The check is started from inside the program's event loop and the quit comes while it is
    // downloading. exec() can return only once the check has unwound, so the time from the quit to
    // its return shows how fast the check gives way.
    void quittingStopsTheCheck()
    {
        QFETCH(int, how);
        Scenario s = Offering(OfferPage(Next));
        HttpReply slow = HttpReply::File(UpdateFile);
        slow.blocks.clear();
        // 100 bytes every 100 ms: the whole file would take 40 s.
        for (qsizetype at = 0; at < UpdateFile.size(); at += 100)
            slow.blocks << UpdateFile.mid(at, 100);
        slow.pauseMs = 100;
        s.replies["/files/setup.exe"] = slow;
        Serve(s);
        Adjust(ui.webUpdate, [&](TUpdateSettings &s) {
            // The 3 s that init() allows for a whole check would end the download by itself; with
            // these limits, what stops it is the quit.
            s.LowSpeedTimeMs = 30000;
            s.CheckTimeoutMs = 60000;
        });
        AnswerInfoWindow(InfoAnswer::Ok);

        // Once the download is under way, the user quits.
        QElapsedTimer sinceQuit;
        QTimer watch;
        watch.setInterval(20);
        connect(&watch, &QTimer::timeout, &watch, [&] {
            // The file's request at the server is the sign that the download has begun. The
            // running clock makes sure that the user quits once, though the timer goes on firing.
            if (sinceQuit.isValid() || !server.Targets().contains("/files/setup.exe"))
                return;
            sinceQuit.start();
            if (how == 0)
                ui.exitItem->trigger();
            else if (how == 1)
                ui.trayExitItem->trigger();
            else
                f->close();
        });
        watch.start();
        // If quitting does not end the loop, this ends it after a minute with code 1, which the
        // check for 0 reports; otherwise the test would hang.
        QTimer giveUp;
        giveUp.setSingleShot(true);
        connect(&giveUp, &QTimer::timeout, &giveUp, [] { QCoreApplication::exit(1); });
        giveUp.start(60000);
        QTimer::singleShot(0, f, [this] { ui.checkForUpdatesItem->trigger(); });

        const int code = QCoreApplication::exec();

        QVERIFY(sinceQuit.isValid());
        // Well before the download could have ended by itself. How soon:
        // bench/bench_update_download.
        QVERIFY2(sinceQuit.elapsed() < 5000,
                 qUtf8Printable(QStringLiteral("ended %1 ms after quit").arg(sinceQuit.elapsed())));
        QCOMPARE(code, 0);
        QVERIFY(!ui.webUpdate->IsChecking());
        QVERIFY(starts.isEmpty());
        QVERIFY(opened.isEmpty());
        // The question and the notice of where the file goes. A download broken off by quitting
        // must not bring up a third box with an error.
        QCOMPARE(p->messages.texts().size(), 2);
        QVERIFY(!QFileInfo::exists(TempFolder() + "/setup.exe"));
        // The server saw no further request: not even the signature.
        QCOMPARE(server.Targets().last(), QByteArray("/files/setup.exe"));
    }

    void hostilePageShowsAtOnce_data()
    {
        QTest::addColumn<QByteArray>("open");
        QTest::addColumn<QByteArray>("close");
        // How many times; 0 fills the page up to the size limit.
        QTest::addColumn<int>("levels");
        const QByteArray table = "<table><tr><td>";
        const QByteArray tableEnd = "</td></tr></table>";
        QTest::newRow("nested tables") << table << tableEnd << 0;
        // As many levels as the text a page shows at the most allows.
        QTest::newRow("nested tables, cells left open") << table + "x" << QByteArray() << 25000;
        QTest::newRow("nested lists") << QByteArray("<ul><li>") << QByteArray("</li></ul>") << 0;
        QTest::newRow("nested blocks") << QByteArray("<div>") << QByteArray("</div>") << 0;
        QTest::newRow("side by side tables") << table + "a" + tableEnd << QByteArray() << 25000;
        QTest::newRow("pictures") << QByteArray("<img src=\"p.png\">") << QByteArray() << 0;
        // Small enough to be shown as rich text.
        QTest::newRow("a few hundred nested tables") << table << tableEnd << 300;
        QTest::newRow("a few hundred nested lists")
            << QByteArray("<ol><li><p>x") << QByteArray() << 600;
    }

    // Builds a page of deep nesting or many repeats, with one word in the middle, and measures the
    // time from the question until the information window is visible. The word must still be
    // shown, so the window may simplify the page but not drop its text.
    void hostilePageShowsAtOnce()
    {
        // A page up to the size limit, made of nothing but nesting.
        QFETCH(QByteArray, open);
        QFETCH(QByteArray, close);
        QFETCH(int, levels);
        const QByteArray head = OfferPage(Next).replace("</body></html>\r\n", "");
        QByteArray page = head;
        // The 100 bytes left over make room for the word in the middle. For nested blocks a level
        // takes 5 + 6 = 11 bytes, so the number of levels is the room divided by 11, rounded down.
        const qsizetype room = corvelle::update::MaxPageSize - head.size() - 100;
        if (levels == 0)
            levels = room / (open.size() + close.size());
        page += open.repeated(levels) + "deepest" + close.repeated(levels);
        QVERIFY(page.size() <= corvelle::update::MaxPageSize);
        Scenario s = Offering(page);
        Serve(s);
        p->messages.answers = {QMessageBox::Yes};
        // The information window comes up after the question; from there on
        // it shows within seconds, where laying out such a page whole takes
        // minutes. How soon: bench/bench_update_page.
        QElapsedTimer sinceQuestion;
        qint64 shownAfter = -1;
        // Takes the place of the function set in init(). The clock starts when the question is
        // shown, so reading the page from the server is not counted.
        p->messages.onShow = [&](const MessageRequest &) {
            sinceQuestion.start();
        };
        QString text;
        QTimer answer;
        answer.setInterval(5);
        connect(&answer, &QTimer::timeout, &answer, [&] {
            auto *info = qobject_cast<UpdateInfoWindow *>(QApplication::activeModalWidget());
            // A value of -1 means the window has not been seen yet. Once the time is noted, later
            // ticks do nothing.
            if (!info || !info->isVisible() || shownAfter >= 0)
                return;
            shownAfter = sinceQuestion.elapsed();
            text = Named<QTextBrowser>(info, "WebBrowser")->toPlainText();
            Named<QPushButton>(info, "btn_Cancel")->click();
        });
        answer.start();
        QVERIFY(!ui.webUpdate->RunUpdateCheck());
        QVERIFY(shownAfter >= 0);
        QVERIFY2(shownAfter < 30000,
                 qUtf8Printable(QStringLiteral("shown after %1 ms").arg(shownAfter)));
        // What the page says is still there.
        QVERIFY(text.contains("Corvelle " + Next));
        QVERIFY(text.contains("deepest"));
    }

    // Text that is long, or long without a blank, is shown shortened, with a
    // note saying so, and never keeps the window from showing.
    void longPageIsShortened_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("shortened");
        // Leaves 1000 bytes for the tags and the heading that stand before the body, so little or
        // nothing of the body is cut off later.
        const qsizetype room = corvelle::update::MaxPageSize - 1000;
        QTest::newRow("one word of a million letters") << "<p>" + QByteArray(room, 'w') << true;
        QByteArray words;
        while (words.size() < room)
            words += "short words ";
        QTest::newRow("a megabyte of short words") << "<p>" + words << true;
        QByteArray lines;
        while (lines.size() < room)
            lines += "a line of preformatted text\n";
        QTest::newRow("a megabyte of preformatted lines") << "<pre>" + lines + "</pre>" << true;
        QByteArray inline_;
        while (inline_.size() < room)
            inline_ += "<b>x</b> ";
        QTest::newRow("inline tags past the limit") << inline_ << true;
        // 13 letters 200 times are 2600, a length that must be shown in full and without the note.
        QTest::newRow("a page of ordinary length")
            << "<p>" + QByteArray("What is new. ").repeated(200) << false;
    }

    void longPageIsShortened()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, shortened);
        QByteArray page = OfferPage(Next).replace("</body></html>\r\n", "") + body;
        // A page over the limit would be refused as a whole and no window would come up. Cutting
        // the end keeps it at the limit, and the tags are at the front, so they survive.
        page.truncate(corvelle::update::MaxPageSize);
        Serve(Offering(page));
        p->messages.answers = {QMessageBox::Yes};
        QString text;
        QTimer answer;
        answer.setInterval(5);
        connect(&answer, &QTimer::timeout, &answer, [&] {
            auto *info = qobject_cast<UpdateInfoWindow *>(QApplication::activeModalWidget());
            if (!info || !info->isVisible() || !text.isNull())
                return;
            text = Named<QTextBrowser>(info, "WebBrowser")->toPlainText();
            Named<QPushButton>(info, "btn_Cancel")->click();
        });
        answer.start();
        // The window goes on handling events all along: no freeze of a
        // second (the benchmark holds the tight figure).
        QElapsedTimer sinceTick;
        qint64 longestGap = 0;
        QTimer tick;
        tick.setInterval(10);
        connect(&tick, &QTimer::timeout, &tick,
                [&] { longestGap = std::max(longestGap, sinceTick.restart()); });
        sinceTick.start();
        tick.start();
        QVERIFY(!ui.webUpdate->RunUpdateCheck());
        QVERIFY(!text.isNull());
        QVERIFY(text.contains("Corvelle " + Next));
        QCOMPARE(text.contains("The page is too long to be shown here in full."), shortened);
        QVERIFY2(longestGap < 1000,
                 qUtf8Printable(QStringLiteral("no event for %1 ms").arg(longestGap)));
    }

    void announcesWithoutInstalling_data()
    {
        QTest::addColumn<bool>("noKey");
        QTest::addColumn<QString>("box");
        // The table cannot rely on the server's port as text, so it is filled in just before the
        // box is compared.
        const QString page = "http://127.0.0.1:%PORT%/corvelle/update.htm";
        QTest::newRow("a build without the maker's key")
            << true
            << "Version " + Next +
                   " is available, but this build of Corvelle cannot install updates.\r\n"
                   "You can get the new version from the author's website: " +
                   page;
        QTest::newRow("a distribution's build")
            << false
            << "Version " + Next +
                   " is available. This copy of Corvelle is updated by your system's "
                   "software manager.\r\nWhat is new is described at " +
                   page;
    }

    // Two ways lead to the same behaviour: no key, or the announce-only option. In both the page
    // is shown in the window and one box tells about the version, with no question asked, and the
    // check returns false even though OK was pressed.
    void announcesWithoutInstalling()
    {
        QFETCH(bool, noKey);
        QFETCH(QString, box);
        Serve(Offering(OfferPage(Next)));
        if (noKey)
            Adjust(ui.webUpdate, [&](TUpdateSettings &s) { s.PublicKey.clear(); });
        else
            Adjust(ui.webUpdate, [&](TUpdateSettings &s) { s.Options |= uoAnnounceOnly; });
        QVERIFY(!ui.webUpdate->CanInstall());
        const auto info = AnswerInfoWindow(InfoAnswer::Ok);

        QVERIFY(!ui.webUpdate->RunUpdateCheck());

        QCOMPARE(p->messages.texts(),
                 QStringList{box.replace("%PORT%", QString::number(server.Port()))});
        QCOMPARE(p->messages.boxes[0].kind, MessageKind::Information);
        QVERIFY(!messageWindowAtBox.contains(true));
        // The page is shown, and nothing is fetched or started.
        QCOMPARE(info->shown, 1);
        QVERIFY(info->text.contains("What is new."));
        QCOMPARE(server.Targets(), QByteArrayList{"/corvelle/update.htm"});
        QVERIFY(starts.isEmpty() && opened.isEmpty());
        QCOMPARE(QDir(TempFolder()).entryList({"setup*"}, QDir::AllEntries | QDir::System),
                 QStringList());

        // Not newer: the same as in every build.
        p->messages.clear();
        Serve(Offering(OfferPage(Current)));
        QVERIFY(!ui.webUpdate->RunUpdateCheck());
        QCOMPARE(p->messages.texts(), QStringList{NoUpdate});
    }

    void makersToolRoundTrip()
    {
        // The maker packs a release, signs and publishes it with the tool and
        // a fresh key; a build with that key finds, fetches, checks and hands
        // the package to the desktop's installer.
        const QString dpkgDeb = QStandardPaths::findExecutable("dpkg-deb");
        // Without this tool the test fails; it does not skip, so the round trip cannot quietly go
        // untested.
        QVERIFY2(!dpkgDeb.isEmpty(), "dpkg-deb is needed to make a package");
        QTemporaryDir work;
        QVERIFY(QDir(work.path()).mkpath("root/DEBIAN") &&
                QDir(work.path()).mkpath("root/usr/bin"));
        QFile control(work.filePath("root/DEBIAN/control"));
        QVERIFY(control.open(QIODevice::WriteOnly));
        control.write("Package: corvelle\nVersion: 3.1-1\nArchitecture: all\n"
                      "Maintainer: Mossgrove <support@mossgrove.example>\n"
                      "Description: sales tax calculator\n test package\n");
        control.close();
        QFile program(work.filePath("root/usr/bin/corvelle"));
        QVERIFY(program.open(QIODevice::WriteOnly));
        program.write("#!/bin/sh\n");
        program.close();
        const QString package = work.filePath("corvelle_3.1-1_all.deb");
        QProcess build;
        // The option makes the files in the package belong to root without the test having to run
        // as root.
        build.start(dpkgDeb, {"--build", "--root-owner-group", work.filePath("root"), package});
        QVERIFY(build.waitForFinished(60000) && build.exitCode() == 0);
        QFile info(work.filePath("info.txt"));
        QVERIFY(info.open(QIODevice::WriteOnly));
        // The signs &, < and > and the empty line are there on purpose: the page must show the
        // signs as text and make two paragraphs, which is checked below.
        info.write("Faster sums & a <new> icon.\n\nSecond paragraph.\n");
        info.close();

        QProcess tool;
        // Joins the tool's errors to its output, so that the failure message below carries them.
        tool.setProcessChannelMode(QProcess::MergedChannels);
        tool.start("bash",
                   {qEnvironmentVariable("CORVELLE_SOURCE_DIR") + "/tools/publish-update.sh",
                    "--package", package, "--version", Next, "--info", info.fileName(),
                    "--secret-key", key.SecretKeyFile(), "--public-key", key.PublicKeyFile(),
                    "--download-base", "/corvelle/", "--out", work.filePath("out")});
        // Ends the tool's input at once, so that a prompt reads an end of file and does not wait
        // for an answer.
        tool.closeWriteChannel();
        QVERIFY(tool.waitForFinished(60000));
        QVERIFY2(tool.exitCode() == 0, tool.readAll().constData());

        server.ClearReplies();
        server.ClearRequests();
        const QStringList published = QDir(work.filePath("out")).entryList(QDir::Files);
        QCOMPARE(published, QStringList({"corvelle_3.1-1_all.deb", "corvelle_3.1-1_all.deb.minisig",
                                         "update.htm"}));
        // Puts the files under /corvelle/, the same base that was given to the tool, since the
        // page it wrote refers to that path.
        for (const QString &name : published) {
            QFile out(work.filePath("out/" + name));
            QVERIFY(out.open(QIODevice::ReadOnly));
            server.SetReply("/corvelle/" + name.toUtf8(), HttpReply::File(out.readAll()));
        }
        QFile pageFile(work.filePath("out/update.htm"));
        QVERIFY(pageFile.open(QIODevice::ReadOnly));
        const QByteArray page = pageFile.readAll();
        // Every tag there is, each on its own line.
        for (const char *tag : {"mxProduct", "mxVersion", "mxDownload", "mxClientSideName",
                                "mxRunParameters", "mxRedirection", "mxAuthor", "mxEmail"})
            QVERIFY2(page.contains("<META NAME=\"" + QByteArray(tag) + "\" CONTENT=\""), tag);
        QVERIFY(page.contains(
            "<p>Faster sums &amp; a &lt;new&gt; icon.</p>\r\n<p>Second paragraph.</p>"));

        Adjust(ui.webUpdate, [&](TUpdateSettings &s) { s.PublicKey = key.PublicKey(); });
        AnswerInfoWindow(InfoAnswer::Ok);
        QVERIFY(ui.webUpdate->RunUpdateCheck());

        const QString local = TempFolder() + "/corvelle_3.1-1_all.deb";
        QCOMPARE(
            p->messages.texts(),
            QStringList({Question(Next), "Update will be downloaded to " + local, Downloaded}));
        // A package goes through the hook for opening addresses, not the one for starting
        // programs, so starts stays empty.
        QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(local)});
        QVERIFY(starts.isEmpty());
        QFile downloaded(local);
        QFile original(package);
        QVERIFY(downloaded.open(QIODevice::ReadOnly) && original.open(QIODevice::ReadOnly));
        QCOMPARE(downloaded.readAll(), original.readAll());
        QVERIFY2(!QFileInfo(local).isExecutable(), "a package is opened, not run");
    }

    // Goes through three sizes and checks how the parts lie to each other: page above check box,
    // check box above buttons, OK left of Cancel, the pair centred and nothing below the window's
    // edge.
    void informationWindowLayout()
    {
        UpdateInfoWindow w;
        QCOMPARE(w.size(), QSize(530, 453));
        QVERIFY(!(w.windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(w.windowFlags() & Qt::WindowMinMaxButtonsHint));
        QVERIFY(Named<QPushButton>(&w, "btn_OK")->isDefault());
        for (const QSize size : {QSize(530, 453), QSize(800, 600), QSize(301, 250)}) {
            w.resize(size);
            w.show();
            QCOMPARE(Named<QPushButton>(&w, "btn_OK")->size(), QSize(75, 25));
            QCOMPARE(Named<QPushButton>(&w, "btn_Cancel")->size(), QSize(75, 25));
            QCOMPARE(Named<QPushButton>(&w, "btn_OK")->y(),
                     Named<QPushButton>(&w, "btn_Cancel")->y());
            QVERIFY(Named<QPushButton>(&w, "btn_OK")->x() <
                    Named<QPushButton>(&w, "btn_Cancel")->x());
            const int left = Named<QPushButton>(&w, "btn_OK")->x();
            // right() is the last column inside the button, so one more is taken off to get the
            // free columns beside it: with a width of 530 and a last column of 374 that is 155. A
            // window of odd width, such as 301, cannot be split evenly, hence the 1 allowed below.
            const int right =
                size.width() - Named<QPushButton>(&w, "btn_Cancel")->geometry().right() - 1;
            QVERIFY2(qAbs(left - right) <= 1, "the buttons are centred");
            QVERIFY(Named<QTextBrowser>(&w, "WebBrowser")->geometry().bottom() <
                    Named<QCheckBox>(&w, "chk_FutureUpdate")->y());
            QVERIFY(Named<QCheckBox>(&w, "chk_FutureUpdate")->geometry().bottom() <
                    Named<QPushButton>(&w, "btn_OK")->y());
            QVERIFY(Named<QPushButton>(&w, "btn_OK")->geometry().bottom() < size.height());
        }
        w.hide();

        // Esc answers Cancel, with the check box state carried back.
        QTimer::singleShot(50, &w, [&w] {
            Named<QCheckBox>(&w, "chk_FutureUpdate")->setChecked(false);
            QTest::keyClick(&w, Qt::Key_Escape);
        });
        // Goes in as true and must come back as false: the check box counts even when the window
        // is answered with Cancel. The timer is set beforehand because ShowPage() returns only
        // after the answer.
        bool checkForUpdate = true;
        QVERIFY(!w.ShowPage("<p>x</p>", TInfoCaption(), checkForUpdate));
        QVERIFY(!checkForUpdate);
    }

    // Shows a page that names a style sheet, a script, a local picture, a picture on the server
    // and a link. The local picture is a real one and the server has a reply for the other, so an
    // attempt to load either could succeed and would be noticed.
    void informationWindowLoadsNothing()
    {
        // The page may name files and addresses; none of them is read.
        QTemporaryDir dir;
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::red);
        const QString picturePath = dir.filePath("p.png");
        QVERIFY(picture.save(picturePath));
        // Older requests are dropped first, because the test ends by requiring that the server has
        // seen none.
        server.ClearRequests();
        server.SetReply("/p.png", HttpReply::File(QByteArray("not a picture")));
        const QUrl local = QUrl::fromLocalFile(picturePath);
        const QByteArray page =
            "<html><head><link rel=\"stylesheet\" href=\"" + server.Url("/s.css").toUtf8() +
            "\"></head><body>" + "<script>document.write('ran')</script><img src=\"" +
            local.toEncoded() + "\"><img src=\"" + server.Url("/p.png").toUtf8() +
            "\"><a href=\"https://example.org/\">link</a></body></html>";

        UpdateInfoWindow w;
        // Clicks inside the shown page and then presses OK, while ShowPage() is waiting. The text
        // browser's source must still be empty afterwards, so the click has led to no other page.
        QTimer::singleShot(50, &w, [&w] {
            QTest::mouseClick(Named<QTextBrowser>(&w, "WebBrowser")->viewport(), Qt::LeftButton, {},
                              Named<QTextBrowser>(&w, "WebBrowser")->cursorRect().center());
            Named<QPushButton>(&w, "btn_OK")->click();
        });
        bool checkForUpdate = true;
        QVERIFY(w.ShowPage(page, TInfoCaption(), checkForUpdate));
        QTextDocument *doc = Named<QTextBrowser>(&w, "WebBrowser")->document();
        QVERIFY(doc->resource(QTextDocument::ImageResource, local).isNull());
        QVERIFY(doc->resource(QTextDocument::ImageResource, QUrl(server.Url("/p.png"))).isNull());
        QVERIFY(!Named<QTextBrowser>(&w, "WebBrowser")->toPlainText().contains("ran"));
        QVERIFY(Named<QTextBrowser>(&w, "WebBrowser")->source().isEmpty());
        QVERIFY(server.Requests().isEmpty());
    }
};

CORVELLE_TEST_MAIN(TestUpdate)
#include "tst_update.moc"
