/*
 * Puts up to two translators into the application and keeps no record of its own: each is a child
 * of the application under a fixed object name. Removal and the query find them again by that
 * name, so a catalogue that fails to load must leave no child behind.
 */
#include "ui/app/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace corvelle {

namespace {

const char OwnCatalogue[] = "CorvelleCatalogue";
const char QtCatalogue[] = "QtCatalogue";

bool Load(QCoreApplication &app, const char *name, const QLocale &locale, const QString &file,
          const QString &folder)
{
    auto *translator = new QTranslator(&app);
    translator->setObjectName(QLatin1String(name));
    if (translator->load(locale, file, QStringLiteral("_"), folder))
        return app.installTranslator(translator);
    delete translator;
    return false;
}

} // namespace

void InstallTranslations(QCoreApplication &app)
{
    const QLocale locale;
    // Only the first preferred language counts: "en-GB" ahead of "de" loads nothing.
    if (locale.uiLanguages().value(0).startsWith(QLatin1String("en")))
        return;
    Load(app, OwnCatalogue, locale, QStringLiteral("corvelle"), QStringLiteral(":/i18n"));
    // Qt's standard buttons and dialogs; where Qt has none for the user's
    // country, another country's of the same language (Portuguese comes as
    // pt_BR only).
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (Load(app, QtCatalogue, locale, QStringLiteral("qtbase"), qtFolder))
        return;
    const QString language = QLocale::languageToCode(locale.language());
    // Sorting by name makes the pick predictable when several countries match.
    const QStringList kin = QDir(qtFolder).entryList(
        {QStringLiteral("qtbase_%1_*.qm").arg(language)}, QDir::Files, QDir::Name);
    // Cutting the 7 characters of "qtbase_" and the 3 of ".qm" turns "qtbase_pt_BR.qm" into the
    // locale name "pt_BR".
    if (!kin.isEmpty())
        Load(app, QtCatalogue, QLocale(kin.constFirst().mid(7).chopped(3)),
             QStringLiteral("qtbase"), qtFolder);
}

void RemoveTranslations(QCoreApplication &app)
{
    for (const char *name : {OwnCatalogue, QtCatalogue}) {
        // Null when that catalogue was not loaded, as after an English start.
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
    // Qt's catalogue alone does not count, nor does a missing application object.
    return app &&
           app->findChild<QTranslator *>(QLatin1String(OwnCatalogue), Qt::FindDirectChildrenOnly);
}

} // namespace corvelle
