#pragma once

#include <QColor>

namespace corvelle {

// Relative luminance and contrast ratio as the Web Content Accessibility
// Guidelines (WCAG 2) define them: the ratio runs from 1 (no contrast) to 21.
double RelativeLuminance(const QColor &colour);
double ContrastRatio(const QColor &a, const QColor &b);

// Whether text on this background is better read light than dark.
bool IsDarkBackground(const QColor &background);

// The contrast that body text needs (WCAG 2, level AA).
inline constexpr double ReadableContrast = 4.5;

// The colour to draw text of the window's own colour `own` with on
// `background`: that colour itself on a light background; on a dark one a
// lighter tint of the same hue (the colour mixed with white), just light
// enough to reach ReadableContrast.
QColor ReadableTextColour(const QColor &own, const QColor &background);

} // namespace corvelle
