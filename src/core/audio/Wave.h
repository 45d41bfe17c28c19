#pragma once

#include <QByteArray>
#include <QList>

#include <optional>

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
