// Writes settings through SettingsStore from a process of its own, for the
// tests that run several instances at once or kill one in the middle of a write.
//   store_writer spin          writes "TaxRate" over and over (values from
//                              SpinValue); prints "ready" after the first write
//   store_writer loop P N      writes the values P-0 ... P-(N-1), one store each
//   store_writer hold          takes the store's write lock, prints "held" and
//                              keeps it until killed or stdin ends
//   store_writer serve         keeps one store open; each line "NAME VALUE" read
//                              from stdin is written and answered with "ok" or
//                              "error: MESSAGE"
//   store_writer history PATH  appends to a history kept in PATH and writes it
//                              after each entry, over and over; prints "ready"
//                              after the first write
#include "core/calc/Errors.h"
#include "core/history/History.h"
#ifndef Q_OS_WIN
#include "core/settings/SettingsFile.h"
#endif
#include "core/settings/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QString>
#include <QTextStream>

#include <cstdio>

namespace {

const QString kSection = QStringLiteral("Corvelle");

// Round i's value: i, a run of i % 64 "x", and i again, so that a reader can
// tell a whole value from a part of one.
QString SpinValue(quint64 i)
{
    return QStringLiteral("%1:%2:%1").arg(i).arg(QString(static_cast<qsizetype>(i % 64), u'x'));
}

void say(const QString &line)
{
    std::fputs(qPrintable(line + u'\n'), stdout);
    std::fflush(stdout);
}

int spin()
{
    for (quint64 i = 0;; ++i) {
        SettingsStore store;
        store.WriteSettingText(kSection, QStringLiteral("TaxRate"), SpinValue(i));
        if (i == 0)
            say(QStringLiteral("ready"));
    }
}

int loop(const QString &prefix, int count)
{
    for (int i = 0; i < count; ++i) {
        SettingsStore store;
        store.WriteSettingNumber(kSection, QStringLiteral("%1-%2").arg(prefix).arg(i), i);
    }
    return 0;
}

// Windows keeps the settings in the registry: there is no file to lock.
#ifndef Q_OS_WIN
int hold()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                           QStringLiteral("/Mossgrove");
    QDir().mkpath(folder);
    corvelle::SettingsFileLock lock(folder + QStringLiteral("/Corvelle.reg.lock"));
    if (!lock.lock(10000))
        return 1;
    say(QStringLiteral("held"));
    QTextStream in(stdin);
    while (!in.readLine().isNull()) {
    }
    return 0;
}

#endif

int serve()
{
    SettingsStore store;
    QTextStream in(stdin);
    QString line;
    while (in.readLineInto(&line)) {
        const QString name = line.section(u' ', 0, 0);
        try {
            store.WriteSettingText(kSection, name, line.section(u' ', 1));
            say(QStringLiteral("ok"));
        } catch (const corvelle::Error &e) {
            say(QStringLiteral("error: ") + e.message());
        }
    }
    return 0;
}

// Entry i's amount is i and its total i again, so that a reader can tell
// whole entries from parts of one.
int history(const QString &path)
{
    corvelle::HistoryLog log(path);
    for (quint64 i = 0;; ++i) {
        corvelle::HistoryEntry entry;
        entry.time = QDateTime::currentDateTimeUtc();
        entry.amount = *corvelle::Decimal::FromPlain(QString::number(i));
        entry.rate = *corvelle::Rate::FromPlain(u"17.5");
        entry.taxShown =
            QStringLiteral("\u00a3 %1").arg(QString(static_cast<qsizetype>(i % 64), u'x'));
        entry.totalShown = QStringLiteral("\u00a3 %1").arg(i);
        entry.total = *corvelle::Decimal::FromPlain(QString::number(i));
        log.Append(entry);
        log.Flush();
        if (i == 0)
            say(QStringLiteral("ready"));
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    try {
        if (args.size() == 2 && args[1] == u"spin")
            return spin();
        if (args.size() == 4 && args[1] == u"loop")
            return loop(args[2], args[3].toInt());
#ifndef Q_OS_WIN
        if (args.size() == 2 && args[1] == u"hold")
            return hold();
#endif
        if (args.size() == 2 && args[1] == u"serve")
            return serve();
        if (args.size() == 3 && args[1] == u"history")
            return history(args[2]);
    } catch (const corvelle::Error &e) {
        say(QStringLiteral("error: ") + e.message());
        return 1;
    }
    say(QStringLiteral(
        "usage: store_writer spin | loop PREFIX COUNT | hold | serve | history PATH"));
    return 2;
}
