// The Defaults menu: the currency symbol put before money results and the
// sound switch.
#include "app/CalcForm.h"

#include "app/MenuItem.h"
#include "settings/Preferences.h"

#include <QMenu>

namespace {

// The symbol texts are the program's own; the captions only show them.
QString SymbolOf(const TCalcForm *form, const MenuItem *item)
{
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

} // namespace

void TCalcForm::SelectSym(MenuItem *sender)
{
    // The old mark is cleared by position, so the symbol entries have to stay the first six of
    // this menu.
    const QList<QAction *> entries = Default1->actions();
    for (int position = 0; position < 6 && position < entries.size(); ++position) {
        if (auto *item = qobject_cast<MenuItem *>(entries[position]))
            item->SetChecked(false);
    }
    sender->SetChecked(true);
    // With the other marks gone, the symbol comes from the sender's entry; if several were marked,
    // the last would win.
    for (MenuItem *item : {Sym1, Sym2, Sym3, Sym4, Sym5, Sym6}) {
        if (item->Checked())
            MoneySymbol = SymbolOf(this, item);
    }
}

// The mark decides which way to switch, and SoundSetting follows it, so the two have to agree
// beforehand.
void TCalcForm::SoundOnOffClick()
{
    if (SoundOnOff->Checked()) {
        SoundOnOff->SetChecked(false);
        SoundSetting = 0;
    } else {
        SoundOnOff->SetChecked(true);
        SoundSetting = 1;
    }
}

// The opposite direction to SelectSym: the marks are set from the stored values. Nothing is
// unmarked here, and a MoneySymbol that matches no entry marks none.
void TCalcForm::MarkDefaults()
{
    for (MenuItem *item : {Sym1, Sym2, Sym3, Sym4, Sym5, Sym6}) {
        if (MoneySymbol == SymbolOf(this, item))
            item->SetChecked(true);
    }
    if (SoundSetting == 1)
        SoundOnOff->SetChecked(true);
}
