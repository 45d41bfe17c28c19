// A sound cue on a machine with no sound device, as on most servers and in
// CI: how long PlayCue takes, the first call in a process (which loads the
// audio module and looks for a sound server) and the calls after it. The
// yardsticks are loading the audio module alone, in a fresh process too, and
// a call with a name that is no cue (which returns before any output).
//
//   bench_cue_without_device [ROUNDS [CUES]]
//   bench_cue_without_device --first     one first cue, its time printed
//   bench_cue_without_device --module    the module loaded, its time printed

#include "BenchReport.h"

#include "core/Modules.h"
#include "core/audio/CueOutput.h"
#include "ui/settings/CuePlayer.h"

#include <QApplication>
#include <QProcess>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <vector>

using namespace corvelle::bench;
using Clock = std::chrono::steady_clock;

namespace {

double MsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// One child run of this program in MODE; the milliseconds it printed, or -1.
double ChildMs(const char *program, const char *mode)
{
    QProcess child;
    child.start(QString::fromLocal8Bit(program), {QString::fromLatin1(mode)});
    if (!child.waitForFinished(60000) || child.exitCode() != 0)
        return -1;
    bool ok = false;
    const double ms = child.readAllStandardOutput().trimmed().toDouble(&ok);
    return ok ? ms : -1;
}

} // namespace

int main(int argc, char **argv)
{
    // Never a sound: the client is pointed at a server that does not exist,
    // as on a machine with no sound device.
    qputenv("PULSE_SERVER", "unix:/nonexistent/corvelle-no-sound-server");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    if (argc > 1 && std::strcmp(argv[1], "--first") == 0) {
        CuePlayer player;
        const Clock::time_point start = Clock::now();
        player.PlayCue(QStringLiteral("buttons"));
        std::printf("%.4f\n", MsSince(start));
        return 0;
    }
    if (argc > 1 && std::strcmp(argv[1], "--module") == 0) {
        const Clock::time_point start = Clock::now();
        const bool found =
            corvelle::ModuleEntry(QStringLiteral("corvelle_audio"), CreateCueOutputName) != nullptr;
        std::printf("%.4f\n", MsSince(start));
        return found ? 0 : 1;
    }

    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    const int cues = argc > 2 ? std::max(10, std::atoi(argv[2])) : 2000;

    // First cues and module loads, each in a process of its own, interleaved.
    std::vector<double> first, module;
    for (int round = 0; round < rounds; ++round) {
        const double cue = ChildMs(argv[0], "--first");
        const double load = ChildMs(argv[0], "--module");
        if (cue < 0 || load < 0) {
            std::fprintf(stderr, "bench_cue_without_device: a child run failed\n");
            return 1;
        }
        first.push_back(cue);
        module.push_back(load);
    }

    // Later cues, each name in turn, against a name that is no cue.
    CuePlayer player;
    player.PlayCue(QStringLiteral("buttons"));
    const QString names[] = {QStringLiteral("buttons"), QStringLiteral("cashtill"),
                             QStringLiteral("clean")};
    std::vector<double> later, none;
    for (int i = 0; i < cues; ++i) {
        Clock::time_point start = Clock::now();
        player.PlayCue(names[i % 3]);
        later.push_back(MsSince(start));
        start = Clock::now();
        player.PlayCue(QStringLiteral("beep"));
        none.push_back(MsSince(start));
        QCoreApplication::processEvents();
    }

    std::printf("Sound cues without a sound device, %d fresh processes, %d cues (medians)\n",
                rounds, cues);
    Goals goals;
    goals.AtMost("  first cue of a process", Format("%.2f ms", Median(first)),
                 Format("audio module alone %.2f ms", Median(module)), Median(first), 100, " ms");
    goals.AtMost("  later cues",
                 Format("%.4f ms", Median(later)) + Format(" (p99 %.3f)", Quantile(later, 0.99)),
                 Format("no cue %.4f ms", Median(none)), Median(later), 0.2, " ms");
    return goals.ExitStatus("bench_cue_without_device");
}
