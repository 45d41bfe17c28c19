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
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(tr("About the Author & Program"));
    setFixedSize(444, 269);
    setFont(UiFont(11));
    // The box itself holds the focus when it opens (see setVisible).
    setFocusPolicy(Qt::ClickFocus);

    using Bevel = BevelPanel::Bevel;
    Panel1 = new BevelPanel(Bevel::None, Bevel::Lowered, 3, this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(14, 8, 414, 208);

    Label3 = MakeLabel("Label3", corvelle::ProgramTitle(), QRect(91, 5, 233, 25), UiFont(19, true),
                       Panel1);
    Label3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    Panel2 = new BevelPanel(Bevel::Raised, Bevel::Lowered, 2, Panel1);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setGeometry(60, 32, 285, 53);
    Label2 = MakeLabel(
        "Label2", tr("%1 is Freeware\nA Sales Tax (VAT) Calculator").arg(corvelle::ProgramTitle()),
        QRect(4, 4, 277, 45), UiFont(13, true), Panel2);
    Label2->setAlignment(Qt::AlignCenter);

    Comments1 = MakeLabel("Comments1",
                          tr("Written in C++ with the Qt toolkit. Comments and "
                             "suggestions are welcome at the address below."),
                          QRect(25, 86, 353, 41), UiFont(13, true), Panel1);
    Comments1->setAlignment(Qt::AlignCenter);
    Comments1->setWordWrap(true);

    Panel3 = new BevelPanel(Bevel::Raised, Bevel::Lowered, 2, Panel1);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setGeometry(84, 128, 237, 46);

    Image2 = MakeLabel("Image2", QString(), QRect(15, 8, 32, 32), font(), Panel3);
    Image2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image2->setPixmap(
        corvelle::Picture(QStringLiteral(":/pictures/email.png"), devicePixelRatioF()));

    JDUrlLabel1 = new UrlLabel(Panel3);
    JDUrlLabel1->setObjectName(QStringLiteral("JDUrlLabel1"));
    JDUrlLabel1->setText(corvelle::SupportMailAddress());
    JDUrlLabel1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    JDUrlLabel1->setFont(corvelle::TahomaFont(16));
    JDUrlLabel1->SetShowUrlHint(true);
    JDUrlLabel1->SetLink(corvelle::RegistrationMailLink());
    FitBesidePicture(Panel3, Image2, JDUrlLabel1, QRect(56, 12, 167, 19));

    Label1 = MakeLabel("Label1", tr("Visit my Web Site at :-"), QRect(35, 180, 154, 20), UiFont(16),
                       Panel1);
    Label1->adjustSize();
    ApplyTextColours();

    JDUrlLabel2 = new UrlLabel(Panel1);
    JDUrlLabel2->setObjectName(QStringLiteral("JDUrlLabel2"));
    JDUrlLabel2->setText(QStringLiteral("http://") + corvelle::MakerWebSite());
    JDUrlLabel2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    JDUrlLabel2->setFont(corvelle::TahomaFont(16));
    JDUrlLabel2->SetShowUrlHint(false);
    JDUrlLabel2->SetLink(corvelle::WebSiteLink());
    JDUrlLabel2->setToolTip(tr(" Please sign my Guestbook "));
    JDUrlLabel2->setStatusTip(tr(" Please sign my Guestbook "));
    FitAroundCentre(JDUrlLabel2, QRect(195, 180, 185, 19));
    // Where the caption before it and the address would meet (both wider in
    // Windows' whole-pixel letter widths), the address moves right, inside
    // the panel.
    if (const int overlap = Label1->geometry().right() + 1 - JDUrlLabel2->x(); overlap > 0) {
        const int room = Panel1->contentsRect().right() - JDUrlLabel2->geometry().right();
        JDUrlLabel2->move(JDUrlLabel2->x() + std::min(overlap, std::max(room, 0)),
                          JDUrlLabel2->y());
    }

    for (UrlLabel *link : {JDUrlLabel1, JDUrlLabel2}) {
        link->SetFontColor(Qt::red);
        link->SetActiveColor(Qt::red);
        link->SetInactiveColor(Qt::blue);
        link->SetDetectMouse(true);
        link->SetUnderlineOnEnter(true);
    }

    SpeedButton1 = new QPushButton(tr("&Ok"), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setGeometry(185, 223, 73, 36);
    QIcon tick(QStringLiteral(":/pictures/tick.png"));
    tick.addFile(QStringLiteral(":/pictures/tick_disabled.png"), QSize(), QIcon::Disabled);
    SpeedButton1->setIcon(tick);
    SpeedButton1->setIconSize(QSize(16, 16));
    SpeedButton1->setCursor(Qt::PointingHandCursor);
    // Like a speed button it never takes the focus, so Enter and Space do
    // not press it; its Alt+O does.
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    SpeedButton1->setAutoDefault(false);
    connect(SpeedButton1, &QPushButton::clicked, this, &AboutWindow::SpeedButton1Click);

    Image1 = MakeLabel("Image1", QString(), QRect(322, 220, 47, 40), font(), this);
    Image1->setScaledContents(true);
    Image1->setPixmap(
        corvelle::Picture(QStringLiteral(":/pictures/flag.png"), devicePixelRatioF()));
    Image1->setToolTip(tr(" Rule Britannia "));
    Image1->setStatusTip(tr(" Rule Britannia "));

    StaticText3 = MakeLabel("StaticText3", tr("Made in England"), QRect(18, 230, 143, 28),
                            UiFont(16, true), this);
    StaticText3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // A language whose words run longer widens it, still clear of the button.
    FitAroundCentre(StaticText3, QRect(18, 230, 143, 28));
    // A screen reader reads the bottom line from the left: this text, then
    // the button beside it.
    StaticText3->stackUnder(SpeedButton1);
    corvelle::TitleStrip::AddWhereTheDesktopDrawsNone(this);
}

void AboutWindow::SpeedButton1Click()
{
    close();
}

void AboutWindow::ApplyTextColours()
{
    const QColor background = palette().color(QPalette::Window);
    for (QLabel *label : {Label3, Label1})
        corvelle::SetTextColour(label, corvelle::ReadableTextColour(Qt::blue, background));
}

void AboutWindow::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && Label1)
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
