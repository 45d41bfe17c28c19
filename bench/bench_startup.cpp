// Start-up: from exec to the main window mapped on a virtual X display, and
// the resident memory at that moment, for Corvelle and for the toolkit's floor
// (floor_window: a bare window of the same shape). Corvelle starts in each of
// the homes below (a first start's empty home, a long-time user's home) and
// the floor in an empty one: all of them in turn, in one run, the order
// rotated every round, and the medians compared with the floor's; 61 rounds
// by default, since a single start varies by a tenth on these machines. In
// the same rounds it starts in empty homes of three other languages, whose
// starts are compared with an English one.
//
//   bench_startup [ROUNDS [PROGRAM FLOOR]]   (other programs: for finding out
//                                             where a difference comes from)

#include "BenchReport.h"
#include "WindowStart.h"

#include "core/history/History.h"
#include "core/settings/SavedRates.h"
#include "core/settings/SettingNames.h"
#include "core/settings/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSaveFile>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace corvelle::bench;
using Clock = std::chrono::steady_clock;

namespace {

// One way of starting: a program, the home it starts in, and the samples.
struct Start
{
    std::string label;
    const char *program;
    Home home;
    std::vector<double> ms, mib;
};

// A new empty home below `base`, with the folders a desktop session has.
Home EmptyHome(const std::string &base, const std::string &name)
{
    Home home{base + "/" + name, {}};
    for (const char *folder : {"", "/.config", "/.local", "/.local/share", "/runtime"}) {
        if (mkdir((home.path + folder).c_str(), 0700) != 0)
            Fail("mkdir " + home.path + folder);
    }
    return home;
}

// The home of someone who has used the German program for years: a full
// history (1,000 sums, the oldest first, in euros as the window showed them),
// nine saved rates, the euro sign and a window position in the settings.
Home LongTimeUserHome(const std::string &base, const std::string &name)
{
    Home home = EmptyHome(base, name);
    home.environment = {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "de_DE"}};

    const QStringList rates{"19", "7", "16", "5", "20", "10", "21", "0", "2.5"};
    // The settings, written by the program's own store into this home.
    setenv("XDG_CONFIG_HOME", (home.path + "/.config").c_str(), 1);
    {
        using namespace corvelle;
        SettingsStore store;
        store.WriteSettingTexts(setting::Section, {{setting::TaxRate, QStringLiteral("19")},
                                                   {setting::Left, QStringLiteral("466")},
                                                   {setting::Top, QStringLiteral("248")},
                                                   {setting::Sound, QStringLiteral("1")},
                                                   {setting::MoneySym, QStringLiteral("\u20ac")},
                                                   {setting::Rates, rates.join(u';')},
                                                   {setting::KeepHistory, QStringLiteral("1")}});
    }
    unsetenv("XDG_CONFIG_HOME");

    QList<corvelle::HistoryEntry> entries;
    const QDateTime first = QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC);
    const QLocale german(QLocale::German, QLocale::Germany);
    for (int i = 0; i < corvelle::kHistoryCap; ++i) {
        corvelle::HistoryEntry e;
        e.time = first.addSecs(qint64(i) * 61703);
        e.operation = i % 3 == 0   ? corvelle::HistoryEntry::Operation::AddTax
                      : i % 3 == 1 ? corvelle::HistoryEntry::Operation::RemoveTax
                                   : corvelle::HistoryEntry::Operation::FindRate;
        const double amount = 100.0 + (i * 7919) % 250000 / 100.0;
        const double rate = rates[i % rates.size()].toDouble();
        const double tax = amount * rate / 100.0;
        const auto plain = [](double value) {
            return *corvelle::Decimal::FromPlain(QString::number(value, 'f', 2));
        };
        e.amount = plain(amount);
        e.rate = *corvelle::Rate::FromPlain(rates[i % rates.size()]);
        if (e.operation == corvelle::HistoryEntry::Operation::FindRate)
            e.taxPaid = plain(tax);
        e.tax = plain(tax);
        e.total = plain(amount + tax);
        e.taxShown = german.toString(tax, 'f', 2) + QStringLiteral(" \u20ac");
        e.totalShown = german.toString(amount + tax, 'f', 2) + QStringLiteral(" \u20ac");
        entries << e;
    }
    const QString folder = QString::fromStdString(home.path) + "/.local/share/corvelle";
    QSaveFile file(folder + "/history.txt");
    if (!QDir().mkpath(folder) || !file.open(QIODevice::WriteOnly) ||
        file.write(corvelle::SerialiseHistory(entries)) < 0 || !file.commit())
        Fail("cannot write the history of " + home.path);
    return home;
}

// An empty home whose session speaks `locale` ("cs_CZ"): the C library's
// locale generated below `base` as a desktop has it generated, so that the
// program starts with that language's catalogues, names and character set.
Home LanguageHome(const std::string &base, const std::string &locale)
{
    Home home = EmptyHome(base, locale);
    const std::string folder = base + "/locale";
    mkdir(folder.c_str(), 0700);
    const std::string command = "localedef -i " + locale + " -f UTF-8 '" + folder + "/" + locale +
                                ".UTF-8' >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0)
        Fail("localedef could not generate " + locale + ".UTF-8 (Debian package locales)");
    home.environment = {{"LANG", locale + ".UTF-8"}, {"LOCPATH", folder}};
    return home;
}

} // namespace

int main(int argc, char **argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 61;
    const char *const program = argc > 3 ? argv[2] : CORVELLE_PROGRAM;
    const char *const floor = argc > 3 ? argv[3] : CORVELLE_FLOOR_PROGRAM;
    std::string display;
    const pid_t xvfb = StartXvfb(display);
    char baseTemplate[] = "/tmp/corvelle-bench-XXXXXX";
    if (!mkdtemp(baseTemplate))
        Fail("mkdtemp");
    const std::string base = baseTemplate;

    // The floor first: every other start is measured against it.
    std::vector<Start> starts;
    starts.push_back({"floor", floor, EmptyHome(base, "floor"), {}, {}});
    starts.push_back({"empty home", program, EmptyHome(base, "empty"), {}, {}});
    starts.push_back(
        {"long-time user's home", program, LongTimeUserHome(base, "long-time"), {}, {}});
    const std::size_t againstFloor = starts.size();
    // Languages the program speaks beside English, each in an empty home,
    // measured against an English one whose locale is generated in the same
    // way (the C library's locale files alone add 2.5 MiB): Czech (Qt's own
    // catalogue and the program's), Greek (the program's alone, in Greek
    // script) and Bulgarian (Cyrillic).
    for (const char *locale : {"en_GB", "cs_CZ", "el_GR", "bg_BG"})
        starts.push_back({std::string("empty home, ") + locale, program,
                          LanguageHome(base, locale), {}, {}});
    {
        Watcher watcher(display);
        // One start of each first, not counted: the disk cache and the
        // program's own first-start work (its settings file) are then done.
        for (const Start &start : starts)
            watcher.Run(start.program, display, start.home);
        for (int round = 0; round < rounds; ++round) {
            for (std::size_t turn = 0; turn < starts.size(); ++turn) {
                Start &start = starts[(std::size_t(round) + turn) % starts.size()];
                const Sample s = watcher.Run(start.program, display, start.home);
                start.ms.push_back(s.ms);
                start.mib.push_back(s.mib);
            }
        }
    }
    // From a command to its window, in a fresh start each time (the first
    // opening is the one that could be slow) a moment after the window came
    // up: About through the Help menu, Help with F1, the History with Ctrl+H.
    struct Command
    {
        std::string label;
        std::size_t start; // which of `starts`
        std::vector<std::string> keys;
        std::vector<double> ms;
    };
    std::vector<Command> commands{{"About (Help menu, About)", 1, {"alt+h", "a"}, {}},
                                  {"Help (F1)", 1, {"F1"}, {}},
                                  {"Help (F1)", 2, {"F1"}, {}},
                                  {"History (Ctrl+H)", 1, {"ctrl+h"}, {}},
                                  {"History (Ctrl+H)", 2, {"ctrl+h"}, {}}};
    const int commandRounds = std::max(3, rounds / 4);
    {
        Watcher watcher(display);
        for (int round = 0; round < commandRounds; ++round) {
            for (Command &command : commands) {
                const Start &start = starts[command.start];
                command.ms.push_back(watcher.CommandToWindow(start.program, display, start.home,
                                                             command.keys, 300));
            }
        }
    }
    kill(xvfb, SIGTERM);
    waitpid(xvfb, nullptr, 0);
    std::system(("rm -rf '" + base + "'").c_str());

    const Start &bare = starts.front();
    std::printf("Start-up, %d rounds, each start in turn (medians); the long-time user's home:\n"
                "German, 1,000 sums in the history, 9 saved rates\n",
                rounds);
    Goals goals;
    for (std::size_t i = 1; i < againstFloor; ++i) {
        const Start &start = starts[i];
        const double timeRatio = Median(start.ms) / Median(bare.ms);
        const double memRatio = Median(start.mib) / Median(bare.mib);
        goals.AtMost("  " + start.label + ": window mapped",
                     Format("%.1f ms", Median(start.ms)) + Format(" = %.2fx", timeRatio),
                     Format("floor %.1f ms", Median(bare.ms)), timeRatio, 1.05, "x");
        goals.AtMost("  " + start.label + ": memory then",
                     Format("%.1f MiB", Median(start.mib)) + Format(" = %.2fx", memRatio),
                     Format("floor %.1f MiB", Median(bare.mib)), memRatio, 1.10, "x");
    }

    // The languages' starts together against English: each language's own
    // median is shown, the goal holds for all their starts.
    const Start &english = starts[againstFloor];
    std::printf("Start-up in another language, against English (en_GB) in an empty home "
                "(%.1f ms, %.1f MiB):\n",
                Median(english.ms), Median(english.mib));
    std::vector<double> languageMs;
    for (std::size_t i = againstFloor + 1; i < starts.size(); ++i) {
        const Start &start = starts[i];
        std::printf("  %-38s %.1f ms = %.2fx, %.1f MiB = %.2fx\n", start.label.c_str(),
                    Median(start.ms), Median(start.ms) / Median(english.ms), Median(start.mib),
                    Median(start.mib) / Median(english.mib));
        languageMs.insert(languageMs.end(), start.ms.begin(), start.ms.end());
    }
    const double languageRatio = Median(languageMs) / Median(english.ms);
    goals.AtMost("  another language: window mapped",
                 Format("%.1f ms", Median(languageMs)) + Format(" = %.2fx", languageRatio),
                 Format("English %.1f ms", Median(english.ms)), languageRatio, 1.03, "x");

    std::printf("From a command to its window, the first opening after a start, %d starts each "
                "(medians; the slowest in brackets):\n",
                commandRounds);
    for (const Command &command : commands) {
        const double slowest = *std::max_element(command.ms.begin(), command.ms.end());
        goals.AtMost("  " + starts[command.start].label + ": " + command.label,
                     Format("%.1f ms", Median(command.ms)) + Format(" (%.1f ms)", slowest),
                     "absolute", Median(command.ms), 50, " ms");
    }
    return goals.ExitStatus("bench_startup");
}
