/*
 * Lays the tape out for one device, splits it into pages and paints them. MakeLayout picks the
 * font size and column widths, Paginate gives each page its run of rows and totals by the heights
 * in that layout, and PaintTape draws just what each Page says. The heights counted in Paginate
 * and the steps of y in PaintTape describe the same lines, so a change to one needs the same
 * change in the other. Layout and pages are worked out anew on each call and nothing is kept.
 */
#include "ui/history/TapeReport.h"

#include "ui/history/TapeDates.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <numeric>

namespace {

// Money and rates sit right in their columns: from the amount on in the
// rows, from the count on in the totals.
constexpr int kFirstRightRow = 2;
constexpr int kFirstRightTotal = 1;

// The printout's own words.
struct TapePrint
{
    // Gives the free functions here a translation context of their own.
    Q_DECLARE_TR_FUNCTIONS(TapePrint)
};

// A table's column widths for one font: each as wide as its widest cell.
QList<qreal> Widths(const QFontMetricsF &fm, const QFontMetricsF &bold, const QStringList &headers,
                    const QList<QStringList> &rows, qreal padding)
{
    QList<qreal> widths;
    for (const QString &header : headers)
        widths << bold.horizontalAdvance(header) + padding;
    for (const QStringList &row : rows) {
        // The headers set the number of columns: a cell beyond the last header is passed over,
        // here as in PaintRow.
        for (int i = 0; i < row.size() && i < widths.size(); ++i)
            widths[i] = std::max(widths[i], fm.horizontalAdvance(row[i]) + padding);
    }
    return widths;
}

// Where everything goes on the pages of one device.
struct Layout
{
    QFont font;
    QFont bold;
    QFont title;
    qreal width = 0;
    qreal height = 0;
    qreal line = 0;
    qreal header = 0; // title, period and print time, and a gap
    qreal footer = 0;
    QList<qreal> rowWidths;
    QList<qreal> totalWidths;

    qreal Body() const { return height - header - footer; }
};

// Measures with the device's own metrics, so the lengths are in its units and a layout holds for
// that device and page size only.
Layout MakeLayout(const TapeReport &report, QPaintDevice &device)
{
    Layout layout;
    layout.width = device.width();
    layout.height = device.height();
    // Printed text in a face every printer path has; the screen's own may be
    // a bitmap font. A tape too wide for the page is set smaller, down to a
    // size still read on paper.
    for (qreal points = 9; points >= 5; points -= 0.5) {
        layout.font = QFont(QStringLiteral("Liberation Sans"));
        layout.font.setPointSizeF(points);
        layout.bold = layout.font;
        layout.bold.setBold(true);
        const QFontMetricsF fm(layout.font, &device);
        const QFontMetricsF bold(layout.bold, &device);
        // Room for the gap PaintRow leaves on either side of a cell's text.
        const qreal padding = fm.averageCharWidth() * 2;
        layout.rowWidths = Widths(fm, bold, report.headers, report.rows, padding);
        layout.totalWidths = Widths(fm, bold, report.totalHeaders, report.totals, padding);
        layout.line = fm.lineSpacing() * 1.25;
        // The wider of the two tables decides, so both are set in one size. If none of the sizes
        // fits, the loop ends with the 5 point layout, the columns are scaled down below and
        // PaintRow shortens what no longer fits.
        const qreal widest = std::max(std::accumulate(layout.rowWidths.cbegin(), layout.rowWidths.cend(), 0.0),
                                      std::accumulate(layout.totalWidths.cbegin(), layout.totalWidths.cend(), 0.0));
        if (widest <= layout.width)
            break;
    }
    // Columns share what the page has left, so that a table spans the page.
    for (QList<qreal> *widths : {&layout.rowWidths, &layout.totalWidths}) {
        // Scaled in proportion: columns of 100 and 300 on a page 800 wide become 200 and 600.
        // Without columns the sum is 0 and must not divide.
        const qreal sum = std::accumulate(widths->cbegin(), widths->cend(), 0.0);
        if (sum > 0) {
            for (qreal &w : *widths)
                w = w * layout.width / sum;
        }
    }
    layout.title = layout.font;
    layout.title.setPointSizeF(layout.font.pointSizeF() * 1.6);
    layout.title.setBold(true);
    // The title's line, one line for period and print time, and a gap of one and a half.
    layout.header = QFontMetricsF(layout.title, &device).lineSpacing() + 2.5 * layout.line;
    // The page number takes the lowest line; the half line above it keeps the body clear.
    layout.footer = 1.5 * layout.line;
    return layout;
}

// What one page holds: a run of rows, and a run of totals after them.
struct Page
{
    int firstRow = 0;
    int rowEnd = 0;
    int firstTotal = 0;
    int totalEnd = 0;
    bool totalsHeading = false;
};

// Wraps the notes at the page's width as PaintTape does; the height of 1e6 is only there to set no
// limit.
qreal NotesHeight(const TapeReport &report, const Layout &layout, QPaintDevice &device)
{
    const QFontMetricsF fm(layout.font, &device);
    qreal height = 0;
    for (const QString &note : report.notes)
        height += fm.boundingRect(QRectF(0, 0, layout.width, 1e6), Qt::TextWordWrap, note).height() +
                  0.5 * layout.line;
    return height;
}

QList<Page> Paginate(const TapeReport &report, const Layout &layout, QPaintDevice &device)
{
    QList<Page> pages;
    const qreal body = layout.Body();
    // One line goes to the column headings: a body of 700 with lines of 20 holds 34 rows. At least
    // 1, or the loop below would not advance on a very small page.
    const int perPage = std::max(1, int((body - layout.line) / layout.line));
    const int rows = int(report.rows.size());
    // A report without rows still gets one page, which the totals below need as their last page.
    for (int first = 0; first < rows || pages.isEmpty(); first += perPage) {
        Page page;
        page.firstRow = first;
        page.rowEnd = std::min(rows, first + perPage);
        pages << page;
        if (rows == 0)
            break;
    }
    // The totals: a gap, their title, their headings, their rows and notes,
    // kept together.
    const int totals = int(report.totals.size());
    // The 3 lines are the gap, the title and the headings. The half line NotesHeight counts after
    // the last note makes up for the one painted before the first.
    const qreal block = layout.line * (3 + totals) + NotesHeight(report, layout, device);
    Page &last = pages.last();
    // The rows and their heading line; a page without rows has no headings either. With a body of
    // 40 lines, 30 rows use 31, so 4 totals without notes (7 lines) still fit, but 7 totals (10
    // lines) do not.
    const qreal used = last.rowEnd > last.firstRow ? layout.line * (1 + last.rowEnd - last.firstRow) : 0;
    if (used + block <= body) {
        last.totalsHeading = true;
        last.totalEnd = totals;
        return pages;
    }
    // On pages of their own; only more rates than a page holds split them,
    // with the heading again on each page.
    const int totalsPerPage = std::max(1, int((body - layout.line * 3 - NotesHeight(report, layout, device)) /
                                              layout.line));
    // Runs at least once: without totals, the title, headings and notes still need their page.
    for (int first = 0; first < totals || first == 0; first += totalsPerPage) {
        Page page;
        // An empty run of rows, which tells PaintTape to leave out the column headings.
        page.firstRow = page.rowEnd = rows;
        page.firstTotal = first;
        page.totalEnd = std::min(totals, first + totalsPerPage);
        page.totalsHeading = true;
        pages << page;
        if (totals == 0)
            break;
    }
    return pages;
}

// Measures and draws in the painter's current font, so set that first. Text too long for its cell
// ends in an ellipsis rather than running into the next column.
void PaintRow(QPainter &painter, const QList<qreal> &widths, const QStringList &cells, qreal y,
              qreal line, int firstRight)
{
    const QFontMetricsF fm(painter.font(), painter.device());
    const qreal pad = fm.averageCharWidth();
    qreal x = 0;
    for (int i = 0; i < cells.size() && i < widths.size(); ++i) {
        const QRectF cell(x + pad, y, widths[i] - 2 * pad, line);
        const Qt::Alignment align = (i >= firstRight ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        painter.drawText(cell, align, fm.elidedText(cells[i], Qt::ElideRight, cell.width()));
        x += widths[i];
    }
}

void PaintRule(QPainter &painter, qreal y, qreal width)
{
    painter.drawLine(QPointF(0, y), QPointF(width, y));
}

} // namespace

// Goes through the same layout and paging as PaintTape but starts no painter, so it can be asked
// before printing. The count holds while the device keeps its page size, margins and resolution.
int TapePageCount(const TapeReport &report, QPagedPaintDevice &device)
{
    return int(Paginate(report, MakeLayout(report, device), device).size());
}

bool PaintTape(const TapeReport &report, QPagedPaintDevice &device)
{
    const Layout layout = MakeLayout(report, device);
    // The pages are all known before the first is painted, since each one names their number.
    const QList<Page> pages = Paginate(report, layout, device);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const QLocale locale;
    const QString title = TapePrint::tr("Tape");
    const QString period = report.periodDates.isEmpty()
                               ? report.periodName
                               : TapePrint::tr("Period: %1, %2").arg(report.periodName, report.periodDates);
    const QString printed = TapePrint::tr("Printed %1").arg(TapeDateTime(report.made));
    for (int index = 0; index < pages.size(); ++index) {
        const Page &page = pages[index];
        // Beginning the painter already opened the first page, so a new one is asked for only
        // between pages.
        if (index > 0 && !device.newPage()) {
            painter.end();
            return false;
        }
        // The head of every page: what the paper is, and of when.
        qreal y = 0;
        painter.setFont(layout.title);
        const qreal titleLine = QFontMetricsF(layout.title, &device).lineSpacing();
        painter.drawText(QRectF(0, y, layout.width, titleLine), Qt::AlignLeft | Qt::AlignVCenter, title);
        y += titleLine;
        painter.setFont(layout.font);
        painter.drawText(QRectF(0, y, layout.width, layout.line), Qt::AlignLeft | Qt::AlignVCenter, period);
        painter.drawText(QRectF(0, y, layout.width, layout.line), Qt::AlignRight | Qt::AlignVCenter, printed);
        // The body starts at the same height on each page, whatever was drawn in the head.
        y = layout.header;

        if (page.rowEnd > page.firstRow) {
            painter.setFont(layout.bold);
            PaintRow(painter, layout.rowWidths, report.headers, y, layout.line, kFirstRightRow);
            y += layout.line;
            PaintRule(painter, y, layout.width);
            painter.setFont(layout.font);
            for (int row = page.firstRow; row < page.rowEnd; ++row) {
                PaintRow(painter, layout.rowWidths, report.rows[row], y, layout.line, kFirstRightRow);
                y += layout.line;
            }
        }
        if (page.totalsHeading) {
            y += layout.line;
            painter.setFont(layout.bold);
            painter.drawText(QRectF(0, y, layout.width, layout.line), Qt::AlignLeft | Qt::AlignVCenter,
                             report.totalsTitle);
            y += layout.line;
            PaintRow(painter, layout.totalWidths, report.totalHeaders, y, layout.line, kFirstRightTotal);
            y += layout.line;
            PaintRule(painter, y, layout.width);
            for (int row = page.firstTotal; row < page.totalEnd; ++row) {
                // The last row is all rates together: set apart in bold.
                const bool grand = row == report.totals.size() - 1;
                // Compared with the whole list and not with this page's run, so totals split over
                // pages get the rule and bold only at their very end.
                if (grand)
                    PaintRule(painter, y, layout.width);
                painter.setFont(grand ? layout.bold : layout.font);
                PaintRow(painter, layout.totalWidths, report.totals[row], y, layout.line, kFirstRightTotal);
                y += layout.line;
            }
            // Only the page where the totals end carries the notes; without any totals both sides
            // are 0 and the notes are still painted.
            if (page.totalEnd == report.totals.size()) {
                painter.setFont(layout.font);
                y += 0.5 * layout.line;
                for (const QString &note : report.notes) {
                    QRectF used;
                    // The rectangle handed back is what the wrapped note really took, and the next
                    // note starts half a line below it.
                    painter.drawText(QRectF(0, y, layout.width, layout.Body()), Qt::TextWordWrap, note, &used);
                    y += used.height() + 0.5 * layout.line;
                }
            }
        }
        painter.setFont(layout.font);
        painter.drawText(QRectF(0, layout.height - layout.line, layout.width, layout.line), Qt::AlignCenter,
                         TapePrint::tr("Page %1 of %2").arg(locale.toString(index + 1), locale.toString(pages.size())));
    }
    // Ending can fail as well, so its result is the function's.
    return painter.end();
}

// Goes by the territory of the program's default locale, not by the paper a printer reports; a
// territory not listed gets A4.
bool UsesLetterPaper()
{
    switch (QLocale().territory()) {
    case QLocale::UnitedStates:
    case QLocale::Canada:
    case QLocale::Mexico:
    case QLocale::Chile:
    case QLocale::Colombia:
    case QLocale::Venezuela:
    case QLocale::Philippines:
    case QLocale::PuertoRico:
        return true;
    default:
        return false;
    }
}
