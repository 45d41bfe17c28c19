#include "ui/settings/CuePlayer.h"

#include "core/audio/Wave.h"
#include "ui/settings/CueOutput.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibrary>
#include <QStringList>

namespace {

QByteArray CueResource(const QString &name)
{
    QFile file(QStringLiteral(":/cues/%1.wav").arg(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// The audio module is found relative to the program only, never on a search
// path: in the program's library folder once installed, beside the program in
// the build tree, and in the build tree's bin folder for tests and benchmarks.
CueOutput *LoadCueOutput(QObject *parent)
{
    const QString programDir = QCoreApplication::applicationDirPath();
    const QStringList folders{programDir + QStringLiteral("/" CORVELLE_AUDIO_MODULE_DIR),
                              programDir, programDir + QStringLiteral("/../bin")};
    for (const QString &folder : folders) {
        QLibrary module(folder + QStringLiteral("/corvelle_audio"));
        // Objects of the module live until the program ends.
        module.setLoadHints(QLibrary::PreventUnloadHint);
        if (!module.load())
            continue;
        if (auto create =
                reinterpret_cast<CreateCueOutputFunction>(module.resolve(CreateCueOutputName)))
            return create(parent);
    }
    return nullptr;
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
    output->Stop();
    if (const std::optional<corvelle::WaveSound> sound = corvelle::ParseWave(CueResource(cue)))
        output->Play(*sound);
}
