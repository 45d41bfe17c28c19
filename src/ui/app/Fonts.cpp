#include "ui/app/Fonts.h"

#include <QFile>
#include <QFontDatabase>

namespace corvelle {

namespace {

// Debian's fonts-wine ships a free Tahoma in a folder that fontconfig does
// not scan. Only the About box uses it, so it is registered when the first
// Tahoma font is made: a start that shows the main window alone does not
// read it. Its "MS Sans Serif" is left out: it holds only bitmap strikes, so
// 15, 19 or 21 pixel text and bold would fall back to them.
void RegisterTahoma()
{
    static const bool registered = [] {
        for (const char *file :
             {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"}) {
            if (QFile::exists(QString::fromLatin1(file)))
                QFontDatabase::addApplicationFont(QString::fromLatin1(file));
        }
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace

void LoadFonts()
{
    // Liberation Sans keeps the widths of the faces the windows are laid out
    // for, so captions fit their boxes.
    const QStringList fallbacks{QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                                QStringLiteral("DejaVu Sans")};
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), fallbacks);
    QFont::insertSubstitutions(QStringLiteral("Tahoma"), fallbacks);
}

static QFont MakeFont(const QString &family, int pixelHeight, bool bold)
{
    QFont font(family);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QFont UiFont(int pixelHeight, bool bold)
{
    return MakeFont(QStringLiteral("MS Sans Serif"), pixelHeight, bold);
}

QFont TahomaFont(int pixelHeight, bool bold)
{
    RegisterTahoma();
    return MakeFont(QStringLiteral("Tahoma"), pixelHeight, bold);
}

} // namespace corvelle
