#pragma once

#include <QString>

class QWindow;

namespace corvelle {

// Gives a native window the class a desktop matches it to the program's
// desktop file by (X11's WM_CLASS: the instance name stays the program's own
// name, the class becomes the given id). Elsewhere the desktop file name does
// that, and this does nothing.
void SetWindowClass(QWindow *window, const QString &windowClass);

// Whether the program must draw its windows' title bars itself: on a Wayland
// compositor that offers no server-side decorations (no xdg-decoration
// manager: mutter, GNOME Shell, weston). Everywhere else the desktop draws
// them.
bool ProgramDrawsTitleBars();

} // namespace corvelle
