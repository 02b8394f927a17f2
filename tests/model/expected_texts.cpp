// Prints what the model expects, for the tests that are scripts:
//
//   kazuyomi_expected_texts worked-example   "draws", "points" and "suggestions" lines of the
//                                            worked example, each followed by its values
//   kazuyomi_expected_texts empty-slots      the fifty empty slot texts, a line each
//   kazuyomi_expected_texts self-pick        "start", "box" and "refusal-1a" lines, each followed
//                                            by one space and the text the window or box shows

#include "tests/model/Conversion.h"
#include "tests/model/ForecastModel.h"
#include "tests/model/Suggestions.h"
#include "tests/model/WorkedExample.h"

#include <cstdio>
#include <string_view>

namespace {

using namespace kazuyomi::model;

void printWorkedExample()
{
    std::printf("draws");
    for (const std::string_view draw : workedExample.draws) {
        std::printf(" %.*s", static_cast<int>(draw.size()), draw.data());
    }
    std::printf("\npoints");
    for (const int32_t points : workedExample.points) std::printf(" %d", static_cast<int>(points));
    std::printf("\nsuggestions");
    for (const std::string& text : suggestionsOf(bestSevenOf(rankingOf(workedExample.points)))) {
        std::printf(" %s", text.c_str());
    }
    std::printf("\n");
}

void printEmptySlots()
{
    for (int32_t slot = 1; slot <= 50; ++slot) {
        std::printf("%s\n", ForecastModel::emptySlotText(slot).c_str());
    }
}

void printSelfPick()
{
    std::printf("start %s\nbox %s\n", resultStart.c_str(), resultBox.c_str());
    // The application's box adds the full stop.
    std::printf("refusal-1a %s.\n", refusalMessage("1a").c_str());
}

}  // namespace

int main(int argc, char* argv[])
{
    const std::string_view what = argc == 2 ? argv[1] : "";
    if (what == "worked-example") {
        printWorkedExample();
    } else if (what == "empty-slots") {
        printEmptySlots();
    } else if (what == "self-pick") {
        printSelfPick();
    } else {
        std::fprintf(stderr, "usage: kazuyomi_expected_texts worked-example | empty-slots | self-pick\n");
        return 2;
    }
    return 0;
}
