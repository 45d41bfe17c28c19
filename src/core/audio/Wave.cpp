/*
 * Reads a RIFF wave file from memory into a WaveSound by walking its chunks once, from byte 12 to
 * the end. Each chunk's length is checked before its body is read, and a failed check gives up the
 * whole file. The sound is returned only when both a format and a data chunk were found.
 */
#include "core/audio/Wave.h"

#include <QtEndian>

#include <algorithm>

namespace corvelle {

namespace {

// The caller must have checked that four bytes are there; the pointer need not be aligned.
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
    // Each step needs a full 8-byte header, so a shorter remainder at the end is ignored.
    while (pos + 8 <= end) {
        const QByteArray id = file.mid(pos, 4);
        const quint32 length = ReadU32(file.constData() + pos + 4);
        const qsizetype body = pos + 8;
        // Comparing with the space left, rather than adding length to body, keeps a huge length
        // from overflowing the sum.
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
            // Block align must agree with the other fields: two channels of 16 bits give 2 * 16 /
            // 8 = 4 bytes.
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
    // Only whole frames are kept: with 4-byte frames, 10 bytes of data are cut to 8.
    sound.pcm.truncate(sound.pcm.size() - sound.pcm.size() % frameBytes);
    return sound;
}

} // namespace corvelle
