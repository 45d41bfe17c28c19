// Plays cues the way the program does, for the sound system test.
//
//   cue_probe NAME[@MS] ... [--hold MS]
//
// Each NAME is played MS milliseconds after the start (default: at once);
// the probe then keeps running --hold milliseconds after the last start so
// the sound can end. It prints how long each PlayCue call took.

#include "ui/settings/CuePlayer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <QTimer>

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
    if (args.isEmpty()) {
        QTextStream(stderr) << "usage: cue_probe NAME[@MS] ... [--hold MS]\n";
        return 2;
    }

    CuePlayer player;
    QElapsedTimer clock;
    clock.start();
    int last = 0;
    for (const QString &arg : std::as_const(args)) {
        const QString name = arg.section(QLatin1Char('@'), 0, 0);
        const int at =
            arg.contains(QLatin1Char('@')) ? arg.section(QLatin1Char('@'), 1).toInt() : 0;
        last = std::max(last, at);
        QTimer::singleShot(at, &player, [&player, &clock, name] {
            QElapsedTimer call;
            call.start();
            player.PlayCue(name);
            QTextStream(stdout) << name << " started at " << clock.elapsed() << " ms, PlayCue took "
                                << call.nsecsElapsed() / 1000 << " us\n";
        });
    }
    QTimer::singleShot(last + hold, &app, &QCoreApplication::quit);
    return app.exec();
}
