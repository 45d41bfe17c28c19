#include "ui/windows/UrlLabel.h"

#include "ui/app/Shell.h"

#include <QMouseEvent>

TJDUrlLabel::TJDUrlLabel(QWidget *parent) : QLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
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

void TJDUrlLabel::SetLink(const corvelle::UrlLinkProps &link)
{
    m_link = link;
    LinkChanged();
}

void TJDUrlLabel::SetShowUrlHint(bool on)
{
    m_showUrlHint = on;
    LinkChanged();
}

void TJDUrlLabel::LinkChanged()
{
    if (m_showUrlHint)
        setStatusTip(TargetString());
}

QColor TJDUrlLabel::FontColor() const
{
    return palette().color(QPalette::WindowText);
}

void TJDUrlLabel::SetFontColor(const QColor &color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, color);
    setPalette(pal);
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

void TJDUrlLabel::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void TJDUrlLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        Click();
}
