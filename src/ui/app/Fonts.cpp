#include "ui/app/Fonts.h"

#include <QStringList>

namespace corvelle {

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
    SetSmoothing(font);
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
