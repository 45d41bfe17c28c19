#include "ui/history/TapeReport.h"

#include <QLocale>
#include <QPrinter>
#include <QTextDocument>

namespace {

QString Cell(const QString &tag, const QString &text, bool right)
{
    return QStringLiteral("<%1%2>%3</%1>")
        .arg(tag, right ? QStringLiteral(" align=\"right\"") : QString(), text.toHtmlEscaped());
}

QString Table(const QStringList &headers, const QList<QStringList> &rows, int firstMoney)
{
    QString html = QStringLiteral(
        "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"3\" border=\"0\"><tr>");
    for (int i = 0; i < headers.size(); ++i)
        html += Cell(QStringLiteral("th"), headers[i], i >= firstMoney);
    html += QStringLiteral("</tr>");
    for (const QStringList &row : rows) {
        html += QStringLiteral("<tr>");
        for (int i = 0; i < row.size(); ++i)
            html += Cell(QStringLiteral("td"), row[i], i >= firstMoney);
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

} // namespace

void FillTapeDocument(QTextDocument &document, const TapeReport &report)
{
    QString html = QStringLiteral("<h2>%1</h2><p>%2<br>%3</p>")
                       .arg(report.title.toHtmlEscaped(), report.period.toHtmlEscaped(),
                            QLocale().toString(report.made, QLocale::LongFormat).toHtmlEscaped());
    html += Table(report.headers, report.rows, 2);
    html += QStringLiteral("<p></p>");
    html += Table(report.totalHeaders, report.totals, 1);
    for (const QString &note : report.notes)
        html += QStringLiteral("<p>%1</p>").arg(note.toHtmlEscaped());
    // Printed text in a face every printer path has; the screen's own may be
    // a bitmap font.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSize(9);
    document.setDefaultFont(font);
    document.setHtml(html);
}

void PrintTape(const TapeReport &report, QPrinter &printer)
{
    QTextDocument document;
    FillTapeDocument(document, report);
    document.print(&printer);
}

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
