#pragma once

class QCoreApplication;

namespace corvelle {

// Loads the program's catalogue and Qt's own for the user's languages
// (QLocale::uiLanguages, first match wins); English needs neither.
void InstallTranslations(QCoreApplication &app);

} // namespace corvelle
