/*
 * Defines the storage behind the two preferences; sound starts off.
 */
#include "ui/settings/Preferences.h"

QString MoneySymbol;
qint32 SoundSetting = 0;
