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
    auto &c = m_controls;
    using corvelle::UiFont;
    setObjectName(QStringLiteral("aboutWindow"));
    setWindowTitle(tr("About the Author & Program"));
    setFixedSize(444, 269);
    setFont(UiFont(11));
    // The box itself holds the focus when it opens (see setVisible).
    setFocusPolicy(Qt::ClickFocus);

    using Bevel = BevelPanel::Bevel;
    c.framePanel = new BevelPanel(Bevel::None, Bevel::Lowered, 3, this);
    c.framePanel->setObjectName(QStringLiteral("framePanel"));
    c.framePanel->setGeometry(14, 8, 414, 208);

    c.titleLabel = MakeLabel("titleLabel", corvelle::ProgramTitle(), QRect(91, 5, 233, 25),
                             UiFont(19, true), c.framePanel);
    c.titleLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    c.freewarePanel = new BevelPanel(Bevel::Raised, Bevel::Lowered, 2, c.framePanel);
    c.freewarePanel->setObjectName(QStringLiteral("freewarePanel"));
    c.freewarePanel->setGeometry(60, 32, 285, 53);
    c.freewareLabel =
        MakeLabel("freewareLabel",
                  tr("%1 is Freeware\nA Sales Tax (VAT) Calculator").arg(corvelle::ProgramTitle()),
                  QRect(4, 4, 277, 45), UiFont(13, true), c.freewarePanel);
    c.freewareLabel->setAlignment(Qt::AlignCenter);

    c.commentsLabel = MakeLabel("commentsLabel",
                                tr("Written in C++ with the Qt toolkit. Comments and "
                                   "suggestions are welcome at the address below."),
                                QRect(25, 86, 353, 41), UiFont(13, true), c.framePanel);
    c.commentsLabel->setAlignment(Qt::AlignCenter);
    c.commentsLabel->setWordWrap(true);

    c.mailPanel = new BevelPanel(Bevel::Raised, Bevel::Lowered, 2, c.framePanel);
    c.mailPanel->setObjectName(QStringLiteral("mailPanel"));
    c.mailPanel->setGeometry(84, 128, 237, 46);

    c.mailPicture = MakeLabel("mailPicture", QString(), QRect(15, 8, 32, 32), font(), c.mailPanel);
    c.mailPicture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    c.mailPicture->setPixmap(
        corvelle::Picture(QStringLiteral(":/pictures/email.png"), devicePixelRatioF()));

    c.mailLink = new UrlLabel(c.mailPanel);
    c.mailLink->setObjectName(QStringLiteral("mailLink"));
    c.mailLink->setText(corvelle::SupportMailAddress());
    c.mailLink->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    c.mailLink->setFont(corvelle::TahomaFont(16));
    c.mailLink->SetShowUrlHint(true);
    c.mailLink->SetLink(corvelle::RegistrationMailLink());
    FitBesidePicture(c.mailPanel, c.mailPicture, c.mailLink, QRect(56, 12, 167, 19));

    c.webSiteCaption = MakeLabel("webSiteCaption", tr("Visit my Web Site at :-"),
                                 QRect(35, 180, 154, 20), UiFont(16), c.framePanel);
    c.webSiteCaption->adjustSize();
    ApplyTextColours();

    c.webSiteLink = new UrlLabel(c.framePanel);
    c.webSiteLink->setObjectName(QStringLiteral("webSiteLink"));
    c.webSiteLink->setText(QStringLiteral("http://") + corvelle::MakerWebSite());
    c.webSiteLink->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    c.webSiteLink->setFont(corvelle::TahomaFont(16));
    c.webSiteLink->SetShowUrlHint(false);
    c.webSiteLink->SetLink(corvelle::WebSiteLink());
    c.webSiteLink->setToolTip(tr(" Please sign my Guestbook "));
    c.webSiteLink->setStatusTip(tr(" Please sign my Guestbook "));
    FitAroundCentre(c.webSiteLink, QRect(195, 180, 185, 19));
    // Where the caption before it and the address would meet (both wider in
    // Windows' whole-pixel letter widths), the address moves right, inside
    // the panel.
    if (const int overlap = c.webSiteCaption->geometry().right() + 1 - c.webSiteLink->x();
        overlap > 0) {
        const int room = c.framePanel->contentsRect().right() - c.webSiteLink->geometry().right();
        c.webSiteLink->move(c.webSiteLink->x() + std::min(overlap, std::max(room, 0)),
                            c.webSiteLink->y());
    }

    for (UrlLabel *link : {c.mailLink, c.webSiteLink}) {
        link->SetFontColor(Qt::red);
        link->SetActiveColor(Qt::red);
        link->SetInactiveColor(Qt::blue);
        link->SetDetectMouse(true);
        link->SetUnderlineOnEnter(true);
    }

    c.okButton = new QPushButton(tr("&Ok"), this);
    c.okButton->setObjectName(QStringLiteral("okButton"));
    c.okButton->setGeometry(185, 223, 73, 36);
    QIcon tick(QStringLiteral(":/pictures/tick.png"));
    tick.addFile(QStringLiteral(":/pictures/tick_disabled.png"), QSize(), QIcon::Disabled);
    c.okButton->setIcon(tick);
    c.okButton->setIconSize(QSize(16, 16));
    c.okButton->setCursor(Qt::PointingHandCursor);
    // Like a speed button it never takes the focus, so Enter and Space do
    // not press it; its Alt+O does.
    c.okButton->setFocusPolicy(Qt::NoFocus);
    c.okButton->setAutoDefault(false);
    connect(c.okButton, &QPushButton::clicked, this, &AboutWindow::OkClick);

    c.flagPicture = MakeLabel("flagPicture", QString(), QRect(322, 220, 47, 40), font(), this);
    c.flagPicture->setScaledContents(true);
    c.flagPicture->setPixmap(
        corvelle::Picture(QStringLiteral(":/pictures/flag.png"), devicePixelRatioF()));
    c.flagPicture->setToolTip(tr(" Rule Britannia "));
    c.flagPicture->setStatusTip(tr(" Rule Britannia "));

    c.madeInLabel = MakeLabel("madeInLabel", tr("Made in England"), QRect(18, 230, 143, 28),
                              UiFont(16, true), this);
    c.madeInLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // A language whose words run longer widens it, still clear of the button.
    FitAroundCentre(c.madeInLabel, QRect(18, 230, 143, 28));
    // A screen reader reads the bottom line from the left: this text, then
    // the button beside it.
    c.madeInLabel->stackUnder(c.okButton);
    corvelle::TitleStrip::AddWhereTheDesktopDrawsNone(this);
}

void AboutWindow::OkClick()
{
    close();
}

void AboutWindow::ApplyTextColours()
{
    auto &c = m_controls;
    const QColor background = palette().color(QPalette::Window);
    for (QLabel *label : {c.titleLabel, c.webSiteCaption})
        corvelle::SetTextColour(label, corvelle::ReadableTextColour(Qt::blue, background));
}

void AboutWindow::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && m_controls.webSiteCaption)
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
