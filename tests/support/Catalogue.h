#pragma once

#include <QHash>
#include <QPair>
#include <QString>
#include <QStringList>

class QTemporaryDir;

namespace corvelle::test {

using Key = QPair<QString, QString>; // context, source

struct Entry
{
    QString translation;
    QString type; // "", "unfinished", "obsolete", "vanished"
};

// A translation catalogue (.ts) as the tests compare them.
struct Catalogue
{
    QString language;
    QHash<Key, Entry> entries;
    QStringList duplicates;
};

Catalogue ReadCatalogue(const QString &path);

// The sources under src/ as lupdate finds them now, written to a fresh
// catalogue in `dir`.
Catalogue LupdateCatalogue(const QTemporaryDir &dir);

} // namespace corvelle::test
