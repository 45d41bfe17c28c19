#pragma once

#include <cstddef>

// What the main window calculates, and so which fields, captions and buttons
// its panels show: tax added to or taken from an amount at the rate, or the
// rate found from an amount and the tax paid on it; or a selling price
// worked out from a cost and a margin or mark-up. The panels keep what
// each mode shows in tables indexed by the mode.
enum class CalcMode { Standard, FindRate, Price };
inline constexpr std::size_t CalcModeCount = 3;

constexpr std::size_t ModeIndex(CalcMode mode)
{
    return static_cast<std::size_t>(mode);
}
