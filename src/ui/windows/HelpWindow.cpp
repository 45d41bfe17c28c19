/*
 * Builds the Help window: a read-only page of instructions above a button that closes it.
 * HelpLines makes the text, and the constructor joins it into the text box and centres it. The
 * window then keeps the keyboard focus on the button: FormActivate puts it there on each
 * activation, and HelpTextPressed puts it back after a mouse press in the text. HelpMemo reports
 * that press through a signal of its own, connected in the constructor.
 */
#include "ui/windows/HelpWindow.h"

#include "core/Version.h"

#include "ui/app/Fonts.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

namespace {

// The instructions box: a press of any mouse button in it is reported once
// the box has handled the press itself (and so taken the focus). Like a
// multi-line edit field it keeps Enter to itself, so Enter typed in it does
// not reach the window's button.
class HelpMemo : public QTextEdit
{
    Q_OBJECT
public:
    using QTextEdit::QTextEdit;

signals:
    void mouseDown();

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        QTextEdit::mousePressEvent(event);
        emit mouseDown();
    }

    void keyPressEvent(QKeyEvent *event) override
    {
        QTextEdit::keyPressEvent(event);
        // An ignored key goes on to the parent dialog, where Enter would press the button;
        // accepting comes after the base call so that it has the last word.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            event->accept();
    }
};

} // namespace

QStringList HelpWindow::HelpLines()
{
    // One text per paragraph, so that a translation can reflow it; the
    // English keeps its own line breaks, and a translation without breaks is
    // wrapped by the box.
    const QString paragraphs[] = {
        tr("I write these applications in my spare time as a hobby, I am self taught "
           "and learning \n"
           "all the time from the Internet, books and magazines."),
        tr("Use the mouse on the number buttons or the keyboard to enter the amount. "
           "Click\n"
           "on the Plus Tax button to add Tax to the Sub Total, or click on the Minus "
           "Tax\n"
           "button to deduct Tax from the Grand Total. The Clear button wipes out the\n"
           "amounts."),
        tr("The percentage rate can be changed and stored at any time. The screen "
           "position\n"
           "can also be saved at any point. The optional sound can be turned on and "
           "off."),
        tr("At the moment you can choose between Pounds, Dollars, Euros, Francs, Yen "
           "or\n"
           "Bolivar. Let me know if you want your country included."),
        tr("The maximum input is 10 digits including the decimal point."),
        tr("New to this version is by request of users, with version %1 you can now "
           "find out\n"
           "how much the Vat Rate is when you know the total purchase prise including "
           "the\n"
           "tax you simply enter the total amount paid and how much tax was paid the "
           "it now\n"
           "gives you the Vat Percentage Rate.")
            .arg(corvelle::ProgramVersion()),
        tr("Every sum is kept in the history. Ctrl+H opens the History window, a tape of\n"
           "the sums of a period with their totals per rate; select rows to total only\n"
           "those, and press Enter to put a sum back into the calculator. New Tape starts a\n"
           "new batch. The tape can be copied, exported to CSV, printed or saved as PDF.\n"
           "Keep History in the Defaults menu turns the keeping off."),
        tr("Save the Current Rate in the Defaults menu keeps the rate shown: up to nine\n"
           "rates are kept, and Ctrl+1 to Ctrl+9 choose them. Name the Current Rate gives\n"
           "a saved rate a name, such as Standard or Reduced, which the menu and the\n"
           "tape's totals show. Remove the Current Rate takes it off the list."),
        tr("Ctrl+V pastes an amount or a rate into its field, read as you would read it: a\n"
           "currency symbol, the grouping of thousands or a % sign may come with it. A text\n"
           "that is no number is refused with a message, and the field stays as it was.\n"
           "Ctrl+C copies a result."),
    };
    QStringList lines{tr("INSTRUCTIONS ON USING CORVELLE"), QString(91, QLatin1Char('-'))};
    for (const QString &paragraph : paragraphs) {
        // The title and the dashes are the first two entries, so the first paragraph follows them
        // directly and each later one gets an empty line before it. A paragraph of two lines thus
        // takes the list from 2 to 4 entries.
        if (lines.size() > 2)
            lines << QString();
        lines << paragraph.split(QLatin1Char('\n'));
    }
    return lines;
}

// CustomizeWindowHint drops the default title bar buttons and WindowTitleHint asks for the title
// alone, so the button below is the visible way out.
HelpWindow::HelpWindow(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    auto &c = m_controls;
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(tr("Help"));
    setFixedSize(444, 269);
    setFont(corvelle::UiFont(11));

    // The typed pointer is kept for the connect below: m_controls holds a plain QTextEdit, which
    // has no mouseDown signal.
    auto *memo = new HelpMemo(this);
    c.helpText = memo;
    c.helpText->setObjectName(QStringLiteral("helpText"));
    // A screen reader names the text area, which has no caption on screen.
    c.helpText->setAccessibleName(tr("Help"));
    c.helpText->setGeometry(12, 8, 420, 218);
    c.helpText->setFont(corvelle::UiFont(11));
    QPalette memoColours = c.helpText->palette();
    // Set for all three groups, or the white on green would change when the window loses
    // activation.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        memoColours.setColor(group, QPalette::Base, QColor(0, 128, 0));
        memoColours.setColor(group, QPalette::Text, Qt::white);
    }
    c.helpText->setPalette(memoColours);
    c.helpText->setReadOnly(true);
    c.helpText->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Tab leaves the box instead of acting in the text, which the tab order at the end relies on.
    c.helpText->setTabChangesFocus(true);
    c.helpText->setFocusPolicy(Qt::StrongFocus);
    c.helpText->setLineWrapMode(QTextEdit::WidgetWidth);
    c.helpText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    c.helpText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    c.helpText->setPlainText(HelpLines().join(QLatin1Char('\n')));
    // Centring belongs to the text blocks, so the text must be in place first. The separate cursor
    // selects the whole document without leaving a visible selection in the box.
    QTextCursor all(c.helpText->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    all.mergeBlockFormat(centred);
    c.helpText->moveCursor(QTextCursor::Start);
    // The viewport is the widget under the pointer and has a text cursor of its own, so the arrow
    // is set there and not on the box.
    c.helpText->viewport()->setCursor(Qt::ArrowCursor);
    connect(memo, &HelpMemo::mouseDown, this, &HelpWindow::HelpTextPressed);

    c.closeButton = new QPushButton(tr("Return to Program"), this);
    c.closeButton->setObjectName(QStringLiteral("closeButton"));
    c.closeButton->setGeometry(155, 232, 128, 28);
    c.closeButton->setIcon(QIcon(QStringLiteral(":/pictures/close.png")));
    c.closeButton->setCursor(Qt::PointingHandCursor);
    c.closeButton->setFocusPolicy(Qt::StrongFocus);
    connect(c.closeButton, &QPushButton::clicked, this, &QDialog::close);

    setTabOrder(c.helpText, c.closeButton);
}

void HelpWindow::FormActivate()
{
    m_controls.closeButton->setFocus(Qt::ActiveWindowFocusReason);
}

void HelpWindow::HelpTextPressed()
{
    // The press may have moved the focus to the text; with it back on the button, Enter or Space
    // closes the window again.
    m_controls.closeButton->setFocus(Qt::MouseFocusReason);
}

bool HelpWindow::event(QEvent *event)
{
    // The base class handles the activation first, so that the focus set afterwards stands. Its
    // result is returned unchanged.
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return handled;
}

#include "HelpWindow.moc"
