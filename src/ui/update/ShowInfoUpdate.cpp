/*
 * Shows an update page in a modal dialog and tells whether the user accepted it. The constructor
 * builds the controls once; ShowPage fills in captions, check box and page, waits for the answer
 * and hands the check box's state back. PlaceControls lays everything out by hand, at construction
 * and again at each resize.
 */
#include "ui/update/ShowInfoUpdate.h"

#include <QCheckBox>
#include <QPushButton>
#include <QScreen>
#include <QStringDecoder>
#include <QTextBrowser>
#include <QTextDocument>

namespace {

// A document that loads nothing: the update page comes from the network and
// must not make the program read files or addresses it names.
class SealedDocument : public QTextDocument
{
public:
    using QTextDocument::QTextDocument;

protected:
    // An empty result stops the request here; the base class would pass it on to the text browser
    // that owns the document.
    QVariant loadResource(int, const QUrl &) override { return {}; }
};

constexpr int Margin = 8;
constexpr int ButtonWidth = 75;
constexpr int ButtonHeight = 25;
constexpr int ButtonGap = 8;
constexpr int CheckBoxHeight = 21;

QString DecodePage(const QByteArray &page)
{
    QStringDecoder decoder = QStringDecoder::decoderForHtml(page);
    // The page may name an encoding Qt has no decoder for; it is then read as UTF-8.
    if (!decoder.isValid())
        return QString::fromUtf8(page);
    return decoder.decode(page);
}

} // namespace

Tfrm_ShowInfoUpdate::Tfrm_ShowInfoUpdate(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frm_ShowInfoUpdate"));
    setWindowTitle(QStringLiteral("mxWebUpdate"));
    setModal(true);
    setSizeGripEnabled(false);

    WebBrowser = new QTextBrowser(this);
    WebBrowser->setObjectName(QStringLiteral("WebBrowser"));
    WebBrowser->setDocument(new SealedDocument(WebBrowser));
    // With both switched off, a click on a link neither replaces the page nor opens a browser.
    WebBrowser->setOpenLinks(false);
    WebBrowser->setOpenExternalLinks(false);

    chk_FutureUpdate = new QCheckBox(this);
    chk_FutureUpdate->setObjectName(QStringLiteral("chk_FutureUpdate"));

    btn_OK = new QPushButton(this);
    btn_OK->setObjectName(QStringLiteral("btn_OK"));
    btn_OK->setDefault(true);
    connect(btn_OK, &QPushButton::clicked, this, &QDialog::accept);

    btn_Cancel = new QPushButton(this);
    btn_Cancel->setObjectName(QStringLiteral("btn_Cancel"));
    // Otherwise Cancel would take over the Enter key from OK while it has the focus.
    btn_Cancel->setAutoDefault(false);
    connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);

    resize(530, 453);
    // A resize of a window not yet shown sends its event only later, so the controls are placed
    // here directly.
    PlaceControls();
}

bool Tfrm_ShowInfoUpdate::ShowPage(const QByteArray &page, const TInfoCaption &captions,
                                   bool &CheckForUpdate)
{
    btn_OK->setText(captions.OkButton);
    btn_Cancel->setText(captions.CancelButton);
    chk_FutureUpdate->setText(captions.CheckForUpdate);
    chk_FutureUpdate->setChecked(CheckForUpdate);
    WebBrowser->setHtml(DecodePage(page));
    btn_OK->setFocus();

    const bool ok = exec() == QDialog::Accepted;
    // Handed back after Cancel too: the caller gets the changed choice whatever the return value.
    CheckForUpdate = chk_FutureUpdate->isChecked();
    return ok;
}

void Tfrm_ShowInfoUpdate::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    PlaceControls();
}

void Tfrm_ShowInfoUpdate::showEvent(QShowEvent *event)
{
    // Centred at each showing, in the part of the screen that panels leave free.
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}

void Tfrm_ShowInfoUpdate::PlaceControls()
{
    // Worked out from the bottom up. At 530 by 453 the buttons start at 420, the check box at 391,
    // and the page gets 514 by 375.
    const int buttonTop = height() - Margin - ButtonHeight;
    const int checkTop = buttonTop - ButtonGap - CheckBoxHeight;
    WebBrowser->setGeometry(Margin, Margin, std::max(0, width() - 2 * Margin),
                            std::max(0, checkTop - ButtonGap - Margin));
    chk_FutureUpdate->setGeometry(Margin, checkTop, std::max(0, width() - 2 * Margin),
                                  CheckBoxHeight);
    // Both buttons and their gap take 158, so at a width of 530 OK starts at 186 and Cancel at
    // 269.
    const int buttonsLeft = (width() - (2 * ButtonWidth + ButtonGap)) / 2;
    btn_OK->setGeometry(buttonsLeft, buttonTop, ButtonWidth, ButtonHeight);
    btn_Cancel->setGeometry(buttonsLeft + ButtonWidth + ButtonGap, buttonTop, ButtonWidth,
                            ButtonHeight);
}
