#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace corvelle::test {

// A file's bytes, or none when it cannot be read.
inline QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace corvelle::test
