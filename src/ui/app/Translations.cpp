#include "ui/app/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace corvelle {

namespace {

const char OwnCatalogue[] = "CorvelleCatalogue";
const char QtCatalogue[] = "QtCatalogue";

void Load(QCoreApplication &app, const char *name, const QLocale &locale, const QString &file,
          const QString &folder)
{
    auto *translator = new QTranslator(&app);
    translator->setObjectName(QLatin1String(name));
    if (translator->load(locale, file, QStringLiteral("_"), folder))
        app.installTranslator(translator);
    else
        delete translator;
}

} // namespace

void InstallTranslations(QCoreApplication &app)
{
    const QLocale locale;
    if (locale.uiLanguages().value(0).startsWith(QLatin1String("en")))
        return;
    Load(app, OwnCatalogue, locale, QStringLiteral("corvelle"), QStringLiteral(":/i18n"));
    // Qt's standard buttons and dialogs.
    Load(app, QtCatalogue, locale, QStringLiteral("qtbase"),
         QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

void RemoveTranslations(QCoreApplication &app)
{
    for (const char *name : {OwnCatalogue, QtCatalogue}) {
        if (auto *translator =
                app.findChild<QTranslator *>(QLatin1String(name), Qt::FindDirectChildrenOnly)) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
}

bool InterfaceTranslated()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app &&
           app->findChild<QTranslator *>(QLatin1String(OwnCatalogue), Qt::FindDirectChildrenOnly);
}

} // namespace corvelle
