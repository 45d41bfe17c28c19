// Reading wave files: the program's three cues, a file laid out unusually,
// and damaged or unsupported files.
#include "core/audio/Wave.h"

#include <QFile>
#include <QTest>
#include <QtEndian>

using corvelle::ParseWave;
using corvelle::WaveSound;

namespace {

// Builds one RIFF chunk: the id, a little-endian 32-bit size, the body, and a zero byte if the
// body is odd in length. The size does not count that pad byte, so a body of 3 bytes is stored
// with size 3 and takes up 4.
QByteArray Chunk(const QByteArray &id, const QByteArray &body)
{
    QByteArray out = id;
    char size[4];
    qToLittleEndian<quint32>(quint32(body.size()), size);
    out.append(size, 4).append(body);
    if (body.size() % 2)
        out.append('\0');
    return out;
}

// Builds the 16-byte body of a format chunk, with all fields little-endian. The block size and
// byte rate are worked out from the rest: 2 channels of 16 bits at 44100 give a block of 4 bytes
// and 176400 bytes a second. Nothing is checked, so the tests can ask for formats that ParseWave
// must refuse.
QByteArray Format(quint16 tag, quint16 channels, quint32 rate, quint16 bits)
{
    QByteArray f(16, '\0');
    const quint16 block = quint16(channels * bits / 8);
    qToLittleEndian<quint16>(tag, f.data());
    qToLittleEndian<quint16>(channels, f.data() + 2);
    qToLittleEndian<quint32>(rate, f.data() + 4);
    qToLittleEndian<quint32>(rate * block, f.data() + 8);
    qToLittleEndian<quint16>(block, f.data() + 12);
    qToLittleEndian<quint16>(bits, f.data() + 14);
    return f;
}

// The size written covers WAVE and the chunks but not the first 8 bytes, so it is the file length
// less 8.
QByteArray Riff(const QByteArray &chunks)
{
    QByteArray body = "WAVE" + chunks;
    char size[4];
    qToLittleEndian<quint32>(quint32(body.size()), size);
    return "RIFF" + QByteArray(size, 4) + body;
}

} // namespace

class TestWave : public QObject
{
    Q_OBJECT

private slots:
    // Runs before the other slots, and a failure here keeps them from running, so a missing
    // variable is reported once and clearly.
    void initTestCase()
    {
        QVERIFY2(qEnvironmentVariableIsSet("CORVELLE_SOURCE_DIR"), "run through CTest");
    }

    // The rows describe the actual cue files byte for byte. Replacing a cue means updating its
    // row, including the order of its chunks.
    void cuesHaveTheirFormats_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("fileSize");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("bits");
        QTest::addColumn<int>("dataBytes");
        QTest::addColumn<QList<QByteArray>>("chunks");
        QTest::newRow("buttons") << "buttons" << qint64(3610) << 22050 << 8 << 1510
                                 << QList<QByteArray>{"fmt ", "fact", "DISP", "LIST", "data"};
        QTest::newRow("cashtill") << "cashtill" << qint64(8792) << 11025 << 8 << 8702
                                  << QList<QByteArray>{"fmt ", "fact", "data"};
        QTest::newRow("clean") << "clean" << qint64(23024) << 8000 << 16 << 22966
                               << QList<QByteArray>{"fmt ", "fact", "data"};
    }
    void cuesHaveTheirFormats()
    {
        QFETCH(QString, name);
        QFETCH(qint64, fileSize);
        QFETCH(int, rate);
        QFETCH(int, bits);
        QFETCH(int, dataBytes);
        QFETCH(QList<QByteArray>, chunks);

        QFile file(qEnvironmentVariable("CORVELLE_SOURCE_DIR") +
                   QStringLiteral("/src/resources/cues/%1.wav").arg(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QCOMPARE(bytes.size(), fileSize);
        // The size field at offset 4 must agree with the real length, for example 23024 - 8 =
        // 23016 for the clean cue.
        QCOMPARE(qFromLittleEndian<quint32>(bytes.constData() + 4), quint32(fileSize - 8));

        const std::optional<WaveSound> sound = ParseWave(bytes);
        QVERIFY(sound);
        QCOMPARE(sound->channels, 1);
        QCOMPARE(sound->sampleRate, rate);
        QCOMPARE(sound->bitsPerSample, bits);
        QCOMPARE(sound->pcm.size(), dataBytes);
        QCOMPARE(sound->chunkIds, chunks);
        // The fact chunk counts the sample frames.
        const qsizetype fact = bytes.indexOf("fact");
        // The count follows the 4-byte id and the 4-byte size. The cues are mono, so a frame is
        // one sample: 22966 bytes of 16 bits make 11483 frames.
        QCOMPARE(qFromLittleEndian<quint32>(bytes.constData() + fact + 8),
                 quint32(dataBytes / (bits / 8)));
    }

    void parseReadsChunksInOrder()
    {
        // An odd-sized chunk is followed by a pad byte; the data after it must
        // still be found, and a stereo 16-bit format read as such.
        const QByteArray pcm("\x01\x02\x03\x04\x05\x06\x07\x08", 8);
        // The LIST body has 3 bytes. A reader that skipped just those would look for the data
        // chunk one byte too early.
        const QByteArray file = Riff(Chunk("fmt ", Format(1, 2, 44100, 16)) + Chunk("LIST", "odd") +
                                     Chunk("data", pcm));
        const std::optional<WaveSound> sound = ParseWave(file);
        QVERIFY(sound);
        QCOMPARE(sound->channels, 2);
        QCOMPARE(sound->sampleRate, 44100);
        QCOMPARE(sound->bitsPerSample, 16);
        QCOMPARE(sound->pcm, pcm);
        QCOMPARE(sound->chunkIds, (QList<QByteArray>{"fmt ", "LIST", "data"}));
    }

    // Most rows take a good file, 8-bit mono with 100 bytes of data, and spoil one thing, so that
    // the refusal can be put down to it.
    void parseRefusesDamagedFiles_data()
    {
        QTest::addColumn<QByteArray>("file");
        const QByteArray fmt = Chunk("fmt ", Format(1, 1, 8000, 8));
        const QByteArray data = Chunk("data", QByteArray(100, '\x80'));
        QByteArray cut = Riff(fmt + data);
        // Leaves 60 of the 100 data bytes while the size fields still promise them all.
        cut.chop(40);
        QByteArray overlong = Riff(fmt + data);
        // The offset passes the 12-byte header, the format chunk and the data id, and lands on the
        // data size. Added to the body's position in 32 bits, this size would wrap round: 44 +
        // 0xFFFFFFF0 gives 28, which looks like it lies within the file.
        qToLittleEndian<quint32>(0xFFFFFFF0u, overlong.data() + 12 + fmt.size() + 4);

        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not RIFF") << QByteArray("RIFX") + Riff(fmt + data).mid(4);
        QTest::newRow("not WAVE") << Riff(fmt + data).replace(8, 4, "AVI ");
        // The length is given because the zero bytes would otherwise end the literal early.
        QTest::newRow("header only") << QByteArray("RIFF\x04\0\0\0WAVE", 12);
        QTest::newRow("no format") << Riff(data);
        QTest::newRow("no data") << Riff(fmt);
        QTest::newRow("data cut short") << cut;
        QTest::newRow("chunk size past the end") << overlong;
        // The chunk itself is well formed with size 14, but the bits per sample are missing from
        // it.
        QTest::newRow("format too short")
            << Riff(Chunk("fmt ", Format(1, 1, 8000, 8).left(14)) + data);
        QTest::newRow("compressed") << Riff(Chunk("fmt ", Format(2, 1, 8000, 4)) + data);
        QTest::newRow("24 bit") << Riff(Chunk("fmt ", Format(1, 1, 8000, 24)) + data);
        QTest::newRow("no channels") << Riff(Chunk("fmt ", Format(1, 0, 8000, 8)) + data);
        QTest::newRow("no rate") << Riff(Chunk("fmt ", Format(1, 1, 0, 8)) + data);
    }
    void parseRefusesDamagedFiles()
    {
        QFETCH(QByteArray, file);
        // A refusal is an empty optional, which does not say what was wrong.
        QVERIFY(!ParseWave(file));
    }
};

QTEST_GUILESS_MAIN(TestWave)
#include "tst_core_wave.moc"
