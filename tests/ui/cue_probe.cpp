// Plays cues the way the program does, for the sound system test.
//
//   cue_probe [--connect-first] NAME[@MS] ... [--hold MS | --played]
//
// Each NAME is played MS milliseconds after the start (default: at once);
// the probe then keeps running --hold milliseconds after the last start, or
// with --played until the last cue has been played to its end (the output
// has closed its stream; it fails if that takes a minute). It prints when
// each PlayCue call began and how long it took. With --connect-first it
// connects to the sound server before the start, as a program that has
// played a cue before is.

#include "core/Modules.h"
#include "core/audio/CueOutput.h"
#include "ui/settings/CuePlayer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTextStream>
#include <QTimer>

#include <algorithm>

namespace {

// Whether a sound stream of the object's is open: a cue output keeps one
// QAudioSink while a cue plays.
bool StreamOpen(const QObject &owner)
{
    const QList<QObject *> objects = owner.findChildren<QObject *>();
    return std::any_of(objects.begin(), objects.end(), [](const QObject *object) {
        return qstrcmp(object->metaObject()->className(), "QAudioSink") == 0;
    });
}

// Runs the event loop until the object's streams are closed, a minute at most.
void WaitForStreamsClosed(const QObject &owner)
{
    QElapsedTimer waited;
    waited.start();
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (!StreamOpen(owner) || waited.elapsed() > 60000)
            loop.quit();
    });
    poll.start(10);
    loop.exec();
}

// Connects to the sound server: otherwise the first cue starts later after
// its call than the others (by the connection, long on a busy machine), and
// what is heard of cues in quick succession does not show how they follow
// one another. A moment of silence is played, to its end: the output closes
// its stream itself, as after any cue.
void ConnectToSoundServer(QObject *owner)
{
    const auto create = reinterpret_cast<CreateCueOutputFunction>(
        corvelle::ModuleEntry(QStringLiteral("corvelle_audio"), CreateCueOutputName));
    if (!create)
        return;
    CueOutput *output = create(owner);
    corvelle::WaveSound silence;
    silence.sampleRate = 8000;
    silence.channels = 1;
    silence.bitsPerSample = 16;
    silence.pcm = QByteArray(160, '\0');
    output->Play(silence);
    WaitForStreamsClosed(*output);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    int hold = 1500;
    const qsizetype holdAt = args.indexOf(QStringLiteral("--hold"));
    if (holdAt >= 0 && holdAt + 1 < args.size()) {
        hold = args.at(holdAt + 1).toInt();
        args.remove(holdAt, 2);
    }
    const bool connectFirst = args.removeAll(QStringLiteral("--connect-first")) > 0;
    const bool untilPlayed = args.removeAll(QStringLiteral("--played")) > 0;
    if (args.isEmpty()) {
        QTextStream(stderr)
            << "usage: cue_probe [--connect-first] NAME[@MS] ... [--hold MS | --played]\n";
        return 2;
    }

    if (connectFirst)
        ConnectToSoundServer(&app);
    CuePlayer player;
    QElapsedTimer clock;
    clock.start();
    int last = 0;
    qsizetype started = 0;
    for (const QString &arg : std::as_const(args)) {
        const QString name = arg.section(QLatin1Char('@'), 0, 0);
        const int at =
            arg.contains(QLatin1Char('@')) ? arg.section(QLatin1Char('@'), 1).toInt() : 0;
        last = std::max(last, at);
        QTimer::singleShot(at, &player, [&player, &clock, &started, name] {
            const qint64 startedAt = clock.elapsed();
            QElapsedTimer call;
            call.start();
            player.PlayCue(name);
            ++started;
            QTextStream(stdout) << name << " started at " << startedAt << " ms, PlayCue took "
                                << call.nsecsElapsed() / 1000 << " us\n";
        });
    }
    if (!untilPlayed) {
        QTimer::singleShot(last + hold, &app, &QCoreApplication::quit);
        return app.exec();
    }
    // Every cue started, and the last one's stream closed.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &app, [&] {
        if (started < args.size())
            return;
        if (!StreamOpen(player)) {
            QCoreApplication::quit();
        } else if (clock.elapsed() > last + 60000) {
            QTextStream(stderr) << "cue_probe: the last cue was still playing after a minute\n";
            QCoreApplication::exit(1);
        }
    });
    watch.start(10);
    return app.exec();
}
