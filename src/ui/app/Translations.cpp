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

// Qt's own texts that the windows show, in the contexts Qt looks them up in:
// the message boxes' buttons and the context menus of the fields and of the
// Help text. Qt ships no catalogue of its own for several of the program's
// languages (Estonian, Greek, Irish, Lithuanian, Maltese, Romanian,
// Slovenian, Swedish), so the program's catalogue carries them for every
// language.
[[maybe_unused]] const char *const QtTexts[] = {
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&No"),
    QT_TRANSLATE_NOOP("QLineEdit", "&Undo"),
    QT_TRANSLATE_NOOP("QLineEdit", "&Redo"),
    QT_TRANSLATE_NOOP("QLineEdit", "Cu&t"),
    QT_TRANSLATE_NOOP("QLineEdit", "&Copy"),
    QT_TRANSLATE_NOOP("QLineEdit", "&Paste"),
    QT_TRANSLATE_NOOP("QLineEdit", "Delete"),
    QT_TRANSLATE_NOOP("QLineEdit", "Select All"),
    QT_TRANSLATE_NOOP("QWidgetTextControl", "&Copy"),
    QT_TRANSLATE_NOOP("QWidgetTextControl", "Select All"),
};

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
    // English, and the C locale's untranslated texts, need no catalogue and
    // no search for one.
    const QLocale locale;
    const QString language = locale.uiLanguages().value(0);
    if (language.startsWith(QLatin1String("en")) || language == u"C")
        return;
    // Qt's standard buttons and dialogs; where Qt has none for the user's
    // country, another country's of the same language (Portuguese comes as
    // pt_BR only). The program's own catalogue goes in after it, so that its
    // entries for Qt's texts win: their Alt letters are chosen not to clash.
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!Load(app, QtCatalogue, locale, QStringLiteral("qtbase"), qtFolder)) {
        const QStringList kin = QDir(qtFolder).entryList(
            {QStringLiteral("qtbase_%1_*.qm").arg(QLocale::languageToCode(locale.language()))},
            QDir::Files, QDir::Name);
        if (!kin.isEmpty())
            Load(app, QtCatalogue, QLocale(kin.constFirst().mid(7).chopped(3)),
                 QStringLiteral("qtbase"), qtFolder);
    }
    Load(app, OwnCatalogue, locale, QStringLiteral("corvelle"), QStringLiteral(":/i18n"));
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
