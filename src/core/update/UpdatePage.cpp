/*
 * Reads an update-information page into plain values and works out what a version, an address or a
 * file name in them amounts to. ParsePage cuts the page into lines, QuotedText lifts the name and
 * the value out of a line, and StoreValue puts the value in the field whose tag matches. The
 * remaining functions work on their arguments alone, in no set order. No state is kept between
 * calls, and malformed text gives an empty value, a 0 or a skipped line rather than an error.
 */
#include "core/update/UpdatePage.h"

#include <QStringList>

#include <optional>

namespace corvelle::update {

namespace {

// A tag's name or value: from start to the next double quote, which has to
// come within 255 characters.
std::optional<QString> QuotedText(QStringView line, qsizetype start)
{
    if (start > line.size())
        return std::nullopt;
    const qsizetype end = line.indexOf(QLatin1Char('"'), start);
    // The longest text accepted is 254 characters; an empty one ("" in the page) counts as found.
    if (end < 0 || end - start >= 255)
        return std::nullopt;
    return line.sliced(start, end - start).toString();
}

void StoreValue(PageValues &values, const PageTags &tags, const QString &name, const QString &value)
{
    const std::pair<const QString *, QString *> fields[] = {
        {&tags.ProductName, &values.ProductName},
        {&tags.Version, &values.Version},
        {&tags.Download, &values.Download},
        {&tags.ClientFileName, &values.ClientFileName},
        {&tags.RunParameters, &values.RunParameters},
        {&tags.Redirection, &values.Redirection},
        {&tags.Author, &values.Author},
        {&tags.Email, &values.Email},
    };
    // Names must match in case as well, and an unknown name changes nothing. The loop runs on
    // after a match, so two fields given the same tag name both get the value.
    for (const auto &[tag, slot] : fields) {
        if (*tag == name)
            *slot = value;
    }
}

// A whole number, optionally signed, that fits an int; anything else is 0.
int PartValue(QStringView part)
{
    QStringView digits = part;
    if (!digits.isEmpty() && (digits.front() == u'+' || digits.front() == u'-'))
        digits = digits.sliced(1);
    if (digits.isEmpty())
        return 0;
    // One stray character voids the whole part: "3b" gives 0, not 3.
    for (QChar ch : digits) {
        if (ch < u'0' || ch > u'9')
            return 0;
    }
    bool ok = false;
    const int value = part.toInt(&ok);
    return ok ? value : 0;
}

} // namespace

PageValues ParsePage(const QByteArray &page, const PageTags &tags)
{
    PageValues values;
    const QString text = QString::fromUtf8(page);
    qsizetype lineStart = 0;
    while (lineStart <= text.size()) {
        qsizetype lineEnd = lineStart;
        while (lineEnd < text.size() && text[lineEnd] != u'\r' && text[lineEnd] != u'\n')
            ++lineEnd;
        const QStringView line = QStringView(text).sliced(lineStart, lineEnd - lineStart);
        lineStart = lineEnd + 1;

        const qsizetype meta = line.indexOf(QLatin1String("META NAME"));
        if (meta < 0)
            continue;
        const qsizetype content = line.indexOf(QLatin1String("CONTENT="), 0, Qt::CaseInsensitive);
        if (content < 0)
            continue;
        // In META NAME="mxVersion" CONTENT="1.2" the matches are at 0 and 22, so the name starts
        // at 11 and the value at 31. The skipped characters are not checked.
        const auto name = QuotedText(line, meta + 11);
        const auto value = QuotedText(line, content + 9);
        if (name && value)
            StoreValue(values, tags, *name, *value);
    }
    return values;
}

bool IsNewerVersion(const QString &current, const QString &offered)
{
    const QStringList currentParts = current.split(QLatin1Char('.'));
    const QStringList offeredParts = offered.split(QLatin1Char('.'));
    // The first differing part decides: 1.10 is newer than 1.9, as 10 > 9. From 1.2, an offered
    // 1.2.5 is not newer, since its third part is never reached.
    for (qsizetype i = 0; i < currentParts.size(); ++i) {
        const int mine = PartValue(currentParts[i]);
        const int theirs = i < offeredParts.size() ? PartValue(offeredParts[i]) : 0;
        if (theirs != mine)
            return theirs > mine;
    }
    return false;
}

Address SplitAddress(const QString &address)
{
    const QLatin1String http("http://");
    const QLatin1String https("https://");
    Address result;
    QString rest = address;
    if (rest.startsWith(http, Qt::CaseInsensitive)) {
        rest.remove(0, http.size());
    } else if (rest.startsWith(https, Qt::CaseInsensitive)) {
        result.https = true;
        rest.remove(0, https.size());
    }
    const qsizetype slash = rest.indexOf(QLatin1Char('/'));
    if (slash < 0) {
        result.host = rest;
        result.path = QStringLiteral("/");
    } else {
        result.host = rest.left(slash);
        result.path = rest.mid(slash);
    }
    return result;
}

QString NormalisePageUrl(const QString &url)
{
    if (url.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
        url.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        return url;
    return QStringLiteral("http://") + url;
}

QString BareFileName(const QString &clientFileName)
{
    // Without a slash both searches give -1, so the cut falls at 0 and the whole name stays; a
    // name ending in a slash gives an empty result.
    const qsizetype cut = std::max(clientFileName.lastIndexOf(QLatin1Char('/')),
                                   clientFileName.lastIndexOf(QLatin1Char('\\')));
    return clientFileName.mid(cut + 1);
}

} // namespace corvelle::update
