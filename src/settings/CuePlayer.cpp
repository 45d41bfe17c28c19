#include "settings/CuePlayer.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QFile>
#include <QMediaDevices>
#include <QStringList>
#include <QtEndian>

#include <algorithm>
#include <utility>

namespace corvelle {

namespace {

quint32 ReadU32(const char *p)
{
    return qFromLittleEndian<quint32>(p);
}

quint16 ReadU16(const char *p)
{
    return qFromLittleEndian<quint16>(p);
}

} // namespace

std::optional<WaveSound> ParseWave(const QByteArray &file)
{
    const qsizetype size = file.size();
    if (size < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE")
        return std::nullopt;
    // A RIFF size beyond the file is tolerated (some writers leave it wrong);
    // the chunks are read only as far as the file really goes.
    const qsizetype end = std::min<qsizetype>(size, qsizetype(ReadU32(file.constData() + 4)) + 8);

    WaveSound sound;
    bool haveFormat = false;
    bool haveData = false;
    qsizetype pos = 12;
    while (pos + 8 <= end) {
        const QByteArray id = file.mid(pos, 4);
        const quint32 length = ReadU32(file.constData() + pos + 4);
        const qsizetype body = pos + 8;
        if (qsizetype(length) > end - body)
            return std::nullopt;
        sound.chunkIds.append(id);
        if (id == "fmt ") {
            if (length < 16)
                return std::nullopt;
            const char *f = file.constData() + body;
            const quint16 tag = ReadU16(f);
            sound.channels = ReadU16(f + 2);
            sound.sampleRate = int(ReadU32(f + 4));
            const quint16 blockAlign = ReadU16(f + 12);
            sound.bitsPerSample = ReadU16(f + 14);
            if (tag != 1 || (sound.bitsPerSample != 8 && sound.bitsPerSample != 16) ||
                sound.channels < 1 || sound.channels > 2 || sound.sampleRate < 1000 ||
                sound.sampleRate > 192000 || blockAlign != sound.channels * sound.bitsPerSample / 8)
                return std::nullopt;
            haveFormat = true;
        } else if (id == "data" && !haveData) {
            sound.pcm = file.mid(body, length);
            haveData = true;
        }
        // Chunks are word-aligned: an odd-sized body is followed by a pad byte.
        pos = body + qsizetype(length) + (length & 1);
    }
    if (!haveFormat || !haveData)
        return std::nullopt;
    const int frameBytes = sound.channels * sound.bitsPerSample / 8;
    sound.pcm.truncate(sound.pcm.size() - sound.pcm.size() % frameBytes);
    return sound;
}

} // namespace corvelle

namespace {

// Silence played after every cue. The stream is closed as soon as the last
// of the cue has been handed to the sound server, which throws away what the
// server still holds (Qt's buffer: about 145 ms); this silence is what gets
// thrown away instead of the end of the cue.
constexpr int TrailingSilenceMs = 300;

QByteArray CueResource(const QString &name)
{
    QFile file(QStringLiteral(":/cues/%1.wav").arg(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace

CuePlayer::CuePlayer(QObject *parent) : QObject(parent) {}

CuePlayer::~CuePlayer()
{
    Stop();
    // The sinks go now, while this object is still whole: their destructors
    // run the event loop, which may deliver a (stale) signal to this object.
    qDeleteAll(findChildren<QAudioSink *>(Qt::FindDirectChildrenOnly));
}

void CuePlayer::Stop()
{
    // Signals still on their way from the old stream are stale from now on.
    ++m_serial;
    // Destroying a sink runs the event loop for a moment (it waits for the
    // sound server), which could bring a nested PlayCue in here; so it is
    // only stopped now, at once, and destroyed later.
    if (QAudioSink *sink = std::exchange(m_sink, nullptr)) {
        sink->stop();
        sink->deleteLater();
    }
    if (QBuffer *buffer = std::exchange(m_buffer, nullptr))
        buffer->deleteLater();
}

void CuePlayer::PlayCue(const QString &name)
{
    static const QStringList names = {QStringLiteral("buttons"), QStringLiteral("cashtill"),
                                      QStringLiteral("clean")};
    const QString cue = name.toLower();
    if (!names.contains(cue))
        return;

    emit cueStarted(cue);
    Stop();

    const std::optional<corvelle::WaveSound> sound = corvelle::ParseWave(CueResource(cue));
    if (!sound)
        return;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return;

    QAudioFormat format;
    format.setSampleRate(sound->sampleRate);
    format.setChannelCount(sound->channels);
    format.setSampleFormat(sound->bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);

    QByteArray pcm = sound->pcm;
    const int frameBytes = sound->channels * sound->bitsPerSample / 8;
    const qsizetype silenceFrames = qsizetype(sound->sampleRate) * TrailingSilenceMs / 1000;
    pcm.append(silenceFrames * frameBytes, sound->bitsPerSample == 8 ? char(0x80) : char(0));

    m_buffer = new QBuffer(this);
    m_buffer->setData(pcm);
    m_buffer->open(QIODevice::ReadOnly);
    m_sink = new QAudioSink(device, format, this);
    // Once the cue has been handed over in full, the stream is closed so that
    // an idle program holds no sound stream open.
    // The signal is queued, so it may arrive after a newer cue has started:
    // the serial number tells whose it is.
    const quint64 serial = ++m_serial;
    connect(
        m_sink, &QAudioSink::stateChanged, this,
        [this, serial](QAudio::State state) {
            if (serial == m_serial && state != QAudio::ActiveState)
                Stop();
        },
        Qt::QueuedConnection);
    m_sink->start(m_buffer);
}
