#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class QAudioSink;
class QBuffer;

namespace corvelle {

// The sound of one wave file: its PCM samples and how to play them.
struct WaveSound
{
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;
    QByteArray pcm;
    // The chunk identifiers of the file in their order ("fmt ", "fact", ...).
    QList<QByteArray> chunkIds;
};

// Reads a RIFF wave file held in memory. Only uncompressed PCM of 8 or 16
// bits is accepted; a damaged or different file gives nothing.
std::optional<WaveSound> ParseWave(const QByteArray &file);

} // namespace corvelle

// Plays the program's sound cues from its resources. A cue starts at once and
// plays in the background; starting a cue cuts off the one still playing, so
// cues never mix or queue. Without a sound device nothing is heard and nothing
// is reported.
class CuePlayer : public QObject
{
    Q_OBJECT
public:
    explicit CuePlayer(QObject *parent = nullptr);
    ~CuePlayer() override;

    // "buttons", "cashtill" or "clean", in any case; other names do nothing.
    void PlayCue(const QString &name);

signals:
    // Emitted for every cue that PlayCue starts, heard or not (lower-case name).
    void cueStarted(const QString &name);

private:
    void Stop();

    QAudioSink *m_sink = nullptr;
    QBuffer *m_buffer = nullptr;
    quint64 m_serial = 0;
};
