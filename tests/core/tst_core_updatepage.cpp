#include "core/update/UpdatePage.h"

#include <QTest>

using namespace corvelle::update;

class TestUpdatePage : public QObject
{
    Q_OBJECT
private slots:
    void parsePage_data();
    void parsePage();
    void allTagsAndRenamedTags();
    void isNewerVersion_data();
    void isNewerVersion();
    void addresses_data();
    void addresses();
    void bareFileName_data();
    void bareFileName();
};

// An empty product or version in a row means that the tag was not read. The rows pin down how
// loosely or strictly a line is matched, so a change to the parser that looks harmless can fail
// here.
void TestUpdatePage::parsePage_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("version");

    QTest::newRow("usual page") << QByteArray("<html><head>\r\n"
                                              "<META NAME=\"mxProduct\" CONTENT=\"Corvelle\">\r\n"
                                              "<META NAME=\"mxVersion\" CONTENT=\"3.1\">\r\n"
                                              "</head></html>\r\n")
                                << "Corvelle"
                                << "3.1";
    QTest::newRow("bare LF and CR line ends")
        << QByteArray("<META NAME=\"mxProduct\" CONTENT=\"A\">\n<META NAME=\"mxVersion\" "
                      "CONTENT=\"4\">\r<META NAME=\"mxAuthor\" CONTENT=\"x\">")
        << "A"
        << "4";
    // The second line is still read: a line that does not match is passed over and does not end
    // the scan.
    QTest::newRow("lower-case META NAME is no tag")
        << QByteArray("<meta name=\"mxProduct\" CONTENT=\"A\">\n<META NAME=\"mxVersion\" "
                      "CONTENT=\"4\">")
        << ""
        << "4";
    // Unlike META NAME, which must be in capitals, this marker is found in any mix of cases.
    QTest::newRow("CONTENT= in any case")
        << QByteArray("<META NAME=\"mxProduct\" content=\"A\">\n<META NAME=\"mxVersion\" "
                      "CoNtEnT=\"4\">")
        << "A"
        << "4";
    QTest::newRow("tag names compared with case")
        << QByteArray("<META NAME=\"MXPRODUCT\" CONTENT=\"A\">\n<META NAME=\"mxversion\" "
                      "CONTENT=\"4\">")
        << ""
        << "";
    QTest::newRow("later line replaces earlier")
        << QByteArray("<META NAME=\"mxVersion\" CONTENT=\"3.1\">\n<META NAME=\"mxVersion\" "
                      "CONTENT=\"3.2\">")
        << ""
        << "3.2";
    // With no line break between them the second tag is lost, so a page joined into one line would
    // give its first tag alone.
    QTest::newRow("one tag per line, the first")
        << QByteArray("<META NAME=\"mxProduct\" CONTENT=\"A\"><META NAME=\"mxVersion\" "
                      "CONTENT=\"4\">")
        << "A"
        << "";
    // The two characters after META NAME are skipped unseen. Here they are :' in place of =" and
    // the name still comes out as mxVersion.
    QTest::newRow("name taken two characters after META NAME")
        << QByteArray("<META NAME:'mxVersion\" CONTENT=\"5\">") << ""
        << "5";
    // The opening mark may be any character, here a single quote, but the value ends at a double
    // quote.
    QTest::newRow("value taken one character after CONTENT=")
        << QByteArray("<META NAME=\"mxVersion\" CONTENT='5.1\">") << ""
        << "5.1";
    // The two markers are searched for separately on the line, so their order does not matter.
    QTest::newRow("CONTENT= before META NAME still counts")
        << QByteArray("CONTENT=\"6\" <META NAME=\"mxVersion\">") << ""
        << "6";
    QTest::newRow("no CONTENT= on the line")
        << QByteArray("<META NAME=\"mxVersion\" VALUE=\"6\">") << ""
        << "";
    // An unclosed value is dropped, not taken up to the end of the line.
    QTest::newRow("no closing quote") << QByteArray("<META NAME=\"mxVersion\" CONTENT=\"6") << ""
                                      << "";
    // The closing quote is the 255th character after the opening one, and the value is still taken
    // whole.
    QTest::newRow("value of 254 characters")
        << QByteArray("<META NAME=\"mxProduct\" CONTENT=\"" + QByteArray(254, 'p') + "\">")
        << QString(254, 'p') << "";
    // Here the quote is the 301st character. The value is dropped altogether, not cut to the
    // limit.
    QTest::newRow("closing quote beyond 255 characters")
        << QByteArray("<META NAME=\"mxProduct\" CONTENT=\"" + QByteArray(300, 'p') + "\">") << ""
        << "";
    QTest::newRow("empty value") << QByteArray("<META NAME=\"mxVersion\" CONTENT=\"\">") << ""
                                 << "";
    // The two bytes c3 a9 make one character. A hex digit typed straight after \xa9 would be taken
    // into the escape.
    QTest::newRow("UTF-8 text") << QByteArray("<META NAME=\"mxProduct\" CONTENT=\"Caf\xc3\xa9\">")
                                << QString::fromUtf8("Caf\xc3\xa9") << "";
    QTest::newRow("empty page") << QByteArray() << ""
                                << "";
}

void TestUpdatePage::parsePage()
{
    QFETCH(QByteArray, page);
    QFETCH(QString, product);
    QFETCH(QString, version);
    const PageValues values = ParsePage(page, PageTags());
    QCOMPARE(values.ProductName, product);
    QCOMPARE(values.Version, version);
}

void TestUpdatePage::allTagsAndRenamedTags()
{
    const QByteArray page = "<META NAME=\"mxProduct\" CONTENT=\"P\">\n"
                            "<META NAME=\"mxVersion\" CONTENT=\"V\">\n"
                            "<META NAME=\"mxDownload\" CONTENT=\"/d.exe\">\n"
                            "<META NAME=\"mxClientSideName\" CONTENT=\"c.exe\">\n"
                            "<META NAME=\"mxRunParameters\" CONTENT=\"/S /D=x\">\n"
                            "<META NAME=\"mxRedirection\" CONTENT=\"http://r/p\">\n"
                            "<META NAME=\"mxAuthor\" CONTENT=\"Au\">\n"
                            "<META NAME=\"mxEmail\" CONTENT=\"a@b\">\n"
                            "<META NAME=\"other\" CONTENT=\"ignored\">\n";
    const PageValues values = ParsePage(page, PageTags());
    QCOMPARE(values.ProductName, "P");
    QCOMPARE(values.Version, "V");
    QCOMPARE(values.Download, "/d.exe");
    QCOMPARE(values.ClientFileName, "c.exe");
    QCOMPARE(values.RunParameters, "/S /D=x");
    QCOMPARE(values.Redirection, "http://r/p");
    QCOMPARE(values.Author, "Au");
    QCOMPARE(values.Email, "a@b");

    // The tag names are settings: other names read other tags.
    PageTags renamed;
    renamed.Version = QStringLiteral("other");
    QCOMPARE(ParsePage(page, renamed).Version, "ignored");
}

// The rows together describe one rule: as many parts are compared as the current version has, from
// the left, and a part that is missing or is no number counts as 0. Equal versions are not newer.
void TestUpdatePage::isNewerVersion_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("offered");
    QTest::addColumn<bool>("newer");

    QTest::newRow("3.1") << "3.0"
                         << "3.1" << true;
    QTest::newRow("4") << "3.0"
                       << "4" << true;
    // Compared as text, 10.0 would sort before 3.0 and the update would be missed.
    QTest::newRow("10.0 as numbers, not text") << "3.0"
                                               << "10.0" << true;
    QTest::newRow("3.0") << "3.0"
                         << "3.0" << false;
    QTest::newRow("3.00") << "3.0"
                          << "3.00" << false;
    QTest::newRow("2.9") << "3.0"
                         << "2.9" << false;
    // The first part decides, 2 against 3, so the larger second part must not be looked at on its
    // own.
    QTest::newRow("2.10") << "3.0"
                          << "2.10" << false;
    QTest::newRow("3.0.1, extra parts not compared") << "3.0"
                                                     << "3.0.1" << false;
    QTest::newRow("3 counts as 3.0") << "3.0"
                                     << "3" << false;
    QTest::newRow("3 against 3.1 is older") << "3.1"
                                            << "3" << false;
    // 4 is read as 4.0. The first part settles it, although 0 is less than 5.
    QTest::newRow("4 against 3.5") << "3.5"
                                   << "4" << true;
    QTest::newRow("non-number part is 0") << "3.0"
                                          << "3.beta" << false;
    // x.9 is read as 0.9, which is older than 3.0.
    QTest::newRow("non-number part is 0, first part") << "3.0"
                                                      << "x.9" << false;
    QTest::newRow("current non-number part is 0") << "3.x"
                                                  << "3.1" << true;
    // The empty part keeps its place, giving 3, 0, 1. If it were skipped, the text would read as
    // 3.1 and count as newer.
    QTest::newRow("empty part is 0") << "3.0"
                                     << "3..1" << false;
    QTest::newRow("signs") << "3.0"
                           << "+4.0" << true;
    QTest::newRow("spaces make no number") << "3.0"
                                           << " 4.0" << false;
    // The number does not fit an int, so the part becomes 0 and no update is reported.
    QTest::newRow("too large for an int is 0") << "3.0"
                                               << "99999999999.0" << false;
    // A current version of one part compares one part, 3 with 3, and the 9 is not seen.
    QTest::newRow("one-part current") << "3"
                                      << "3.9" << false;
    // Here the third part does count, because the current version has three.
    QTest::newRow("three parts") << "3.0.1"
                                 << "3.0.2" << true;
}

void TestUpdatePage::isNewerVersion()
{
    QFETCH(QString, current);
    QFETCH(QString, offered);
    QFETCH(bool, newer);
    QCOMPARE(IsNewerVersion(current, offered), newer);
}

// The host column keeps a port and the path column keeps a query, as the row without a scheme
// shows. An address without a scheme is taken as not https.
void TestUpdatePage::addresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("https");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("path");

    QTest::newRow("http") << "http://www.a.example/x/u.htm" << false << "www.a.example"
                          << "/x/u.htm";
    QTest::newRow("HTTP in capitals") << "HTTP://h/p" << false << "h"
                                      << "/p";
    QTest::newRow("no scheme") << "h:8080/p?q=1" << false << "h:8080"
                               << "/p?q=1";
    QTest::newRow("https kept") << "https://h/p" << true << "h"
                                << "/p";
    // A leading slash means there is no host, and the empty host is how a caller can tell.
    QTest::newRow("bare path") << "/files/u.exe" << false << ""
                               << "/files/u.exe";
    // The path is filled in as a slash, since an HTTP request cannot have an empty one.
    QTest::newRow("host only") << "http://h" << false << "h"
                               << "/";
}

void TestUpdatePage::addresses()
{
    QFETCH(QString, address);
    QFETCH(bool, https);
    QFETCH(QString, host);
    QFETCH(QString, path);
    const Address split = SplitAddress(address);
    QCOMPARE(split.https, https);
    QCOMPARE(split.host, host);
    QCOMPARE(split.path, path);
}

// Both kinds of slash separate folders here, whatever platform the test runs on.
void TestUpdatePage::bareFileName_data()
{
    QTest::addColumn<QString>("clientName");
    QTest::addColumn<QString>("bare");

    QTest::newRow("plain") << "setup.exe"
                           << "setup.exe";
    QTest::newRow("slashes") << "../../etc/setup.exe"
                             << "setup.exe";
    QTest::newRow("backslashes") << "C:\\Windows\\setup.exe"
                                 << "setup.exe";
    // The last separator of either kind counts. Cutting at the last forward slash alone would
    // leave c\setup.exe.
    QTest::newRow("mixed") << "a\\b/c\\setup.exe"
                           << "setup.exe";
    // The result can be empty for a name that is not, so callers have to allow for that.
    QTest::newRow("folder only") << "dir/"
                                 << "";
}

void TestUpdatePage::bareFileName()
{
    QFETCH(QString, clientName);
    QFETCH(QString, bare);
    QCOMPARE(BareFileName(clientName), bare);
}

// No application object is created, as these functions only work on text. The .moc file is
// included below because the Q_OBJECT class is defined in this .cpp file.
QTEST_APPLESS_MAIN(TestUpdatePage)
#include "tst_core_updatepage.moc"
