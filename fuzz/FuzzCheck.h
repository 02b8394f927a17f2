#pragma once

#include "tests/model/Conversion.h"

#include <cstdio>
#include <string>
#include <string_view>

// Checking code stays out of the coverage that steers the fuzzer: only the core's own branches
// count as progress, and the checks run faster.
#define KAZUYOMI_FUZZ_CHECK __attribute__((no_sanitize("coverage")))

namespace kazuyomi::fuzz {

// Stops the run on a broken property; the message names it so that a crash report says which.
KAZUYOMI_FUZZ_CHECK inline void require(bool holds, const char* property)
{
    if (holds) return;
    std::fprintf(stderr, "broken property: %s\n", property);
    __builtin_trap();
}

// Whether an exception's what() is the refusal message for the text. what() is a C string, so a
// text with a NUL byte shows only up to it.
KAZUYOMI_FUZZ_CHECK inline bool isRefusalMessage(const char* what, std::string_view text)
{
    const std::string message = kazuyomi::model::refusalMessage(text);
    return std::string_view(what) == std::string_view(message).substr(0, message.find('\0'));
}

}  // namespace kazuyomi::fuzz
