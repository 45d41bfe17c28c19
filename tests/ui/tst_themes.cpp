// The main window's texts on a light and on a dark palette, measured from
// screenshots: each text is drawn once as it is and once in a transparent
// colour; the pixels that differ are the text, the second shot gives the
// background behind each of them, and the most contrasting pixel (the core of
// a stroke) is the contrast a reader sees.
#include "support/FormParts.h"
#include "support/TestSupport.h"

#include "ui/calcform/CalcForm.h"
#include "ui/widgets/FilterEdit.h"
#include "ui/widgets/FlatButton.h"
#include "ui/widgets/TextContrast.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>

using namespace corvelle;
using namespace corvelle::test;

namespace {

// qt6ct's "darker" colour scheme (/usr/share/qt6ct/colors/darker.conf), its
// colours in the order of QPalette::ColorRole.
const char DarkerActive[] =
    "#ffffffff, #ff424245, #ff979797, #ff5e5c5b, #ff302f2e, #ff4a4947, #ffffffff, #ffffffff, "
    "#ffffffff, #ff3d3d3d, #ff222020, #ffe7e4e0, #ff12608a, #fff9f9f9, #ff0986d3, #ffa70b06, "
    "#ff5c5b5a, #ffffffff, #ff3f3f36, #ffffffff, #80ffffff";
const char DarkerDisabled[] =
    "#ff808080, #ff424245, #ff979797, #ff5e5c5b, #ff302f2e, #ff4a4947, #ff808080, #ffffffff, "
    "#ff808080, #ff3d3d3d, #ff222020, #ffe7e4e0, #ff12608a, #ff808080, #ff0986d3, #ffa70b06, "
    "#ff5c5b5a, #ffffffff, #ff3f3f36, #ffffffff, #80ffffff";

QPalette SchemePalette(const char *active, const char *disabled)
{
    QPalette palette;
    auto fill = [&palette](QPalette::ColorGroup group, const char *colours) {
        const QStringList names = QString::fromLatin1(colours).split(QStringLiteral(", "));
        for (int role = 0; role < names.size(); ++role)
            palette.setColor(group, QPalette::ColorRole(role), QColor(names[role]));
    };
    fill(QPalette::Active, active);
    fill(QPalette::Inactive, active);
    fill(QPalette::Disabled, disabled);
    return palette;
}

struct Measured
{
    double contrast = 0;
    QColor text;
    QColor background;
    int pixels = 0;
};

// The text of `widget` as the window shows it.
Measured MeasureText(QWidget *window, QWidget *widget)
{
    const QRect box(widget->mapTo(window, QPoint(0, 0)), widget->size());
    const QImage shown = window->grab(box).toImage().convertToFormat(QImage::Format_RGB32);
    const QPalette designed = widget->palette();
    QPalette invisible = designed;
    for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        invisible.setColor(role, Qt::transparent);
    widget->setPalette(invisible);
    const QImage bare = window->grab(box).toImage().convertToFormat(QImage::Format_RGB32);
    widget->setPalette(designed);

    Measured best;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb with = shown.pixel(x, y);
            const QRgb without = bare.pixel(x, y);
            if (with == without)
                continue;
            ++best.pixels;
            const double contrast = ContrastRatio(QColor(with), QColor(without));
            if (contrast > best.contrast) {
                best.contrast = contrast;
                best.text = QColor(with);
                best.background = QColor(without);
            }
        }
    }
    return best;
}

// The core of a stroke, give or take what anti-aliasing leaves in it.
bool Near(const QColor &seen, const QColor &designed)
{
    const QColor a = seen.toRgb();
    const QColor b = designed.toRgb();
    const bool near = std::abs(a.red() - b.red()) <= 12 && std::abs(a.green() - b.green()) <= 12 &&
                      std::abs(a.blue() - b.blue()) <= 12;
    if (!near)
        qWarning("%s is not near %s", qPrintable(a.name()), qPrintable(b.name()));
    return near;
}

} // namespace

class ThemesTest : public QObject
{
    Q_OBJECT

private:
    QPalette m_original;

    // Every text of the main window with something in it, after add tax.
    QList<QWidget *> texts(TCalcForm *f) const
    {
        const FormParts ui(f);
        QList<QWidget *> widgets{ui.LabelVAT,   ui.LabelNetAmount, ui.Label5,
                                 ui.LabelTotal, ui.LabelVATOutput, ui.LabelGrandTotal,
                                 ui.VATCover,   ui.MemoInput,      ui.StatusPanel(0)};
        for (FlatButton *button : f->findChildren<FlatButton *>()) {
            if (button->isVisible())
                widgets << button;
        }
        return widgets;
    }

    std::unique_ptr<ProgramFixture> start()
    {
        auto p = std::make_unique<ProgramFixture>();
        p->Start();
        if (!p->ShowAndActivate())
            return nullptr;
        p->form->Prefs().MoneySymbol = QStringLiteral("£");
        p->form->SetFieldText(FormParts(p->form).MemoInput, QStringLiteral("100"));
        p->form->SpeedButtonPlusVATClick();
        return p;
    }

private slots:
    void initTestCase()
    {
        // The platform's own style, as on a desktop without a theme of its own.
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        m_original = QApplication::palette();
    }

    void cleanup() { QApplication::setPalette(m_original); }

    void lightPaletteKeepsTheDesignedColours()
    {
        QApplication::setPalette(QApplication::style()->standardPalette());
        auto p = start();
        QVERIFY(p);
        TCalcForm *f = p->form;
        const FormParts ui(f);
        for (QWidget *widget : texts(f)) {
            const Measured m = MeasureText(f, widget);
            qInfo("light %-20s %5.2f:1  %s on %s", qPrintable(widget->objectName()), m.contrast,
                  qPrintable(m.text.name()), qPrintable(m.background.name()));
            QVERIFY2(m.pixels > 0, qPrintable(widget->objectName()));
        }
        QVERIFY(Near(MeasureText(f, ui.LabelTotal).text, Qt::blue));
        QVERIFY(Near(MeasureText(f, ui.LabelGrandTotal).text, Qt::red));
        QVERIFY(Near(MeasureText(f, ui.SpeedButtonMinusVAT).text, Qt::red));
        // The black texts read well on the light face.
        const QList<QWidget *> blackTexts{ui.LabelVAT, ui.LabelVATOutput, ui.SpeedButton7,
                                          ui.MemoInput};
        for (QWidget *widget : blackTexts)
            QVERIFY2(MeasureText(f, widget).contrast >= ReadableContrast,
                     qPrintable(widget->objectName()));
    }

    void darkPaletteReachesReadableContrast_data()
    {
        QTest::addColumn<bool>("changedWhileRunning");
        QTest::newRow("dark at start") << false;
        QTest::newRow("dark chosen while running") << true;
    }

    void darkPaletteReachesReadableContrast()
    {
        QFETCH(bool, changedWhileRunning);
        const QPalette dark = SchemePalette(DarkerActive, DarkerDisabled);
        if (!changedWhileRunning)
            QApplication::setPalette(dark);
        auto p = start();
        QVERIFY(p);
        TCalcForm *f = p->form;
        const FormParts ui(f);
        if (changedWhileRunning) {
            QApplication::setPalette(dark);
            QCoreApplication::processEvents();
        }
        for (QWidget *widget : texts(f)) {
            const Measured m = MeasureText(f, widget);
            qInfo("dark  %-20s %5.2f:1  %s on %s", qPrintable(widget->objectName()), m.contrast,
                  qPrintable(m.text.name()), qPrintable(m.background.name()));
            QVERIFY2(m.pixels > 0, qPrintable(widget->objectName()));
            QVERIFY2(
                m.contrast >= ReadableContrast,
                qPrintable(QStringLiteral("%1: %2:1").arg(widget->objectName()).arg(m.contrast)));
        }
        // Lighter tints of the same hues.
        const QColor blue = MeasureText(f, ui.LabelTotal).text;
        const QColor red = MeasureText(f, ui.LabelGrandTotal).text;
        QVERIFY(std::abs(blue.hue() - QColor(Qt::blue).hue()) <= 4);
        QVERIFY(std::abs(red.hue() - QColor(Qt::red).hue()) <= 4);
        QVERIFY(std::abs(MeasureText(f, ui.SpeedButtonMinusVAT).text.hue() - 0) <= 4);
        QVERIFY(blue.lightness() > QColor(Qt::blue).lightness());
        QVERIFY(red.lightness() > QColor(Qt::red).lightness());
    }

    void tintRule()
    {
        // Light backgrounds keep the colour, even where it reads poorly; on
        // the dark face the tint just reaches the bar.
        QCOMPARE(ReadableTextColour(Qt::red, QColor(0xf0, 0xf0, 0xf0)), QColor(Qt::red));
        const QColor face(0x42, 0x42, 0x45);
        QVERIFY(ContrastRatio(Qt::blue, face) < 1.2);
        const QColor tint = ReadableTextColour(Qt::blue, face);
        QVERIFY(ContrastRatio(tint, face) >= ReadableContrast);
        QVERIFY(ContrastRatio(tint, face) < ReadableContrast + 0.5);
        // A colour that already reads well on the dark face stays.
        QCOMPARE(ReadableTextColour(Qt::yellow, face), QColor(Qt::yellow));
        QCOMPARE(ContrastRatio(Qt::white, Qt::black), 21.0);
    }
};

CORVELLE_TEST_MAIN(ThemesTest)
#include "tst_themes.moc"
