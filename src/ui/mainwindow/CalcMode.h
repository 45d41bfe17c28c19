#pragma once

// What the main window calculates, and so which fields, captions and buttons
// its panels show: tax added to or taken from an amount at the rate, or the
// rate found from an amount and the tax paid on it.
enum class CalcMode { Standard, FindRate };
