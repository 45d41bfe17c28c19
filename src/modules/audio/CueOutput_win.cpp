// The cue output of the corvelle_audio module on Windows: PlaySound, which
// plays in the background and cuts off the sound it is still playing.

#include "core/audio/CueOutput.h"

#include <QtEndian>

#include <windows.h>

#include <mmsystem.h>

namespace {

// PlaySound takes a whole wave file; the cue is given as samples, so the
// header is written anew around them.
QByteArray WaveFile(const corvelle::WaveSound &sound)
{
    const quint16 blockAlign = quint16(sound.channels * sound.bitsPerSample / 8);
    QByteArray file;
    file.reserve(44 + sound.pcm.size());
    const auto append32 = [&file](quint32 value) {
        const quint32 little = qToLittleEndian(value);
        file.append(reinterpret_cast<const char *>(&little), 4);
    };
    const auto append16 = [&file](quint16 value) {
        const quint16 little = qToLittleEndian(value);
        file.append(reinterpret_cast<const char *>(&little), 2);
    };
    file.append("RIFF", 4);
    append32(quint32(36 + sound.pcm.size()));
    file.append("WAVEfmt ", 8);
    append32(16);
    append16(1); // PCM
    append16(quint16(sound.channels));
    append32(quint32(sound.sampleRate));
    append32(quint32(sound.sampleRate) * blockAlign);
    append16(blockAlign);
    append16(quint16(sound.bitsPerSample));
    file.append("data", 4);
    append32(quint32(sound.pcm.size()));
    file.append(sound.pcm);
    return file;
}

class PlaySoundCueOutput : public CueOutput
{
public:
    using CueOutput::CueOutput;

    ~PlaySoundCueOutput() override { Stop(); }

    void Stop() override
    {
        // Returns once the sound has stopped, so the memory it played from
        // may go after it.
        PlaySoundW(nullptr, nullptr, 0);
        m_file.clear();
    }

    void Play(const corvelle::WaveSound &sound) override
    {
        Stop();
        m_file = WaveFile(sound);
        // Without a sound device PlaySound fails, and the cue is not heard;
        // SND_NODEFAULT keeps the system's default sound from standing in.
        PlaySoundW(reinterpret_cast<LPCWSTR>(m_file.constData()), nullptr,
                   SND_MEMORY | SND_ASYNC | SND_NODEFAULT);
    }

private:
    // PlaySound reads from this while it plays in the background.
    QByteArray m_file;
};

} // namespace

extern "C" Q_DECL_EXPORT CueOutput *CorvelleCreateCueOutput(QObject *parent)
{
    return new PlaySoundCueOutput(parent);
}
