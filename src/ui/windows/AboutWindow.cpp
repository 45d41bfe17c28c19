#include "ui/windows/AboutWindow.h"

#include "core/Version.h"

#include "ui/app/Fonts.h"
#include "ui/widgets/TextContrast.h"
#include "ui/widgets/TitleStrip.h"
#include "ui/widgets/WidgetHelpers.h"
#include "ui/windows/UrlLabel.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <qdrawutil.h>

#include <algorithm>

namespace {

// A panel framed by up to two bevels, the outer one drawn first.
class BevelPanel : public QFrame
{
public:
    enum class Bevel { None, Raised, Lowered };

    BevelPanel(Bevel outer, Bevel inner, int width, QWidget *parent)
        : QFrame(parent), m_outer(outer), m_inner(inner), m_width(width)
    {
        const int frame = (outer == Bevel::None ? 0 : width) + (inner == Bevel::None ? 0 : width);
        setContentsMargins(frame, frame, frame, frame);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QRect r = rect();
        for (Bevel bevel : {m_outer, m_inner}) {
            if (bevel == Bevel::None)
                continue;
            qDrawShadePanel(&painter, r, palette(), bevel == Bevel::Lowered, m_width);
            r.adjust(m_width, m_width, -m_width, -m_width);
        }
    }

private:
    Bevel m_outer;
    Bevel m_inner;
    int m_width;
};

QLabel *MakeLabel(const char *name, const QString &text, const QRect &geometry, const QFont &font,
                  QWidget *parent)
{
    return corvelle::MakeLabel(QString::fromLatin1(name), text, geometry, font, parent);
}

// The link addresses are ours and may be wider than the box laid out for
// them, and a translated caption may be too: the box then grows about its
// centre so the text is never cut off.
void FitAroundCentre(QLabel *label, const QRect &box)
{
    const int textWidth = label->sizeHint().width();
    if (textWidth <= box.width()) {
        label->setGeometry(box);
        return;
    }
    QRect fitted(0, box.top(), textWidth, box.height());
    fitted.moveCenter(QPoint(box.center().x(), box.center().y()));
    label->setGeometry(fitted);
}

// The mail address is centred on its box beside the picture. Where
// the font draws it wider than the room between the picture and the panel's
// edge (Tahoma in Windows' whole-pixel letter widths), the panel grows by the
// same amount on both sides, taking the picture with it, and the address
// keeps its centre on the window.
void FitBesidePicture(QWidget *panel, const QLabel *picture, QLabel *label, QRect box)
{
    const int textWidth = label->sizeHint().width();
    const int left = box.center().x() - textWidth / 2;
    const int right = left + textWidth;
    const int overflow = std::max(
        {picture->geometry().right() + 1 - left, right - (panel->contentsRect().right() + 1), 0});
    if (overflow > 0) {
        panel->setGeometry(panel->geometry().adjusted(-overflow, 0, overflow, 0));
        box.translate(overflow, 0);
    }
    FitAroundCentre(label, box);
}

} // namespace

AboutWindow::AboutWindow(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    using corvelle::UiFont;
    setObjectName(QStringLiteral("aboutWindow"));
    setWindowTitle(tr("About the Author & Program"));
    setFixedSize(444, 269);
    setFont(UiFont(11));
    // The box itself holds the focus when it opens (see setVisible).
    setFocusPolicy(Qt::ClickFocus);

    using Bevel = BevelPanel::Bevel;
    framePanel = new BevelPanel(Bevel::None, Bevel::Lowered, 3, this);
    framePanel->setObjectName(QStringLiteral("framePanel"));
    framePanel->setGeometry(14, 8, 414, 208);

    titleLabel = MakeLabel("titleLabel", corvelle::ProgramTitle(), QRect(91, 5, 233, 25),
                           UiFont(19, true), framePanel);
    titleLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    freewarePanel = new BevelPanel(Bevel::Raised, Bevel::Lowered, 2, framePanel);
    freewarePanel->setObjectName(QStringLiteral("freewarePanel"));
    freewarePanel->setGeometry(60, 32, 285, 53);
    freewareLabel =
        MakeLabel("freewareLabel",
                  tr("%1 is Freeware\nA Sales Tax (VAT) Calculator").arg(corvelle::ProgramTitle()),
                  QRect(4, 4, 277, 45), UiFont(13, true), freewarePanel);
    freewareLabel->setAlignment(Qt::AlignCenter);

    commentsLabel = MakeLabel("commentsLabel",
                              tr("Written in C++ with the Qt toolkit. Comments and "
                                 "suggestions are welcome at the address below."),
                              QRect(25, 86, 353, 41), UiFont(13, true), framePanel);
    commentsLabel->setAlignment(Qt::AlignCenter);
    commentsLabel->setWordWrap(true);

    mailPanel = new BevelPanel(Bevel::Raised, Bevel::Lowered, 2, framePanel);
    mailPanel->setObjectName(QStringLiteral("mailPanel"));
    mailPanel->setGeometry(84, 128, 237, 46);

    mailPicture = MakeLabel("mailPicture", QString(), QRect(15, 8, 32, 32), font(), mailPanel);
    mailPicture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    mailPicture->setPixmap(
        corvelle::Picture(QStringLiteral(":/pictures/email.png"), devicePixelRatioF()));

    mailLink = new UrlLabel(mailPanel);
    mailLink->setObjectName(QStringLiteral("mailLink"));
    mailLink->setText(corvelle::SupportMailAddress());
    mailLink->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    mailLink->setFont(corvelle::TahomaFont(16));
    mailLink->SetShowUrlHint(true);
    mailLink->SetLink(corvelle::RegistrationMailLink());
    FitBesidePicture(mailPanel, mailPicture, mailLink, QRect(56, 12, 167, 19));

    webSiteCaption = MakeLabel("webSiteCaption", tr("Visit my Web Site at :-"),
                               QRect(35, 180, 154, 20), UiFont(16), framePanel);
    webSiteCaption->adjustSize();
    ApplyTextColours();

    webSiteLink = new UrlLabel(framePanel);
    webSiteLink->setObjectName(QStringLiteral("webSiteLink"));
    webSiteLink->setText(QStringLiteral("http://") + corvelle::MakerWebSite());
    webSiteLink->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    webSiteLink->setFont(corvelle::TahomaFont(16));
    webSiteLink->SetShowUrlHint(false);
    webSiteLink->SetLink(corvelle::WebSiteLink());
    webSiteLink->setToolTip(tr(" Please sign my Guestbook "));
    webSiteLink->setStatusTip(tr(" Please sign my Guestbook "));
    FitAroundCentre(webSiteLink, QRect(195, 180, 185, 19));
    // Where the caption before it and the address would meet (both wider in
    // Windows' whole-pixel letter widths), the address moves right, inside
    // the panel.
    if (const int overlap = webSiteCaption->geometry().right() + 1 - webSiteLink->x();
        overlap > 0) {
        const int room = framePanel->contentsRect().right() - webSiteLink->geometry().right();
        webSiteLink->move(webSiteLink->x() + std::min(overlap, std::max(room, 0)),
                          webSiteLink->y());
    }

    for (UrlLabel *link : {mailLink, webSiteLink}) {
        link->SetFontColor(Qt::red);
        link->SetActiveColor(Qt::red);
        link->SetInactiveColor(Qt::blue);
        link->SetDetectMouse(true);
        link->SetUnderlineOnEnter(true);
    }

    okButton = new QPushButton(tr("&Ok"), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setGeometry(185, 223, 73, 36);
    QIcon tick(QStringLiteral(":/pictures/tick.png"));
    tick.addFile(QStringLiteral(":/pictures/tick_disabled.png"), QSize(), QIcon::Disabled);
    okButton->setIcon(tick);
    okButton->setIconSize(QSize(16, 16));
    okButton->setCursor(Qt::PointingHandCursor);
    // Like a speed button it never takes the focus, so Enter and Space do
    // not press it; its Alt+O does.
    okButton->setFocusPolicy(Qt::NoFocus);
    okButton->setAutoDefault(false);
    connect(okButton, &QPushButton::clicked, this, &AboutWindow::OkClick);

    flagPicture = MakeLabel("flagPicture", QString(), QRect(322, 220, 47, 40), font(), this);
    flagPicture->setScaledContents(true);
    flagPicture->setPixmap(
        corvelle::Picture(QStringLiteral(":/pictures/flag.png"), devicePixelRatioF()));
    flagPicture->setToolTip(tr(" Rule Britannia "));
    flagPicture->setStatusTip(tr(" Rule Britannia "));

    madeInLabel = MakeLabel("madeInLabel", tr("Made in England"), QRect(18, 230, 143, 28),
                            UiFont(16, true), this);
    madeInLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // A language whose words run longer widens it, still clear of the button.
    FitAroundCentre(madeInLabel, QRect(18, 230, 143, 28));
    // A screen reader reads the bottom line from the left: this text, then
    // the button beside it.
    madeInLabel->stackUnder(okButton);
    corvelle::TitleStrip::AddWhereTheDesktopDrawsNone(this);
}

void AboutWindow::OkClick()
{
    close();
}

void AboutWindow::ApplyTextColours()
{
    const QColor background = palette().color(QPalette::Window);
    for (QLabel *label : {titleLabel, webSiteCaption})
        corvelle::SetTextColour(label, corvelle::ReadableTextColour(Qt::blue, background));
}

void AboutWindow::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && webSiteCaption)
        ApplyTextColours();
}

void AboutWindow::setVisible(bool visible)
{
    QDialog::setVisible(visible);
    // Nothing holds the focus when the box opens, though the links can take
    // it: Enter does not open the mail link unasked; Tab goes to it.
    if (visible)
        setFocus(Qt::OtherFocusReason);
}
