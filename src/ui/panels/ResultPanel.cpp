/*
 * Shows the calculator's results as rows of a caption and a value, with a context menu that copies
 * them. One static table describes the rows, and the constructor builds a record of widgets and
 * state for each of its entries. Callers pick the mode with ShowMode, which sets captions and
 * visibility, and write numbers with ShowValue, which keeps the value, its text and its decimal
 * separator together. Copying and the spoken summary later read that kept state, so a result label
 * written by other means no longer yields a plain number.
 */
#include "ui/panels/ResultPanel.h"

#include "core/calc/NumberText.h"
#include "ui/app/Fonts.h"
#include "ui/mainwindow/PartNames.h"
#include "ui/widgets/FitLabel.h"
#include "ui/widgets/MenuItem.h"
#include "ui/widgets/TextContrast.h"
#include "ui/widgets/WidgetHelpers.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QStringList>

#include <array>

namespace {

using Row = ResultPanel::Row;

// What a row is made of: its caption and result with their places, the
// captions each mode gives it, and the colours of the window it is written in.
struct RowLayout
{
    // The key ControlsOf searches by; two entries with the same row would leave the second out of
    // reach.
    Row row;
    QLatin1String captionName;
    QRect captionBox;
    bool captionUnderlined;
    // Whether the caption lies over the result where a long one reaches it.
    bool captionOnTop;
    QLatin1String resultName;
    QRect resultBox;
    Qt::Alignment resultAlignment;
    // Whether the result is written in the window's red and its caption in its blue.
    bool coloured;
    // The caption each mode gives the row, and the one Clear gives it.
    std::array<const char *, CalcModeCount> captions;
    // Differs from captions only where a mode renames a row: in the second mode "Tax Paid" goes
    // back to "Tax".
    std::array<const char *, CalcModeCount> clearedCaptions;
    // The field the caption names as well, if any.
    QLatin1String namedField;
    // Indexed by ModeIndex, like the caption arrays. A row that doesn't set it shows in the first
    // two modes and not in price mode.
    std::array<bool, CalcModeCount> shownIn = {true, true, false};
    int pixels = 16;
    // Must be the context used in the QT_TRANSLATE_NOOP of the row's captions; with another one
    // the lookup finds no translation and the English text is shown.
    const char *context = "ResultPanel";
    // A row shown, in its modes, only while the window switches it on.
    bool switchable = false;
};

// Price mode's rows: two to a line, below its fields.
constexpr int PricePixels = 12;
constexpr int PriceRowHeight = 15;
constexpr int PriceFirstLine = 132;
// Equal to the row height, so the lines touch without overlapping: they start at 132, 147 and 162.
constexpr int PriceLinePitch = 15;
constexpr int PriceLeft = 150;
constexpr int PriceRight = 296;
constexpr std::array<bool, CalcModeCount> PriceOnly = {false, false, true};

constexpr QRect PriceCaptionBox(int left, int line)
{
    return {left, PriceFirstLine + line * PriceLinePitch + 1, 40, PriceRowHeight};
}
// Takes the right edge, not a width. The net result runs from 150 to 290, so it is 140 wide and
// ends 6 pixels before the right column's caption at 296.
constexpr QRect PriceResultBox(int left, int right, int line)
{
    return {left, PriceFirstLine + line * PriceLinePitch, right - left, PriceRowHeight};
}

// The order here is the order in which the rows are built and in which Spoken reads them out. The
// initialisers must follow the order of the struct's members. The records built later point into
// this table, so it has to outlive every panel, as a static does.
const RowLayout Rows[] = {
    {
        .row = Row::Tax,
        .captionName = corvelle::parts::taxCaption,
        .captionBox = {150, 102, 25, 20},
        .captionUnderlined = false,
        .captionOnTop = false,
        .resultName = corvelle::parts::taxResult,
        .resultBox = {256, 102, 169, 22},
        .resultAlignment = Qt::AlignRight | Qt::AlignTop,
        .coloured = false,
        .captions = {QT_TRANSLATE_NOOP("ResultPanel", "Tax"),
                     QT_TRANSLATE_NOOP("ResultPanel", "Tax Paid"),
                     QT_TRANSLATE_NOOP("ResultPanel", "Tax")},
        .clearedCaptions = {QT_TRANSLATE_NOOP("ResultPanel", "Tax"),
                            QT_TRANSLATE_NOOP("ResultPanel", "Tax"),
                            QT_TRANSLATE_NOOP("ResultPanel", "Tax")},
        .namedField = corvelle::parts::taxPaidField,
    },
    {
        .row = Row::Total,
        .captionName = corvelle::parts::totalCaption,
        .captionBox = {150, 147, 117, 20},
        .captionUnderlined = true,
        .captionOnTop = true,
        .resultName = corvelle::parts::totalResult,
        .resultBox = {248, 146, 177, 23},
        .resultAlignment = Qt::AlignRight | Qt::AlignVCenter,
        .coloured = true,
        .captions = {QT_TRANSLATE_NOOP("ResultPanel", "Sub/Grand Total"),
                     QT_TRANSLATE_NOOP("ResultPanel", "Tax %"),
                     QT_TRANSLATE_NOOP("ResultPanel", "Sub/Grand Total")},
        .clearedCaptions = {QT_TRANSLATE_NOOP("ResultPanel", "Sub/Grand Total"),
                            QT_TRANSLATE_NOOP("ResultPanel", "Tax%"),
                            QT_TRANSLATE_NOOP("ResultPanel", "Sub/Grand Total")},
        .namedField = QLatin1String(),
    },
    {
        .row = Row::PriceNet,
        .captionName = corvelle::parts::priceNetCaption,
        .captionBox = PriceCaptionBox(PriceLeft, 0),
        .captionUnderlined = false,
        .captionOnTop = false,
        .resultName = corvelle::parts::priceNetResult,
        .resultBox = PriceResultBox(PriceLeft, PriceRight - 6, 0),
        .resultAlignment = Qt::AlignRight | Qt::AlignVCenter,
        .coloured = false,
        .captions = {QT_TRANSLATE_NOOP("PricePanel", "Net"), QT_TRANSLATE_NOOP("PricePanel", "Net"),
                     QT_TRANSLATE_NOOP("PricePanel", "Net")},
        .clearedCaptions = {QT_TRANSLATE_NOOP("PricePanel", "Net"),
                            QT_TRANSLATE_NOOP("PricePanel", "Net"),
                            QT_TRANSLATE_NOOP("PricePanel", "Net")},
        .namedField = QLatin1String(),
        .shownIn = PriceOnly,
        .pixels = PricePixels,
        .context = "PricePanel",
    },
    {
        .row = Row::PriceTax,
        .captionName = corvelle::parts::priceTaxCaption,
        .captionBox = PriceCaptionBox(PriceRight, 0),
        .captionUnderlined = false,
        .captionOnTop = false,
        .resultName = corvelle::parts::priceTaxResult,
        .resultBox = PriceResultBox(PriceRight, 430, 0),
        .resultAlignment = Qt::AlignRight | Qt::AlignVCenter,
        .coloured = false,
        .captions = {QT_TRANSLATE_NOOP("PricePanel", "Tax"), QT_TRANSLATE_NOOP("PricePanel", "Tax"),
                     QT_TRANSLATE_NOOP("PricePanel", "Tax")},
        .clearedCaptions = {QT_TRANSLATE_NOOP("PricePanel", "Tax"),
                            QT_TRANSLATE_NOOP("PricePanel", "Tax"),
                            QT_TRANSLATE_NOOP("PricePanel", "Tax")},
        .namedField = QLatin1String(),
        .shownIn = PriceOnly,
        .pixels = PricePixels,
        .context = "PricePanel",
    },
    {
        .row = Row::PriceGross,
        .captionName = corvelle::parts::priceGrossCaption,
        .captionBox = PriceCaptionBox(PriceLeft, 1),
        .captionUnderlined = true,
        .captionOnTop = false,
        .resultName = corvelle::parts::priceGrossResult,
        .resultBox = PriceResultBox(PriceLeft, PriceRight - 6, 1),
        .resultAlignment = Qt::AlignRight | Qt::AlignVCenter,
        .coloured = true,
        .captions = {QT_TRANSLATE_NOOP("PricePanel", "Gross"),
                     QT_TRANSLATE_NOOP("PricePanel", "Gross"),
                     QT_TRANSLATE_NOOP("PricePanel", "Gross")},
        .clearedCaptions = {QT_TRANSLATE_NOOP("PricePanel", "Gross"),
                            QT_TRANSLATE_NOOP("PricePanel", "Gross"),
                            QT_TRANSLATE_NOOP("PricePanel", "Gross")},
        .namedField = QLatin1String(),
        .shownIn = PriceOnly,
        .pixels = PricePixels,
        .context = "PricePanel",
    },
    {
        .row = Row::Profit,
        .captionName = corvelle::parts::profitCaption,
        .captionBox = PriceCaptionBox(PriceRight, 1),
        .captionUnderlined = false,
        .captionOnTop = false,
        .resultName = corvelle::parts::profitResult,
        .resultBox = PriceResultBox(PriceRight, 430, 1),
        .resultAlignment = Qt::AlignRight | Qt::AlignVCenter,
        .coloured = false,
        .captions = {QT_TRANSLATE_NOOP("PricePanel", "Profit"),
                     QT_TRANSLATE_NOOP("PricePanel", "Profit"),
                     QT_TRANSLATE_NOOP("PricePanel", "Profit")},
        .clearedCaptions = {QT_TRANSLATE_NOOP("PricePanel", "Profit"),
                            QT_TRANSLATE_NOOP("PricePanel", "Profit"),
                            QT_TRANSLATE_NOOP("PricePanel", "Profit")},
        .namedField = QLatin1String(),
        .shownIn = PriceOnly,
        .pixels = PricePixels,
        .context = "PricePanel",
    },
    {
        .row = Row::OtherShare,
        .captionName = corvelle::parts::otherShareCaption,
        .captionBox = PriceCaptionBox(PriceLeft, 2),
        .captionUnderlined = false,
        .captionOnTop = false,
        .resultName = corvelle::parts::otherShareResult,
        .resultBox = PriceResultBox(PriceRight, 430, 2),
        .resultAlignment = Qt::AlignRight | Qt::AlignVCenter,
        .coloured = false,
        .captions = {QT_TRANSLATE_NOOP("PricePanel", "Mark-up %"),
                     QT_TRANSLATE_NOOP("PricePanel", "Mark-up %"),
                     QT_TRANSLATE_NOOP("PricePanel", "Mark-up %")},
        .clearedCaptions = {QT_TRANSLATE_NOOP("PricePanel", "Mark-up %"),
                            QT_TRANSLATE_NOOP("PricePanel", "Mark-up %"),
                            QT_TRANSLATE_NOOP("PricePanel", "Mark-up %")},
        .namedField = QLatin1String(),
        .shownIn = PriceOnly,
        .pixels = PricePixels,
        .context = "PricePanel",
    },
    {
        .row = Row::Cash,
        .captionName = corvelle::parts::cashCaption,
        .captionBox = {150, 179, 117, 20},
        .captionUnderlined = false,
        .captionOnTop = true,
        .resultName = corvelle::parts::cashResult,
        .resultBox = {248, 178, 177, 23},
        .resultAlignment = Qt::AlignRight | Qt::AlignVCenter,
        .coloured = false,
        .captions = {QT_TRANSLATE_NOOP("ResultPanel", "Cash"),
                     QT_TRANSLATE_NOOP("ResultPanel", "Cash"),
                     QT_TRANSLATE_NOOP("ResultPanel", "Cash")},
        .clearedCaptions = {QT_TRANSLATE_NOOP("ResultPanel", "Cash"),
                            QT_TRANSLATE_NOOP("ResultPanel", "Cash"),
                            QT_TRANSLATE_NOOP("ResultPanel", "Cash")},
        .namedField = QLatin1String(),
        .shownIn = {true, false, false},
        .switchable = true,
    },
};
// Taken from the table, so the array of row records grows with it when a row is added.
constexpr std::size_t RowCount = std::size(Rows);

// A row's caption, from the context it was written in.
QString CaptionOf(const RowLayout &layout, const char *caption)
{
    return QCoreApplication::translate(layout.context, caption);
}

} // namespace

// What the panel keeps for one row at run time. The layout points into the static table, and the
// labels are children of the face, so destroying the record deletes neither.
struct ResultPanel::RowControls
{
    const RowLayout *layout = nullptr;
    QLabel *caption = nullptr;
    FitLabel *result = nullptr;
    // The value the calculation gave, the text it was shown as and the
    // decimal separator of that moment.
    corvelle::RowValue value;
    QString shown;
    QChar decimal;
    // The window's wish for the row, kept apart from the mode: Showing needs both to agree. It
    // stays true for a row that nobody switches.
    bool switchedOn = true;
};

// Lives on the heap behind m_controls and holds its rows in a fixed array, so the addresses of the
// rows stay the same for the panel's life. The menu lambdas and menuRow rely on that.
struct ResultPanel::Controls
{
    QWidget *face = nullptr;
    QFrame *totalFrame = nullptr;
    std::array<RowControls, RowCount> rows;
    QMenu *menu = nullptr;
    MenuItem *copyResult = nullptr;
    MenuItem *copyNumber = nullptr;
    // The row the menu was opened on.
    const RowControls *menuRow = nullptr;
};

ResultPanel::ResultPanel(QWidget *face, QObject *parent)
    : QObject(parent), m_controls(std::make_unique<Controls>())
{
    using corvelle::UiFont;
    namespace parts = corvelle::parts;
    Controls &c = *m_controls;
    c.face = face;
    // The frame of the total row lies under everything.
    c.totalFrame = new QFrame(face);
    c.totalFrame->setObjectName(parts::totalFrame);
    c.totalFrame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    c.totalFrame->setLineWidth(1);
    // Reaches from 138 to 173 and so rings the total row at 146 to 169. Price mode's lines lie in
    // the same place, which is why ShowMode hides the frame there.
    c.totalFrame->setGeometry(144, 138, 289, 35);

    for (std::size_t i = 0; i < RowCount; ++i) {
        RowControls &row = c.rows[i];
        row.layout = &Rows[i];
        QFont captionFont = UiFont(row.layout->pixels);
        captionFont.setUnderline(row.layout->captionUnderlined);
        // Called at one of two places below. Sibling widgets stack in the order they are made, so
        // the moment of the call decides whether the caption lies under or over the result.
        auto makeCaption = [&] {
            row.caption = corvelle::MakePlainLabel(
                row.layout->captionName,
                CaptionOf(*row.layout, row.layout->captions[ModeIndex(CalcMode::Standard)]),
                row.layout->captionBox, captionFont, face);
        };
        // The total row shows why the order matters: its caption box runs from 150 to 267 while
        // its result begins at 248, so the two share 19 pixels.
        if (!row.layout->captionOnTop)
            makeCaption();
        // A long result is drawn smaller, never cut.
        row.result = new FitLabel(face);
        row.result->setObjectName(row.layout->resultName);
        row.result->setGeometry(row.layout->resultBox);
        row.result->setFont(UiFont(row.layout->pixels, true));
        row.result->setAlignment(row.layout->resultAlignment);
        if (row.layout->captionOnTop)
            makeCaption();
        // The text is already there; this call fits the label to it and gives the result its
        // description. Both labels must exist by now, and the row's layout must be set, since
        // ControlsOf reads the layout of each record up to this one and those after it are still
        // null.
        SetCaption(row.layout->row, row.caption->text());
        // A switchable row starts switched off, so the cash row stays hidden even in the standard
        // mode until SwitchRow turns it on.
        row.switchedOn = !row.layout->switchable;
        // Only hiding is needed: a child made before its window is shown appears along with it
        // unless it was hidden explicitly.
        if (!Showing(row)) {
            row.caption->hide();
            row.result->hide();
        }

        // Captured by value as a pointer, because the reference row ends with this pass of the
        // loop while the connection lives on.
        const RowControls *kept = &row;
        row.result->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(row.result, &QWidget::customContextMenuRequested, this,
                [this, kept](const QPoint &pos) {
                    // The signal gives the position within the result label, but a menu opens at a
                    // screen position.
                    ShowMenu(kept->layout->row, kept->result->mapToGlobal(pos));
                });
    }

    // One menu serves all rows; ShowMenu records which row it was opened on before it appears.
    c.menu = new QMenu(face);
    c.menu->setObjectName(parts::resultMenu);
    c.copyResult = new MenuItem(parts::copyResultItem, tr("Copy"), this);
    c.copyNumber = new MenuItem(parts::copyNumberItem, tr("Copy Number"), this);
    c.menu->addAction(c.copyResult);
    c.menu->addAction(c.copyNumber);
    c.copyResult->OnClick(this, [this] { CopyShown(); });
    c.copyNumber->OnClick(this, [this] {
        // Null until the menu has been opened on some row.
        if (m_controls->menuRow)
            CopyNumber(m_controls->menuRow->layout->row);
    });
}

ResultPanel::~ResultPanel() = default;

// A const method can hand out a changeable record because a const unique_ptr still points to a
// non-const object. Reaching the end is undefined behaviour, so every Row value passed in needs an
// entry in Rows.
ResultPanel::RowControls &ResultPanel::ControlsOf(Row row) const
{
    for (RowControls &controls : m_controls->rows)
        if (controls.layout->row == row)
            return controls;
    Q_UNREACHABLE();
}

void ResultPanel::ShowMode(CalcMode mode)
{
    // Must come before the loop, since Showing reads m_mode and would otherwise answer for the old
    // mode.
    m_mode = mode;
    for (const RowControls &row : m_controls->rows) {
        SetCaption(row.layout->row, CaptionOf(*row.layout, row.layout->captions[ModeIndex(mode)]));
        // Only a row whose showing changes is shown or hidden.
        const bool shown = Showing(row);
        // isHidden tells whether the label itself was hidden, even while the window isn't on
        // screen yet, where isVisible would be false for all. Equal values mean a mismatch: hidden
        // but wanted gives true == true and the row is shown; visible and wanted gives false ==
        // true and nothing happens.
        if (row.result->isHidden() == shown) {
            row.caption->setVisible(shown);
            row.result->setVisible(shown);
        }
    }
    const bool framed = mode != CalcMode::Price;
    if (m_controls->totalFrame->isHidden() == framed)
        m_controls->totalFrame->setVisible(framed);
}

bool ResultPanel::Showing(const RowControls &row) const
{
    // The cash row, for example, needs its switch on and the first mode; in the other two it stays
    // hidden whatever the switch says.
    return row.switchedOn && row.layout->shownIn[ModeIndex(m_mode)];
}

// The switch is remembered even when the current mode hides the row, so a later ShowMode brings
// the row up without another call here.
void ResultPanel::SwitchRow(Row row, bool on)
{
    RowControls &controls = ControlsOf(row);
    controls.switchedOn = on;
    const bool shown = Showing(controls);
    controls.caption->setVisible(shown);
    controls.result->setVisible(shown);
}

// Changes captions only: the results, the visible rows and m_mode stay as they are. Emptying the
// values is the work of Clear.
void ResultPanel::ShowCleared(CalcMode mode)
{
    for (const RowControls &row : m_controls->rows)
        SetCaption(row.layout->row,
                   CaptionOf(*row.layout, row.layout->clearedCaptions[ModeIndex(mode)]));
}

// Goes back to the standard mode's captions whatever the current mode is, and leaves m_mode and
// the visible rows alone.
void ResultPanel::ResetCaptions()
{
    for (const RowControls &row : m_controls->rows)
        SetCaption(row.layout->row,
                   CaptionOf(*row.layout, row.layout->captions[ModeIndex(CalcMode::Standard)]));
}

// The label is resized after its text is set, or a longer caption would be cut at the old width.
// Its top left corner stays, so it grows to the right.
void ResultPanel::SetCaption(Row row, const QString &caption)
{
    RowControls &controls = ControlsOf(row);
    controls.caption->setText(caption);
    controls.caption->adjustSize();
    // The result is described by the caption of its row.
    controls.result->setAccessibleDescription(caption);
}

QString ResultPanel::Caption(Row row) const
{
    return ControlsOf(row).caption->text();
}

// Fields are found by object name among the face's descendants, so they must have been built
// before this is called. A name that isn't found is passed over silently. In the table only the
// tax row names a field.
void ResultPanel::NameFields()
{
    for (const RowControls &row : m_controls->rows) {
        if (row.layout->namedField.isEmpty())
            continue;
        // A field is named by the caption of its row, whatever that reads at
        // the moment; its text is its value.
        if (auto *field = m_controls->face->findChild<QWidget *>(row.layout->namedField))
            row.caption->setBuddy(field);
    }
}

// Value, text and separator are stored in one go, so that PlainNumber can later tell whether the
// label still shows this value and can write it with the separator of that moment, even if the
// format has changed since.
void ResultPanel::ShowValue(Row row, const corvelle::RowValue &value,
                            const corvelle::NumberFormat &format, const QString &symbol)
{
    RowControls &controls = ControlsOf(row);
    controls.value = value;
    controls.shown = corvelle::RowText(value, format, symbol);
    controls.decimal = format.decimalSeparator;
    controls.result->setText(controls.shown);
}

// Forgets the kept value along with the text, so nothing is left to copy or speak. The caption and
// the row's visibility don't change.
void ResultPanel::ClearRow(Row row)
{
    RowControls &controls = ControlsOf(row);
    controls.result->clear();
    controls.value = {};
    controls.shown.clear();
    controls.decimal = QChar();
}

// Includes the rows the current mode hides, so no old value turns up when the mode changes.
void ResultPanel::Clear()
{
    for (const RowControls &row : m_controls->rows)
        ClearRow(row.layout->row);
}

QString ResultPanel::Shown(Row row) const
{
    return ControlsOf(row).shown;
}

// Gives the kept value as it is, without the check against the label that PlainNumber makes.
corvelle::RowValue ResultPanel::Value(Row row) const
{
    return ControlsOf(row).value;
}

QString ResultPanel::PlainNumber(Row row) const
{
    // A row emptied or written since (Clear, a reset, a failed step) no
    // longer shows the value it keeps: it has none.
    const RowControls &kept = ControlsOf(row);
    // Both tests are needed: after ClearRow the label and the kept text are both empty and so
    // compare equal, and only the first test catches that.
    if (kept.shown.isEmpty() || kept.result->text() != kept.shown)
        return {};
    // Works from the value, not the shown text, so no currency symbol has to be taken out.
    return corvelle::LocalNumber(corvelle::RowNumber(kept.value), kept.decimal);
}

void ResultPanel::CopyNumber(Row row) const
{
    const QString plain = PlainNumber(row);
    // With no number to give, the clipboard keeps what it held.
    if (!plain.isEmpty())
        QGuiApplication::clipboard()->setText(plain);
}

void ResultPanel::CopyShown()
{
    // As shown, without the blank that stands before a result with no symbol.
    const RowControls *row = m_controls->menuRow;
    // Reads the label itself, not the kept text, so whatever stands there can be copied, even
    // where Copy Number has nothing to offer.
    if (row && !row->result->text().trimmed().isEmpty())
        QGuiApplication::clipboard()->setText(row->result->text().trimmed());
}

void ResultPanel::ShowMenu(Row row, const QPoint &globalPos)
{
    Controls &c = *m_controls;
    // Set before the menu opens, because popup returns at once and the items find their row
    // through this pointer when they are clicked later.
    c.menuRow = &ControlsOf(row);
    const bool shown = !c.menuRow->result->text().trimmed().isEmpty();
    c.copyResult->setEnabled(shown);
    // Stricter than Copy: a label overwritten since the last ShowValue still has text to copy, but
    // PlainNumber returns nothing for it.
    c.copyNumber->setEnabled(shown && !PlainNumber(row).isEmpty());
    c.menu->popup(globalPos);
}

// Joins the rows now showing in table order, such as "Tax 20.00, Sub/Grand Total 120.00". The tax
// row is left out unless asked for, and a switchable row is left out while it has no value; other
// empty rows still give their caption.
QString ResultPanel::Spoken(bool taxRowToo) const
{
    QStringList rows;
    for (const RowControls &row : m_controls->rows) {
        if (!Showing(row) || (row.layout->row == Row::Tax && !taxRowToo) ||
            (row.layout->switchable && row.shown.isEmpty()))
            continue;
        rows << row.caption->text() + QLatin1Char(' ') + row.shown.trimmed();
    }
    return rows.join(QStringLiteral(", "));
}

// Only the total and gross rows are coloured. The colours are worked out for the background passed
// in, so this has to run again whenever that background changes.
void ResultPanel::ApplyTextColours(const QColor &background)
{
    for (const RowControls &row : m_controls->rows) {
        if (!row.layout->coloured)
            continue;
        corvelle::SetTextColour(row.result, corvelle::ReadableTextColour(Qt::red, background));
        corvelle::SetTextColour(row.caption, corvelle::ReadableTextColour(Qt::blue, background));
    }
}
