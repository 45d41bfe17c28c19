#include "support/Catalogue.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace corvelle::test {

namespace {

// A <source> or <translation> element's text; lupdate writes a control
// character as <byte value="xd"/>.
QString ElementText(QXmlStreamReader &xml, QStringView element)
{
    // Expects the reader on the element's start tag and leaves it on the matching end tag, so the
    // caller's loop can simply go on.
    QString text;
    while (!xml.atEnd()) {
        xml.readNext();
        // The text arrives in pieces around each byte element, hence the appending. For a value of
        // xd the x is dropped and d is read as hex, giving character 13.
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

} // namespace

Catalogue ReadCatalogue(const QString &path)
{
    Catalogue catalogue;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot open %s", qUtf8Printable(path));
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
        qFatal("cannot read %s: %s", qUtf8Printable(path), qUtf8Printable(xml.errorString()));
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
    // The wait is two minutes at most, and it also fails if lupdate could not be started.
    if (!lupdate.waitForFinished(120000) || lupdate.exitCode() != 0)
        qFatal("lupdate failed");
    return ReadCatalogue(ts);
}

} // namespace corvelle::test
