// CHECK for the fuzz targets: a condition that must hold for every input.
// A failure names the condition and aborts, which libFuzzer reports as a
// crash and keeps the input of.
#pragma once

#include <cstdio>
#include <cstdlib>

#define CHECK(condition)                                            \
    do {                                                            \
        if (!(condition)) {                                         \
            std::fprintf(stderr, "check failed: %s\n", #condition); \
            std::abort();                                           \
        }                                                           \
    } while (false)
