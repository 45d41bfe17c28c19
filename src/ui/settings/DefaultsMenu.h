#pragma once

#include <QObject>
#include <QString>

class TCalcForm;
class MenuItem;

// The Defaults menu of the main window: the currency symbol put before money
// results (the six symbol items) and the sound switch, kept in the two
// program-wide preferences.
class DefaultsMenu : public QObject
{
    Q_OBJECT
public:
    explicit DefaultsMenu(TCalcForm &form);

    void SelectSym(MenuItem *sender);
    void SoundOnOffClick();
    // Marks the items that match the preferences read at start.
    void MarkDefaults();

private:
    QString SymbolOf(const MenuItem *item) const;

    TCalcForm &m_form;
};
