// The update page parser, the version rule and the address handling.
// The whole input is a page; its first three lines are also taken as a
// current version, an offered version and an address.

#include "FuzzCheck.h"

#include "core/update/UpdatePage.h"

#include <QByteArray>
#include <QList>

#include <cstddef>
#include <cstdint>

using namespace corvelle::update;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray page(reinterpret_cast<const char *>(data), qsizetype(size));
    const PageValues values = ParsePage(page, PageTags{});
    // A tag's value runs to the next quote and stops at the line's end.
    for (const QString *value :
         {&values.ProductName, &values.Version, &values.Download, &values.ClientFileName,
          &values.RunParameters, &values.Redirection, &values.Author, &values.Email}) {
        FUZZ_CHECK(!value->contains(QLatin1Char('"')));
        FUZZ_CHECK(!value->contains(QLatin1Char('\n')) && !value->contains(QLatin1Char('\r')));
        FUZZ_CHECK(value->size() <= 255);
    }

    const QList<QByteArray> lines = page.split('\n');
    const QString current = QString::fromUtf8(lines.value(0));
    const QString offered = QString::fromUtf8(lines.value(1));
    const QString address = QString::fromUtf8(lines.value(2));

    // The version rule is an order: nothing is newer than itself, and of two
    // versions at most one is newer than the other.
    FUZZ_CHECK(!IsNewerVersion(current, current));
    FUZZ_CHECK(!(IsNewerVersion(current, offered) && IsNewerVersion(offered, current)));
    IsNewerVersion(QStringLiteral("3.0"), values.Version);

    for (const QString &a : {address, values.Download, values.Redirection}) {
        const Address split = SplitAddress(a);
        FUZZ_CHECK(!split.host.contains(QLatin1Char('/')));
        FUZZ_CHECK(split.path.isEmpty() || split.path.startsWith(QLatin1Char('/')));
        const QString normal = NormalisePageUrl(a);
        FUZZ_CHECK(normal.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
                   normal.startsWith(QLatin1String("https://"), Qt::CaseInsensitive));
        FUZZ_CHECK(NormalisePageUrl(normal) == normal);
    }
    const QString bare =
        BareFileName(values.ClientFileName.isEmpty() ? address : values.ClientFileName);
    FUZZ_CHECK(!bare.contains(QLatin1Char('/')) && !bare.contains(QLatin1Char('\\')));
    return 0;
}
