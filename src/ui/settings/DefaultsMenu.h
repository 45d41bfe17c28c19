#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

class QMenu;
class MenuItem;

// The Defaults menu of the main window: the six currency-symbol items and the
// sound switch. It builds its items into the menu it is given, keeps their
// check marks and signals each choice.
class DefaultsMenu : public QObject
{
    Q_OBJECT
public:
    DefaultsMenu(QMenu *menu, QObject *parent);

    void SelectSym(MenuItem *sender);
    void SoundOnOffClick();
    // Marks the items that match the preferences read at start.
    void MarkDefaults(const QString &moneySymbol, qint32 soundSetting);

    // Whether a cue plays: the sound switch's check mark decides.
    bool SoundOn() const;

signals:
    void symbolChosen(const QString &moneySymbol);
    void soundSwitched(qint32 soundSetting);

private:
    QString SymbolOf(const MenuItem *item) const;

    QMenu *m_menu;
    MenuItem *Sym1 = nullptr;
    MenuItem *Sym2 = nullptr;
    MenuItem *Sym3 = nullptr;
    MenuItem *Sym4 = nullptr;
    MenuItem *Sym5 = nullptr;
    MenuItem *Sym6 = nullptr;
    MenuItem *SoundOnOff = nullptr;
};
