// Every language's catalogue in translations/ against the sources as lupdate
// reads them now: nothing missing, unfinished or left over, and every
// translation keeps what the program fills in or reacts to (%1, one "&"
// accelerator, its line breaks and the spaces it is joined by).
#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

using Key = QPair<QString, QString>; // context, source

struct Entry
{
    QString translation;
    QString type; // "", "unfinished", "obsolete", "vanished"
};

struct Catalogue
{
    QString language;
    QHash<Key, Entry> entries;
    QStringList duplicates;
};

// A <source> or <translation> element's text; lupdate writes a control
// character as <byte value="xd"/>.
QString ElementText(QXmlStreamReader &xml, QStringView element)
{
    QString text;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && xml.name() == QLatin1String("byte"))
            text +=
                QChar(xml.attributes().value(QLatin1String("value")).mid(1).toUShort(nullptr, 16));
        else if (xml.isEndElement() && xml.name() == element)
            break;
    }
    return text;
}

Catalogue ReadCatalogue(const QString &path)
{
    Catalogue catalogue;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot open %s", qPrintable(path));
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("TS")) {
            catalogue.language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = ElementText(xml, u"source");
        } else if (xml.name() == QLatin1String("translation")) {
            Entry entry;
            entry.type = xml.attributes().value(QLatin1String("type")).toString();
            entry.translation = ElementText(xml, u"translation");
            if (catalogue.entries.contains({context, source}))
                catalogue.duplicates << source;
            catalogue.entries.insert({context, source}, entry);
        }
    }
    if (xml.hasError())
        qFatal("cannot read %s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return catalogue;
}

// The sources as lupdate finds them now, written to a fresh catalogue.
Catalogue LupdateCatalogue(const QTemporaryDir &dir)
{
    const QString ts = dir.filePath(QStringLiteral("check_en.ts"));
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const QString src = qEnvironmentVariable("CORVELLE_SOURCE_DIR") + QStringLiteral("/src");
    lupdate.start(QStringLiteral(CORVELLE_LUPDATE),
                  {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                   QStringLiteral("-recursive"), src, QStringLiteral("-ts"), ts});
    if (!lupdate.waitForFinished(120000) || lupdate.exitCode() != 0)
        qFatal("lupdate failed");
    return ReadCatalogue(ts);
}

// What the program fills in or reacts to, in a form to compare.
QStringList Placeholders(const QString &text)
{
    static const QRegularExpression arg(QStringLiteral("%(\\d+)"));
    QStringList found;
    for (const auto &match : arg.globalMatch(text))
        found << match.captured();
    found.sort();
    return found;
}

// "&x" marks an accelerator; "&&" is a plain "&", and "& " (as in "Author &
// Program") is none either.
int Accelerators(const QString &text)
{
    int count = 0;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        if (!text[i + 1].isSpace())
            ++count;
    }
    return count;
}

QString Edges(const QString &text)
{
    static const QRegularExpression lead(QStringLiteral("^\\s*"));
    static const QRegularExpression trail(QStringLiteral("\\s*$"));
    return QStringLiteral("[%1|%2]").arg(lead.match(text).captured(), trail.match(text).captured());
}

} // namespace

class TestCatalogues : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    Catalogue m_sources;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_sources = LupdateCatalogue(m_dir);
        QVERIFY(m_sources.entries.size() > 100);
    }

    void catalogue_data()
    {
        QTest::addColumn<QString>("path");
        const QDir translations(qEnvironmentVariable("CORVELLE_SOURCE_DIR") +
                                QStringLiteral("/translations"));
        QStringList found = translations.entryList({QStringLiteral("corvelle_*.ts")});
        // The languages the program is meant to speak; a new file adds one.
        for (const char *language : {"de", "fr", "es", "it", "nl", "pl", "pt"}) {
            const QString name = QStringLiteral("corvelle_%1.ts").arg(QLatin1String(language));
            QVERIFY2(found.contains(name), qPrintable(name + QStringLiteral(" is missing")));
        }
        for (const QString &name : std::as_const(found)) {
            if (name != QLatin1String("corvelle_en.ts"))
                QTest::newRow(qPrintable(name)) << translations.filePath(name);
        }
    }

    void catalogue()
    {
        QFETCH(QString, path);
        const Catalogue catalogue = ReadCatalogue(path);
        const QString language = QFileInfo(path).completeBaseName().section(QLatin1Char('_'), 1);
        QCOMPARE(catalogue.language, language);
        QVERIFY2(catalogue.duplicates.isEmpty(), qPrintable(catalogue.duplicates.join(u'\n')));

        QStringList faults;
        for (auto it = m_sources.entries.cbegin(); it != m_sources.entries.cend(); ++it) {
            const auto &[context, source] = it.key();
            const QString where = QStringLiteral("%1 \"%2\"").arg(context, source.left(60));
            const auto entry = catalogue.entries.constFind(it.key());
            if (entry == catalogue.entries.cend()) {
                faults << where + QStringLiteral(": missing");
                continue;
            }
            const QString &text = entry->translation;
            if (!entry->type.isEmpty() || text.isEmpty()) {
                faults << where + QStringLiteral(": ") +
                              (entry->type.isEmpty() ? QStringLiteral("empty") : entry->type);
                continue;
            }
            if (Placeholders(text) != Placeholders(source))
                faults << where + QStringLiteral(": placeholders %1, not %2")
                                      .arg(Placeholders(text).join(u' '),
                                           Placeholders(source).join(u' '));
            if (Accelerators(text) != Accelerators(source))
                faults << where + QStringLiteral(": %1 accelerators, not %2")
                                      .arg(Accelerators(text))
                                      .arg(Accelerators(source));
            // A caption's or message's lines are kept; a page of help text
            // (corvelle-calc's) wraps its paragraphs as its language needs.
            const bool page = source.count(u'\n') > 3;
            if ((!page && text.count(u'\n') != source.count(u'\n')) ||
                text.count(u'\r') != source.count(u'\r'))
                faults << where + QStringLiteral(": line breaks differ");
            if (Edges(text) != Edges(source))
                faults << where + QStringLiteral(": leading or trailing spaces differ");
        }
        for (auto it = catalogue.entries.cbegin(); it != catalogue.entries.cend(); ++it) {
            if (!m_sources.entries.contains(it.key()))
                faults << QStringLiteral("%1 \"%2\": no longer in the sources")
                              .arg(it.key().first, it.key().second.left(60));
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }
};

QTEST_GUILESS_MAIN(TestCatalogues)
#include "tst_catalogues.moc"
