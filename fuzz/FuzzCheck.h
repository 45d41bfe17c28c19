/*
 * Gives the fuzz targets one macro that tests a condition and ends the process when it is false.
 */
#pragma once

// A failed property is a crash for libFuzzer, with what failed on stderr.

#include <cstdio>
#include <cstdlib>

// Unlike assert, it stays active under NDEBUG. The do-while makes it a single statement.
#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: property failed: %s\n", __FILE__, __LINE__, #condition);  \
            std::abort();                                                                          \
        }                                                                                          \
    } while (0)
