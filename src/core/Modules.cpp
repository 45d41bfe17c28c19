#include "core/Modules.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QStringList>

#include <cstdio>

namespace corvelle {

QFunctionPointer ModuleEntry(const QString &module, const char *entry)
{
    const QString programDir = QCoreApplication::applicationDirPath();
    if (programDir.isEmpty())
        return nullptr;
    const QStringList folders{programDir + QStringLiteral("/" CORVELLE_MODULE_DIR), programDir,
                              programDir + QStringLiteral("/../bin")};
    QString why;
    for (const QString &folder : folders) {
        QLibrary library(folder + QLatin1Char('/') + module);
        // Objects made by a module live until the program ends.
        library.setLoadHints(QLibrary::PreventUnloadHint);
        if (library.load()) {
            if (const QFunctionPointer function = library.resolve(entry))
                return function;
        }
        // The first folder's reason is the installed program's.
        if (why.isEmpty())
            why = library.errorString();
    }
    // What the user then sees (no sound, a check that cannot connect) does not
    // say that the installation is broken; this says why.
    std::fprintf(stderr, "corvelle: cannot load %s: %s\n", qPrintable(module), qPrintable(why));
    return nullptr;
}

} // namespace corvelle
