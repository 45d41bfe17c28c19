#include "core/audio/Wave.h"
#include "support/TestSupport.h"
#include "ui/settings/CuePlayer.h"

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QSet>
#include <QSignalSpy>
#include <QtEndian>

using corvelle::ParseWave;
using corvelle::WaveSound;

namespace {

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

QByteArray Riff(const QByteArray &chunks)
{
    QByteArray body = "WAVE" + chunks;
    char size[4];
    qToLittleEndian<quint32>(quint32(body.size()), size);
    return "RIFF" + QByteArray(size, 4) + body;
}

} // namespace

class TestCuePlayer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // These tests must never make a sound: point the sound client at a
        // server that does not exist, as on a machine with no sound device.
        qputenv("PULSE_SERVER", "unix:/nonexistent/corvelle-no-sound-server");
    }

    // Figures only: how long PlayCue takes when there is no sound device,
    // the first call (which looks for a server) and later ones.
    void benchmarkFirstCueWithoutDevice()
    {
        CuePlayer player;
        QBENCHMARK_ONCE
        {
            player.PlayCue(QStringLiteral("buttons"));
        }
    }
    void benchmarkCueWithoutDevice()
    {
        CuePlayer player;
        QBENCHMARK
        {
            player.PlayCue(QStringLiteral("cashtill"));
        }
    }

    void resourcesHaveTheirFormats_data()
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
    void resourcesHaveTheirFormats()
    {
        QFETCH(QString, name);
        QFETCH(qint64, fileSize);
        QFETCH(int, rate);
        QFETCH(int, bits);
        QFETCH(int, dataBytes);
        QFETCH(QList<QByteArray>, chunks);

        QFile file(QStringLiteral(":/cues/%1.wav").arg(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QCOMPARE(bytes.size(), fileSize);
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
        QCOMPARE(qFromLittleEndian<quint32>(bytes.constData() + fact + 8),
                 quint32(dataBytes / (bits / 8)));
    }

    void picturesLoad_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("transparentCorner");
        const QSize glyph(16, 16);
        for (const char *name : {"plusvat", "minusvat", "clear", "tick"}) {
            const QString base = QStringLiteral(":/pictures/%1").arg(QLatin1String(name));
            QTest::newRow(name) << base + ".png" << glyph << true;
            QTest::newRow(qPrintable(base + "_disabled"))
                << base + "_disabled.png" << glyph << true;
        }
        QTest::newRow("close") << ":/pictures/close.png" << glyph << false;
        QTest::newRow("flag") << ":/pictures/flag.png" << QSize(62, 53) << true;
        QTest::newRow("email") << ":/pictures/email.png" << QSize(32, 32) << true;
        QTest::newRow("icon 16") << ":/icons/mainicon16.png" << glyph << true;
        QTest::newRow("icon 32") << ":/icons/mainicon32.png" << QSize(32, 32) << true;
    }
    void picturesLoad()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        QFETCH(bool, transparentCorner);
        const QImage image(path);
        QVERIFY2(!image.isNull(), qPrintable(path));
        QCOMPARE(image.size(), size);
        // The button-face colour must show through around the drawing.
        QCOMPARE(qAlpha(image.pixel(size.width() - 1, 0)) == 0, transparentCorner);
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) == 255)
                    colours.insert(image.pixel(x, y));
        QVERIFY2(colours.size() <= 16, qPrintable(QString::number(colours.size())));
    }
    void iconFileHoldsBothSizes()
    {
        const QIcon icon(QStringLiteral(":/icons/mainicon.ico"));
        QCOMPARE(icon.availableSizes(), (QList<QSize>{QSize(16, 16), QSize(32, 32)}));
    }

    void parseReadsChunksInOrder()
    {
        // An odd-sized chunk is followed by a pad byte; the data after it must
        // still be found, and a stereo 16-bit format read as such.
        const QByteArray pcm("\x01\x02\x03\x04\x05\x06\x07\x08", 8);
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

    void parseRefusesDamagedFiles_data()
    {
        QTest::addColumn<QByteArray>("file");
        const QByteArray fmt = Chunk("fmt ", Format(1, 1, 8000, 8));
        const QByteArray data = Chunk("data", QByteArray(100, '\x80'));
        QByteArray cut = Riff(fmt + data);
        cut.chop(40);
        QByteArray overlong = Riff(fmt + data);
        qToLittleEndian<quint32>(0xFFFFFFF0u, overlong.data() + 12 + fmt.size() + 4);

        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not RIFF") << QByteArray("RIFX") + Riff(fmt + data).mid(4);
        QTest::newRow("not WAVE") << Riff(fmt + data).replace(8, 4, "AVI ");
        QTest::newRow("header only") << QByteArray("RIFF\x04\0\0\0WAVE", 12);
        QTest::newRow("no format") << Riff(data);
        QTest::newRow("no data") << Riff(fmt);
        QTest::newRow("data cut short") << cut;
        QTest::newRow("chunk size past the end") << overlong;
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
        QVERIFY(!ParseWave(file));
    }

    void namesMatchWithoutRegardToCase_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("started");
        QTest::newRow("buttons") << "buttons"
                                 << "buttons";
        QTest::newRow("cashtill") << "cashtill"
                                  << "cashtill";
        QTest::newRow("clean") << "clean"
                               << "clean";
        QTest::newRow("upper case") << "BUTTONS"
                                    << "buttons";
        QTest::newRow("mixed case") << "CashTill"
                                    << "cashtill";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("unknown") << "beep"
                                 << "";
        QTest::newRow("file name") << "clean.wav"
                                   << "";
        QTest::newRow("blank before") << " buttons"
                                      << "";
        QTest::newRow("resource path") << ":/cues/clean"
                                       << "";
    }
    void namesMatchWithoutRegardToCase()
    {
        QFETCH(QString, name);
        QFETCH(QString, started);
        CuePlayer player;
        QSignalSpy spy(&player, &CuePlayer::cueStarted);
        player.PlayCue(name);
        if (started.isEmpty()) {
            QCOMPARE(spy.count(), 0);
        } else {
            QCOMPARE(spy.count(), 1);
            QCOMPARE(spy.at(0).at(0).toString(), started);
        }
    }

    void withoutDeviceEveryCueStartsSilently()
    {
        // No device: each call returns, reports nothing, and the next cue can
        // still start straight after (nothing is left waiting).
        corvelle::test::MessageRecorder messages;
        auto player = std::make_unique<CuePlayer>();
        QSignalSpy spy(player.get(), &CuePlayer::cueStarted);
        const QStringList order = {"cashtill", "buttons", "buttons", "clean", "cashtill"};
        for (const QString &cue : order)
            player->PlayCue(cue);
        QCoreApplication::processEvents();
        QStringList started;
        for (const QList<QVariant> &args : std::as_const(spy))
            started << args.at(0).toString();
        QCOMPARE(started, order);
        QVERIFY(messages.boxes.isEmpty());
        player.reset();
        QCoreApplication::processEvents();
    }
};

CORVELLE_TEST_MAIN(TestCuePlayer)
#include "tst_cueplayer.moc"
