#include "ui/app/SessionBus.h"

namespace corvelle {

// Windows has no session bus: the tray and the accessibility bridge use the
// system's own interfaces.
void SetAsideUnansweringSessionBus() {}

} // namespace corvelle
