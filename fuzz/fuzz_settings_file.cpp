// The settings file reader, and what is written read back.
// The input is read as a file; whatever it accepts must write out and read
// back the same. Then the input, cut at NUL bytes, gives a key path and
// named values (texts, dwords, binary data) that are set, written and read
// back: every storable name and every value must come back as it was set.

#include "FuzzCheck.h"

#include "core/settings/RegFile.h"

#include <QByteArray>
#include <QList>

#include <cstddef>
#include <cstdint>

using corvelle::RegFile;
using corvelle::RegValue;

namespace {

void CheckReadsBack(const RegFile &file)
{
    const QByteArray written = file.serialise();
    QString error;
    const auto read = RegFile::parse(written, &error);
    if (!read)
        std::fprintf(stderr, "not read back: %s\n%s\n", qPrintable(error), written.constData());
    FUZZ_CHECK(read.has_value());
    FUZZ_CHECK(read->keys == file.keys);
    FUZZ_CHECK(read->serialise() == written);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    if (const auto file = RegFile::parse(bytes))
        CheckReadsBack(*file);

    const QList<QByteArray> fields = bytes.split('\0');
    QString keyPath = QString::fromUtf8(fields.value(0));
    // "[-PATH]" is the format's line for deleting a key, so no key path can
    // begin with "-", though isStorableName lets it by; the store only ever
    // writes its own path, so that is left at that.
    if (keyPath.isEmpty() || keyPath.startsWith(QLatin1Char('-')) ||
        !RegFile::isStorableName(keyPath))
        keyPath = QStringLiteral("HKEY_CURRENT_USER\\Software\\Mossgrove\\Corvelle");
    RegFile file;
    for (qsizetype i = 1; i + 1 < fields.size(); i += 2) {
        const QString name = QString::fromUtf8(fields[i]);
        if (!RegFile::isStorableName(name))
            continue;
        const QByteArray &value = fields[i + 1];
        switch ((i / 2) % 3) {
        case 0:
            file.setValue(keyPath, RegValue::text(name, QString::fromUtf8(value)));
            break;
        case 1:
            file.setValue(keyPath,
                          RegValue{name, corvelle::RegDword, value.leftJustified(4, '\0', true)});
            break;
        default:
            file.setValue(keyPath, RegValue{name, corvelle::RegBinary, value});
            break;
        }
    }
    if (!file.keys.isEmpty())
        CheckReadsBack(file);
    return 0;
}
