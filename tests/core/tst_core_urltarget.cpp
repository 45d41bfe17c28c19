#include "core/links/UrlTarget.h"

#include <QTest>

using corvelle::UrlType;
using corvelle::UrlLinkProps;

// Lets the struct be used as a column type by addColumn and QFETCH. The macro has to stand outside
// any namespace.
Q_DECLARE_METATYPE(UrlLinkProps)

class TestUrlTarget : public QObject
{
    Q_OBJECT
private slots:
    void registrationMailWhole();
    void webSiteTarget();
    void targets_data();
    void targets();
    void desktopUrl_data();
    void desktopUrl();
};

// Every body line ends in %0A%0D, and the second pair in a row is an empty line. Spaces are left
// unescaped at this stage.
static const QString kMailTarget = QStringLiteral(
    "mailto:info@mossgrove.example"
    "?Subject=Register Corvelle v2.8"
    "&Body=Hello, I would like to register my copy of Corvelle.%0A%0D%0A%0D"
    "Just for my own curiosity, where do you live on this small planet of ours...and from "
    "where did you download this program.%0A%0D%0A%0D");

void TestUrlTarget::registrationMailWhole()
{
    const QString target = corvelle::TargetString(corvelle::RegistrationMailLink());
    QCOMPARE(target, kMailTarget);
    // Empty copy fields must be left out entirely, not written with nothing after the equals sign.
    QVERIFY(!target.contains(QLatin1String("&Bcc=")));
    QVERIFY(!target.contains(QLatin1String("&Cc=")));
}

void TestUrlTarget::webSiteTarget()
{
    // The web link opens the bare address, without a scheme.
    QCOMPARE(corvelle::TargetString(corvelle::WebSiteLink()), QStringLiteral("mossgrove.example"));
    QVERIFY(corvelle::SupportMailAddress().endsWith(QLatin1String("@mossgrove.example")));
}

void TestUrlTarget::targets_data()
{
    QTest::addColumn<UrlLinkProps>("link");
    QTest::addColumn<QString>("target");

    auto mail = [](QString subject, QStringList body, QString bcc, QString cc) {
        UrlLinkProps link;
        link.URLType = UrlType::utMail;
        link.URL = QStringLiteral("a@b.example");
        link.MailSubject = subject;
        link.MailBody = body;
        link.Bcc = bcc;
        link.Cc = cc;
        return link;
    };
    UrlLinkProps custom;
    custom.URL = QStringLiteral("x.example/page");
    QTest::newRow("custom, empty prefix") << custom << "x.example/page";
    custom.CustomURLType = QStringLiteral("gopher://");
    QTest::newRow("custom, prefix") << custom << "gopher://x.example/page";
    UrlLinkProps mailWithPrefix = mail({}, {}, {}, {});
    mailWithPrefix.CustomURLType = QStringLiteral("gopher://");
    QTest::newRow("mail ignores the custom prefix") << mailWithPrefix << "mailto:a@b.example";

    QTest::newRow("address only") << mail({}, {}, {}, {}) << "mailto:a@b.example";
    QTest::newRow("subject kept as typed")
        << mail("Hi there. & more", {}, {}, {}) << "mailto:a@b.example?Subject=Hi there. & more";
    QTest::newRow("one empty body line")
        << mail("S", {QString()}, {}, {}) << "mailto:a@b.example?Subject=S&Body=%0A%0D";
    QTest::newRow("body lines")
        << mail("S", {"one two.", "", "three"}, {}, {})
        << "mailto:a@b.example?Subject=S&Body=one two.%0A%0D%0A%0Dthree%0A%0D";
    QTest::newRow("break inside a line")
        << mail("S", {"a\r\nb"}, {}, {}) << "mailto:a@b.example?Subject=S&Body=a%0A%0Db%0A%0D";
    QTest::newRow("bcc then cc")
        << mail("S", {"x"}, "h@b.example", "c@b.example")
        << "mailto:a@b.example?Subject=S&Body=x%0A%0D&Bcc=h@b.example&Cc=c@b.example";
    QTest::newRow("cc only") << mail("S", {}, {}, "c@b.example")
                             << "mailto:a@b.example?Subject=S&Cc=c@b.example";
    // Without a subject the first field must still open the query, or the
    // mail program would read it as part of the address.
    QTest::newRow("body without subject")
        << mail({}, {"x"}, {}, {}) << "mailto:a@b.example?Body=x%0A%0D";
    QTest::newRow("bcc alone") << mail({}, {}, "h@b.example", {})
                               << "mailto:a@b.example?Bcc=h@b.example";
}

void TestUrlTarget::targets()
{
    QFETCH(UrlLinkProps, link);
    QFETCH(QString, target);
    QCOMPARE(corvelle::TargetString(link), target);
}

// The shown column is what QUrl::toString gives, with %20 turned back into a space. The encoded
// column is the exact bytes of toEncoded.
void TestUrlTarget::desktopUrl_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QByteArray>("encoded");

    QByteArray mailEncoded = kMailTarget.toUtf8();
    // Only the spaces need escaping. The percent signs must stay single, as %0A turned into %250A
    // would reach the mail program as plain text.
    mailEncoded.replace(' ', "%20");
    QTest::newRow("registration mail") << kMailTarget << kMailTarget << mailEncoded;
    QTest::newRow("bare web address")
        << "www.mossgrove.example"
        << "http://www.mossgrove.example" << QByteArray("http://www.mossgrove.example");
    QTest::newRow("address with scheme kept")
        << "https://www.mossgrove.example/a%20b?x=1"
        << "https://www.mossgrove.example/a b?x=1"
        << QByteArray("https://www.mossgrove.example/a%20b?x=1");
}

void TestUrlTarget::desktopUrl()
{
    QFETCH(QString, target);
    QFETCH(QString, shown);
    QFETCH(QByteArray, encoded);
    const QUrl url = corvelle::TargetUrl(target);
    QVERIFY(url.isValid());
    QCOMPARE(url.toString(), shown);
    // What the desktop launcher is given: escapes such as %0A%0D pass through
    // as they are, never decoded nor escaped a second time.
    QCOMPARE(url.toEncoded(), encoded);
}

QTEST_APPLESS_MAIN(TestUrlTarget)
#include "tst_core_urltarget.moc"
