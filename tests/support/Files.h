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

// Writes the whole of `data` as the file's bytes; whether it could.
inline bool WriteFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

} // namespace corvelle::test
