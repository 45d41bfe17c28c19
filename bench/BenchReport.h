#pragma once

// What the benchmarks share: medians and percentiles of samples, and one way
// of printing a figure beside its yardstick and its goal, counting the goals
// missed so that the benchmark's exit status tells.
//
// CORVELLE_BENCH_TIGHTEN=FACTOR makes every goal FACTOR times harder (a bound
// from above divided by it, one from below multiplied): a check that a missed
// goal is reported and fails the run.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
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

inline std::string Format(const char *format, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The goals of one benchmark run. Each check prints one line: what, the
// figure, the yardstick it is measured against, the goal and whether it holds.
class Goals
{
public:
    Goals()
    {
        const char *tighten = std::getenv("CORVELLE_BENCH_TIGHTEN");
        if (tighten && *tighten) {
            m_tighten = std::strtod(tighten, nullptr);
            if (!(m_tighten > 0))
                m_tighten = 1;
        }
    }

    // A figure that must not exceed `bound`, whose unit is written after it
    // ("x", " ms").
    bool AtMost(const std::string &what, const std::string &figure, const std::string &yardstick,
                double value, double bound, const char *unit)
    {
        bound /= m_tighten;
        return Line(what, figure, yardstick, "<= " + Format("%g", bound) + unit, value <= bound);
    }

    // A figure that must reach `bound` at least.
    bool AtLeast(const std::string &what, const std::string &figure, const std::string &yardstick,
                 double value, double bound, const char *unit)
    {
        bound *= m_tighten;
        return Line(what, figure, yardstick, ">= " + Format("%g", bound) + unit, value >= bound);
    }

    int Missed() const { return m_missed; }

    // The benchmark's exit status: 0 when every goal was met, 1 otherwise,
    // with the count on standard error.
    int ExitStatus(const char *benchmark) const
    {
        if (m_missed == 0)
            return 0;
        std::fprintf(stderr, "%s: %d goal%s not met\n", benchmark, m_missed,
                     m_missed == 1 ? "" : "s");
        return 1;
    }

private:
    bool Line(const std::string &what, const std::string &figure, const std::string &yardstick,
              const std::string &goal, bool met)
    {
        std::printf("%-40s %-24s %-30s goal %-14s %s\n", what.c_str(), figure.c_str(),
                    yardstick.c_str(), goal.c_str(), met ? "met" : "NOT MET");
        std::fflush(stdout);
        if (!met)
            ++m_missed;
        return met;
    }

    double m_tighten = 1;
    int m_missed = 0;
};

} // namespace corvelle::bench
