/*
 * Turns a label into a link that opens by mouse, keyboard or screen reader, all through Click,
 * which builds the address from the link properties in m_link. Each setter of those properties
 * ends in LinkChanged, which refreshes the hint. Pointer movement changes the colour through
 * SetFontColor; the colour asked for stays in m_fontColor, while the palette holds a variant
 * readable on the current background. changeEvent works that variant out again when the background
 * changes.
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

UrlLabel::UrlLabel(QWidget *parent) : QLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
    // Reached by Tab, as links are, not taken by a click.
    setFocusPolicy(Qt::TabFocus);
    InstallAccessibility();
}

void UrlLabel::SetURLType(corvelle::UrlType type)
{
    m_link.URLType = type;
    LinkChanged();
}

void UrlLabel::SetCustomURLType(const QString &prefix)
{
    m_link.CustomURLType = prefix;
    LinkChanged();
}

void UrlLabel::SetURL(const QString &url)
{
    m_link.URL = url;
    LinkChanged();
}

void UrlLabel::SetMailSubject(const QString &subject)
{
    m_link.MailSubject = subject;
    LinkChanged();
}

void UrlLabel::SetMailBody(const QStringList &lines)
{
    m_link.MailBody = lines;
    LinkChanged();
}

void UrlLabel::SetBcc(const QString &bcc)
{
    m_link.Bcc = bcc;
    LinkChanged();
}

void UrlLabel::SetCc(const QString &cc)
{
    m_link.Cc = cc;
    LinkChanged();
}

void UrlLabel::SetLink(const corvelle::UrlLinkProps &link)
{
    m_link = link;
    LinkChanged();
}

void UrlLabel::SetShowUrlHint(bool on)
{
    m_showUrlHint = on;
    LinkChanged();
}

void UrlLabel::LinkChanged()
{
    // Turning the hint off leaves the last status tip in place; it is just no longer updated.
    if (m_showUrlHint)
        setStatusTip(TargetString());
}

QColor UrlLabel::FontColor() const
{
    // Gives the colour as it was asked for, not the variant put in the palette. Until a colour is
    // set, the palette's text colour is the answer.
    return m_fontColor.isValid() ? m_fontColor : palette().color(QPalette::WindowText);
}

void UrlLabel::SetFontColor(const QColor &color)
{
    m_fontColor = color;
    ApplyFontColor();
}

void UrlLabel::ApplyFontColor()
{
    if (!m_fontColor.isValid())
        return;
    QPalette pal = palette();
    // m_face must be stored before setPalette: that call brings a PaletteChange event back to
    // changeEvent, which finds the same face and stops. Stored later, the two would call each
    // other again.
    m_face = pal.color(backgroundRole());
    pal.setColor(QPalette::WindowText, corvelle::ReadableTextColour(m_fontColor, m_face));
    setPalette(pal);
}

void UrlLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    // A new palette of the desktop may bring a dark face under the text.
    if (event->type() == QEvent::PaletteChange && palette().color(backgroundRole()) != m_face)
        ApplyFontColor();
}

void UrlLabel::Click()
{
    // As with the shell's "open", the outcome is not looked at: when no
    // browser or mail program takes the link, nothing is shown.
    corvelle::ShellOpenUrl(corvelle::TargetUrl(TargetString()));
}

void UrlLabel::enterEvent(QEnterEvent *event)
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

void UrlLabel::leaveEvent(QEvent *event)
{
    if (m_detectMouse) {
        SetFontColor(m_inactiveColor);
        // All four styles are cleared, not just the underline that enterEvent adds.
        QFont f = font();
        f.setBold(false);
        f.setItalic(false);
        f.setUnderline(false);
        f.setStrikeOut(false);
        setFont(f);
    }
    QLabel::leaveEvent(event);
}

void UrlLabel::mousePressEvent(QMouseEvent *event)
{
    // A press of another button clears the mark, so a left press followed by a right press no
    // longer counts as the start of a click.
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void UrlLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // A click needs the left button pressed and released inside the label; dragging off before the
    // release cancels it.
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        Click();
}

void UrlLabel::keyPressEvent(QKeyEvent *event)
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

void UrlLabel::paintEvent(QPaintEvent *event)
{
    // The text is drawn first and the focus frame over it, so that Tab users can see which link
    // Enter would open.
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
    explicit UrlLabelAccessible(UrlLabel *label) : QAccessibleWidget(label, QAccessible::Link)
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
    // The cast holds because the factory makes this interface for UrlLabel objects alone.
    UrlLabel *label() const { return static_cast<UrlLabel *>(widget()); }
};

QAccessibleInterface *UrlLabelAccessibleFactory(const QString &className, QObject *object)
{
    // Returning null for other classes leaves them to Qt's own interfaces.
    if (className == QLatin1String("UrlLabel") && object && object->isWidgetType())
        return new UrlLabelAccessible(static_cast<UrlLabel *>(object));
    return nullptr;
}

} // namespace

void UrlLabel::InstallAccessibility()
{
    // A static local is initialised once, so the factory is registered with the first label and
    // not again with later ones.
    static const bool installed = [] {
        QAccessible::installFactory(UrlLabelAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}
