#include "ui/app/DesktopIdentity.h"

namespace corvelle {

void SetWindowClass(QWindow *, const QString &) {}

} // namespace corvelle
