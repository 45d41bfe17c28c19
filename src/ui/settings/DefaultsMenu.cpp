#include "ui/settings/DefaultsMenu.h"

#include "ui/widgets/MenuItem.h"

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
