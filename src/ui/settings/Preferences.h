#pragma once

#include <QString>
#include <QtGlobal>

// The two program-wide preferences. MoneySymbol is put before every money
// result; SoundSetting is 1 for sound cues on, 0 for off (any stored value is
// kept as it is). Both are read from the store at start and written at Exit.
extern QString MoneySymbol;
extern qint32 SoundSetting;
