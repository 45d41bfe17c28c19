/*
 * Checks the pictures and icons in the Qt resources and the way CuePlayer picks a cue by name, all
 * without making a sound. The cue tests watch the cueStarted signal rather than any playback, so
 * they need no sound device. initTestCase() cuts off the sound server first; after that each cue
 * test makes its own player and puts a spy on it before the first PlayCue(). The functions ending
 * in _data supply the rows for the test of the same name.
 */
#include "support/TestSupport.h"
#include "ui/settings/CuePlayer.h"

#include <QIcon>
#include <QImage>
#include <QSet>
#include <QSignalSpy>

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

    void picturesLoad_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("transparentCorner");
        const QSize glyph(16, 16);
        // Each name gives two rows, the plain picture and its _disabled twin, so the four names
        // make eight rows.
        for (const char *name : {"plusvat", "minusvat", "clear", "tick"}) {
            const QString base = QStringLiteral(":/pictures/%1").arg(QLatin1String(name));
            QTest::newRow(name) << base + ".png" << glyph << true;
            QTest::newRow(qUtf8Printable(base + "_disabled"))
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
        QVERIFY2(!image.isNull(), qUtf8Printable(path));
        // The size is checked before any pixel is read: the corner test takes its place from the
        // expected size, (15, 0) for a 16 x 16 picture, and that has to lie inside the image.
        QCOMPARE(image.size(), size);
        // The button-face colour must show through around the drawing.
        QCOMPARE(qAlpha(image.pixel(size.width() - 1, 0)) == 0, transparentCorner);
        // Only fully opaque pixels count, each colour once, so half-transparent edge pixels do not
        // use up the limit of 16.
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) == 255)
                    colours.insert(image.pixel(x, y));
        QVERIFY2(colours.size() <= 16, qUtf8Printable(QString::number(colours.size())));
    }
    // Windows takes 20, 24, 40, 48, 64 and 256 px at higher scaling and in
    // Explorer's large views.
    void iconFileHoldsEverySize()
    {
        const QIcon icon(QStringLiteral(":/icons/mainicon.ico"));
        QList<QSize> sizes;
        for (const int size : {16, 20, 24, 32, 40, 48, 64, 256})
            sizes << QSize(size, size);
        // The lists are compared in order as well, so a missing size, an extra one or a different
        // order fails.
        QCOMPARE(icon.availableSizes(), sizes);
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
        // An empty expected name means that nothing may start. The count is read with no event
        // loop run in between, so the signal has to be sent during PlayCue() itself.
        if (started.isEmpty()) {
            QCOMPARE(spy.count(), 0);
        } else {
            QCOMPARE(spy.count(), 1);
            // The signal carries the lower-case name whatever was asked for: "CashTill" is
            // reported as "cashtill".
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
        // "buttons" stands twice in a row to cover the same cue being asked for again at once.
        const QStringList order = {"cashtill", "buttons", "buttons", "clean", "cashtill"};
        for (const QString &cue : order)
            player->PlayCue(cue);
        // Lets queued work run before the checks, so that a late signal or message is still seen.
        QCoreApplication::processEvents();
        QStringList started;
        for (const QList<QVariant> &args : std::as_const(spy))
            started << args.at(0).toString();
        QCOMPARE(started, order);
        QVERIFY(messages.boxes.isEmpty());
        // The player goes while the spy and the recorder still exist, and events run once more so
        // that work it left queued is delivered within this test.
        player.reset();
        QCoreApplication::processEvents();
    }
};

CORVELLE_TEST_MAIN(TestCuePlayer)
#include "tst_cueplayer.moc"
