#include "ui/settings/DefaultsMenu.h"

#include "core/calc/NumberText.h"
#include "core/history/History.h"
#include "core/settings/SavedRates.h"
#include "ui/widgets/MenuItem.h"

#include <QKeySequence>
#include <QMenu>

DefaultsMenu::DefaultsMenu(QMenu *menu, QObject *parent) : QObject(parent), m_menu(menu)
{
    setObjectName(QStringLiteral("Defaults"));
    // Captions hold the symbols as plain text; "&&" would be needed for an ampersand.
    Sym1 = new MenuItem(QStringLiteral("Sym1"), tr("\u00a3 - Pound"), menu);
    Sym2 = new MenuItem(QStringLiteral("Sym2"), tr("$ - Dollar"), menu);
    Sym3 = new MenuItem(QStringLiteral("Sym3"), tr("\u20ac - Euro"), menu);
    Sym4 = new MenuItem(QStringLiteral("Sym4"), tr("Fr - Franc"), menu);
    Sym5 = new MenuItem(QStringLiteral("Sym5"), tr("\u00a5 - Yen"), menu);
    Sym6 = new MenuItem(QStringLiteral("Sym6"), tr("Bs - Bolivar"), menu);
    SoundOnOff = new MenuItem(QStringLiteral("SoundOnOff"), tr("&Sound On"), menu);
    for (MenuItem *item : {Sym1, Sym2, Sym3, Sym4, Sym5, Sym6, SoundOnOff})
        menu->addAction(item);
    for (MenuItem *item : {Sym1, Sym2, Sym3, Sym4, Sym5, Sym6})
        item->OnClick(this, [this, item] { SelectSym(item); });
    SoundOnOff->OnClick(this, [this] { SoundOnOffClick(); });

    // SelectSym clears marks by position: the new items come after the seven.
    menu->addSeparator();
    KeepHistory1 = new MenuItem(QStringLiteral("KeepHistory1"), tr("&Keep History"), menu);
    menu->addAction(KeepHistory1);
    KeepHistory1->OnClick(this, [this] {
        const bool keep = !KeepHistory1->Checked();
        KeepHistory1->SetChecked(keep);
        emit keepHistorySwitched(keep);
    });
    menu->addSeparator();
    TaxRates1 = menu->addMenu(tr("Tax &Rates"));
    TaxRates1->setObjectName(QStringLiteral("TaxRates1"));
    for (int i = 0; i < corvelle::kSavedRatesMax; ++i) {
        auto *item = new MenuItem(QStringLiteral("Rate%1").arg(i + 1), QString(), TaxRates1);
        item->setShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + i)));
        item->setVisible(false);
        TaxRates1->addAction(item);
        item->OnClick(this, [this, i] {
            if (i < m_rates.size())
                emit rateChosen(m_rates[i].Plain());
        });
        m_rateItems << item;
    }
    SaveRate1 = new MenuItem(QStringLiteral("SaveRate1"), tr("&Save the Current Rate"), menu);
    RemoveRate1 = new MenuItem(QStringLiteral("RemoveRate1"), tr("&Remove the Current Rate"), menu);
    NameRate1 = new MenuItem(QStringLiteral("NameRate1"), tr("&Name the Current Rate..."), menu);
    menu->addAction(SaveRate1);
    menu->addAction(RemoveRate1);
    menu->addAction(NameRate1);
    SaveRate1->OnClick(this, [this] { emit saveRateRequested(); });
    RemoveRate1->OnClick(this, [this] { emit removeRateRequested(); });
    NameRate1->OnClick(this, [this] { emit nameRateRequested(); });
    TaxRates1->setEnabled(false);
}

void DefaultsMenu::MarkKeepHistory(bool keep)
{
    KeepHistory1->SetChecked(keep);
}

void DefaultsMenu::ShowRates(const QList<corvelle::Rate> &rates,
                             const QMap<corvelle::Rate, QString> &names, QChar decimalSeparator,
                             const std::optional<corvelle::Rate> &currentRate)
{
    m_rates = rates.mid(0, m_rateItems.size());
    for (int i = 0; i < m_rateItems.size(); ++i) {
        MenuItem *item = m_rateItems[i];
        const bool used = i < m_rates.size();
        item->setVisible(used);
        item->SetChecked(used && currentRate && m_rates[i] == *currentRate);
        if (!used)
            continue;
        const QString rate =
            tr("%1 %").arg(corvelle::LocalNumber(m_rates[i].Plain(), decimalSeparator));
        // The name is the user's own text: an "&" in it is no accelerator.
        const QString name = QString(names.value(m_rates[i])).replace(u'&', QStringLiteral("&&"));
        item->setText(name.isEmpty() ? rate : tr("%1: %2").arg(name, rate));
    }
    TaxRates1->setEnabled(!m_rates.isEmpty());
    const bool saved = currentRate && m_rates.contains(*currentRate);
    SaveRate1->setEnabled(currentRate && !saved && m_rates.size() < corvelle::kSavedRatesMax);
    RemoveRate1->setEnabled(saved);
    NameRate1->setEnabled(saved);
}

// The symbol texts are the program's own; the captions only show them.
QString DefaultsMenu::SymbolOf(const MenuItem *item) const
{
    if (item == Sym1)
        return QStringLiteral("\u00a3");
    if (item == Sym2)
        return QStringLiteral("$");
    if (item == Sym3)
        return QStringLiteral("\u20ac");
    if (item == Sym4)
        return QStringLiteral("Fr");
    if (item == Sym5)
        return QStringLiteral("\u00a5");
    if (item == Sym6)
        return QStringLiteral("Bs");
    return QString();
}

void DefaultsMenu::SelectSym(MenuItem *sender)
{
    const QList<QAction *> entries = m_menu->actions();
    for (int position = 0; position < 6 && position < entries.size(); ++position) {
        if (auto *item = qobject_cast<MenuItem *>(entries[position]))
            item->SetChecked(false);
    }
    sender->SetChecked(true);
    for (MenuItem *item : {Sym1, Sym2, Sym3, Sym4, Sym5, Sym6}) {
        if (item->Checked())
            emit symbolChosen(SymbolOf(item));
    }
}

void DefaultsMenu::SoundOnOffClick()
{
    const bool on = !SoundOnOff->Checked();
    SoundOnOff->SetChecked(on);
    emit soundSwitched(on ? 1 : 0);
}

void DefaultsMenu::MarkDefaults(const QString &moneySymbol, qint32 soundSetting)
{
    for (MenuItem *item : {Sym1, Sym2, Sym3, Sym4, Sym5, Sym6}) {
        if (moneySymbol == SymbolOf(item))
            item->SetChecked(true);
    }
    if (soundSetting == 1)
        SoundOnOff->SetChecked(true);
}

bool DefaultsMenu::SoundOn() const
{
    return SoundOnOff->Checked();
}
