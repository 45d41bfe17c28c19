/*
 * Window class calls do nothing here, and title bars stay undrawn.
 */
#include "ui/app/DesktopIdentity.h"

namespace corvelle {

void SetWindowClass(QWindow *, const QString &) {}

bool ProgramDrawsTitleBars()
{
    return false;
}

} // namespace corvelle
