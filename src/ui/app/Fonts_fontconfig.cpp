// Fontconfig reads its configuration and caches once per process, which takes
// several milliseconds; it is done on a thread while Qt starts up.
#include "ui/app/Fonts.h"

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

} // namespace corvelle
