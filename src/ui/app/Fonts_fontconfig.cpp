// Fontconfig reads its configuration and caches once per process, which takes
// several milliseconds; it is done on a thread while Qt starts up.
#include "ui/app/Fonts.h"

#include <QFile>
#include <QFontDatabase>

#include <fontconfig/fontconfig.h>

#include <system_error>

namespace corvelle {

FontConfigReader::FontConfigReader()
{
    try {
        m_thread = std::thread([] { FcInit(); });
    } catch (const std::system_error &) {
        // No thread to spare: Qt reads the configuration when it needs it.
    }
}

FontConfigReader::~FontConfigReader()
{
    Finish();
}

void FontConfigReader::Finish()
{
    if (m_thread.joinable())
        m_thread.join();
}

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

void SetSmoothing(QFont &font)
{
    font.setStyleStrategy(QFont::PreferAntialias);
}

} // namespace corvelle
