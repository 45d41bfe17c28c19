/*
 * Turns a label into a link that can be opened by mouse, keyboard or screen reader. The setters
 * fill one link record, from which the target string is built anew whenever it is needed, and all
 * three ways of opening end in Click. The colour asked for is kept apart from the colour in the
 * palette, which is worked out from it and the face behind the text. Pointer events change the
 * colour asked for, and a palette change works out the shown colour again.
 */
#include "ui/windows/UrlLabel.h"

#include "ui/app/Shell.h"
#include "ui/widgets/TextContrast.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

TJDUrlLabel::TJDUrlLabel(QWidget *parent) : QLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
    // Reached by Tab, as links are, not taken by a click.
    setFocusPolicy(Qt::TabFocus);
    InstallAccessibility();
}

void TJDUrlLabel::SetURLType(corvelle::TURLType type)
{
    m_link.URLType = type;
    LinkChanged();
}

void TJDUrlLabel::SetCustomURLType(const QString &prefix)
{
    m_link.CustomURLType = prefix;
    LinkChanged();
}

void TJDUrlLabel::SetURL(const QString &url)
{
    m_link.URL = url;
    LinkChanged();
}

void TJDUrlLabel::SetMailSubject(const QString &subject)
{
    m_link.MailSubject = subject;
    LinkChanged();
}

void TJDUrlLabel::SetMailBody(const QStringList &lines)
{
    m_link.MailBody = lines;
    LinkChanged();
}

void TJDUrlLabel::SetBcc(const QString &bcc)
{
    m_link.Bcc = bcc;
    LinkChanged();
}

void TJDUrlLabel::SetCc(const QString &cc)
{
    m_link.Cc = cc;
    LinkChanged();
}

// Replaces the whole record, so the hint is rebuilt once and not after each property.
void TJDUrlLabel::SetLink(const corvelle::UrlLinkProps &link)
{
    m_link = link;
    LinkChanged();
}

void TJDUrlLabel::SetShowUrlHint(bool on)
{
    m_showUrlHint = on;
    // Fills the hint at once when it is turned on, without waiting for the next change to the
    // link.
    LinkChanged();
}

void TJDUrlLabel::LinkChanged()
{
    if (m_showUrlHint)
        setStatusTip(TargetString());
}

// Gives the colour asked for, not the tint shown. Until one has been set it is the palette's text
// colour.
QColor TJDUrlLabel::FontColor() const
{
    return m_fontColor.isValid() ? m_fontColor : palette().color(QPalette::WindowText);
}

void TJDUrlLabel::SetFontColor(const QColor &color)
{
    m_fontColor = color;
    ApplyFontColor();
}

// Starts from m_fontColor each time, never from the tint already in the palette, so repeated calls
// do not lighten it further. Without a colour set, the palette is left alone.
void TJDUrlLabel::ApplyFontColor()
{
    if (!m_fontColor.isValid())
        return;
    QPalette pal = palette();
    // Stored before setPalette, which sends a PaletteChange back to changeEvent. That finds the
    // face equal to m_face and stops; otherwise the two would call each other again.
    m_face = pal.color(backgroundRole());
    pal.setColor(QPalette::WindowText, corvelle::ReadableTextColour(m_fontColor, m_face));
    setPalette(pal);
}

void TJDUrlLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    // A new palette of the desktop may bring a dark face under the text.
    if (event->type() == QEvent::PaletteChange && palette().color(backgroundRole()) != m_face)
        ApplyFontColor();
}

void TJDUrlLabel::Click()
{
    // As with the shell's "open", the outcome is not looked at: when no
    // browser or mail program takes the link, nothing is shown.
    corvelle::ShellOpenUrl(corvelle::TargetUrl(TargetString()));
}

void TJDUrlLabel::enterEvent(QEnterEvent *event)
{
    if (m_detectMouse) {
        SetFontColor(m_activeColor);
        if (m_underlineOnEnter) {
            QFont f = font();
            f.setUnderline(true);
            setFont(f);
        }
    }
    QLabel::enterEvent(event);
}

void TJDUrlLabel::leaveEvent(QEvent *event)
{
    // Clears all four styles, not just the underline added on entering, so the font is plain after
    // the pointer leaves.
    if (m_detectMouse) {
        SetFontColor(m_inactiveColor);
        QFont f = font();
        f.setBold(false);
        f.setItalic(false);
        f.setUnderline(false);
        f.setStrikeOut(false);
        setFont(f);
    }
    QLabel::leaveEvent(event);
}

// Each press overwrites the flag: a left press followed by a right press clears it, and the left
// release then opens nothing.
void TJDUrlLabel::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void TJDUrlLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // Qt sends the release to the widget that was pressed even when the pointer has moved off it.
    // On a label 100 pixels wide, letting go at x = 120 therefore cancels the click.
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        Click();
}

void TJDUrlLabel::keyPressEvent(QKeyEvent *event)
{
    // From the keyboard, as a browser's links: Enter or Space opens it.
    if (event->modifiers() == Qt::NoModifier &&
        (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
         event->key() == Qt::Key_Space)) {
        event->accept();
        Click();
        return;
    }
    QLabel::keyPressEvent(event);
}

void TJDUrlLabel::paintEvent(QPaintEvent *event)
{
    // The text goes first, so that the focus frame lies on top of it.
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QStylePainter painter(this);
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
}

namespace {

// What a screen reader is told of the label: a link, named by its text, that
// its "press" action opens.
class UrlLabelAccessible : public QAccessibleWidget
{
public:
    explicit UrlLabelAccessible(TJDUrlLabel *label) : QAccessibleWidget(label, QAccessible::Link)
    {
        addControllingSignal(QStringLiteral("linkActivated(QString)"));
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return label()->text();
        if (t == QAccessible::Value)
            return label()->TargetString();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &action) override
    {
        if (action == pressAction())
            label()->Click();
    }

private:
    // The cast holds because the factory below makes this object only for a TJDUrlLabel.
    TJDUrlLabel *label() const { return static_cast<TJDUrlLabel *>(widget()); }
};

// Qt passes the class name from the meta-object, so the literal must match the name of the class.
// A null result tells Qt to look further for an interface.
QAccessibleInterface *UrlLabelAccessibleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("TJDUrlLabel") && object && object->isWidgetType())
        return new UrlLabelAccessible(static_cast<TJDUrlLabel *>(object));
    return nullptr;
}

} // namespace

void TJDUrlLabel::InstallAccessibility()
{
    // Every constructor comes through here, but a static local is initialised once, so only the
    // first label registers the factory.
    static const bool installed = [] {
        QAccessible::installFactory(UrlLabelAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}
