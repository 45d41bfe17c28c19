/*
 * Plays a named cue from the wave files in the program's resources. PlayCue checks the name, gets
 * the output through Output, stops what is playing and hands over the parsed sound.
 */
#include "ui/settings/CuePlayer.h"

#include "core/Modules.h"
#include "core/audio/CueOutput.h"
#include "core/audio/Wave.h"

#include <QFile>

namespace {

QByteArray CueResource(const QString &name)
{
    QFile file(QStringLiteral(":/cues/%1.wav").arg(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

CueOutput *LoadCueOutput(QObject *parent)
{
    const auto create = reinterpret_cast<CreateCueOutputFunction>(
        corvelle::ModuleEntry(QStringLiteral("corvelle_audio"), CreateCueOutputName));
    return create ? create(parent) : nullptr;
}

} // namespace

CuePlayer::CuePlayer(QObject *parent) : QObject(parent) {}

CuePlayer::~CuePlayer()
{
    // The output goes first, while this object is still whole: its sinks'
    // destructors run the event loop.
    delete m_output;
}

CueOutput *CuePlayer::Output()
{
    if (!m_outputLoaded) {
        // Set before loading, so a failed load is remembered as a null output and not tried again
        // at each cue.
        m_outputLoaded = true;
        m_output = LoadCueOutput(this);
    }
    return m_output;
}

void CuePlayer::PlayCue(const QString &name)
{
    static const QStringList names = {QStringLiteral("buttons"), QStringLiteral("cashtill"),
                                      QStringLiteral("clean")};
    const QString cue = name.toLower();
    if (!names.contains(cue))
        return;

    emit cueStarted(cue);
    CueOutput *output = Output();
    if (!output)
        return;
    // Stopped before the new cue is parsed, so the old sound ends even if the new one cannot be
    // read.
    output->Stop();
    if (const std::optional<corvelle::WaveSound> sound = corvelle::ParseWave(CueResource(cue)))
        output->Play(*sound);
}
