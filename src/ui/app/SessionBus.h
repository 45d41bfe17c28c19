#pragma once

namespace corvelle {

// Before the application object is made: a session bus that is missing, or
// that does not answer, is set aside for this run (the tray and the
// accessibility bridge then do without it), so that the start neither waits
// for it nor has libdbus launch one of its own that outlives the program.
void SetAsideUnansweringSessionBus();

} // namespace corvelle
