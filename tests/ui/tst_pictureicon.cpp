// The buttons' pictures: read when drawn, chosen by size and mode.
#include "support/TestSupport.h"
#include "ui/widgets/PictureFileIcon.h"

#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A picture of one colour, written to `path`.
bool WritePicture(const QString &path, QSize size, QColor colour)
{
    // ARGB32 holds eight bits a channel, so a plain colour comes back from the PNG exactly and can
    // be compared without a tolerance.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image.save(path, "PNG");
}

QColor Centre(const QPixmap &pixmap)
{
    const QImage image = pixmap.toImage();
    // For a 16 by 16 picture this is pixel (8, 8), away from edges that scaling may blend. A null
    // pixmap gives an invalid colour, which matches none of the expected ones.
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

} // namespace

// Checks an icon made from a list of files, each with a size and a mode. Qt Test runs init()
// before each test and each data row, so the three pictures are written afresh and the icon is
// rebuilt with nothing drawn yet. The folder is shared by the whole run, so a test may delete or
// overwrite a picture only because init() puts it back.
class TestPictureIcon : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(WritePicture(Path("normal.png"), {16, 16}, Qt::red));
        QVERIFY(WritePicture(Path("disabled.png"), {16, 16}, Qt::gray));
        QVERIFY(WritePicture(Path("normal@2x.png"), {32, 32}, Qt::blue));
        // Blue marks the 32-pixel picture and red the 16-pixel one, so the colour drawn tells
        // which file was chosen.
        m_icon = PictureFileIcon({{Path("normal.png"), {16, 16}, QIcon::Normal},
                                  {Path("disabled.png"), {16, 16}, QIcon::Disabled},
                                  {Path("normal@2x.png"), {32, 32}, QIcon::Normal}});
    }

    void chosenBySizeAndMode_data()
    {
        QTest::addColumn<QSize>("asked");
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("normal") << QSize(16, 16) << 1.0 << int(QIcon::Normal) << QSize(16, 16)
                                << QColor(Qt::red);
        // 16 at scale 2.0 needs 32 device pixels, which the blue picture has exactly.
        QTest::newRow("twice the scale") << QSize(16, 16) << 2.0 << int(QIcon::Normal)
                                         << QSize(32, 32) << QColor(Qt::blue);
        QTest::newRow("between: the larger, scaled down")
            << QSize(24, 24) << 1.0 << int(QIcon::Normal) << QSize(24, 24) << QColor(Qt::blue);
        // Pictures are scaled down but not up: 64 is asked and 32 comes back.
        QTest::newRow("larger than any: the largest")
            << QSize(64, 64) << 1.0 << int(QIcon::Normal) << QSize(32, 32) << QColor(Qt::blue);
        QTest::newRow("disabled") << QSize(16, 16) << 1.0 << int(QIcon::Disabled)
                                  << QSize(16, 16) << QColor(Qt::gray);
        // Mode goes before size: the blue picture would fit 32 pixels, but it is a normal one.
        QTest::newRow("disabled, twice the scale: its only picture")
            << QSize(16, 16) << 2.0 << int(QIcon::Disabled) << QSize(16, 16) << QColor(Qt::gray);
        QTest::newRow("under the pointer: the normal one")
            << QSize(16, 16) << 1.0 << int(QIcon::Active) << QSize(16, 16) << QColor(Qt::red);
    }

    void chosenBySizeAndMode()
    {
        QFETCH(QSize, asked);
        QFETCH(qreal, scale);
        QFETCH(int, mode);
        QFETCH(QSize, pixels);
        QFETCH(QColor, colour);
        const QPixmap shown = m_icon.pixmap(asked, scale, QIcon::Mode(mode));
        // A pixmap's size counts device pixels, hence 32 by 32 for 16 at twice the scale.
        QCOMPARE(shown.size(), pixels);
        QCOMPARE(Centre(shown), colour);
    }

    // Nothing is read before it is drawn: a picture written after the icon
    // was made shows, and once drawn it stays as read.
    void readWhenFirstDrawn()
    {
        const QIcon icon = PictureFileIcon({{Path("later.png"), {16, 16}, QIcon::Normal}});
        QVERIFY(WritePicture(Path("later.png"), {16, 16}, Qt::green));
        QCOMPARE(Centre(icon.pixmap(QSize(16, 16), 1.0)), QColor(Qt::green));
        QVERIFY(WritePicture(Path("later.png"), {16, 16}, Qt::yellow));
        QCOMPARE(Centre(icon.pixmap(QSize(16, 16), 1.0)), QColor(Qt::green));
    }

    // A missing picture draws nothing rather than another mode's.
    void missingPicture()
    {
        // The icon already exists but has drawn nothing, so the file is gone before its first
        // read.
        QVERIFY(QFile::remove(Path("disabled.png")));
        QVERIFY(m_icon.pixmap(QSize(16, 16), 1.0, QIcon::Disabled).isNull());
        QCOMPARE(Centre(m_icon.pixmap(QSize(16, 16), 1.0)), QColor(Qt::red));
    }

private:
    QString Path(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    QTemporaryDir m_dir;
    QIcon m_icon;
};

CORVELLE_TEST_MAIN(TestPictureIcon)
#include "tst_pictureicon.moc"
