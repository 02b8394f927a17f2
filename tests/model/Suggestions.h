#pragma once

// A second, plain reading of how the auto-pick window ranks the digits and makes its 35
// suggestions from the ranking.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kazuyomi::model {

// The digits 0 to 9 by falling score, the lower digit first on equal scores.
std::array<int32_t, 10> rankingOf(const std::array<int32_t, 10>& points);

// The seven best digits of a ranking, as characters, best first.
std::string bestSevenOf(const std::array<int32_t, 10>& ranking);

// Every choice of four of the seven digits, in lexicographic order of their places, each written
// in that order: kai_01 to kai_35.
std::array<std::string, 35> suggestionsOf(std::string_view bestSeven);

}  // namespace kazuyomi::model
