#pragma once

#include "core/links/UrlTarget.h"

#include <QColor>
#include <QLabel>

// A label that is a hyperlink: a click hands its target string to the
// desktop's "open"; with DetectMouse on it takes ActiveColor (and, with
// UnderlineOnEnter, an underline) while the pointer is over it and
// InactiveColor after the pointer has left. With ShowUrlHint on, its hint is
// kept equal to its target string.
class UrlLabel : public QLabel
{
    Q_OBJECT
public:
    explicit UrlLabel(QWidget *parent = nullptr);

    void SetURLType(corvelle::UrlType type);
    void SetCustomURLType(const QString &prefix);
    void SetURL(const QString &url);
    void SetMailSubject(const QString &subject);
    void SetMailBody(const QStringList &lines);
    void SetBcc(const QString &bcc);
    void SetCc(const QString &cc);
    // All link properties at once.
    void SetLink(const corvelle::UrlLinkProps &link);

    void SetShowUrlHint(bool on);
    void SetDetectMouse(bool on) { m_detectMouse = on; }
    void SetUnderlineOnEnter(bool on) { m_underlineOnEnter = on; }
    void SetActiveColor(const QColor &color) { m_activeColor = color; }
    void SetInactiveColor(const QColor &color) { m_inactiveColor = color; }

    // The colour the text is drawn in now, as set; on a dark face it is
    // shown as a lighter tint that stays readable.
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
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void LinkChanged();
    void ApplyFontColor();
    // Screen readers are told each such label is a link they can press.
    static void InstallAccessibility();

    corvelle::UrlLinkProps m_link;
    bool m_showUrlHint = false;
    bool m_detectMouse = true;
    bool m_underlineOnEnter = true;
    bool m_pressed = false;
    QColor m_activeColor = Qt::red;
    QColor m_inactiveColor = Qt::blue;
    QColor m_fontColor;
    // The face the text colour was chosen for.
    QColor m_face;
};
