// The windows' texts on a light and on a dark palette, measured from
// screenshots: each text is drawn once as it is and once in a transparent
// colour; the pixels that differ are the text, the second shot gives the
// background behind each of them, and the most contrasting pixel (the core of
// a stroke) is the contrast a reader sees.
#include "support/FormParts.h"
#include "support/Named.h"
#include "support/TestSupport.h"

#include "ui/mainwindow/MainWindow.h"
#include "ui/update/UpdateInfoWindow.h"
#include "ui/update/UpdateMessages.h"
#include "ui/update/WebUpdate.h"
#include "ui/widgets/FilterEdit.h"
#include "ui/widgets/FlatButton.h"
#include "ui/widgets/TextContrast.h"
#include "ui/windows/AboutWindow.h"
#include "ui/windows/CheckingWindow.h"
#include "ui/windows/HelpWindow.h"
#include "ui/windows/UrlLabel.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTextBrowser>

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

// The text of `widget` as the window shows it; of a text area, only what
// lies inside its frame and scroll bars.
Measured MeasureText(QWidget *window, QWidget *widget)
{
    const auto *scrolled = qobject_cast<QAbstractScrollArea *>(widget);
    const QWidget *area = scrolled ? scrolled->viewport() : widget;
    const QRect box(area->mapTo(window, QPoint(0, 0)), area->size());
    const QImage shown = window->grab(box).toImage().convertToFormat(QImage::Format_RGB32);
    const QPalette own = widget->palette();
    QPalette invisible = own;
    for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        invisible.setColor(role, Qt::transparent);
    widget->setPalette(invisible);
    const QImage bare = window->grab(box).toImage().convertToFormat(QImage::Format_RGB32);
    widget->setPalette(own);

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
bool Near(const QColor &seen, const QColor &wanted)
{
    const QColor a = seen.toRgb();
    const QColor b = wanted.toRgb();
    const bool near = std::abs(a.red() - b.red()) <= 12 && std::abs(a.green() - b.green()) <= 12 &&
                      std::abs(a.blue() - b.blue()) <= 12;
    if (!near)
        qWarning("%s is not near %s", qUtf8Printable(a.name()), qUtf8Printable(b.name()));
    return near;
}

// Every text a secondary window shows: captions, buttons, links and pages.
QList<QWidget *> TextsOf(QWidget *window)
{
    QList<QWidget *> texts;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisible())
            continue;
        const auto *label = qobject_cast<QLabel *>(widget);
        const auto *button = qobject_cast<QAbstractButton *>(widget);
        if ((label && !label->text().isEmpty()) || (button && !button->text().isEmpty()) ||
            qobject_cast<QTextEdit *>(widget))
            texts << widget;
    }
    return texts;
}

} // namespace

class ThemesTest : public QObject
{
    Q_OBJECT

private:
    QPalette m_original;

    // Every text of the main window with something in it, after add tax.
    QList<QWidget *> texts(MainWindow *f) const
    {
        const FormParts ui(f);
        QList<QWidget *> widgets{ui.taxCaption,   ui.amountCaption, ui.rateCaption,
                                 ui.totalCaption, ui.taxResult,     ui.totalResult,
                                 ui.rateCover,    ui.amountField,   ui.StatusPanel(0)};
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
        const FormParts ui(p->form);
        Trigger(ui.poundItem);
        p->form->SetFieldText(ui.amountField, QStringLiteral("100"));
        Press(ui.addTaxButton);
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

    void lightPaletteKeepsTheWindowsOwnColours()
    {
        QApplication::setPalette(QApplication::style()->standardPalette());
        auto p = start();
        QVERIFY(p);
        MainWindow *f = p->form;
        const FormParts ui(f);
        for (QWidget *widget : texts(f)) {
            const Measured m = MeasureText(f, widget);
            qInfo("light %-20s %5.2f:1  %s on %s", qUtf8Printable(widget->objectName()), m.contrast,
                  qUtf8Printable(m.text.name()), qUtf8Printable(m.background.name()));
            QVERIFY2(m.pixels > 0, qUtf8Printable(widget->objectName()));
        }
        QVERIFY(Near(MeasureText(f, ui.totalCaption).text, Qt::blue));
        QVERIFY(Near(MeasureText(f, ui.totalResult).text, Qt::red));
        QVERIFY(Near(MeasureText(f, ui.removeTaxButton).text, Qt::red));
        // The black texts read well on the light face.
        const QList<QWidget *> blackTexts{ui.taxCaption, ui.taxResult, ui.sevenKey, ui.amountField};
        for (QWidget *widget : blackTexts)
            QVERIFY2(MeasureText(f, widget).contrast >= ReadableContrast,
                     qUtf8Printable(widget->objectName()));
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
        MainWindow *f = p->form;
        const FormParts ui(f);
        if (changedWhileRunning) {
            QApplication::setPalette(dark);
            QCoreApplication::processEvents();
        }
        for (QWidget *widget : texts(f)) {
            const Measured m = MeasureText(f, widget);
            qInfo("dark  %-20s %5.2f:1  %s on %s", qUtf8Printable(widget->objectName()), m.contrast,
                  qUtf8Printable(m.text.name()), qUtf8Printable(m.background.name()));
            QVERIFY2(m.pixels > 0, qUtf8Printable(widget->objectName()));
            QVERIFY2(
                m.contrast >= ReadableContrast,
                qUtf8Printable(QStringLiteral("%1: %2:1").arg(widget->objectName()).arg(m.contrast)));
        }
        // Lighter tints of the same hues.
        const QColor blue = MeasureText(f, ui.totalCaption).text;
        const QColor red = MeasureText(f, ui.totalResult).text;
        QVERIFY(std::abs(blue.hue() - QColor(Qt::blue).hue()) <= 4);
        QVERIFY(std::abs(red.hue() - QColor(Qt::red).hue()) <= 4);
        QVERIFY(std::abs(MeasureText(f, ui.removeTaxButton).text.hue() - 0) <= 4);
        QVERIFY(blue.lightness() > QColor(Qt::blue).lightness());
        QVERIFY(red.lightness() > QColor(Qt::red).lightness());
    }

    // The About, Help, checking and information windows, as the program
    // shows them: every text measured, each a row of the table printed.
    void secondaryWindows_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("window");
        for (const bool dark : {false, true}) {
            for (const char *window : {"About", "Help", "checking", "information"}) {
                QTest::addRow("%s %s", dark ? "dark" : "light", window)
                    << dark << QString::fromLatin1(window);
            }
        }
    }

    void secondaryWindows()
    {
        QFETCH(bool, dark);
        QFETCH(QString, window);
        QApplication::setPalette(dark ? SchemePalette(DarkerActive, DarkerDisabled)
                                      : QApplication::style()->standardPalette());
        auto p = start();
        QVERIFY(p);
        const FormParts ui(p->form);
        UpdateInfoWindow info;
        QWidget *shown = nullptr;
        if (window == QLatin1String("About")) {
            shown = p->windows.aboutWindow.get();
        } else if (window == QLatin1String("Help")) {
            shown = p->windows.helpWindow.get();
        } else if (window == QLatin1String("checking")) {
            emit ui.webUpdate->beforeGetInfo();
            shown = p->windows.checkingWindow.get();
        } else {
            Named<QTextBrowser>(&info, "WebBrowser")
                ->setHtml(QStringLiteral("<p>What is new in this version.</p>"));
            info.SetCaptions(TInfoCaption());
            shown = &info;
        }
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown));

        const QList<QWidget *> widgets = TextsOf(shown);
        QVERIFY(!widgets.isEmpty());
        for (QWidget *widget : widgets) {
            const Measured m = MeasureText(shown, widget);
            qInfo("%-5s %-12s %-18s %5.2f:1  %s on %s", dark ? "dark" : "light", qUtf8Printable(window),
                  qUtf8Printable(widget->objectName()), m.contrast, qUtf8Printable(m.text.name()),
                  qUtf8Printable(m.background.name()));
            QVERIFY2(m.pixels > 0, qUtf8Printable(widget->objectName()));
            if (dark) {
                QVERIFY2(m.contrast >= ReadableContrast,
                         qUtf8Printable(
                             QStringLiteral("%1: %2:1").arg(widget->objectName()).arg(m.contrast)));
            }
        }
        if (window != QLatin1String("About"))
            return;
        auto *about = p->windows.aboutWindow.get();
        const QColor title = MeasureText(about, about->findChild<QLabel *>("titleLabel")).text;
        const QColor link = MeasureText(about, about->findChild<UrlLabel *>("webSiteLink")).text;
        if (!dark) {
            // The window's own colours: the title in blue, a link in red until
            // the pointer has been over it.
            QVERIFY(Near(title, Qt::blue));
            QVERIFY(Near(link, Qt::red));
        } else {
            // Lighter tints of the same hues.
            QVERIFY(std::abs(title.hue() - QColor(Qt::blue).hue()) <= 4);
            QVERIFY(title.lightness() > QColor(Qt::blue).lightness());
            QVERIFY(std::abs(link.hue() - QColor(Qt::red).hue()) <= 4);
        }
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
