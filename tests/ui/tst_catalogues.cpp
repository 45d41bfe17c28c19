// Every language's catalogue in translations/ against the sources as lupdate
// reads them now: nothing missing, unfinished or left over, and every
// translation keeps what the program fills in or reacts to (%1, one "&"
// accelerator, its line breaks and the spaces it is joined by).
#include "support/Catalogue.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace corvelle::test;

namespace {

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
        for (const char *language :
             {"bg", "cs", "da", "de", "el", "es", "et", "fi", "fr", "ga", "hr", "hu",
              "it", "lt", "lv", "mt", "nl", "pl", "pt", "ro", "sk", "sl", "sv"}) {
            const QString name = QStringLiteral("corvelle_%1.ts").arg(QLatin1String(language));
            QVERIFY2(found.contains(name), qUtf8Printable(name + QStringLiteral(" is missing")));
        }
        for (const QString &name : std::as_const(found)) {
            if (name != QLatin1String("corvelle_en.ts"))
                QTest::newRow(qUtf8Printable(name)) << translations.filePath(name);
        }
    }

    void catalogue()
    {
        QFETCH(QString, path);
        const Catalogue catalogue = ReadCatalogue(path);
        const QString language = QFileInfo(path).completeBaseName().section(QLatin1Char('_'), 1);
        QCOMPARE(catalogue.language, language);
        QVERIFY2(catalogue.duplicates.isEmpty(), qUtf8Printable(catalogue.duplicates.join(u'\n')));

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
            // (corvelle-calc's) and a paragraph of the Help window, which
            // the box wraps itself, break where their language needs.
            const bool page = source.count(u'\n') > 3 || context == QLatin1String("HelpWindow");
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
        QVERIFY2(faults.isEmpty(), qUtf8Printable(faults.join(u'\n')));
    }
};

QTEST_GUILESS_MAIN(TestCatalogues)
#include "tst_catalogues.moc"
