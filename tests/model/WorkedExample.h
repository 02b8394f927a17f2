#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace kazuyomi::model {

// The draws the tests of the whole program type into the auto-pick window, and the scores they
// give: 3回前, 2回前 and 前回, then the scores of the digits 0 to 9.
struct WorkedExample {
    std::array<std::string_view, 3> draws;
    std::array<int32_t, 10> points;
};

inline constexpr WorkedExample workedExample = {
    {"1234", "5678", "9012"},
    {275, 250, 100, 250, 375, 200, 575, 375, 325, 325},
};

}  // namespace kazuyomi::model
