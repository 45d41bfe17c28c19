// The main window on scaled screens: a first start and a stored place show
// the whole window on its screen, and the keypad's pictures are drawn anew,
// not enlarged, at twice the pixels. Run on three screens (see CMake): 1600
// by 1200 at 2x (800 by 600, the primary), 1280 by 800 at 150 % (853 by 533)
// and 1280 by 800 at 1x, side by side.
#include "support/TestSupport.h"

#include "ui/mainwindow/MainWindow.h"
#include "ui/widgets/FlatButton.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

using namespace corvelle;
using namespace corvelle::test;

namespace {

QString Where(const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    return QStringLiteral("%1,%2 %3x%4 on %5")
        .arg(frame.x())
        .arg(frame.y())
        .arg(frame.width())
        .arg(frame.height())
        .arg(window->screen()->name());
}

// An image enlarged twice by repeating each pixel, as a bitmap is scaled up.
QImage Doubled(const QImage &image)
{
    return image.scaled(image.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// Whether the opaque pixels of needle appear in haystack somewhere, pixel for
// pixel (its see-through ones show the button's face, whatever that is).
bool Contains(const QImage &haystack, const QImage &needle)
{
    for (int y = 0; y + needle.height() <= haystack.height(); ++y) {
        for (int x = 0; x + needle.width() <= haystack.width(); ++x) {
            bool same = true;
            for (int ny = 0; same && ny < needle.height(); ++ny) {
                for (int nx = 0; same && nx < needle.width(); ++nx) {
                    const QRgb want = needle.pixel(nx, ny);
                    same = qAlpha(want) != 255 ||
                           (haystack.pixel(x + nx, y + ny) & 0xffffff) == (want & 0xffffff);
                }
            }
            if (same)
                return true;
        }
    }
    return false;
}

} // namespace

class TestScreenPlace : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QGuiApplication::screens().size() != 3)
            QSKIP("needs the three screens of offscreen_scaled.json");
    }

    void wholeWindowOnItsScreen_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QPoint>("kept");
        // Place 466,248 leaves a 444-wide window cut at the right of 800x600.
        QTest::newRow("first start at 2x") << QString() << "Screen1600x1200At2x" << QPoint();
        QTest::newRow("stored, cut at 2x")
            << "\"Left\"=\"600\"\n\"Top\"=\"500\"\n" << "Screen1600x1200At2x" << QPoint();
        QTest::newRow("stored, cut at 150 %")
            << "\"Left\"=\"2600\"\n\"Top\"=\"300\"\n" << "Screen1280x800At150" << QPoint();
        QTest::newRow("stored, whole at 1x")
            << "\"Left\"=\"4466\"\n\"Top\"=\"248\"\n" << "Screen1280x800" << QPoint(4466, 248);
        QTest::newRow("stored between screens, mostly at 150 %")
            << "\"Left\"=\"1900\"\n\"Top\"=\"100\"\n" << "Screen1280x800At150" << QPoint();
        QTest::newRow("stored off every screen")
            << "\"Left\"=\"9000\"\n\"Top\"=\"9000\"\n" << "primary" << QPoint();
    }

    void wholeWindowOnItsScreen()
    {
        QFETCH(QString, stored);
        QFETCH(QString, screen);
        QFETCH(QPoint, kept);
        ProgramFixture p;
        if (!stored.isEmpty())
            WriteSettingsFile(p.config.settingsFile(),
                              QStringLiteral("Windows Registry Editor Version 5.00\n\n"
                                             "[HKEY_CURRENT_USER\\Software\\Mossgrove\\Corvelle]\n") +
                                  stored);
        p.Start();
        QVERIFY(p.ShowAndActivate());
        MainWindow *f = p.form;
        QCOMPARE(f->screen()->name(), screen == QLatin1String("primary")
                                           ? QGuiApplication::primaryScreen()->name()
                                           : screen);
        QVERIFY2(f->screen()->availableGeometry().contains(f->frameGeometry()), qPrintable(Where(f)));
        if (!kept.isNull())
            QCOMPARE(f->pos(), kept);
        // Moved in just enough: an edge of the screen touches the window.
        const QRect area = f->screen()->availableGeometry();
        const QRect frame = f->frameGeometry();
        if (kept.isNull() && !stored.contains(QLatin1String("9000")))
            QVERIFY2(frame.left() == area.left() || frame.top() == area.top() ||
                         frame.right() == area.right() || frame.bottom() == area.bottom(),
                     qPrintable(Where(f)));
    }

    void keypadPicturesDrawnAnewAt2x_data()
    {
        QTest::addColumn<QString>("button");
        for (const char *name :
             {"addTaxButton", "removeTaxButton", "clearButton", "findRateButton"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void keypadPicturesDrawnAnewAt2x()
    {
        QFETCH(QString, button);
        ProgramFixture p;
        p.Start();
        QVERIFY(p.ShowAndActivate());
        auto *b = p.form->findChild<FlatButton *>(button);
        QVERIFY(b);
        b->show();
        QCOMPARE(b->devicePixelRatioF(), 2.0);
        const QImage fine =
            b->icon().pixmap(QSize(16, 16), 2.0).toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage coarse =
            b->icon().pixmap(QSize(16, 16), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(fine.size(), QSize(32, 32));
        QCOMPARE(coarse.size(), QSize(16, 16));
        QVERIFY2(fine != Doubled(coarse), "the 2x picture is the 1x one enlarged");
        // And the fine drawing is what the button shows on the 2x screen.
        const QImage shown = b->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(Contains(shown, fine),
                 "the button does not show its 2x picture");
        QVERIFY2(!Contains(shown, Doubled(coarse)), "the button shows its picture enlarged");
    }
};

CORVELLE_TEST_MAIN(TestScreenPlace)
#include "tst_screenplace.moc"
