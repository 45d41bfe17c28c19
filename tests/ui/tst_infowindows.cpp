/*
 * Checks the Help and About windows and the link label they rest on, from fixed sizes, fonts and
 * texts to focus, keys, tooltips, hints and clicks. Most tests are driven by tables: a _data
 * function fills the rows, and the test of the same name builds a fresh window or label for each.
 * MakeWindow() turns a row's word into a window, while HelpParts and AboutParts reach the controls
 * of one already built. Tests of focus, hover or drawing first call OpenAndActivate(), because Qt
 * gives focus only in an active window. The hook for opened links and the tooltip are shared by
 * the whole process, so cleanup() resets them after each row.
 */
#include "support/Named.h"
#include "support/TestSupport.h"

#include "core/Version.h"
#include "ui/app/Application.h"
#include "ui/app/Fonts.h"
#include "ui/windows/AboutWindow.h"
#include "ui/windows/HelpWindow.h"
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
using corvelle::UrlType;
using corvelle::test::Named;

namespace {

// Serves both as the hint, with its spaces as they are, and as the address a click opens, where
// each space becomes %20. The line breaks are percent-encoded here already and must not be encoded
// a second time.
const QString kMailTarget = QStringLiteral(
    "mailto:info@mossgrove.example?Subject=Register Corvelle v2.8"
    "&Body=Hello, I would like to register my copy of Corvelle.%0A%0D%0A%0D"
    "Just for my own curiosity, where do you live on this small planet of ours...and from "
    "where did you download this program.%0A%0D%0A%0D");

// Pixels of a widget's rendering within a small distance of a colour.
int PixelsNear(QWidget *widget, const QColor &colour)
{
    // grab() renders the widget with its children into a picture, so the count is of what is
    // painted and not of what the palette asks for.
    const QImage image = widget->grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // All three channels must lie within 39 of the wanted colour, which takes in the
            // softened edges of letters. Against red (255, 0, 0), a pixel (220, 30, 30) counts,
            // while (215, 30, 30) is 40 off in red and does not.
            if (qAbs(c.red() - colour.red()) < 40 && qAbs(c.green() - colour.green()) < 40 &&
                qAbs(c.blue() - colour.blue()) < 40)
                ++count;
        }
    }
    return count;
}

QPoint Centre(QWidget *widget)
{
    // In the widget's own coordinates, as the QTest mouse functions and mapToGlobal() expect them.
    return widget->rect().center();
}

// Shows a dialog the way the program does (modal) without blocking the test.
void OpenAndActivate(QDialog &dialog)
{
    dialog.open();
    // Waiting matters for what follows: QApplication::focusWidget() is null while no window of the
    // program is active.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
}

// Lets the event loop run and wait for events, as the program does when it
// becomes idle.
void IdleFor(int ms)
{
    QEventLoop loop;
    // Queued before the loop starts, as nothing else is sure to end it.
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Closes whatever pop-up menu is open, so a right click cannot block a test.
void ClosePopupsSoon()
{
    // Call it before the press. A menu opened by the press may run a loop of its own, and the
    // timer already queued then fires inside that loop. Without an open pop-up it does nothing.
    QTimer::singleShot(50, qApp, [] {
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    });
}

// The Help window's controls, found by their names.
struct HelpParts
{
    explicit HelpParts(const HelpWindow &box)
        : helpText(Named<QTextEdit>(&box, "helpText")),
          closeButton(Named<QPushButton>(&box, "closeButton"))
    {}
    // The window owns these controls; the pointers hold only as long as the window they were
    // looked up in.
    QTextEdit *helpText;
    QPushButton *closeButton;
};

// The About window's controls, found by their names.
struct AboutParts
{
    explicit AboutParts(const AboutWindow &box)
        : framePanel(Named<QFrame>(&box, "framePanel")),
          freewarePanel(Named<QFrame>(&box, "freewarePanel")),
          mailPanel(Named<QFrame>(&box, "mailPanel")),
          webSiteCaption(Named<QLabel>(&box, "webSiteCaption")),
          freewareLabel(Named<QLabel>(&box, "freewareLabel")),
          titleLabel(Named<QLabel>(&box, "titleLabel")),
          commentsLabel(Named<QLabel>(&box, "commentsLabel")),
          flagPicture(Named<QLabel>(&box, "flagPicture")),
          mailPicture(Named<QLabel>(&box, "mailPicture")),
          madeInLabel(Named<QLabel>(&box, "madeInLabel")),
          mailLink(Named<UrlLabel>(&box, "mailLink")),
          webSiteLink(Named<UrlLabel>(&box, "webSiteLink")),
          okButton(Named<QPushButton>(&box, "okButton"))
    {}
    // Members are set up in the order they are declared here, which the constructor's list
    // follows; keep the two in step when adding a control.
    QFrame *framePanel, *freewarePanel, *mailPanel;
    QLabel *webSiteCaption, *freewareLabel, *titleLabel, *commentsLabel, *flagPicture, *mailPicture,
        *madeInLabel;
    UrlLabel *mailLink, *webSiteLink;
    QPushButton *okButton;
};

} // namespace

// QTest runs the private slots in this order and pairs each test with the slot of the same name
// ending in _data. initTestCase() runs once at the start, cleanup() after every row, whether it
// passed or failed.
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
    // Done before any window is built, since the windows ask for their faces by family name.
    corvelle::LoadFonts();
}

void TestInfoWindows::cleanup()
{
    // The hooks set by the link tests hold references to local variables of those tests, so none
    // may outlive its test. Clearing it here covers a test that stopped early at a failed check.
    corvelle::SetOpenUrlHook({});
    QToolTip::hideText();
}

// ----- Both windows --------------------------------------------------------

static std::unique_ptr<QDialog> MakeWindow(const QString &which)
{
    // Any word but "help" gives the About window, so a new window needs a branch here before a
    // table can name it. The window comes back hidden; the caller shows it.
    if (which == QLatin1String("help"))
        return std::make_unique<HelpWindow>();
    return std::make_unique<AboutWindow>();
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
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(window->minimumSize(), QSize(444, 269));
    QCOMPARE(window->maximumSize(), QSize(444, 269));
    const Qt::WindowFlags flags = window->windowFlags();
    // CustomizeWindowHint switches off the title bar's default set, so that only what is asked for
    // remains: a title, with no system menu and no close button.
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(!flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinMaxButtonsHint));
    QCOMPARE(window->font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(window->font().pixelSize(), 11);
    // Building the window must not show it, because the caller moves it into place first (see
    // placementFollowsMove).
    QVERIFY(!window->isVisible());
}

void TestInfoWindows::controlGeometry_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("name");
    // A control's box is measured from its parent's corner, so the right numbers under another
    // parent would put it elsewhere; the parent is checked along with the box.
    QTest::addColumn<QString>("parentName");
    QTest::addColumn<QRect>("geometry");

    QTest::newRow("helpText") << "help"
                              << "helpText"
                              << "helpWindow" << QRect(12, 8, 420, 218);
    QTest::newRow("closeButton") << "help"
                                 << "closeButton"
                                 << "helpWindow" << QRect(155, 232, 128, 28);
    QTest::newRow("framePanel") << "about"
                                << "framePanel"
                                << "aboutWindow" << QRect(14, 8, 414, 208);
    QTest::newRow("titleLabel") << "about"
                                << "titleLabel"
                                << "framePanel" << QRect(91, 5, 233, 25);
    QTest::newRow("freewarePanel") << "about"
                                   << "freewarePanel"
                                   << "framePanel" << QRect(60, 32, 285, 53);
    QTest::newRow("commentsLabel") << "about"
                                   << "commentsLabel"
                                   << "framePanel" << QRect(25, 86, 353, 41);
    QTest::newRow("mailPanel") << "about"
                               << "mailPanel"
                               << "framePanel" << QRect(84, 128, 237, 46);
    // Two panels deep: with mailPanel in its usual box, the picture's left edge is at 14 + 84 + 15
    // = 113 in the window and its top at 8 + 128 + 8 = 144.
    QTest::newRow("mailPicture") << "about"
                                 << "mailPicture"
                                 << "mailPanel" << QRect(15, 8, 32, 32);
    QTest::newRow("okButton") << "about"
                              << "okButton"
                              << "aboutWindow" << QRect(185, 223, 73, 36);
    QTest::newRow("flagPicture") << "about"
                                 << "flagPicture"
                                 << "aboutWindow" << QRect(322, 220, 47, 40);
    QTest::newRow("madeInLabel") << "about"
                                 << "madeInLabel"
                                 << "aboutWindow" << QRect(18, 230, 143, 28);
}

void TestInfoWindows::controlGeometry()
{
    QFETCH(QString, which);
    QFETCH(QString, name);
    QFETCH(QString, parentName);
    QFETCH(QRect, geometry);
    auto window = MakeWindow(which);
    // The search goes through all levels, so controls inside the panels are found from the window
    // itself.
    auto *control = window->findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->parentWidget()->objectName(), parentName);
    // mailPanel grows about its centre where the font draws its address wider
    // than the room it has (aboutLinksFitTheirPanels); the rest keep their boxes.
    if (name == QLatin1String("mailPanel") && control->width() > geometry.width()) {
        // The box runs from x 84 to 320, with its centre at 202. A panel grown to 257 pixels would
        // have to start at 74 and end at 330, again centred on 202.
        QCOMPARE(control->geometry().center(), geometry.center());
        // Only the width may give way to the font.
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
    // Labels without a colour of their own are expected to follow the application's palette, so
    // the value is read from it and not written down.
    const QColor windowText = QApplication::palette().color(QPalette::WindowText);
    QTest::newRow("helpText") << "help"
                              << "helpText" << ms << 11 << false << QColor(Qt::white);
    // An invalid colour means that none is checked: controlFonts() skips the comparison for this
    // row.
    QTest::newRow("closeButton") << "help"
                                 << "closeButton" << ms << 11 << false << QColor();
    QTest::newRow("titleLabel") << "about"
                                << "titleLabel" << ms << 19 << true << blue;
    QTest::newRow("commentsLabel") << "about"
                                   << "commentsLabel" << ms << 13 << true << windowText;
    QTest::newRow("mailLink") << "about"
                              << "mailLink" << tahoma << 16 << false << red;
    QTest::newRow("webSiteCaption") << "about"
                                    << "webSiteCaption" << ms << 16 << false << blue;
    QTest::newRow("webSiteLink") << "about"
                                 << "webSiteLink" << tahoma << 16 << false << red;
    QTest::newRow("madeInLabel") << "about"
                                 << "madeInLabel" << ms << 16 << true << windowText;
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
    // Qt reports a pixel size of -1 for a font set in points, so this also holds the windows to
    // sizes in pixels, which do not change with the screen's resolution.
    QCOMPARE(control->font().pixelSize(), pixelSize);
    QCOMPARE(control->font().bold(), bold);
    // True of the links too: their underline comes only with the mouse over them
    // (aboutLinkColours).
    QVERIFY(!control->font().underline());
    if (colour.isValid()) {
        // A text edit paints its text with the Text role and a label with WindowText; reading the
        // wrong role would compare a colour that is not drawn.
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
    // The same window is shown twice, so a place remembered from the first showing would be caught
    // at the second.
    for (const QPoint at : {QPoint(466, 248), QPoint(40, 17)}) {
        window->move(at);
        OpenAndActivate(*window);
        // move() places the outer frame of a window, so the frame's corner is compared and not
        // that of the area inside it.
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
    // One entry is one paragraph of the help text. Neighbouring literals with no comma between
    // them join, so the row of dashes is a single entry, and the list comes to 38, the number
    // helpText() expects.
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
        // Only the line with the version holds a %1. The others must not go through arg(), which
        // warns when a text has no place marker.
        QString line = QString::fromLatin1(text);
        // The version is this build's own.
        if (line.contains(QLatin1String("%1")))
            line = line.arg(corvelle::ProgramVersion());
        // Rows are named by number because the blank lines are all alike and could not be told
        // apart by their text. Numbers start at 1.
        QTest::addRow("line %d", number) << number << line;
    }
}

void TestInfoWindows::helpText()
{
    QFETCH(int, line);
    QFETCH(QString, text);
    HelpWindow help;
    const HelpParts h(help);
    QTextDocument *doc = h.helpText->document();
    // Catches lines added at the end of the window's text, which the rows, each looking at one
    // line, would miss. An empty paragraph after the last line would make it 39. Change it
    // together with the table.
    QCOMPARE(doc->blockCount(), 38);
    // Blocks are counted from 0, the rows from 1.
    const QTextBlock block = doc->findBlockByNumber(line - 1);
    QCOMPARE(block.text(), text);
    // The alignment value can carry vertical bits as well, and the mask leaves the horizontal part
    // to compare.
    QCOMPARE(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
}

void TestInfoWindows::helpMemoLook()
{
    HelpWindow help;
    const HelpParts h(help);
    // Needed for the scroll bar check: a child counts as visible only once its window is shown.
    OpenAndActivate(help);
    QTextEdit *memo = h.helpText;
    QVERIFY(memo->isReadOnly());
    QCOMPARE(memo->lineWrapMode(), QTextEdit::WidgetWidth);
    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(memo->verticalScrollBar()->isVisible());
    // The mouse is over the viewport, and that is where a QTextEdit puts its text cursor by
    // default, so the arrow has to be set there.
    QCOMPARE(memo->viewport()->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(h.closeButton->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(h.closeButton->text(), QStringLiteral("Return to Program"));
    // Green behind white text, as drawn, not only as asked for.
    QVERIFY(PixelsNear(memo->viewport(), QColor(0, 128, 0)) > 20000);
    // The box is 420 by 218, or 91560 pixels before frame and scroll bar, so both floors are low.
    // They tell a painted background and painted letters from none, whatever the exact shapes of
    // the font.
    QVERIFY(PixelsNear(memo->viewport(), Qt::white) > 200);
    QVERIFY(help.toolTip().isEmpty() && memo->toolTip().isEmpty() &&
            h.closeButton->toolTip().isEmpty());
}

void TestInfoWindows::helpFocusOnActivation()
{
    HelpWindow help;
    const HelpParts h(help);
    // A second top-level window to take the activation away. The dialog has no parent, so its
    // modality does not block this one.
    QWidget other;
    other.resize(100, 100);
    // The second round covers a reused window, which was closed after the focus had been moved
    // about.
    for (int showing = 0; showing < 2; ++showing) {
        OpenAndActivate(help);
        QCOMPARE(QApplication::focusWidget(), h.closeButton);
        // Tab still reaches the text box...
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), h.helpText);
        // In the text box Tab has to move on and not be taken as typing, or the keyboard would be
        // stuck there.
        QTest::keyClick(h.helpText, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), h.closeButton);
        // Leaves the focus on the text, so that the check after the next activation has something
        // to prove.
        QTest::keyClick(h.closeButton, Qt::Key_Tab);
        // ...but every activation hands the focus back to the button.
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        help.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&help));
        QCOMPARE(QApplication::focusWidget(), h.closeButton);
        // Out of the way before the next round, which waits for the dialog to become active again.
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
    HelpWindow help;
    const HelpParts h(help);
    OpenAndActivate(help);
    // Puts the focus on the text first; with the button focused from the start, the press would
    // have nothing to change.
    QTest::keyClick(h.closeButton, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), h.helpText);
    // The right button may open the text's context menu, so the closing has to be queued before
    // the press.
    ClosePopupsSoon();
    // Mouse events in a scrolling text box go to its viewport, not to the QTextEdit around it.
    QTest::mousePress(h.helpText->viewport(), button, {}, QPoint(100, 60));
    // Waits for a menu to be gone, so that the release below reaches the text. Where no menu
    // opened it passes at once.
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QTest::mouseRelease(h.helpText->viewport(), button, {}, QPoint(100, 60));
    QCOMPARE(QApplication::focusWidget(), h.closeButton);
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
    // Key 0 stands for no key: helpKeysClose() then clicks the button itself.
    QTest::newRow("mouse click on the button") << 0 << false;
}

void TestInfoWindows::helpKeysClose()
{
    QFETCH(int, key);
    QFETCH(bool, clickIntoTextFirst);
    HelpWindow help;
    const HelpParts h(help);
    OpenAndActivate(help);
    // The click hands the focus to the button, as helpMouseDownFocusesClose() shows, so a key sent
    // to the focused widget afterwards presses the button and not the text.
    if (clickIntoTextFirst)
        QTest::mouseClick(h.helpText->viewport(), Qt::LeftButton, {}, QPoint(50, 50));
    if (key)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    else
        QTest::mouseClick(h.closeButton, Qt::LeftButton);
    QTRY_VERIFY(!help.isVisible());
}

void TestInfoWindows::helpTypingChangesNothing()
{
    HelpWindow help;
    const HelpParts h(help);
    const QString before = h.helpText->toPlainText();
    // The word serves twice: pasted, it would turn up in the text, and a cut that worked would
    // replace it on the clipboard.
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    OpenAndActivate(help);
    QTest::keyClick(h.closeButton, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), h.helpText);
    // With everything selected, the very first key would wipe out the whole text if the box took
    // typing, so the keys below are tried where they would do most harm.
    QTest::keyClick(h.helpText, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(h.helpText, QStringLiteral("xyz 12"));
    // (Escape closes the window, as Cancel: see tst_keyboard.)
    for (Qt::Key key : {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Return}) {
        QTest::keyClick(h.helpText, key);
        // On failure the key's code is printed in hexadecimal, Backspace as 1000003. The window
        // has to stay open after each key, so Return in the text must not press the button.
        QVERIFY2(help.isVisible(), qUtf8Printable(QString::number(key, 16)));
    }
    QTest::keyClick(h.helpText, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(h.helpText, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(h.helpText, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(h.helpText->toPlainText(), before);
    // The selection is still the whole text when Ctrl+X is sent, so an unchanged clipboard shows
    // that nothing was cut.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("pasted"));
    QVERIFY(help.isVisible());
}

// ----- About window --------------------------------------------------------

void TestInfoWindows::aboutLinksFitTheirPanels()
{
    // The addresses are drawn whole, on their own rows, inside their
    // panels and clear of their neighbours.
    AboutWindow about;
    const AboutParts a(about);
    // (A panel may grow about its centre to hold its address: the address
    // keeps its box's centre on the window.)
    struct Case
    {
        QLabel *label;
        // The label's box without any growth, in its parent panel's coordinates.
        QRect box;
        QPoint panelAt; // where its panel's box is, in the window
    };
    // The mail panel lies inside framePanel, so both offsets are added: x is 14 + 84 = 98. Its
    // link's box runs from 56 to 222 with its centre at 139, which is 237 in the window. The web
    // link's centre, 287 in framePanel, is 301.
    for (const Case &c : {Case{a.mailLink, QRect(56, 12, 167, 19), QPoint(14 + 84, 8 + 128)},
                          Case{a.webSiteLink, QRect(195, 180, 185, 19), QPoint(14, 8)}}) {
        const QRect g = c.label->geometry();
        QCOMPARE(g.top(), c.box.top());
        QCOMPARE(g.height(), c.box.height());
        // (The web address moves right instead where the caption before it
        // needs the room.)
        const int centre = c.label->parentWidget()->mapTo(&about, g.center()).x();
        // True only for the web link when it starts on the pixel right after the caption and its
        // centre has moved to the right of its usual place. A link moved left, or one leaving a
        // gap, has to pass the centre check instead.
        const bool clearsCaption = c.label == a.webSiteLink &&
                                   g.left() == a.webSiteCaption->geometry().right() + 1 &&
                                   g.center().x() > c.box.center().x();
        // One pixel of play, since the centre of an even width falls between two pixels and is
        // rounded.
        QVERIFY(clearsCaption || qAbs(centre - (c.panelAt.x() + c.box.center().x())) <= 1);
        // The hint is the room the text needs in the font really used, so a label narrower than
        // that would cut the address off.
        QVERIFY(c.label->sizeHint().width() <= g.width());
        // contentsRect() leaves out the panel's border, which the address may not touch.
        QVERIFY(c.label->parentWidget()->contentsRect().contains(g));
    }
    QCOMPARE(a.mailLink->parentWidget(), a.mailPanel);
    QCOMPARE(a.webSiteLink->parentWidget(), a.framePanel);
    QVERIFY(!a.mailLink->geometry().intersects(a.mailPicture->geometry()));
    QCOMPARE(a.mailLink->text(), QStringLiteral("info@mossgrove.example"));
    QCOMPARE(a.webSiteLink->text(), QStringLiteral("http://mossgrove.example"));

    // "Visit my Web Site at :-" is sized to its text, ahead of the link.
    QCOMPARE(a.webSiteCaption->text(), QStringLiteral("Visit my Web Site at :-"));
    QCOMPARE(a.webSiteCaption->pos(), QPoint(35, 180));
    QCOMPARE(a.webSiteCaption->size(), a.webSiteCaption->sizeHint());
    // right() is the last pixel inside a QRect, so a link starting on the very next pixel still
    // passes.
    QVERIFY(a.webSiteCaption->geometry().right() < a.webSiteLink->geometry().left());

    QCOMPARE(a.titleLabel->text(), corvelle::ProgramTitle());
    QCOMPARE(a.madeInLabel->text(), QStringLiteral("Made in England"));
    QCOMPARE(a.freewareLabel->parentWidget(), a.freewarePanel);
    QVERIFY(a.freewareLabel->text().contains(QLatin1String("Freeware")));
    QVERIFY(a.commentsLabel->text().contains(QLatin1String("C++")));
    QVERIFY(a.commentsLabel->text().contains(QLatin1String("Qt")));
}

void TestInfoWindows::aboutLinkColours()
{
    AboutWindow about;
    const AboutParts a(about);
    // A place for the mouse to go: it sits on the window itself, outside the panels that hold the
    // links.
    QWidget *elsewhere = a.madeInLabel;
    const QColor red(255, 0, 0), blue(0, 0, 255);
    OpenAndActivate(about);
    // A link goes through three states: red before the mouse has been there, red and underlined
    // under it, blue once it has left. The order matters, as nothing here turns a blue link red
    // again without a hover.
    for (UrlLabel *link : {a.mailLink, a.webSiteLink}) {
        // First showing: red before any hover, and drawn so.
        QCOMPARE(link->FontColor(), red);
        QVERIFY(!link->font().underline());
        QVERIFY(PixelsNear(link, red) > 10);
        // Exactly none, so that a leftover of the other colour in the drawing would show.
        QCOMPARE(PixelsNear(link, blue), 0);

        QTest::mouseMove(link, Centre(link));
        // Enter and leave arrive through the event loop, so the change is waited for and not read
        // at once.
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
    // Both links were left by the mouse in the loop above. Going back to red at a new showing
    // would fail here.
    QCOMPARE(a.mailLink->FontColor(), blue);
    QCOMPARE(a.webSiteLink->FontColor(), blue);
}

void TestInfoWindows::aboutTooltips()
{
    AboutWindow about;
    const AboutParts a(about);
    OpenAndActivate(about);
    // Only the flag and the web link carry a tooltip.
    for (QWidget *w : about.findChildren<QWidget *>()) {
        // The two exceptions are checked by their exact text further down.
        if (w == a.flagPicture || w == a.webSiteLink)
            continue;
        QVERIFY2(w->toolTip().isEmpty(), qUtf8Printable(w->objectName()));
    }
    struct Case
    {
        QWidget *widget;
        QString tip;
    };
    // The mail link has a hint but no tooltip, and it is listed to show that the one does not
    // bring the other.
    for (const Case &c : {Case{a.flagPicture, QStringLiteral(" Rule Britannia ")},
                          Case{a.webSiteLink, QStringLiteral(" Please sign my Guestbook ")},
                          Case{a.mailLink, QString()}}) {
        QToolTip::hideText();
        // Hiding may take a moment, and a tip left from the case before would be taken for this
        // one's.
        QTRY_VERIFY(!QToolTip::isVisible());
        QHelpEvent help(QEvent::ToolTip, Centre(c.widget), c.widget->mapToGlobal(Centre(c.widget)));
        // Sent directly, without the wait for a resting mouse. A widget with no tip passes the
        // event to its parents; those were found to have none above, so nothing may appear for the
        // mail link.
        QApplication::sendEvent(c.widget, &help);
        QCOMPARE(QToolTip::isVisible(), !c.tip.isEmpty());
        if (!c.tip.isEmpty())
            QCOMPARE(QToolTip::text(), c.tip);
    }
}

void TestInfoWindows::aboutHintsReachApplication()
{
    auto *app = Application::instance();
    AboutWindow about;
    const AboutParts a(about);
    OpenAndActivate(about);
    app->StartHintTracking();
    struct Case
    {
        QWidget *widget;
        QString hint;
    };
    // The widgets without a hint come last, right after one that has a hint, so a hint that is not
    // cleared when the mouse moves on is noticed.
    for (const Case &c :
         {Case{a.mailLink, kMailTarget}, Case{a.flagPicture, QStringLiteral(" Rule Britannia ")},
          Case{a.webSiteLink, QStringLiteral(" Please sign my Guestbook ")},
          Case{a.titleLabel, QString()}, Case{a.okButton, QString()}}) {
        const QPoint global = c.widget->mapToGlobal(Centre(c.widget));
        // Asks for the hint at a point without moving the mouse; the steps below then check that
        // the tracking comes to the same text.
        QCOMPARE(Application::HintAt(global), c.hint);
        QCursor::setPos(global);
        // The hint is read only after the loop has had time to run idle with the mouse in its new
        // place.
        IdleFor(30);
        QCOMPARE(app->Hint(), c.hint);
    }
    // A link's hint is kept as the label's status tip, which urlHintFollowsLink() relies on too.
    QCOMPARE(a.mailLink->statusTip(), kMailTarget);
}

void TestInfoWindows::aboutLinkClickOpensTarget_data()
{
    // Each link is tried with a hook that reports success and one that reports failure, since
    // neither may lead to a message.
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("opens");
    QTest::newRow("mail, opened") << "mailLink" << kMailTarget << true;
    QTest::newRow("mail, nothing takes it") << "mailLink" << kMailTarget << false;
    QTest::newRow("web, opened") << "webSiteLink"
                                 << "http://mossgrove.example" << true;
    QTest::newRow("web, nothing takes it") << "webSiteLink"
                                           << "http://mossgrove.example" << false;
}

void TestInfoWindows::aboutLinkClickOpensTarget()
{
    QFETCH(QString, link);
    QFETCH(QString, url);
    QFETCH(bool, opens);
    corvelle::test::MessageRecorder boxes;
    QList<QUrl> opened;
    // Takes the place of the system's handler: it notes the address and answers as the row says.
    // It refers to local variables, and cleanup() removes it.
    corvelle::SetOpenUrlHook([&](const QUrl &u) {
        opened << u;
        return opens;
    });
    AboutWindow about;
    OpenAndActivate(about);
    auto *label = about.findChild<UrlLabel *>(link);
    QTest::mouseClick(label, Qt::LeftButton, {}, Centre(label));
    // The hook has to run within the click itself, as nothing is waited for before this check.
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened.first().toString(), url);
    // Compares the bytes that would be handed on. Only spaces may differ from the table's text: a
    // %0A turned into %250A would show up as literal characters in the mail.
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
    AboutWindow about;
    const AboutParts a(about);
    OpenAndActivate(about);
    UrlLabel *link = a.webSiteLink;
    QTest::mouseClick(link, Qt::RightButton, {}, Centre(link));
    QTest::mouseClick(link, Qt::MiddleButton, {}, Centre(link));
    // Pressed on the link, released off it: no click.
    QTest::mousePress(link, Qt::LeftButton, {}, Centre(link));
    // 30 pixels left of the label. The label still gets the release, because the widget that was
    // pressed keeps the mouse until then.
    QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(-30, 5));
    QCOMPARE(opened, 0);
    // Shows that the hook does count, so the 0 above means no click and not a dead link.
    QTest::mouseClick(link, Qt::LeftButton, {}, Centre(link));
    QCOMPARE(opened, 1);
}

void TestInfoWindows::aboutOkButton_data()
{
    // Enter and Space are expected to leave the window open: the button can be reached by mouse or
    // by Alt+O, but does not answer the usual keys on its own.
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
    AboutWindow about;
    const AboutParts a(about);
    OpenAndActivate(about);
    // The ampersand makes O the button's shortcut letter, which the Alt+O row depends on.
    QCOMPARE(a.okButton->text(), QStringLiteral("&Ok"));
    QCOMPARE(a.okButton->cursor().shape(), Qt::PointingHandCursor);
    // With no control focused focusWidget() is null, and the key goes to the window itself.
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : &about;
    if (action == QLatin1String("click"))
        QTest::mouseClick(a.okButton, Qt::LeftButton);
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
        // Gives a close that was merely queued the time to happen; checked at once, the window
        // would be visible either way.
        QTest::qWait(20);
        QVERIFY(about.isVisible());
    }
}

// ----- The hyperlink label -------------------------------------------------

void TestInfoWindows::urlHintFollowsLink_data()
{
    // Names the one setter a row calls. The target is what the link then comes to, starting from a
    // mail link with subject S and no body or copies.
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("target");
    QTest::newRow("URL") << "URL"
                         << "mailto:z@b.example?Subject=S";
    // As a custom link with no prefix set, the address stands bare: the mailto: and the subject
    // both go.
    QTest::newRow("URLType") << "URLType"
                             << "a@b.example";
    // A custom prefix has no effect while the link is of the mail type, so the target stays as it
    // was.
    QTest::newRow("CustomURLType") << "CustomURLType"
                                   << "mailto:a@b.example?Subject=S";
    QTest::newRow("MailSubject") << "MailSubject"
                                 << "mailto:a@b.example?Subject=T";
    // Each line of the body is closed with %0A%0D, the last one too, and its spaces stay as they
    // are: "x y" gives "x y%0A%0D".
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
    UrlLabel label;
    label.SetURLType(UrlType::utMail);
    label.SetURL(QStringLiteral("a@b.example"));
    label.SetMailSubject(QStringLiteral("S"));
    // Switched on after the link is complete, and the hint has to be there at once, without
    // another change to set it off.
    label.SetShowUrlHint(true);
    QCOMPARE(label.statusTip(), QStringLiteral("mailto:a@b.example?Subject=S"));

    // All the changes are listed, but only the row's own is run. at() throws on a name not in the
    // list, so a mistyped row cannot pass by changing nothing.
    const std::map<QString, std::function<void()>> changes{
        {"URL",
         [&] {
             label.SetURL(QStringLiteral("z@b.example"));
         }},
        {"URLType",
         [&] {
             label.SetURLType(UrlType::utCustom);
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
    // The application's lookup has to give the same text as the label, so the target is compared
    // at all three places it can be read from.
    QCOMPARE(Application::HintOf(&label), target);

    // With ShowUrlHint off the hint is left alone.
    label.SetShowUrlHint(false);
    // A hint set by hand survives the change of address below, which with the setting on would
    // have replaced it.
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
    // With detection off the label keeps the colour it was given through the visit and after it,
    // and underlineOnEnter, though on, does nothing.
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
    UrlLabel label;
    label.setText(QStringLiteral("link"));
    // Three different colours for start, hover and after, so the colour found tells which step set
    // it.
    label.SetFontColor(Qt::darkYellow);
    label.SetActiveColor(Qt::green);
    label.SetInactiveColor(Qt::magenta);
    label.SetDetectMouse(detectMouse);
    label.SetUnderlineOnEnter(underlineOnEnter);
    QFont styled = label.font();
    // Bold and italic are there to be lost: the checks at the end expect them gone in the first
    // two rows and kept in the last, where detection is off.
    styled.setBold(true);
    styled.setItalic(true);
    label.setFont(styled);

    // The label is never shown, so the events are made by hand and need no real mouse. The three
    // points are the position in the label, in its window and on the screen.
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
