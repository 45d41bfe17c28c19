/*
 * Builds a submenu that offers cash rounding off or at one of the steps in kCashSteps, and passes
 * a choice on through stepChosen. The click handlers here only emit that signal; the marks follow
 * when MarkStep is called with the step in use. The country's step is asked for at the first
 * opening, through the function given to the constructor.
 */
#include "ui/rates/CashRoundingMenu.h"

#include "core/calc/CashRounding.h"
#include "core/calc/NumberText.h"
#include "ui/mainwindow/PartNames.h"
#include "ui/widgets/MenuItem.h"

#include <QLocale>
#include <QMenu>

CashRoundingMenu::CashRoundingMenu(QMenu *defaults, CountryStep countryStep, QObject *parent)
    : QObject(parent), m_countryStep(std::move(countryStep))
{
    setObjectName(QStringLiteral("CashRoundingMenu"));
    m_menu = defaults->addMenu(tr("Cash R&ounding"));
    m_menu->setObjectName(corvelle::parts::cashRoundingMenu);
    m_off = new MenuItem(corvelle::parts::cashOffItem, tr("&Off"), m_menu);
    m_menu->addAction(m_off);
    m_off->OnClick(this, [this] { emit stepChosen(0); });
    const QChar decimal = QLocale().decimalPoint().front();
    for (const qint64 cents : corvelle::kCashSteps) {
        auto *item =
            new MenuItem(QStringLiteral("cashStep%1").arg(cents),
                         corvelle::LocalNumber(corvelle::CashStepText(cents), decimal), m_menu);
        m_menu->addAction(item);
        item->OnClick(this, [this, cents] { emit stepChosen(cents); });
        m_steps << item;
    }
    connect(m_menu, &QMenu::aboutToShow, this, &CashRoundingMenu::OfferCountryFirst);
    MarkStep(0);
}

void CashRoundingMenu::MarkStep(qint64 cents)
{
    m_marked = cents;
    m_off->SetChecked(cents == 0);
    for (int i = 0; i < m_steps.size(); ++i)
        m_steps[i]->SetChecked(corvelle::kCashSteps[i] == cents);
}

void CashRoundingMenu::OfferCountryFirst()
{
    // The exchange lets only the first opening through; a second pass would add the country's name
    // to the caption again.
    if (std::exchange(m_ordered, true))
        return;
    const auto [cents, country] = m_countryStep();
    for (int i = 0; i < m_steps.size(); ++i) {
        if (corvelle::kCashSteps[i] != cents || country.isEmpty())
            continue;
        MenuItem *item = m_steps[i];
        item->setText(tr("%1, as in %2").arg(item->text(), country));
        // Only the menu's actions move. m_steps keeps the order of kCashSteps, so MarkStep can
        // still pair the two by index.
        if (i > 0) {
            m_menu->removeAction(item);
            m_menu->insertAction(m_steps[0], item);
        }
    }
}
