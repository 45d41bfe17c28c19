#pragma once

#include "ui/app/Dialogs.h"

#include <exception>

namespace corvelle {

// Runs a handler and reports whatever error it leaves unhandled, as the event
// loop does for every handler; the program then goes on with the next event.
template <typename F> void RunHandler(F &&handler)
{
    try {
        handler();
    } catch (const std::exception &error) {
        ReportError(error);
    }
}

} // namespace corvelle
