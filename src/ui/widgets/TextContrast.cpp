/*
 * Measures the contrast between two colours and lightens a text colour until it can be read on a
 * dark background. RelativeLuminance feeds ContrastRatio, on which both IsDarkBackground and
 * ReadableTextColour rest.
 */
#include "ui/widgets/TextContrast.h"

#include <algorithm>
#include <cmath>

namespace corvelle {

namespace {

double Linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

} // namespace

double RelativeLuminance(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) +
           0.0722 * Linear(rgb.blueF());
}

double ContrastRatio(const QColor &a, const QColor &b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    // Putting the lighter colour on top makes the order of the arguments irrelevant; black and
    // white give 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool IsDarkBackground(const QColor &background)
{
    return ContrastRatio(background, Qt::white) > ContrastRatio(background, Qt::black);
}

QColor ReadableTextColour(const QColor &own, const QColor &background)
{
    if (!IsDarkBackground(background) || ContrastRatio(own, background) >= ReadableContrast)
        return own;
    // A little above the bar, so that the edges of anti-aliased letters do
    // not pull what is seen below it.
    const double target = ReadableContrast + 0.2;
    const QColor rgb = own.toRgb();
    QColor tint = rgb;
    // Each step mixes from the original colour, so a channel of 100 becomes 131 at step 20. Step
    // 100 is pure white, which has a ratio above 4.58 on any background that counts as dark, so
    // the result passes 4.5 even where the target is out of reach.
    for (int step = 1; step <= 100; ++step) {
        const double white = step / 100.0;
        auto mix = [white](int channel) {
            return int(std::lround(channel + (255 - channel) * white));
        };
        tint = QColor(mix(rgb.red()), mix(rgb.green()), mix(rgb.blue()));
        if (ContrastRatio(tint, background) >= target)
            break;
    }
    return tint;
}

} // namespace corvelle
