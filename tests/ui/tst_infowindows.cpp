#include "support/Named.h"
#include "support/TestSupport.h"

#include "core/Version.h"
#include "ui/app/Application.h"
#include "ui/app/Fonts.h"
#include "ui/windows/AboutBox.h"
#include "ui/windows/HelpBox.h"
#include "ui/windows/UrlLabel.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QEventLoop>
#include <QFile>
#include <QFontInfo>
#include <QFrame>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QToolTip>

#include <functional>
#include <memory>

using corvelle::Application;
using corvelle::TURLType;
using corvelle::test::Named;

namespace {

const QString kMailTarget = QStringLiteral(
    "mailto:info@mossgrove.example?Subject=Register Corvelle v2.8"
    "&Body=Hello, I would like to register my copy of Corvelle.%0A%0D%0A%0D"
    "Just for my own curiosity, where do you live on this small planet of ours...and from "
    "where did you download this program.%0A%0D%0A%0D");

// Pixels of a widget's rendering within a small distance of a colour.
int PixelsNear(QWidget *widget, const QColor &colour)
{
    const QImage image = widget->grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (qAbs(c.red() - colour.red()) < 40 && qAbs(c.green() - colour.green()) < 40 &&
                qAbs(c.blue() - colour.blue()) < 40)
                ++count;
        }
    }
    return count;
}

QPoint Centre(QWidget *widget)
{
    return widget->rect().center();
}

// Shows a dialog the way the program does (modal) without blocking the test.
void OpenAndActivate(QDialog &dialog)
{
    dialog.open();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
}

// Lets the event loop run and wait for events, as the program does when it
// becomes idle.
void IdleFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Closes whatever pop-up menu is open, so a right click cannot block a test.
void ClosePopupsSoon()
{
    QTimer::singleShot(50, qApp, [] {
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    });
}

// The Help window's controls, found by their names.
struct HelpParts
{
    explicit HelpParts(const THelpBox &box)
        : Memo1(Named<QTextEdit>(&box, "Memo1")),
          CloseButton(Named<QPushButton>(&box, "CloseButton"))
    {}
    QTextEdit *Memo1;
    QPushButton *CloseButton;
};

// The About window's controls, found by their names.
struct AboutParts
{
    explicit AboutParts(const TAboutBox &box)
        : Panel1(Named<QFrame>(&box, "Panel1")), Panel2(Named<QFrame>(&box, "Panel2")),
          Panel3(Named<QFrame>(&box, "Panel3")), Label1(Named<QLabel>(&box, "Label1")),
          Label2(Named<QLabel>(&box, "Label2")), Label3(Named<QLabel>(&box, "Label3")),
          Comments1(Named<QLabel>(&box, "Comments1")), Image1(Named<QLabel>(&box, "Image1")),
          Image2(Named<QLabel>(&box, "Image2")), StaticText3(Named<QLabel>(&box, "StaticText3")),
          JDUrlLabel1(Named<TJDUrlLabel>(&box, "JDUrlLabel1")),
          JDUrlLabel2(Named<TJDUrlLabel>(&box, "JDUrlLabel2")),
          SpeedButton1(Named<QPushButton>(&box, "SpeedButton1"))
    {}
    QFrame *Panel1, *Panel2, *Panel3;
    QLabel *Label1, *Label2, *Label3, *Comments1, *Image1, *Image2, *StaticText3;
    TJDUrlLabel *JDUrlLabel1, *JDUrlLabel2;
    QPushButton *SpeedButton1;
};

} // namespace

class TestInfoWindows : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void windowFrames_data();
    void windowFrames();
    void controlGeometry_data();
    void controlGeometry();
    void controlFonts_data();
    void controlFonts();
    void placementFollowsMove_data();
    void placementFollowsMove();

    void helpText_data();
    void helpText();
    void helpMemoLook();
    void helpFocusOnActivation();
    void helpMouseDownFocusesClose_data();
    void helpMouseDownFocusesClose();
    void helpKeysClose_data();
    void helpKeysClose();
    void helpTypingChangesNothing();

    void aboutLinksFitTheirPanels();
    void aboutLinkColours();
    void aboutTooltips();
    void aboutHintsReachApplication();
    void aboutLinkClickOpensTarget_data();
    void aboutLinkClickOpensTarget();
    void aboutLinkOnlyFullClickOpens();
    void aboutOkButton_data();
    void aboutOkButton();

    void urlHintFollowsLink_data();
    void urlHintFollowsLink();
    void urlLabelMouseSettings_data();
    void urlLabelMouseSettings();
};

void TestInfoWindows::initTestCase()
{
    corvelle::LoadFonts();
}

void TestInfoWindows::cleanup()
{
    corvelle::SetOpenUrlHook({});
    QToolTip::hideText();
}

// ----- Both windows --------------------------------------------------------

static std::unique_ptr<QDialog> MakeWindow(const QString &which)
{
    if (which == QLatin1String("help"))
        return std::make_unique<THelpBox>();
    return std::make_unique<TAboutBox>();
}

void TestInfoWindows::windowFrames_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("title");
    QTest::newRow("help") << "help"
                          << "Help";
    QTest::newRow("about") << "about"
                           << "About the Author & Program";
}

void TestInfoWindows::windowFrames()
{
    QFETCH(QString, which);
    QFETCH(QString, title);
    auto window = MakeWindow(which);
    QCOMPARE(window->windowTitle(), title);
    QCOMPARE(window->minimumSize(), QSize(444, 269));
    QCOMPARE(window->maximumSize(), QSize(444, 269));
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(!flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinMaxButtonsHint));
    QCOMPARE(window->font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(window->font().pixelSize(), 11);
    QVERIFY(!window->isVisible());
}

void TestInfoWindows::controlGeometry_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parentName");
    QTest::addColumn<QRect>("geometry");

    QTest::newRow("Memo1") << "help"
                           << "Memo1"
                           << "HelpBox" << QRect(12, 8, 420, 218);
    QTest::newRow("CloseButton") << "help"
                                 << "CloseButton"
                                 << "HelpBox" << QRect(155, 232, 128, 28);
    QTest::newRow("Panel1") << "about"
                            << "Panel1"
                            << "AboutBox" << QRect(14, 8, 414, 208);
    QTest::newRow("Label3") << "about"
                            << "Label3"
                            << "Panel1" << QRect(91, 5, 233, 25);
    QTest::newRow("Panel2") << "about"
                            << "Panel2"
                            << "Panel1" << QRect(60, 32, 285, 53);
    QTest::newRow("Comments1") << "about"
                               << "Comments1"
                               << "Panel1" << QRect(25, 86, 353, 41);
    QTest::newRow("Panel3") << "about"
                            << "Panel3"
                            << "Panel1" << QRect(84, 128, 237, 46);
    QTest::newRow("Image2") << "about"
                            << "Image2"
                            << "Panel3" << QRect(15, 8, 32, 32);
    QTest::newRow("SpeedButton1") << "about"
                                  << "SpeedButton1"
                                  << "AboutBox" << QRect(185, 223, 73, 36);
    QTest::newRow("Image1") << "about"
                            << "Image1"
                            << "AboutBox" << QRect(322, 220, 47, 40);
    QTest::newRow("StaticText3") << "about"
                                 << "StaticText3"
                                 << "AboutBox" << QRect(18, 230, 143, 28);
}

void TestInfoWindows::controlGeometry()
{
    QFETCH(QString, which);
    QFETCH(QString, name);
    QFETCH(QString, parentName);
    QFETCH(QRect, geometry);
    auto window = MakeWindow(which);
    auto *control = window->findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->parentWidget()->objectName(), parentName);
    // Panel3 grows about its centre where the font draws its address wider
    // than the room it has (aboutLinksFitTheirPanels); the rest keep their boxes.
    if (name == QLatin1String("Panel3") && control->width() > geometry.width()) {
        QCOMPARE(control->geometry().center(), geometry.center());
        QCOMPARE(control->height(), geometry.height());
        return;
    }
    QCOMPARE(control->geometry(), geometry);
}

void TestInfoWindows::controlFonts_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("colour");

    const QString ms = QStringLiteral("MS Sans Serif");
    const QString tahoma = QStringLiteral("Tahoma");
    const QColor blue(0, 0, 255);
    const QColor red(255, 0, 0);
    const QColor windowText = QApplication::palette().color(QPalette::WindowText);
    QTest::newRow("Memo1") << "help"
                           << "Memo1" << ms << 11 << false << QColor(Qt::white);
    QTest::newRow("CloseButton") << "help"
                                 << "CloseButton" << ms << 11 << false << QColor();
    QTest::newRow("Label3") << "about"
                            << "Label3" << ms << 19 << true << blue;
    QTest::newRow("Comments1") << "about"
                               << "Comments1" << ms << 13 << true << windowText;
    QTest::newRow("JDUrlLabel1") << "about"
                                 << "JDUrlLabel1" << tahoma << 16 << false << red;
    QTest::newRow("Label1") << "about"
                            << "Label1" << ms << 16 << false << blue;
    QTest::newRow("JDUrlLabel2") << "about"
                                 << "JDUrlLabel2" << tahoma << 16 << false << red;
    QTest::newRow("StaticText3") << "about"
                                 << "StaticText3" << ms << 16 << true << windowText;
}

void TestInfoWindows::controlFonts()
{
    QFETCH(QString, which);
    QFETCH(QString, name);
    QFETCH(QString, family);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(QColor, colour);
    auto window = MakeWindow(which);
    auto *control = window->findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->font().family(), family);
    // Tahoma is read from the Wine fonts when the first window that uses it is
    // made; it must then be the face actually drawn.
    if (family == QLatin1String("Tahoma") &&
        QFile::exists(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf")))
        QCOMPARE(QFontInfo(control->font()).family(), family);
    QCOMPARE(control->font().pixelSize(), pixelSize);
    QCOMPARE(control->font().bold(), bold);
    QVERIFY(!control->font().underline());
    if (colour.isValid()) {
        const auto role =
            qobject_cast<QTextEdit *>(control) ? QPalette::Text : QPalette::WindowText;
        QCOMPARE(control->palette().color(role), colour);
    }
}

void TestInfoWindows::placementFollowsMove_data()
{
    QTest::addColumn<QString>("which");
    QTest::newRow("help") << "help";
    QTest::newRow("about") << "about";
}

void TestInfoWindows::placementFollowsMove()
{
    // The main window places the window at its own position before each
    // showing; nothing in the window may re-centre it.
    QFETCH(QString, which);
    auto window = MakeWindow(which);
    for (const QPoint at : {QPoint(466, 248), QPoint(40, 17)}) {
        window->move(at);
        OpenAndActivate(*window);
        QCOMPARE(window->frameGeometry().topLeft(), at);
        window->close();
        QVERIFY(!window->isVisible());
    }
}

// ----- Help window ---------------------------------------------------------

void TestInfoWindows::helpText_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");
    const char *const lines[] = {
        "INSTRUCTIONS ON USING CORVELLE",
        "-------------------------------------------------------------------------------------"
        "------",
        "I write these applications in my spare time as a hobby, I am self taught and learning ",
        "all the time from the Internet, books and magazines.",
        "",
        "Use the mouse on the number buttons or the keyboard to enter the amount. Click",
        "on the Plus Tax button to add Tax to the Sub Total, or click on the Minus Tax",
        "button to deduct Tax from the Grand Total. The Clear button wipes out the",
        "amounts.",
        "",
        "The percentage rate can be changed and stored at any time. The screen position",
        "can also be saved at any point. The optional sound can be turned on and off.",
        "",
        "At the moment you can choose between Pounds, Dollars, Euros, Francs, Yen or",
        "Bolivar. Let me know if you want your country included.",
        "",
        "The maximum input is 10 digits including the decimal point.",
        "",
        "New to this version is by request of users, with version %1 you can now find out",
        "how much the Vat Rate is when you know the total purchase prise including the",
        "tax you simply enter the total amount paid and how much tax was paid the it now",
        "gives you the Vat Percentage Rate.",
        "",
        "Every sum is kept in the history. Ctrl+H opens the History window, a tape of",
        "the sums of a period with their totals per rate; select rows to total only",
        "those, and press Enter to put a sum back into the calculator. New Tape starts a",
        "new batch. The tape can be copied, exported to CSV, printed or saved as PDF.",
        "Keep History in the Defaults menu turns the keeping off.",
        "",
        "Save the Current Rate in the Defaults menu keeps the rate shown: up to nine",
        "rates are kept, and Ctrl+1 to Ctrl+9 choose them. Name the Current Rate gives",
        "a saved rate a name, such as Standard or Reduced, which the menu and the",
        "tape's totals show. Remove the Current Rate takes it off the list.",
        "",
        "Ctrl+V pastes an amount or a rate into its field, read as you would read it: a",
        "currency symbol, the grouping of thousands or a % sign may come with it. A text",
        "that is no number is refused with a message, and the field stays as it was.",
        "Ctrl+C copies a result.",
    };
    int number = 0;
    for (const char *text : lines) {
        ++number;
        QString line = QString::fromLatin1(text);
        // The version is this build's own.
        if (line.contains(QLatin1String("%1")))
            line = line.arg(corvelle::ProgramVersion());
        QTest::addRow("line %d", number) << number << line;
    }
}

void TestInfoWindows::helpText()
{
    QFETCH(int, line);
    QFETCH(QString, text);
    THelpBox help;
    const HelpParts h(help);
    QTextDocument *doc = h.Memo1->document();
    QCOMPARE(doc->blockCount(), 38);
    const QTextBlock block = doc->findBlockByNumber(line - 1);
    QCOMPARE(block.text(), text);
    QCOMPARE(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
}

void TestInfoWindows::helpMemoLook()
{
    THelpBox help;
    const HelpParts h(help);
    OpenAndActivate(help);
    QTextEdit *memo = h.Memo1;
    QVERIFY(memo->isReadOnly());
    QCOMPARE(memo->lineWrapMode(), QTextEdit::WidgetWidth);
    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(memo->verticalScrollBar()->isVisible());
    QCOMPARE(memo->viewport()->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(h.CloseButton->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(h.CloseButton->text(), QStringLiteral("Return to Program"));
    // Green behind white text, as drawn, not only as asked for.
    QVERIFY(PixelsNear(memo->viewport(), QColor(0, 128, 0)) > 20000);
    QVERIFY(PixelsNear(memo->viewport(), Qt::white) > 200);
    QVERIFY(help.toolTip().isEmpty() && memo->toolTip().isEmpty() &&
            h.CloseButton->toolTip().isEmpty());
}

void TestInfoWindows::helpFocusOnActivation()
{
    THelpBox help;
    const HelpParts h(help);
    QWidget other;
    other.resize(100, 100);
    for (int showing = 0; showing < 2; ++showing) {
        OpenAndActivate(help);
        QCOMPARE(QApplication::focusWidget(), h.CloseButton);
        // Tab still reaches the text box...
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), h.Memo1);
        QTest::keyClick(h.Memo1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), h.CloseButton);
        QTest::keyClick(h.CloseButton, Qt::Key_Tab);
        // ...but every activation hands the focus back to the button.
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        help.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&help));
        QCOMPARE(QApplication::focusWidget(), h.CloseButton);
        other.hide();
        help.close();
    }
}

void TestInfoWindows::helpMouseDownFocusesClose_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("left") << Qt::LeftButton;
    QTest::newRow("middle") << Qt::MiddleButton;
    QTest::newRow("right") << Qt::RightButton;
}

void TestInfoWindows::helpMouseDownFocusesClose()
{
    QFETCH(Qt::MouseButton, button);
    THelpBox help;
    const HelpParts h(help);
    OpenAndActivate(help);
    QTest::keyClick(h.CloseButton, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), h.Memo1);
    ClosePopupsSoon();
    QTest::mousePress(h.Memo1->viewport(), button, {}, QPoint(100, 60));
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QTest::mouseRelease(h.Memo1->viewport(), button, {}, QPoint(100, 60));
    QCOMPARE(QApplication::focusWidget(), h.CloseButton);
    QVERIFY(help.isVisible());
}

void TestInfoWindows::helpKeysClose_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("clickIntoTextFirst");
    QTest::newRow("Enter after a click into the text") << int(Qt::Key_Return) << true;
    QTest::newRow("keypad Enter after a click into the text") << int(Qt::Key_Enter) << true;
    QTest::newRow("Space after a click into the text") << int(Qt::Key_Space) << true;
    QTest::newRow("Enter on first showing") << int(Qt::Key_Return) << false;
    QTest::newRow("mouse click on the button") << 0 << false;
}

void TestInfoWindows::helpKeysClose()
{
    QFETCH(int, key);
    QFETCH(bool, clickIntoTextFirst);
    THelpBox help;
    const HelpParts h(help);
    OpenAndActivate(help);
    if (clickIntoTextFirst)
        QTest::mouseClick(h.Memo1->viewport(), Qt::LeftButton, {}, QPoint(50, 50));
    if (key)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    else
        QTest::mouseClick(h.CloseButton, Qt::LeftButton);
    QTRY_VERIFY(!help.isVisible());
}

void TestInfoWindows::helpTypingChangesNothing()
{
    THelpBox help;
    const HelpParts h(help);
    const QString before = h.Memo1->toPlainText();
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    OpenAndActivate(help);
    QTest::keyClick(h.CloseButton, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), h.Memo1);
    QTest::keyClick(h.Memo1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(h.Memo1, QStringLiteral("xyz 12"));
    // (Escape closes the window, as Cancel: see tst_keyboard.)
    for (Qt::Key key : {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Return}) {
        QTest::keyClick(h.Memo1, key);
        QVERIFY2(help.isVisible(), qUtf8Printable(QString::number(key, 16)));
    }
    QTest::keyClick(h.Memo1, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(h.Memo1, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(h.Memo1, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(h.Memo1->toPlainText(), before);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("pasted"));
    QVERIFY(help.isVisible());
}

// ----- About window --------------------------------------------------------

void TestInfoWindows::aboutLinksFitTheirPanels()
{
    // The addresses are drawn whole, on their own rows, inside their
    // panels and clear of their neighbours.
    TAboutBox about;
    const AboutParts a(about);
    // (A panel may grow about its centre to hold its address: the address
    // keeps its box's centre on the window.)
    struct Case
    {
        QLabel *label;
        QRect box;
        QPoint panelAt; // where its panel's box is, in the window
    };
    for (const Case &c : {Case{a.JDUrlLabel1, QRect(56, 12, 167, 19), QPoint(14 + 84, 8 + 128)},
                          Case{a.JDUrlLabel2, QRect(195, 180, 185, 19), QPoint(14, 8)}}) {
        const QRect g = c.label->geometry();
        QCOMPARE(g.top(), c.box.top());
        QCOMPARE(g.height(), c.box.height());
        // (The web address moves right instead where the caption before it
        // needs the room.)
        const int centre = c.label->parentWidget()->mapTo(&about, g.center()).x();
        const bool clearsCaption = c.label == a.JDUrlLabel2 &&
                                   g.left() == a.Label1->geometry().right() + 1 &&
                                   g.center().x() > c.box.center().x();
        QVERIFY(clearsCaption || qAbs(centre - (c.panelAt.x() + c.box.center().x())) <= 1);
        QVERIFY(c.label->sizeHint().width() <= g.width());
        QVERIFY(c.label->parentWidget()->contentsRect().contains(g));
    }
    QCOMPARE(a.JDUrlLabel1->parentWidget(), a.Panel3);
    QCOMPARE(a.JDUrlLabel2->parentWidget(), a.Panel1);
    QVERIFY(!a.JDUrlLabel1->geometry().intersects(a.Image2->geometry()));
    QCOMPARE(a.JDUrlLabel1->text(), QStringLiteral("info@mossgrove.example"));
    QCOMPARE(a.JDUrlLabel2->text(), QStringLiteral("http://mossgrove.example"));

    // "Visit my Web Site at :-" is sized to its text, ahead of the link.
    QCOMPARE(a.Label1->text(), QStringLiteral("Visit my Web Site at :-"));
    QCOMPARE(a.Label1->pos(), QPoint(35, 180));
    QCOMPARE(a.Label1->size(), a.Label1->sizeHint());
    QVERIFY(a.Label1->geometry().right() < a.JDUrlLabel2->geometry().left());

    QCOMPARE(a.Label3->text(), corvelle::ProgramTitle());
    QCOMPARE(a.StaticText3->text(), QStringLiteral("Made in England"));
    QCOMPARE(a.Label2->parentWidget(), a.Panel2);
    QVERIFY(a.Label2->text().contains(QLatin1String("Freeware")));
    QVERIFY(a.Comments1->text().contains(QLatin1String("C++")));
    QVERIFY(a.Comments1->text().contains(QLatin1String("Qt")));
}

void TestInfoWindows::aboutLinkColours()
{
    TAboutBox about;
    const AboutParts a(about);
    QWidget *elsewhere = a.StaticText3;
    const QColor red(255, 0, 0), blue(0, 0, 255);
    OpenAndActivate(about);
    for (TJDUrlLabel *link : {a.JDUrlLabel1, a.JDUrlLabel2}) {
        // First showing: red before any hover, and drawn so.
        QCOMPARE(link->FontColor(), red);
        QVERIFY(!link->font().underline());
        QVERIFY(PixelsNear(link, red) > 10);
        QCOMPARE(PixelsNear(link, blue), 0);

        QTest::mouseMove(link, Centre(link));
        QTRY_VERIFY(link->font().underline());
        QCOMPARE(link->FontColor(), red);

        QTest::mouseMove(elsewhere, Centre(elsewhere));
        QTRY_VERIFY(!link->font().underline());
        QCOMPARE(link->FontColor(), blue);
        QVERIFY(PixelsNear(link, blue) > 10);
        QCOMPARE(PixelsNear(link, red), 0);
    }
    // The window is reused: the links keep their colour into the next showing.
    about.close();
    OpenAndActivate(about);
    QCOMPARE(a.JDUrlLabel1->FontColor(), blue);
    QCOMPARE(a.JDUrlLabel2->FontColor(), blue);
}

void TestInfoWindows::aboutTooltips()
{
    TAboutBox about;
    const AboutParts a(about);
    OpenAndActivate(about);
    // Only the flag and the web link carry a tooltip.
    for (QWidget *w : about.findChildren<QWidget *>()) {
        if (w == a.Image1 || w == a.JDUrlLabel2)
            continue;
        QVERIFY2(w->toolTip().isEmpty(), qUtf8Printable(w->objectName()));
    }
    struct Case
    {
        QWidget *widget;
        QString tip;
    };
    for (const Case &c : {Case{a.Image1, QStringLiteral(" Rule Britannia ")},
                          Case{a.JDUrlLabel2, QStringLiteral(" Please sign my Guestbook ")},
                          Case{a.JDUrlLabel1, QString()}}) {
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());
        QHelpEvent help(QEvent::ToolTip, Centre(c.widget), c.widget->mapToGlobal(Centre(c.widget)));
        QApplication::sendEvent(c.widget, &help);
        QCOMPARE(QToolTip::isVisible(), !c.tip.isEmpty());
        if (!c.tip.isEmpty())
            QCOMPARE(QToolTip::text(), c.tip);
    }
}

void TestInfoWindows::aboutHintsReachApplication()
{
    auto *app = Application::instance();
    TAboutBox about;
    const AboutParts a(about);
    OpenAndActivate(about);
    app->StartHintTracking();
    struct Case
    {
        QWidget *widget;
        QString hint;
    };
    for (const Case &c :
         {Case{a.JDUrlLabel1, kMailTarget}, Case{a.Image1, QStringLiteral(" Rule Britannia ")},
          Case{a.JDUrlLabel2, QStringLiteral(" Please sign my Guestbook ")},
          Case{a.Label3, QString()}, Case{a.SpeedButton1, QString()}}) {
        const QPoint global = c.widget->mapToGlobal(Centre(c.widget));
        QCOMPARE(Application::HintAt(global), c.hint);
        QCursor::setPos(global);
        IdleFor(30);
        QCOMPARE(app->Hint(), c.hint);
    }
    QCOMPARE(a.JDUrlLabel1->statusTip(), kMailTarget);
}

void TestInfoWindows::aboutLinkClickOpensTarget_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("opens");
    QTest::newRow("mail, opened") << "JDUrlLabel1" << kMailTarget << true;
    QTest::newRow("mail, nothing takes it") << "JDUrlLabel1" << kMailTarget << false;
    QTest::newRow("web, opened") << "JDUrlLabel2"
                                 << "http://mossgrove.example" << true;
    QTest::newRow("web, nothing takes it") << "JDUrlLabel2"
                                           << "http://mossgrove.example" << false;
}

void TestInfoWindows::aboutLinkClickOpensTarget()
{
    QFETCH(QString, link);
    QFETCH(QString, url);
    QFETCH(bool, opens);
    corvelle::test::MessageRecorder boxes;
    QList<QUrl> opened;
    corvelle::SetOpenUrlHook([&](const QUrl &u) {
        opened << u;
        return opens;
    });
    TAboutBox about;
    OpenAndActivate(about);
    auto *label = about.findChild<TJDUrlLabel *>(link);
    QTest::mouseClick(label, Qt::LeftButton, {}, Centre(label));
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened.first().toString(), url);
    QCOMPARE(opened.first().toEncoded(), url.toUtf8().replace(' ', "%20"));
    // Whatever the outcome, nothing is reported and the window stays.
    QTest::qWait(20);
    QVERIFY(boxes.boxes.isEmpty());
    QVERIFY(about.isVisible());
}

void TestInfoWindows::aboutLinkOnlyFullClickOpens()
{
    int opened = 0;
    corvelle::SetOpenUrlHook([&](const QUrl &) {
        ++opened;
        return true;
    });
    TAboutBox about;
    const AboutParts a(about);
    OpenAndActivate(about);
    TJDUrlLabel *link = a.JDUrlLabel2;
    QTest::mouseClick(link, Qt::RightButton, {}, Centre(link));
    QTest::mouseClick(link, Qt::MiddleButton, {}, Centre(link));
    // Pressed on the link, released off it: no click.
    QTest::mousePress(link, Qt::LeftButton, {}, Centre(link));
    QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(-30, 5));
    QCOMPARE(opened, 0);
    QTest::mouseClick(link, Qt::LeftButton, {}, Centre(link));
    QCOMPARE(opened, 1);
}

void TestInfoWindows::aboutOkButton_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("closes");
    QTest::newRow("click") << "click" << true;
    QTest::newRow("Alt+O") << "alt+o" << true;
    QTest::newRow("Enter") << "enter" << false;
    QTest::newRow("Space") << "space" << false;
    // Escape closes the box, as Cancel would.
    QTest::newRow("Escape") << "escape" << true;
}

void TestInfoWindows::aboutOkButton()
{
    QFETCH(QString, action);
    QFETCH(bool, closes);
    TAboutBox about;
    const AboutParts a(about);
    OpenAndActivate(about);
    QCOMPARE(a.SpeedButton1->text(), QStringLiteral("&Ok"));
    QCOMPARE(a.SpeedButton1->cursor().shape(), Qt::PointingHandCursor);
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : &about;
    if (action == QLatin1String("click"))
        QTest::mouseClick(a.SpeedButton1, Qt::LeftButton);
    else if (action == QLatin1String("alt+o"))
        QTest::keyClick(target, Qt::Key_O, Qt::AltModifier);
    else if (action == QLatin1String("enter"))
        QTest::keyClick(target, Qt::Key_Return);
    else if (action == QLatin1String("space"))
        QTest::keyClick(target, Qt::Key_Space);
    else
        QTest::keyClick(target, Qt::Key_Escape);
    if (closes) {
        QTRY_VERIFY(!about.isVisible());
    } else {
        QTest::qWait(20);
        QVERIFY(about.isVisible());
    }
}

// ----- The hyperlink label -------------------------------------------------

void TestInfoWindows::urlHintFollowsLink_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("target");
    QTest::newRow("URL") << "URL"
                         << "mailto:z@b.example?Subject=S";
    QTest::newRow("URLType") << "URLType"
                             << "a@b.example";
    QTest::newRow("CustomURLType") << "CustomURLType"
                                   << "mailto:a@b.example?Subject=S";
    QTest::newRow("MailSubject") << "MailSubject"
                                 << "mailto:a@b.example?Subject=T";
    QTest::newRow("MailBody") << "MailBody"
                              << "mailto:a@b.example?Subject=S&Body=x y%0A%0D";
    QTest::newRow("Bcc") << "Bcc"
                         << "mailto:a@b.example?Subject=S&Bcc=h@b.example";
    QTest::newRow("Cc") << "Cc"
                        << "mailto:a@b.example?Subject=S&Cc=c@b.example";
}

void TestInfoWindows::urlHintFollowsLink()
{
    QFETCH(QString, change);
    QFETCH(QString, target);
    TJDUrlLabel label;
    label.SetURLType(TURLType::utMail);
    label.SetURL(QStringLiteral("a@b.example"));
    label.SetMailSubject(QStringLiteral("S"));
    label.SetShowUrlHint(true);
    QCOMPARE(label.statusTip(), QStringLiteral("mailto:a@b.example?Subject=S"));

    const std::map<QString, std::function<void()>> changes{
        {"URL",
         [&] {
             label.SetURL(QStringLiteral("z@b.example"));
         }},
        {"URLType",
         [&] {
             label.SetURLType(TURLType::utCustom);
         }},
        {"CustomURLType",
         [&] {
             label.SetCustomURLType(QStringLiteral("ftp://"));
         }},
        {"MailSubject",
         [&] {
             label.SetMailSubject(QStringLiteral("T"));
         }},
        {"MailBody",
         [&] {
             label.SetMailBody({QStringLiteral("x y")});
         }},
        {"Bcc",
         [&] {
             label.SetBcc(QStringLiteral("h@b.example"));
         }},
        {"Cc",
         [&] {
             label.SetCc(QStringLiteral("c@b.example"));
         }},
    };
    changes.at(change)();
    QCOMPARE(label.TargetString(), target);
    QCOMPARE(label.statusTip(), target);
    QCOMPARE(Application::HintOf(&label), target);

    // With ShowUrlHint off the hint is left alone.
    label.SetShowUrlHint(false);
    label.setStatusTip(QStringLiteral(" own hint "));
    label.SetURL(QStringLiteral("q@b.example"));
    QCOMPARE(label.statusTip(), QStringLiteral(" own hint "));
}

void TestInfoWindows::urlLabelMouseSettings_data()
{
    QTest::addColumn<bool>("detectMouse");
    QTest::addColumn<bool>("underlineOnEnter");
    QTest::addColumn<QColor>("overColour");
    QTest::addColumn<bool>("overUnderlined");
    QTest::addColumn<QColor>("leftColour");
    QTest::newRow("both on") << true << true << QColor(Qt::green) << true << QColor(Qt::magenta);
    QTest::newRow("no underline") << true << false << QColor(Qt::green) << false
                                  << QColor(Qt::magenta);
    QTest::newRow("mouse not detected")
        << false << true << QColor(Qt::darkYellow) << false << QColor(Qt::darkYellow);
}

void TestInfoWindows::urlLabelMouseSettings()
{
    QFETCH(bool, detectMouse);
    QFETCH(bool, underlineOnEnter);
    QFETCH(QColor, overColour);
    QFETCH(bool, overUnderlined);
    QFETCH(QColor, leftColour);
    TJDUrlLabel label;
    label.setText(QStringLiteral("link"));
    label.SetFontColor(Qt::darkYellow);
    label.SetActiveColor(Qt::green);
    label.SetInactiveColor(Qt::magenta);
    label.SetDetectMouse(detectMouse);
    label.SetUnderlineOnEnter(underlineOnEnter);
    QFont styled = label.font();
    styled.setBold(true);
    styled.setItalic(true);
    label.setFont(styled);

    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(&label, &enter);
    QCOMPARE(label.FontColor(), overColour);
    QCOMPARE(label.font().underline(), overUnderlined);

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&label, &leave);
    QCOMPARE(label.FontColor(), leftColour);
    QVERIFY(!label.font().underline());
    // Leaving takes every style away, not only the underline.
    QCOMPARE(label.font().bold(), !detectMouse);
    QCOMPARE(label.font().italic(), !detectMouse);
    QCOMPARE(label.cursor().shape(), Qt::PointingHandCursor);
}

CORVELLE_TEST_MAIN(TestInfoWindows)
#include "tst_infowindows.moc"
