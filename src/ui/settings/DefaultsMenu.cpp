#include "ui/settings/DefaultsMenu.h"

#include "ui/calcform/CalcForm.h"
#include "ui/settings/Preferences.h"
#include "ui/widgets/MenuItem.h"

#include <QMenu>

DefaultsMenu::DefaultsMenu(TCalcForm &form) : QObject(&form), m_form(form) {}

// The symbol texts are the program's own; the captions only show them.
QString DefaultsMenu::SymbolOf(const MenuItem *item) const
{
    const TCalcForm *form = &m_form;
    if (item == form->Sym1)
        return QStringLiteral("\u00a3");
    if (item == form->Sym2)
        return QStringLiteral("$");
    if (item == form->Sym3)
        return QStringLiteral("\u20ac");
    if (item == form->Sym4)
        return QStringLiteral("Fr");
    if (item == form->Sym5)
        return QStringLiteral("\u00a5");
    if (item == form->Sym6)
        return QStringLiteral("Bs");
    return QString();
}

void DefaultsMenu::SelectSym(MenuItem *sender)
{
    const QList<QAction *> entries = m_form.Default1->actions();
    for (int position = 0; position < 6 && position < entries.size(); ++position) {
        if (auto *item = qobject_cast<MenuItem *>(entries[position]))
            item->SetChecked(false);
    }
    sender->SetChecked(true);
    for (MenuItem *item :
         {m_form.Sym1, m_form.Sym2, m_form.Sym3, m_form.Sym4, m_form.Sym5, m_form.Sym6}) {
        if (item->Checked())
            MoneySymbol = SymbolOf(item);
    }
}

void DefaultsMenu::SoundOnOffClick()
{
    if (m_form.SoundOnOff->Checked()) {
        m_form.SoundOnOff->SetChecked(false);
        SoundSetting = 0;
    } else {
        m_form.SoundOnOff->SetChecked(true);
        SoundSetting = 1;
    }
}

void DefaultsMenu::MarkDefaults()
{
    for (MenuItem *item :
         {m_form.Sym1, m_form.Sym2, m_form.Sym3, m_form.Sym4, m_form.Sym5, m_form.Sym6}) {
        if (MoneySymbol == SymbolOf(item))
            item->SetChecked(true);
    }
    if (SoundSetting == 1)
        m_form.SoundOnOff->SetChecked(true);
}
