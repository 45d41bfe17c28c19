#include "ui/update/UpdateInfoWindow.h"

#include <QCheckBox>
#include <QList>
#include <QPushButton>
#include <QScreen>
#include <QStringDecoder>
#include <QTextBrowser>
#include <QTextDocument>

#include <initializer_list>

namespace {

// A document that loads nothing: the update page comes from the network and
// must not make the program read files or addresses it names.
class SealedDocument : public QTextDocument
{
public:
    using QTextDocument::QTextDocument;

protected:
    QVariant loadResource(int, const QUrl &) override { return {}; }
};

constexpr int Margin = 8;
constexpr int ButtonWidth = 75;
constexpr int ButtonHeight = 25;
constexpr int ButtonGap = 8;
constexpr int CheckBoxHeight = 21;

// Qt's rich text takes time that grows steeply with how deep elements nest:
// with the square of the depth in its parser, and about doubling with each
// level of tables in its layout. A hostile page could freeze the window for
// minutes. Real update pages are small and shallow; a page is shown as rich
// text only within these bounds.
constexpr int MaxNesting = 32;
constexpr int MaxTableNesting = 8;
constexpr int MaxTags = 2000;
// Laying out text costs time that grows with its length, and a word with no
// place to break costs more: a page shows at most this much of its text, and
// a longer run of characters without a blank gets places to break.
constexpr qsizetype MaxShownText = 30000;
constexpr int MaxRun = 60;
const QChar BreakHere(u'\u200b');

// Appends the text with a place to break in every long run of characters,
// never inside an entity ("&amp;") of the page.
void AppendBreakable(QString &out, QStringView text, int &run, int &inEntity)
{
    for (const QChar c : text) {
        if (c.isSpace()) {
            run = 0;
            inEntity = 0;
        } else {
            if (c == u'&')
                inEntity = 10;
            else if (c == u';' || inEntity > 0)
                inEntity = c == u';' ? 0 : inEntity - 1;
            if (++run > MaxRun && inEntity == 0) {
                out += BreakHere;
                run = 1;
            }
        }
        out += c;
    }
}

bool IsOneOf(QStringView name, std::initializer_list<const char *> names)
{
    for (const char *candidate : names) {
        if (name == QLatin1String(candidate))
            return true;
    }
    return false;
}

// Elements with no end tag, or whose end tag may be left out: not counted as
// nesting, since a page may leave them open without nesting anything.
bool IsUncounted(QStringView name)
{
    return IsOneOf(name, {"area",   "base",     "br",   "col",   "embed",  "hr",      "img",
                          "input",  "link",     "meta", "param", "source", "track",   "wbr",
                          "html",   "head",     "body", "p",     "li",     "dt",      "dd",
                          "option", "optgroup", "rb",   "rt",    "rp",     "!doctype"});
}

// The parts of a table, which mean something only inside one.
bool IsTablePart(QStringView name)
{
    return IsOneOf(name,
                   {"tr", "td", "th", "thead", "tbody", "tfoot", "caption", "colgroup", "col"});
}

// Where a tag breaks the text when the page is shown as plain text.
bool BreaksLine(QStringView name)
{
    return IsOneOf(name,
                   {"br", "p",  "div", "li", "tr", "table", "h1", "h2",         "h3",  "h4",
                    "h5", "h6", "ul",  "ol", "dl", "dt",    "dd", "blockquote", "pre", "title"});
}

QString DecodeEntities(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype at = 0; at < text.size(); ++at) {
        const qsizetype end =
            text[at] == QLatin1Char('&') ? text.indexOf(QLatin1Char(';'), at) : -1;
        if (end < 0 || end - at > 10) {
            out += text[at];
            continue;
        }
        const QStringView entity = text.mid(at + 1, end - at - 1);
        char32_t code = 0;
        if (entity == QLatin1String("amp"))
            code = '&';
        else if (entity == QLatin1String("lt"))
            code = '<';
        else if (entity == QLatin1String("gt"))
            code = '>';
        else if (entity == QLatin1String("quot"))
            code = '"';
        else if (entity == QLatin1String("nbsp"))
            code = 0xa0;
        else if (entity.startsWith(QLatin1Char('#'))) {
            bool ok = false;
            const bool hex = entity.size() > 1 &&
                             (entity[1] == QLatin1Char('x') || entity[1] == QLatin1Char('X'));
            const uint value = entity.mid(hex ? 2 : 1).toUInt(&ok, hex ? 16 : 10);
            if (ok && value > 0 && value <= 0x10ffff && (value < 0xd800 || value > 0xdfff))
                code = value;
        }
        if (code == 0) {
            out += text[at];
            continue;
        }
        out += QString::fromUcs4(&code, 1);
        at = end;
    }
    return out;
}

struct ShownPage
{
    QString text;
    bool rich = true;
    bool shortened = false;
};

// The page as it is shown, made in one pass: as rich text with every element
// nested deeper than MaxNesting, and every table nested deeper than
// MaxTableNesting, unwrapped (its tags left out, its text kept), or, for a
// page with more tags than MaxTags, as its plain text.
ShownPage BoundPage(const QString &html)
{
    QString rich;
    rich.reserve(html.size());
    QString plain;
    plain.reserve(html.size());
    int tags = 0;
    int depth = 0;
    // For each open table, whether it is shown as a table.
    QList<bool> tables;
    int shownTables = 0;
    const QStringView page(html);
    qsizetype at = 0;
    const qsizetype size = page.size();
    qsizetype textLeft = MaxShownText;
    bool shortened = false;
    int richRun = 0, richEntity = 0, plainRun = 0, plainEntity = 0;
    while (at < size) {
        const qsizetype open = page.indexOf(QLatin1Char('<'), at);
        QStringView text = page.mid(at, (open < 0 ? size : open) - at);
        if (text.size() > textLeft) {
            text = text.left(textLeft);
            shortened = true;
        }
        textLeft -= text.size();
        AppendBreakable(rich, text, richRun, richEntity);
        AppendBreakable(plain, text, plainRun, plainEntity);
        if (open < 0 || shortened)
            break;
        if (page.mid(open, 4) == QLatin1String("<!--")) {
            const qsizetype end = page.indexOf(QLatin1String("-->"), open + 4);
            if (end < 0)
                break;
            at = end + 3;
            continue;
        }
        qsizetype close = open + 1;
        QChar quote;
        for (; close < size; ++close) {
            const QChar c = page[close];
            if (!quote.isNull()) {
                if (c == quote)
                    quote = QChar();
            } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                quote = c;
            } else if (c == QLatin1Char('>')) {
                break;
            }
        }
        if (close >= size)
            break;
        const QStringView tag = page.mid(open, close + 1 - open);
        at = close + 1;
        ++tags;
        const bool ending = tag.size() > 1 && tag[1] == QLatin1Char('/');
        const qsizetype nameStart = ending ? 2 : 1;
        qsizetype nameEnd = nameStart;
        while (nameEnd < tag.size() &&
               (tag[nameEnd].isLetterOrNumber() || tag[nameEnd] == QLatin1Char('!')))
            ++nameEnd;
        const QString name = tag.mid(nameStart, nameEnd - nameStart).toString().toLower();
        if (BreaksLine(name))
            plain += QLatin1Char('\n');
        bool keep = true;
        if (name == QLatin1String("img")) {
            // Nothing is loaded, so a picture shows nothing; yet each one
            // costs the layout a lookup.
            keep = false;
        } else if (name == QLatin1String("table")) {
            // Tables nest inside tables only; depth counts every element.
            if (!ending) {
                ++depth;
                keep = depth <= MaxNesting && shownTables < MaxTableNesting;
                tables.append(keep);
                shownTables += keep ? 1 : 0;
            } else {
                keep = !tables.isEmpty() && tables.last();
                if (depth > 0)
                    --depth;
                if (!tables.isEmpty()) {
                    shownTables -= tables.last() ? 1 : 0;
                    tables.removeLast();
                }
            }
        } else if (IsTablePart(name)) {
            keep = !tables.isEmpty() && tables.last();
        } else if (!name.isEmpty() && !IsUncounted(name) && !tag.endsWith(QLatin1String("/>"))) {
            if (!ending) {
                ++depth;
                keep = depth <= MaxNesting;
            } else {
                keep = depth <= MaxNesting;
                if (depth > 0)
                    --depth;
            }
        }
        if (keep)
            rich += tag;
    }
    if (tags > MaxTags)
        return {DecodeEntities(plain), false, shortened};
    return {rich, true, shortened};
}

QString DecodePage(const QByteArray &page)
{
    QStringDecoder decoder = QStringDecoder::decoderForHtml(page);
    if (!decoder.isValid())
        return QString::fromUtf8(page);
    return decoder.decode(page);
}

} // namespace

UpdateInfoWindow::UpdateInfoWindow(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frm_ShowInfoUpdate"));
    setWindowTitle(tr("mxWebUpdate"));
    setModal(true);
    setSizeGripEnabled(false);

    WebBrowser = new QTextBrowser(this);
    WebBrowser->setObjectName(QStringLiteral("WebBrowser"));
    WebBrowser->setDocument(new SealedDocument(WebBrowser));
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
    btn_Cancel->setAutoDefault(false);
    connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);

    resize(530, 453);
    PlaceControls();
}

bool UpdateInfoWindow::ShowPage(const QByteArray &page, const TInfoCaption &captions,
                                   bool &CheckForUpdate)
{
    SetCaptions(captions);
    chk_FutureUpdate->setChecked(CheckForUpdate);
    const ShownPage shown = BoundPage(DecodePage(page));
    const QString note = tr("The page is too long to be shown here in full.");
    if (shown.rich)
        WebBrowser->setHtml(shown.shortened
                                ? shown.text +
                                      QStringLiteral("<p><i>%1</i></p>").arg(note.toHtmlEscaped())
                                : shown.text);
    else
        WebBrowser->setPlainText(shown.shortened ? shown.text + QStringLiteral("\n\n") + note
                                                 : shown.text);
    btn_OK->setFocus();

    const bool ok = exec() == QDialog::Accepted;
    CheckForUpdate = chk_FutureUpdate->isChecked();
    return ok;
}

void UpdateInfoWindow::SetCaptions(const TInfoCaption &captions)
{
    btn_OK->setText(captions.OkButton);
    btn_Cancel->setText(captions.CancelButton);
    chk_FutureUpdate->setText(captions.CheckForUpdate);
}

void UpdateInfoWindow::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    PlaceControls();
}

void UpdateInfoWindow::showEvent(QShowEvent *event)
{
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}

void UpdateInfoWindow::PlaceControls()
{
    const int buttonTop = height() - Margin - ButtonHeight;
    const int checkTop = buttonTop - ButtonGap - CheckBoxHeight;
    WebBrowser->setGeometry(Margin, Margin, std::max(0, width() - 2 * Margin),
                            std::max(0, checkTop - ButtonGap - Margin));
    chk_FutureUpdate->setGeometry(Margin, checkTop, std::max(0, width() - 2 * Margin),
                                  CheckBoxHeight);
    const int buttonsLeft = (width() - (2 * ButtonWidth + ButtonGap)) / 2;
    btn_OK->setGeometry(buttonsLeft, buttonTop, ButtonWidth, ButtonHeight);
    btn_Cancel->setGeometry(buttonsLeft + ButtonWidth + ButtonGap, buttonTop, ButtonWidth,
                            ButtonHeight);
}
