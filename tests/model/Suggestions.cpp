/*
 * Turns ten digit scores into a ranking, the ranking into its seven best digits, and those into
 * the 35 four-digit suggestions that the auto-pick window tests compare against.
 */
#include "tests/model/Suggestions.h"

#include <algorithm>
#include <numeric>

namespace kazuyomi::model {

std::array<int32_t, 10> rankingOf(const std::array<int32_t, 10>& points)
{
    std::array<int32_t, 10> ranking{};
    std::iota(ranking.begin(), ranking.end(), 0);
    // stable_sort keeps equal scores in digit order: the worked example's points rank 6, 4, 7, 8,
    // 9, 0, 1 first, so bestSevenOf gives "6478901" and the first suggestion is "6478".
    std::stable_sort(ranking.begin(), ranking.end(), [&](int32_t a, int32_t b) {
        return points[static_cast<std::size_t>(a)] > points[static_cast<std::size_t>(b)];
    });
    return ranking;
}

std::string bestSevenOf(const std::array<int32_t, 10>& ranking)
{
    std::string digits;
    for (std::size_t place = 0; place < 7; ++place) {
        digits += static_cast<char>('0' + ranking[place]);
    }
    return digits;
}

std::array<std::string, 35> suggestionsOf(std::string_view bestSeven)
{
    std::array<std::string, 35> texts;
    std::size_t k = 0;
    for (std::size_t a = 0; a < 7; ++a) {
        for (std::size_t b = a + 1; b < 7; ++b) {
            for (std::size_t c = b + 1; c < 7; ++c) {
                for (std::size_t d = c + 1; d < 7; ++d) {
                    texts[k++] = {bestSeven.at(a), bestSeven.at(b), bestSeven.at(c), bestSeven.at(d)};
                }
            }
        }
    }
    return texts;
}

}  // namespace kazuyomi::model
