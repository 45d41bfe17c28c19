#pragma once

#include "windows/UrlTarget.h"

#include <QColor>
#include <QLabel>

// A label that is a hyperlink: a click hands its target string to the
// desktop's "open"; with DetectMouse on it takes ActiveColor (and, with
// UnderlineOnEnter, an underline) while the pointer is over it and
// InactiveColor after the pointer has left. With ShowUrlHint on, its hint is
// kept equal to its target string.
class TJDUrlLabel : public QLabel
{
    Q_OBJECT
public:
    explicit TJDUrlLabel(QWidget *parent = nullptr);

    corvelle::TURLType URLType() const { return m_link.URLType; }
    void SetURLType(corvelle::TURLType type);
    QString CustomURLType() const { return m_link.CustomURLType; }
    void SetCustomURLType(const QString &prefix);
    QString URL() const { return m_link.URL; }
    void SetURL(const QString &url);
    QString MailSubject() const { return m_link.MailSubject; }
    void SetMailSubject(const QString &subject);
    QStringList MailBody() const { return m_link.MailBody; }
    void SetMailBody(const QStringList &lines);
    QString Bcc() const { return m_link.Bcc; }
    void SetBcc(const QString &bcc);
    QString Cc() const { return m_link.Cc; }
    void SetCc(const QString &cc);
    // All link properties at once.
    void SetLink(const corvelle::UrlLinkProps &link);

    bool ShowUrlHint() const { return m_showUrlHint; }
    void SetShowUrlHint(bool on);
    bool DetectMouse() const { return m_detectMouse; }
    void SetDetectMouse(bool on) { m_detectMouse = on; }
    bool UnderlineOnEnter() const { return m_underlineOnEnter; }
    void SetUnderlineOnEnter(bool on) { m_underlineOnEnter = on; }
    QColor ActiveColor() const { return m_activeColor; }
    void SetActiveColor(const QColor &color) { m_activeColor = color; }
    QColor InactiveColor() const { return m_inactiveColor; }
    void SetInactiveColor(const QColor &color) { m_inactiveColor = color; }

    // The colour the text is drawn in now.
    QColor FontColor() const;
    void SetFontColor(const QColor &color);

    QString TargetString() const { return corvelle::TargetString(m_link); }

    // Opens the target; a failure is not reported.
    void Click();

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void LinkChanged();

    corvelle::UrlLinkProps m_link;
    bool m_showUrlHint = false;
    bool m_detectMouse = true;
    bool m_underlineOnEnter = true;
    bool m_pressed = false;
    QColor m_activeColor = Qt::red;
    QColor m_inactiveColor = Qt::blue;
};
