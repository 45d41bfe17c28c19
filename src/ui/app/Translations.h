#pragma once

class QCoreApplication;

namespace corvelle {

// Loads the program's catalogue and Qt's own for the user's languages
// (QLocale::uiLanguages of the default locale, first match wins); English
// needs neither.
void InstallTranslations(QCoreApplication &app);

// Takes them out again.
void RemoveTranslations(QCoreApplication &app);

// Whether the windows speak a language of a catalogue: then money and the
// number fields take the locale's own form too.
bool InterfaceTranslated();

} // namespace corvelle
