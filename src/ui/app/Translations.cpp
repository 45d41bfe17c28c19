#include "ui/app/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace corvelle {

void InstallTranslations(QCoreApplication &app)
{
    const QLocale locale;
    if (locale.uiLanguages().value(0).startsWith(QLatin1String("en")))
        return;
    auto *own = new QTranslator(&app);
    if (own->load(locale, QStringLiteral("corvelle"), QStringLiteral("_"),
                  QStringLiteral(":/i18n")))
        app.installTranslator(own);
    else
        delete own;
    // Qt's standard buttons and dialogs.
    auto *qt = new QTranslator(&app);
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(qt);
    else
        delete qt;
}

} // namespace corvelle
