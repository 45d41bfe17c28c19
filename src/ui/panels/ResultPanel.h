#pragma once

#include "core/calc/RegionalFormat.h"
#include "core/calc/TaxCalc.h"
#include "ui/mainwindow/CalcMode.h"

#include <QObject>
#include <QString>

#include <memory>

class QColor;
class QWidget;

// The result rows: each a caption and the result a calculation gave it,
// kept as its value with the text it was shown as. A row's menu copies it as
// shown or as a plain number. The rows are data: one more row is one more
// entry in the panel's table of rows.
class ResultPanel : public QObject
{
    Q_OBJECT
public:
    // The tax sums' two rows; price mode's net price, its tax, the gross
    // price, the profit, and the share (margin or mark-up) not entered.
    enum class Row { Tax, Total, PriceNet, PriceTax, PriceGross, Profit, OtherShare };

    ResultPanel(QWidget *face, QObject *parent);
    ~ResultPanel() override;

    // The captions a mode gives the rows.
    void ShowMode(CalcMode mode);
    // The captions Clear gives the rows in a mode.
    void ShowCleared(CalcMode mode);
    // The standard captions.
    void ResetCaptions();
    void SetCaption(Row row, const QString &caption);
    QString Caption(Row row) const;
    // The field named by a row's caption as well (the tax row's caption
    // names the tax-paid field), found on the face by its object name.
    void NameFields();

    // Keeps a row's value and shows it, money after `symbol`.
    void ShowValue(Row row, const corvelle::RowValue &value, const corvelle::NumberFormat &format,
                   const QString &symbol);
    // Empties every row.
    void Clear();
    // The row's text as shown, and the value it was shown from.
    QString Shown(Row row) const;
    corvelle::RowValue Value(Row row) const;
    // The row's number as a spreadsheet takes it: no symbol, no grouping,
    // the decimal separator it was shown with; empty when the row shows none.
    QString PlainNumber(Row row) const;
    // Copies the row's plain number, when it has one.
    void CopyNumber(Row row) const;
    // The rows of the mode as a screen reader says them, each caption then
    // what it shows ("Plus Tax £ 17.50, Grand total £ 117.50"); the tax row
    // only if asked.
    QString Spoken(bool taxRowToo) const;

    // The total in the window's red and its caption in its blue, readable on
    // `background`.
    void ApplyTextColours(const QColor &background);

private:
    struct RowControls;
    struct Controls;
    RowControls &ControlsOf(Row row) const;
    void ShowMenu(Row row, const QPoint &globalPos);
    void CopyShown();

    std::unique_ptr<Controls> m_controls;
    CalcMode m_mode = CalcMode::Standard;
};
