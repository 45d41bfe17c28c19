// Copying results: Ctrl+C and the menu of the two result rows.
#include "ui/calcform/CalcForm.h"

#include "core/calc/NumberText.h"
#include "core/calc/TaxCalc.h"

#include "ui/widgets/FilterEdit.h"
#include "ui/widgets/MenuItem.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>

void TCalcForm::CreateResultMenu()
{
    ResultMenu1 = new QMenu(this);
    ResultMenu1->setObjectName(QStringLiteral("ResultMenu1"));
    CopyResult1 = new MenuItem(QStringLiteral("CopyResult1"), tr("Copy"), this);
    CopyNumber1 = new MenuItem(QStringLiteral("CopyNumber1"), tr("Copy Number"), this);
    ResultMenu1->addAction(CopyResult1);
    ResultMenu1->addAction(CopyNumber1);
    CopyResult1->OnClick(this, [this] { CopyResult1Click(); });
    CopyNumber1->OnClick(this, [this] { CopyNumber1Click(); });

    for (QLabel *row : {LabelVATOutput, LabelGrandTotal}) {
        row->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(row, &QWidget::customContextMenuRequested, this,
                [this, row](const QPoint &pos) { ShowResultMenu(row, row->mapToGlobal(pos)); });
    }
}

void TCalcForm::ShowResultMenu(QLabel *row, const QPoint &globalPos)
{
    m_menuRow = row;
    const bool shown = !row->text().trimmed().isEmpty();
    CopyResult1->setEnabled(shown);
    CopyNumber1->setEnabled(shown && !PlainResult(row).isEmpty());
    ResultMenu1->popup(globalPos);
}

void TCalcForm::CopyResult1Click()
{
    // As shown, without the blank that stands before a result with no symbol.
    if (m_menuRow && !m_menuRow->text().trimmed().isEmpty())
        QGuiApplication::clipboard()->setText(m_menuRow->text().trimmed());
}

void TCalcForm::CopyNumber1Click()
{
    if (!m_menuRow)
        return;
    const QString plain = PlainResult(m_menuRow);
    if (!plain.isEmpty())
        QGuiApplication::clipboard()->setText(plain);
}

QString TCalcForm::PlainResult(const QLabel *row) const
{
    // The row's value, with the decimal separator it was shown with and no
    // grouping, as a spreadsheet reads it. A row emptied or written since
    // (Clear, a reset, a failed step) no longer shows that value: it has none.
    const ResultRow &kept = RowOf(row);
    if (kept.shown.isEmpty() || row->text() != kept.shown)
        return {};
    return corvelle::LocalNumber(corvelle::RowNumber(kept.value), kept.decimal);
}

bool TCalcForm::CopyKeyPressed(QWidget *widget, QKeyEvent *key)
{
    if (!key->matches(QKeySequence::Copy) || widget->window() != this)
        return false;
    // Text selected in a field is the field's own business; its key filter
    // decides what Ctrl+C does there.
    if (auto *field = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        field && field->window() == this && field->hasSelectedText())
        return false;
    const QString plain = PlainResult(LabelGrandTotal);
    if (!plain.isEmpty())
        QGuiApplication::clipboard()->setText(plain);
    return true;
}
