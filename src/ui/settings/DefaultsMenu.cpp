/*
 * Fills the Defaults menu with the money symbols, the sound and history switches and the saved tax
 * rates, and turns clicks into signals. The checkmarks are the state: SoundOn and the switches
 * read them back from the items. The owner puts stored settings in through MarkDefaults,
 * MarkKeepHistory, MarkOutdated and ShowRates. The rate items are made once and then reused, with
 * m_rates holding the rates they stand for.
 */
#include "ui/settings/DefaultsMenu.h"

#include "core/calc/NumberText.h"
#include "core/history/History.h"
#include "core/settings/SavedRates.h"
#include "ui/mainwindow/PartNames.h"
#include "ui/widgets/MenuItem.h"

#include <QKeySequence>
#include <QMenu>

DefaultsMenu::DefaultsMenu(QMenu *menu, QObject *parent) : QObject(parent), m_menu(menu)
{
    setObjectName(QStringLiteral("defaults"));
    // Captions hold the symbols as plain text; "&&" would be needed for an ampersand.
    m_poundItem = new MenuItem(corvelle::parts::poundItem, tr("\u00a3 - Pound"), menu);
    m_dollarItem = new MenuItem(corvelle::parts::dollarItem, tr("$ - Dollar"), menu);
    m_euroItem = new MenuItem(corvelle::parts::euroItem, tr("\u20ac - Euro"), menu);
    m_francItem = new MenuItem(corvelle::parts::francItem, tr("Fr - Franc"), menu);
    m_yenItem = new MenuItem(corvelle::parts::yenItem, tr("\u00a5 - Yen"), menu);
    m_bolivarItem = new MenuItem(corvelle::parts::bolivarItem, tr("Bs - Bolivar"), menu);
    m_soundItem = new MenuItem(corvelle::parts::soundItem, tr("&Sound On"), menu);
    // These go in first and in this order, because SelectSymbol takes the menu's first six entries
    // to be the symbols. An entry put in front of them would shift the range.
    for (MenuItem *item : {m_poundItem, m_dollarItem, m_euroItem, m_francItem, m_yenItem,
                           m_bolivarItem, m_soundItem})
        menu->addAction(item);
    // The sound item is left out here: it is a switch of its own, not one of the symbols of which
    // one is chosen.
    for (MenuItem *item :
         {m_poundItem, m_dollarItem, m_euroItem, m_francItem, m_yenItem, m_bolivarItem})
        item->OnClick(this, [this, item] { SelectSymbol(item); });
    m_soundItem->OnClick(this, [this] { SoundSwitchClick(); });

    // SelectSymbol clears marks by position: the new items come after the seven.
    menu->addSeparator();
    m_keepHistoryItem = new MenuItem(corvelle::parts::keepHistoryItem, tr("&Keep History"), menu);
    menu->addAction(m_keepHistoryItem);
    m_keepHistoryItem->OnClick(this, [this] {
        // The handler works out the new state from the present mark, sets it and then signals it,
        // so a receiver finds the item already switched.
        const bool keep = !m_keepHistoryItem->Checked();
        m_keepHistoryItem->SetChecked(keep);
        emit keepHistorySwitched(keep);
    });
    menu->addSeparator();
    m_taxRatesMenu = menu->addMenu(tr("Tax &Rates"));
    m_taxRatesMenu->setObjectName(corvelle::parts::taxRatesMenu);
    // All the items that can be needed are made here, hidden and without text; ShowRates later
    // fills and shows as many as there are rates.
    for (int i = 0; i < corvelle::kSavedRatesMax; ++i) {
        auto *item =
            new MenuItem(QStringLiteral("savedRate%1").arg(i + 1), QString(), m_taxRatesMenu);
        // The key follows the position: i = 0 gives Ctrl+1, i = 1 gives Ctrl+2. The shortcut
        // therefore belongs to the place in the list, not to a particular rate.
        item->setShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + i)));
        item->setVisible(false);
        m_taxRatesMenu->addAction(item);
        item->OnClick(this, [this, i] {
            // m_rates is looked up at the click, so the item sends the rate it was last given by
            // ShowRates. A position past the end of the list sends nothing.
            if (i < m_rates.size())
                emit rateChosen(m_rates[i].Plain());
        });
        m_rateItems << item;
    }
    m_saveRateItem =
        new MenuItem(corvelle::parts::saveRateItem, tr("&Save the Current Rate"), menu);
    m_removeRateItem =
        new MenuItem(corvelle::parts::removeRateItem, tr("&Remove the Current Rate"), menu);
    m_nameRateItem =
        new MenuItem(corvelle::parts::nameRateItem, tr("&Name the Current Rate..."), menu);
    menu->addAction(m_saveRateItem);
    menu->addAction(m_removeRateItem);
    menu->addAction(m_nameRateItem);
    m_saveRateItem->OnClick(this, [this] { emit saveRateRequested(); });
    m_removeRateItem->OnClick(this, [this] { emit removeRateRequested(); });
    m_nameRateItem->OnClick(this, [this] { emit nameRateRequested(); });
    m_countryRatesItem =
        new MenuItem(corvelle::parts::countryRatesItem, tr("Rates of a &Country..."), menu);
    m_updateRatesItem = new MenuItem(corvelle::parts::updateRatesItem,
                                     tr("&Update the Saved Rates from the Catalogue"), menu);
    menu->addAction(m_countryRatesItem);
    menu->addAction(m_updateRatesItem);
    m_countryRatesItem->OnClick(this, [this] { emit countryRatesRequested(); });
    m_updateRatesItem->OnClick(this, [this] { emit updateRatesRequested(); });
    // Both stay off until there is something for them to act on: MarkOutdated switches on the
    // update, ShowRates the submenu.
    m_updateRatesItem->setEnabled(false);
    m_taxRatesMenu->setEnabled(false);
}

void DefaultsMenu::MarkOutdated(bool any)
{
    m_updateRatesItem->setEnabled(any);
}

void DefaultsMenu::MarkKeepHistory(bool keep)
{
    m_keepHistoryItem->SetChecked(keep);
}

void DefaultsMenu::ShowRates(const QList<corvelle::Rate> &rates,
                             const QMap<corvelle::Rate, QString> &names, QChar decimalSeparator,
                             const std::optional<corvelle::Rate> &currentRate)
{
    // Cut to the number of items, so each rate kept has an item at the same index.
    m_rates = rates.mid(0, m_rateItems.size());
    for (int i = 0; i < m_rateItems.size(); ++i) {
        MenuItem *item = m_rateItems[i];
        const bool used = i < m_rates.size();
        item->setVisible(used);
        // At most the item of the current rate is marked. Without a current rate, or on an unused
        // item, the mark is taken off, so none is left from an earlier list.
        item->SetChecked(used && currentRate && m_rates[i] == *currentRate);
        if (!used)
            continue;
        const QString rate =
            tr("%1 %").arg(corvelle::LocalNumber(m_rates[i].Plain(), decimalSeparator));
        // The name is the user's own text: an "&" in it is no accelerator.
        const QString name = QString(names.value(m_rates[i])).replace(u'&', QStringLiteral("&&"));
        // A rate of 5 named "Food" reads "Food: 5 %"; without a name it reads "5 %". A name "R&D"
        // was doubled to "R&&D" above and shows as typed.
        item->setText(name.isEmpty() ? rate : tr("%1: %2").arg(name, rate));
    }
    m_taxRatesMenu->setEnabled(!m_rates.isEmpty());
    const bool saved = currentRate && m_rates.contains(*currentRate);
    // Saving needs a current rate that is not in the list yet and a free place. Removing and
    // naming need the opposite, a current rate that is in the list, so they are never enabled
    // together with saving.
    m_saveRateItem->setEnabled(currentRate && !saved &&
                               m_rates.size() < corvelle::kSavedRatesMax);
    m_removeRateItem->setEnabled(saved);
    m_nameRateItem->setEnabled(saved);
}

// The symbol texts are the program's own; the captions only show them.
QString DefaultsMenu::SymbolOf(const MenuItem *item) const
{
    if (item == m_poundItem)
        return QStringLiteral("\u00a3");
    if (item == m_dollarItem)
        return QStringLiteral("$");
    if (item == m_euroItem)
        return QStringLiteral("\u20ac");
    if (item == m_francItem)
        return QStringLiteral("Fr");
    if (item == m_yenItem)
        return QStringLiteral("\u00a5");
    if (item == m_bolivarItem)
        return QStringLiteral("Bs");
    return QString();
}

void DefaultsMenu::SelectSymbol(MenuItem *sender)
{
    const QList<QAction *> entries = m_menu->actions();
    // Positions 0 to 5 are the six symbol items; the sound item at position 6 must keep its mark.
    // The size test guards a shorter menu, and the cast passes over entries that are not a
    // MenuItem.
    for (int position = 0; position < 6 && position < entries.size(); ++position) {
        if (auto *item = qobject_cast<MenuItem *>(entries[position]))
            item->SetChecked(false);
    }
    sender->SetChecked(true);
    // After the clearing above only the clicked item is marked, so the loop emits symbolChosen
    // once, with the text from SymbolOf and not the caption.
    for (MenuItem *item :
         {m_poundItem, m_dollarItem, m_euroItem, m_francItem, m_yenItem, m_bolivarItem}) {
        if (item->Checked())
            emit symbolChosen(SymbolOf(item));
    }
}

void DefaultsMenu::SoundSwitchClick()
{
    const bool on = !m_soundItem->Checked();
    m_soundItem->SetChecked(on);
    // Sent as 1 or 0, the form in which MarkDefaults takes the setting back.
    emit soundSwitched(on ? 1 : 0);
}

void DefaultsMenu::MarkDefaults(const QString &moneySymbol, qint32 soundSetting)
{
    for (MenuItem *item :
         {m_poundItem, m_dollarItem, m_euroItem, m_francItem, m_yenItem, m_bolivarItem}) {
        // Compared with the symbol's own text, never the translated caption; a symbol that is none
        // of the six marks no item.
        if (moneySymbol == SymbolOf(item))
            item->SetChecked(true);
    }
    if (soundSetting == 1)
        m_soundItem->SetChecked(true);
}

bool DefaultsMenu::SoundOn() const
{
    // The mark itself is the sound setting in use; no second copy is kept that could differ from
    // it.
    return m_soundItem->Checked();
}
