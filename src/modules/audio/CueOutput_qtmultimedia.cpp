// The cue output of the corvelle_audio module: a QAudioSink per cue.

#include "core/audio/CueOutput.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>

#include <utility>

namespace {

// Silence played after every cue. The stream is closed as soon as the last
// of the cue has been handed to the sound server, which throws away what the
// server still holds (Qt's buffer: about 145 ms); this silence is what gets
// thrown away instead of the end of the cue.
constexpr int TrailingSilenceMs = 300;

class SinkCueOutput : public CueOutput
{
public:
    using CueOutput::CueOutput;

    ~SinkCueOutput() override
    {
        Stop();
        // The sinks go now, while this object is still whole: their
        // destructors run the event loop, which may deliver a (stale) signal
        // to this object.
        qDeleteAll(findChildren<QAudioSink *>(Qt::FindDirectChildrenOnly));
    }

    void Stop() override
    {
        // Signals still on their way from the old stream are stale from now on.
        ++m_serial;
        // Destroying a sink runs the event loop for a moment (it waits for the
        // sound server), which could bring a nested cue in here; so it is
        // only stopped now, at once, and destroyed later.
        if (QAudioSink *sink = std::exchange(m_sink, nullptr)) {
            sink->stop();
            sink->deleteLater();
        }
        if (QBuffer *buffer = std::exchange(m_buffer, nullptr))
            buffer->deleteLater();
    }

    void Play(const corvelle::WaveSound &sound) override
    {
        Stop();
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull())
            return;

        QAudioFormat format;
        format.setSampleRate(sound.sampleRate);
        format.setChannelCount(sound.channels);
        format.setSampleFormat(sound.bitsPerSample == 8 ? QAudioFormat::UInt8
                                                        : QAudioFormat::Int16);

        QByteArray pcm = sound.pcm;
        const int frameBytes = sound.channels * sound.bitsPerSample / 8;
        const qsizetype silenceFrames = qsizetype(sound.sampleRate) * TrailingSilenceMs / 1000;
        pcm.append(silenceFrames * frameBytes, sound.bitsPerSample == 8 ? char(0x80) : char(0));

        m_buffer = new QBuffer(this);
        m_buffer->setData(pcm);
        m_buffer->open(QIODevice::ReadOnly);
        m_sink = new QAudioSink(device, format, this);
        // Once the cue has been handed over in full, the stream is closed so
        // that an idle program holds no sound stream open. The sink also goes
        // idle when the program was late with the next part (an underrun, on
        // a busy machine) and goes on once it has more: idle with part of the
        // cue still unread is no end.
        // The signal is queued, so it may arrive after a newer cue has
        // started: the serial number tells whose it is.
        const quint64 serial = ++m_serial;
        connect(
            m_sink, &QAudioSink::stateChanged, this,
            [this, serial](QAudio::State state) {
                if (serial != m_serial || state == QAudio::ActiveState)
                    return;
                if (state == QAudio::IdleState && m_buffer && !m_buffer->atEnd())
                    return;
                Stop();
            },
            Qt::QueuedConnection);
        m_sink->start(m_buffer);
    }

private:
    QAudioSink *m_sink = nullptr;
    QBuffer *m_buffer = nullptr;
    quint64 m_serial = 0;
};

} // namespace

extern "C" Q_DECL_EXPORT CueOutput *CorvelleCreateCueOutput(QObject *parent)
{
    return new SinkCueOutput(parent);
}
