// What the result labels and the flat buttons put on the screen: a long
// result is drawn whole inside its box, and a flat button hides what lies
// beneath it.
#include "support/WindowTest.h"

#include "ui/mainwindow/MainWindow.h"
#include "ui/widgets/FitLabel.h"
#include "ui/widgets/FlatButton.h"

#include <QImage>
#include <QLabel>
#include <QMap>

using namespace corvelle;
using namespace corvelle::test;

namespace {

// The columns of a label's picture that hold any ink, told from the
// picture's most common colour (its background).
QList<int> InkColumns(const QImage &image)
{
    QMap<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb background = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    }
    QList<int> columns;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            const QRgb pixel = image.pixel(x, y);
            if (qAbs(qRed(pixel) - qRed(background)) + qAbs(qGreen(pixel) - qGreen(background)) +
                    qAbs(qBlue(pixel) - qBlue(background)) >
                60) {
                columns.append(x);
                break;
            }
        }
    }
    return columns;
}

} // namespace

class ResultDisplayTest : public WindowTest
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(StartWindow()); }
    void cleanup() { StopWindow(); }

    void longResultShownWhole_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("smaller");
        QTest::addColumn<QString>("errorBox");
        QTest::newRow("ten nines at 999999 %, total") << "9999999999"
                                                      << "999999"
                                                      << "totalResult" << true << QString();
        QTest::newRow("ten nines at 999999 %, tax") << "9999999999"
                                                    << "999999"
                                                    << "taxResult" << true << QString();
        // The tax is shown before the total fails with its error box.
        QTest::newRow("1e15 pasted, tax")
            << "1e15"
            << "20"
            << "taxResult" << true << "Invalid floating point operation.";
        QTest::newRow("a short total keeps its size") << "100"
                                                      << "17.5"
                                                      << "totalResult" << false << QString();
    }

    void longResultShownWhole()
    {
        QFETCH(QString, amount);
        QFETCH(QString, rate);
        QFETCH(QString, label);
        QFETCH(bool, smaller);
        QFETCH(QString, errorBox);
        Trigger(ui.poundItem);
        Enter(amount, rate);
        if (!errorBox.isEmpty())
            p->messages.Expect(errorBox);
        ui.addTaxButton->click();

        auto *result = dynamic_cast<FitLabel *>(f->findChild<QLabel *>(label));
        QVERIFY(result);
        QVERIFY2(result->text().startsWith(QStringLiteral("£")), qUtf8Printable(result->text()));
        const QRect box = result->geometry();
        QCOMPARE(result->DrawnFont().pixelSize() < result->font().pixelSize(), smaller);
        QCOMPARE(result->geometry(), box);
        const QList<int> ink = InkColumns(result->grab().toImage());
        QVERIFY(!ink.isEmpty());
        // Right-aligned text that does not fit would run out on the left.
        QVERIFY2(ink.first() > 0, qUtf8Printable(result->text()));
    }

    void findRateButtonCoversTheTaxButtons()
    {
        Trigger(ui.findRateModeItem);
        // The pointer is nowhere near: the wide button is in its resting look.
        const QRect area(145, 179, 192, 35);
        const QImage shown = f->centralWidget()->grab(area).toImage();
        const QImage alone = ui.findRateButton->grab().toImage();
        QCOMPARE(shown.size(), alone.size());
        QCOMPARE(shown.convertToFormat(QImage::Format_RGB32),
                 alone.convertToFormat(QImage::Format_RGB32));
    }
};

CORVELLE_TEST_MAIN(ResultDisplayTest)
#include "tst_resultdisplay.moc"
