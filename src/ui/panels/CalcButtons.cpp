#include "ui/panels/CalcButtons.h"

#include "ui/app/Fonts.h"
#include "ui/mainwindow/PartNames.h"
#include "ui/widgets/FlatButton.h"
#include "ui/widgets/TextContrast.h"
#include "ui/widgets/WidgetHelpers.h"

#include <QCoreApplication>
#include <QList>
#include <QWidget>

#include <array>

struct CalcButtons::Buttons
{
    FlatButton *addTax = nullptr;
    FlatButton *removeTax = nullptr;
    FlatButton *clear = nullptr;
    FlatButton *findRate = nullptr;
    FlatButton *price = nullptr;
};

CalcButtons::CalcButtons(QWidget *face, QObject *parent)
    : QObject(parent), m_buttons(std::make_unique<Buttons>())
{
    using corvelle::UiFont;
    namespace parts = corvelle::parts;
    Buttons &b = *m_buttons;
    // Of two at one place the later lies on top: the find-rate button comes last.
    b.addTax = FlatButton::Make(parts::addTaxButton, {145, 179, 90, 35}, tr("&Tax"),
                                tr("Add the Tax on"), UiFont(16, true), face);
    b.addTax->SetGlyph(QStringLiteral(":/pictures/plusvat.png"),
                       QStringLiteral(":/pictures/plusvat_disabled.png"));
    b.removeTax = FlatButton::Make(parts::removeTaxButton, {246, 179, 90, 35}, tr("T&ax"),
                                   tr("Take the Tax off"), UiFont(16, true), face);
    b.removeTax->SetGlyph(QStringLiteral(":/pictures/minusvat.png"),
                          QStringLiteral(":/pictures/minusvat_disabled.png"));
    // Both tax buttons read "Tax"; a screen reader names each by its hint.
    b.addTax->setAccessibleName(tr("Add the Tax on"));
    b.removeTax->setAccessibleName(tr("Take the Tax off"));
    b.clear = FlatButton::Make(parts::clearButton, {344, 179, 90, 35}, tr("&Clear"),
                               tr("Clear Amounts"), UiFont(16, true), face);
    b.clear->SetGlyph(QStringLiteral(":/pictures/clear.png"),
                      QStringLiteral(":/pictures/clear_disabled.png"));
    // The one control of the window that shows its hint as a tooltip.
    b.clear->setToolTip(tr("Clear Amounts"));
    b.findRate =
        FlatButton::Make(parts::findRateButton, {145, 179, 192, 35}, tr("&Calculate the Vat Rate"),
                         tr("Calculate the Vat Rate"), UiFont(13, true), face);
    b.findRate->SetGlyph(QStringLiteral(":/pictures/plusvat.png"),
                         QStringLiteral(":/pictures/plusvat_disabled.png"));
    b.findRate->hide();
    b.price = FlatButton::Make(parts::priceButton, {145, 179, 192, 35},
                               QCoreApplication::translate("PricePanel", "Work out the &Price"),
                               QCoreApplication::translate("PricePanel", "Work out the price"),
                               UiFont(15, true), face);
    b.price->SetGlyph(QStringLiteral(":/pictures/plusvat.png"),
                      QStringLiteral(":/pictures/plusvat_disabled.png"));
    b.price->hide();

    // A caption wider than its button in the fonts at hand takes the room up
    // to the next button, or the window's edge.
    b.addTax->WidenToFit(b.removeTax->x());
    b.removeTax->WidenToFit(b.clear->x());
    b.clear->WidenToFit(face->width());
    b.findRate->WidenToFit(b.clear->x());
    b.price->WidenToFit(b.clear->x());

    connect(b.addTax, &QAbstractButton::clicked, this, &CalcButtons::addTaxPressed);
    connect(b.removeTax, &QAbstractButton::clicked, this, &CalcButtons::removeTaxPressed);
    connect(b.clear, &QAbstractButton::clicked, this, &CalcButtons::clearPressed);
    connect(b.findRate, &QAbstractButton::clicked, this, &CalcButtons::findRatePressed);
    connect(b.price, &QAbstractButton::clicked, this, &CalcButtons::pricePressed);
}

CalcButtons::~CalcButtons() = default;

void CalcButtons::ShowMode(CalcMode mode)
{
    // The tax buttons stay where they are; the find-rate button covers them.
    static constexpr std::array<bool, CalcModeCount> findRateShown = {false, true, false};
    static constexpr std::array<bool, CalcModeCount> priceShown = {false, false, true};
    m_buttons->findRate->setVisible(findRateShown[ModeIndex(mode)]);
    m_buttons->price->setVisible(priceShown[ModeIndex(mode)]);
    // In price mode the tax buttons go, so that their letters add no tax to
    // an amount that is not shown.
    m_buttons->addTax->setVisible(!priceShown[ModeIndex(mode)]);
    m_buttons->removeTax->setVisible(!priceShown[ModeIndex(mode)]);
}

void CalcButtons::ApplyTextColours(const QColor &background)
{
    corvelle::SetTextColour(m_buttons->removeTax,
                            corvelle::ReadableTextColour(Qt::red, background));
}

QAbstractButton *CalcButtons::AcceleratorTarget(QChar ch) const
{
    const Buttons &b = *m_buttons;
    // The tax buttons and Clear first: find-rate's letter is Clear's in English.
    return corvelle::MarkedButton({b.addTax, b.removeTax, b.clear, b.findRate, b.price}, ch);
}
