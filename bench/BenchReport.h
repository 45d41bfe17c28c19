#pragma once

// What the benchmarks share: medians and percentiles of samples, and one way
// of printing a figure beside its yardstick and its goal.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace corvelle::bench {

// The q-quantile (0..1) of the samples, nearest rank; 0 for none.
inline double Quantile(std::vector<double> samples, double q)
{
    if (samples.empty())
        return 0;
    std::sort(samples.begin(), samples.end());
    const auto rank = static_cast<std::size_t>(std::ceil(q * double(samples.size())));
    return samples[std::clamp<std::size_t>(rank, 1, samples.size()) - 1];
}

inline double Median(std::vector<double> samples)
{
    return Quantile(std::move(samples), 0.5);
}

// One line: what, the figure, the yardstick it is measured against, and
// whether the goal holds. `met` is the caller's comparison with the goal.
inline void Report(const std::string &what, const std::string &figure, const std::string &yardstick,
                   const std::string &goal, bool met)
{
    std::printf("%-34s %-24s %-30s goal %-16s %s\n", what.c_str(), figure.c_str(),
                yardstick.c_str(), goal.c_str(), met ? "met" : "NOT MET");
    std::fflush(stdout);
}

inline std::string Format(const char *format, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

} // namespace corvelle::bench
