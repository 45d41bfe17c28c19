// Price mode: a selling price from the cost and a margin or mark-up, the
// third of cost, share and net price from the other two, and the margin a
// gross shelf price earns.
#include "ui/mainwindow/MainWindow.h"

#include "core/calc/Errors.h"
#include "core/calc/PriceMath.h"
#include "core/calc/TaxMath.h"
#include "ui/panels/EntryPanel.h"
#include "ui/panels/RatePanel.h"
#include "ui/panels/ResultPanel.h"
#include "ui/widgets/Announcer.h"

#include <QCoreApplication>
#include <QStatusBar>

using Field = EntryPanel::Field;
using Row = ResultPanel::Row;
using corvelle::PriceOutcome;
using corvelle::PriceRefusal;
using corvelle::PriceShare;

namespace {

QString PriceText(const char *text)
{
    return QCoreApplication::translate("PricePanel", text);
}

QString RefusalMessage(PriceRefusal refusal)
{
    switch (refusal) {
    case PriceRefusal::None:
        break;
    case PriceRefusal::NoCost:
        return PriceText(QT_TRANSLATE_NOOP("PricePanel", "The cost must be more than zero."));
    case PriceRefusal::MarginTooHigh:
        return PriceText(QT_TRANSLATE_NOOP("PricePanel", "The margin must be less than 100 %."));
    case PriceRefusal::NoNetPrice:
        return PriceText(
            QT_TRANSLATE_NOOP("PricePanel", "The net selling price must be more than zero."));
    }
    return QString();
}

} // namespace

void MainWindow::WorkOutPrice()
{
    // A figure the last sum found is not one the user gave.
    auto given = [this](Field field) {
        return m_foundField != field && !m_entry->Text(field).isEmpty();
    };
    // An empty field counts as zero, as an empty amount does.
    auto number = [this, &given](Field field) {
        return given(field) ? corvelle::ReadNumberText(FieldNumber(m_entry->Text(field))) : 0.0L;
    };
    const bool cost = given(Field::Cost);
    const bool share = given(Field::Share);
    const bool net = given(Field::NetPrice);
    const bool gross = given(Field::GrossPrice);
    if ((gross && (share || net)) || (cost && share && net)) {
        ShowPriceMessage(PriceText(QT_TRANSLATE_NOOP(
            "PricePanel", "Enter two of cost, margin and net price, or cost and gross price.")));
        return;
    }
    const long double rate = corvelle::ReadNumberText(FieldNumber(m_rate->Text()));
    const PriceShare kind = m_prefs.PriceShare();
    PriceOutcome outcome;
    Field found = Field::NetPrice;
    try {
        if (gross) {
            outcome =
                corvelle::EarnedFromGross(number(Field::GrossPrice), number(Field::Cost), rate);
            found = Field::Share;
        } else if (net && share && !cost) {
            outcome =
                corvelle::CostFromNet(number(Field::NetPrice), kind, number(Field::Share), rate);
            found = Field::Cost;
        } else if (net) {
            outcome = corvelle::PriceFromNet(number(Field::Cost), number(Field::NetPrice), rate);
            found = Field::Share;
        } else {
            outcome =
                corvelle::PriceFromCost(number(Field::Cost), kind, number(Field::Share), rate);
        }
    } catch (const corvelle::FloatError &error) {
        ShowPriceMessage(corvelle::WithFullStop(error.message()));
        return;
    }
    if (!outcome.accepted()) {
        ShowPriceMessage(RefusalMessage(outcome.refusal));
        return;
    }

    // The figure found goes into its field; one found before that is not
    // found again is no longer the sum's.
    const corvelle::PriceFigures &figures = outcome.figures;
    const corvelle::RowValue &value =
        found == Field::Cost    ? figures.cost
        : found == Field::Share ? (kind == PriceShare::Margin ? figures.margin : figures.markup)
                                : figures.net;
    if (m_foundField && *m_foundField != found)
        m_entry->SetText(*m_foundField, QString());
    QString text = corvelle::RowNumber(value);
    text.replace(QLatin1Char('.'), m_fieldPoint);
    m_entry->SetText(found, text);
    m_foundField = found;

    ShowPrice(figures, kind);
    m_controls.resultAnnouncer->Announce(m_results->Spoken(true));
    PlayCueIfSoundOn(QStringLiteral("cashtill"));
}

void MainWindow::ShowPrice(const corvelle::PriceFigures &figures, PriceShare share)
{
    m_controls.statusBar->clearMessage();
    const QString &symbol = m_prefs.MoneySymbol;
    m_results->ShowValue(Row::PriceNet, figures.net, m_numberFormat, symbol);
    m_results->ShowValue(Row::PriceTax, figures.tax, m_numberFormat, symbol);
    m_results->ShowValue(Row::PriceGross, figures.gross, m_numberFormat, symbol);
    m_results->ShowValue(Row::Profit, figures.profit, m_numberFormat, symbol);
    // A price under the cost earns a loss: said so, the figure kept negative.
    m_results->SetCaption(Row::Profit, figures.profit.currency.value < 0
                                           ? PriceText(QT_TRANSLATE_NOOP("PricePanel", "Loss"))
                                           : PriceText(QT_TRANSLATE_NOOP("PricePanel", "Profit")));
    // The share not entered, as a hint: a 20 % margin is a 25 % mark-up.
    const bool margin = share == PriceShare::Margin;
    m_results->SetCaption(Row::OtherShare,
                          margin ? PriceText(QT_TRANSLATE_NOOP("PricePanel", "Mark-up %"))
                                 : PriceText(QT_TRANSLATE_NOOP("PricePanel", "Margin %")));
    m_results->ShowValue(Row::OtherShare, margin ? figures.markup : figures.margin, m_numberFormat,
                         QString());
}

void MainWindow::ShowPriceMessage(const QString &message)
{
    // The rows of an earlier sum are not this one's.
    m_results->Clear();
    m_controls.statusBar->showMessage(message);
    m_controls.resultAnnouncer->Announce(message);
}

void MainWindow::SwitchShare()
{
    const PriceShare share =
        m_prefs.PriceShare() == PriceShare::Margin ? PriceShare::Markup : PriceShare::Margin;
    m_prefs.SetPriceShare(share);
    m_entry->ShowShare(share);
    // Shown results are worked out again: a share found is found as the
    // other, one given is now read as the other.
    if (!m_results->Shown(Row::PriceGross).isEmpty())
        WorkOutPrice();
}

void MainWindow::PriceFieldChanged(Field field)
{
    if (m_foundField == field)
        m_foundField.reset();
}
