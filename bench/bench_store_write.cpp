// A keystroke in the rate field, as far as the store is concerned: the text is
// filtered and written through a fresh SettingsStore (lock, re-read, atomic
// save). Prints the median and 99th percentile per write beside the floor of
// an atomic save of the same bytes (QSaveFile: temporary file, one fdatasync,
// rename), measured in interleaved rounds in the same run, the CPU time per
// write, and, when strace is installed, the fdatasync and fsync calls per
// write counted from outside.
//
//   bench_store_write [WRITES]     the figures (default 4000 writes)
//   bench_store_write --child N    N writes and nothing else (run under strace)
#include "BenchReport.h"

#include "core/calc/EntryRules.h"
#include "core/settings/SettingNames.h"
#include "core/settings/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// What the folder holds after a few runs of the program: the five values.
const QByteArray kSeed = "Windows Registry Editor Version 5.00\n\n"
                         "[HKEY_CURRENT_USER\\Software\\Mossgrove\\Corvelle]\n"
                         "\"TaxRate\"=\"17.5\"\n\"Left\"=\"466\"\n\"Top\"=\"248\"\n"
                         "\"Sound\"=\"1\"\n\"MoneySym\"=\"£\"\n\n";

// The field's texts while someone types "12.75" and deletes it again.
const QStringList kTyping{
    QStringLiteral("1"),     QStringLiteral("12"),   QStringLiteral("12."), QStringLiteral("12.7"),
    QStringLiteral("12.75"), QStringLiteral("12.7"), QStringLiteral("12."), QStringLiteral("12"),
    QStringLiteral("1"),     QStringLiteral(""),
};

void keystroke(int i)
{
    SettingsStore store;
    store.WriteSettingText(corvelle::setting::Section, corvelle::setting::TaxRate,
                           corvelle::FilterRateText(kTyping[i % kTyping.size()]));
}

// A private config folder holding the seed file; the store finds it through
// XDG_CONFIG_HOME.
bool useFreshConfig(const QTemporaryDir &dir)
{
    if (!dir.isValid())
        return false;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path()));
    const QString folder = dir.path() + QStringLiteral("/Mossgrove");
    QFile file(folder + QStringLiteral("/Corvelle.reg"));
    return QDir().mkpath(folder) && file.open(QIODevice::WriteOnly) &&
           file.write(kSeed) == kSeed.size();
}

double cpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

double percentile(std::vector<double> samples, double p)
{
    std::sort(samples.begin(), samples.end());
    const auto at = static_cast<size_t>(p * double(samples.size() - 1) + 0.5);
    return samples[at];
}

// fdatasync plus fsync calls made by N writes in a child run under strace, or
// a negative number when strace is not there or failed.
double syncsPerWrite(int writes)
{
    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    if (strace.isEmpty())
        return -1;
    QTemporaryDir dir;
    const QString summary = dir.path() + QStringLiteral("/strace.txt");
    QProcess child;
    child.start(strace, {QStringLiteral("-f"), QStringLiteral("-c"), QStringLiteral("-e"),
                         QStringLiteral("trace=fdatasync,fsync"), QStringLiteral("-o"), summary,
                         QCoreApplication::applicationFilePath(), QStringLiteral("--child"),
                         QString::number(writes)});
    if (!child.waitForFinished(600000) || child.exitCode() != 0)
        return -1;
    QFile file(summary);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    // "% time  seconds  usecs/call  calls  [errors]  syscall": calls is the
    // fourth column of a syscall's row.
    qint64 calls = 0;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QList<QByteArray> columns = line.simplified().split(' ');
        if (columns.size() >= 5 && (columns.last() == "fdatasync" || columns.last() == "fsync"))
            calls += columns[3].toLongLong();
    }
    return double(calls) / writes;
}

int child(int writes)
{
    QTemporaryDir dir;
    if (!useFreshConfig(dir))
        return 1;
    for (int i = 0; i < writes; ++i)
        keystroke(i);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == u"--child")
        return child(args[2].toInt());
    const int writes = args.size() > 1 ? std::max(100, args[1].toInt()) : 4000;

    QTemporaryDir dir;
    if (!useFreshConfig(dir)) {
        std::fprintf(stderr, "bench_store_write: no temporary config folder\n");
        return 1;
    }
    const QString floorPath = dir.path() + QStringLiteral("/floor.reg");

    // Interleaved rounds, so that a slow spell of the machine falls on both.
    const int rounds = 20;
    const int perRound = writes / rounds;
    std::vector<double> store;
    std::vector<double> floor;
    double storeCpu = 0;
    int failures = 0;
    for (int round = 0; round < rounds; ++round) {
        const double cpuStart = cpuSeconds();
        for (int i = 0; i < perRound; ++i) {
            const auto start = Clock::now();
            try {
                keystroke(round * perRound + i);
            } catch (...) {
                ++failures;
            }
            store.push_back(
                std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
        storeCpu += cpuSeconds() - cpuStart;
        for (int i = 0; i < perRound; ++i) {
            const auto start = Clock::now();
            QSaveFile out(floorPath);
            if (!out.open(QIODevice::WriteOnly) || out.write(kSeed) != kSeed.size() ||
                !out.commit())
                ++failures;
            floor.push_back(
                std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
    }

    const double storeMedian = percentile(store, 0.5);
    const double floorMedian = percentile(floor, 0.5);
    std::printf("rate keystroke write (%zu writes, %d rounds interleaved with the floor)\n",
                store.size(), rounds);
    std::printf("  store write     median %.3f ms   p99 %.3f ms   cpu %.3f ms/write\n", storeMedian,
                percentile(store, 0.99), 1000 * storeCpu / double(store.size()));
    std::printf("  floor (QSaveFile of the same bytes)   median %.3f ms   p99 %.3f ms\n",
                floorMedian, percentile(floor, 0.99));
    using corvelle::bench::Format;
    corvelle::bench::Goals goals;
    goals.AtMost("  store write, median",
                 Format("%.3f ms", storeMedian) + Format(" = %.2fx", storeMedian / floorMedian),
                 Format("QSaveFile %.3f ms", floorMedian), storeMedian, 1, " ms");
    const double syncs = syncsPerWrite(500);
    if (syncs < 0)
        std::printf("  fdatasync+fsync per write: not counted (no strace)\n");
    else
        goals.AtMost("  fdatasync+fsync per write", Format("%.2f", syncs), "strace, 500 writes",
                     syncs, 1, "");
    if (failures) {
        std::printf("  %d writes failed\n", failures);
        return 1;
    }
    return goals.ExitStatus("bench_store_write");
}
