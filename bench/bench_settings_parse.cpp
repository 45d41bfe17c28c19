// Reading a large settings file: the same shape at 1 MB and at 2 MB (one key
// with many values, then many keys), each parsed and written back several
// times in interleaved rounds. Prints the median per parse and per save,
// their thread CPU time, and the 2 MB / 1 MB ratio, which is about 2 when the
// work grows with the size of the file and about 4 when it grows with its
// square.
#include "BenchReport.h"

#include "core/settings/RegFile.h"

#include <QByteArray>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

QByteArray settingsFile(int values)
{
    QByteArray text = "Windows Registry Editor Version 5.00\n\n"
                      "[HKEY_CURRENT_USER\\Software\\Mossgrove\\Corvelle]\n";
    for (int i = 0; i < values; ++i)
        text += "\"Value" + QByteArray::number(i) + "\"=\"" + QByteArray(12, 'x') + "\"\n";
    text += '\n';
    for (int i = 0; i < values / 4; ++i)
        text += "[HKEY_CURRENT_USER\\Software\\Mossgrove\\K" + QByteArray::number(i) + "]\n";
    return text;
}

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

struct Figures
{
    std::vector<double> parseWall, parseCpu, saveWall;
};

void measure(const QByteArray &bytes, Figures &figures)
{
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const double cpu = threadCpuMs();
    auto file = corvelle::RegFile::parse(bytes);
    figures.parseCpu.push_back(threadCpuMs() - cpu);
    figures.parseWall.push_back(
        std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    const auto saveStart = Clock::now();
    const QByteArray saved = file->serialise();
    figures.saveWall.push_back(
        std::chrono::duration<double, std::milli>(Clock::now() - saveStart).count());
    if (saved != bytes)
        std::fprintf(stderr, "bench_settings_parse: the file did not write back the same\n");
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main()
{
    const QByteArray one = settingsFile(28000);
    const QByteArray two = settingsFile(56000);
    Figures oneFigures;
    Figures twoFigures;
    for (int round = 0; round < 9; ++round) {
        measure(one, oneFigures);
        measure(two, twoFigures);
    }
    std::printf("settings file read (9 rounds, 1 MB and 2 MB interleaved)\n");
    corvelle::bench::Goals goals;
    goals.AtMost(corvelle::bench::Format("  %.2f MB: parse", one.size() / 1e6),
                 corvelle::bench::Format("%.1f ms", median(oneFigures.parseWall)) +
                     corvelle::bench::Format(" (cpu %.1f)", median(oneFigures.parseCpu)),
                 corvelle::bench::Format("save %.1f ms", median(oneFigures.saveWall)),
                 median(oneFigures.parseWall), 100, " ms");
    std::printf("  %.2f MB: parse median %.1f ms (cpu %.1f ms), save %.1f ms\n", two.size() / 1e6,
                median(twoFigures.parseWall), median(twoFigures.parseCpu),
                median(twoFigures.saveWall));
    std::printf("  2 MB / 1 MB parse cpu: %.2fx   (2 = linear, 4 = quadratic)\n",
                median(twoFigures.parseCpu) / median(oneFigures.parseCpu));
    return goals.ExitStatus("bench_settings_parse");
}
