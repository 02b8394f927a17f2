/*
 * Unit tests of ForecastList, each run against a fresh RecordingList that keeps every (slot, text)
 * pair the list's display callback receives and the last text for each slot. The tests expect
 * these rules. All 51 entries are reset, but only slots 1 to 50 are ever shown. dspYoso pads the
 * number according to its kind. delYoso returns false for text that does not name a slot. It
 * throws EConvertError for a leading ASCII digit followed by anything else. Otherwise it empties
 * only the number of the named slot.
 */
#include "selfpick/ForecastList.h"

#include "RecordingList.h"
#include "RowName.h"
#include "tests/model/Conversion.h"
#include "tests/model/ForecastModel.h"
#include "toolkit/Convert.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace kazuyomi {
namespace {

// The model's text for an empty slot, for example " 1: ----" for slot 1, so expectations never
// spell out the padding themselves.
std::string emptyText(int32_t slot)
{
    return model::ForecastModel::emptySlotText(slot);
}

TEST(ForecastList, ReadsAsEmptyBeforeTheFirstReset)
{
    RecordingList recorded;
    // A list that was never reset already reads as empty in all 51 entries, index 0 included, and
    // building it makes no display call.
    for (std::size_t slot = 0; slot <= 50; ++slot) {
        EXPECT_EQ(recorded.list.yosoNum[slot], -1) << "slot " << slot;
        EXPECT_EQ(recorded.list.yosoKind[slot], 0) << "slot " << slot;
    }
    EXPECT_TRUE(recorded.calls.empty());
}

TEST(ForecastList, InitYosoEmptiesEverySlotAndShowsSlotsOneToFiftyInOrder)
{
    RecordingList recorded;
    recorded.list.initYoso();
    // Slots are filled first so the reset has something to clear; the calls are then dropped so
    // that only the reset's own calls are compared.
    recorded.store(1, 1234, 1);
    recorded.store(50, 12, 0);
    recorded.list.yosoNum[0] = 7;  // no operation fills index 0, but the reset covers it too
    recorded.list.yosoKind[0] = 1;
    recorded.calls.clear();

    recorded.list.initYoso();

    for (std::size_t slot = 0; slot <= 50; ++slot) {
        EXPECT_EQ(recorded.list.yosoNum[slot], -1) << "slot " << slot;
        EXPECT_EQ(recorded.list.yosoKind[slot], 0) << "slot " << slot;
    }
    // The reset shows slots 1 to 50 once each, in ascending order, and never slot 0. The slot
    // number is right-aligned to two places, hence the leading blank for slot 1.
    std::vector<RecordingList::Call> expected;
    for (int32_t slot = 1; slot <= 50; ++slot) expected.emplace_back(slot, emptyText(slot));
    EXPECT_EQ(recorded.calls, expected);
    EXPECT_EQ(recorded.calls.front().second, " 1: ----");
    EXPECT_EQ(recorded.calls.back().second, "50: ----");
}

struct ShowCase {
    std::string name;
    int32_t slot, number, kind;
    std::optional<std::string> shown;  // none: nothing shown
    // Gives gtest the case name for its messages instead of a dump of the struct's bytes.
    friend void PrintTo(const ShowCase& row, std::ostream* os) { *os << row.name; }
};

class DspYoso : public testing::TestWithParam<ShowCase> {};

// Kind 1 pads to four characters and any other kind to three, counting the minus sign in the
// width: -5 with kind 1 gives "-005", while longer numbers such as 1234 with kind 0 are never cut.
TEST_P(DspYoso, ShowsTheSlotTextAndStoresNothing)
{
    const ShowCase& row = GetParam();
    RecordingList recorded;
    recorded.list.initYoso();
    // A filled slot 3 makes "stores nothing" checkable, since a store would change slot 3 or the
    // row's own slot.
    recorded.store(3, 456, 1);
    recorded.calls.clear();
    const RecordingList::State before = recorded.state();

    // Out-of-range slots (0, 51, negatives, INT_MIN) must produce no display call at all, not even
    // one for an empty text.
    recorded.list.dspYoso(row.slot, row.number, row.kind);

    std::vector<RecordingList::Call> expected;
    if (row.shown) expected.emplace_back(row.slot, *row.shown);
    EXPECT_EQ(recorded.calls, expected);
    EXPECT_EQ(recorded.list.yosoNum, before.yosoNum);
    EXPECT_EQ(recorded.list.yosoKind, before.yosoKind);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(ForecastList, DspYoso,
    testing::Values(
        ShowCase{"FourDigitKindPadsToFour", 3, 123, 1, " 3: 0123"},
        ShowCase{"ThreeDigitKindPadsToThree", 12, 45, 0, "12: 045"},
        ShowCase{"ThreeDigitFormNeverCuts", 7, 1234, 0, " 7: 1234"},
        ShowCase{"LastSlot", 50, 9999, 1, "50: 9999"},
        ShowCase{"MinusSignCountsTowardTheWidth", 9, -5, 1, " 9: -005"},
        ShowCase{"NegativeThreeDigitForm", 4, -12, 0, " 4: -12"},
        ShowCase{"KindTwoGivesThreeDigitForm", 5, 7, 2, " 5: 007"},
        ShowCase{"Int32MinFitsTheText", 1, INT_MIN, 1, " 1: -2147483648"},
        ShowCase{"SlotZeroShowsNothing", 0, 123, 0, std::nullopt},
        ShowCase{"Slot51ShowsNothing", 51, 123, 0, std::nullopt},
        ShowCase{"NegativeSlotShowsNothing", -1, 123, 0, std::nullopt},
        ShowCase{"Int32MinSlotShowsNothing", INT_MIN, 123, 1, std::nullopt}),
    rowName<ShowCase>);
// clang-format on

// Every slot holds a forecast; odd slots, slot 7 among them, a four-digit one.
class DelYosoTest : public testing::Test {
protected:
    void SetUp() override
    {
        recorded.list.initYoso();
        for (int32_t slot = 1; slot <= 50; ++slot) {
            // Slot n holds n*111 with kind n%2, so slot 7 holds 777 with kind 1 and slot 50 holds
            // 5550 with kind 0.
            recorded.store(slot, slot * 111, static_cast<uint8_t>(slot % 2));
        }
        recorded.calls.clear();
        // The snapshot that expectNothingChanged and the delete cases compare against.
        before = recorded.state();
    }

    void expectNothingChanged()
    {
        EXPECT_TRUE(recorded.calls.empty());
        expectSameState(before, recorded.state());
    }

    RecordingList recorded;
    RecordingList::State before;
};

struct DeleteCase {
    std::string name;
    std::string text;
    int32_t slot;  // the slot cleared; 0 for none
    friend void PrintTo(const DeleteCase& row, std::ostream* os) { *os << row.name; }
};

class DelYoso : public DelYosoTest, public testing::WithParamInterface<DeleteCase> {};

TEST_P(DelYoso, ClearsOnlyTheNamedSlot)
{
    const DeleteCase& row = GetParam();
    // The row's raw text is passed as it stands; the result says whether a slot was named.
    const bool cleared = recorded.list.delYoso(row.text);

    if (row.slot == 0) {
        EXPECT_FALSE(cleared);
        expectNothingChanged();
        return;
    }
    EXPECT_TRUE(cleared);
    // The expected state is the snapshot with one slot edited, so a change to any other slot makes
    // expectSameState fail.
    RecordingList::State expected = before;
    const auto at = static_cast<std::size_t>(row.slot);
    expected.yosoNum[at] = -1;  // the kind stays
    expected.shown[at] = emptyText(row.slot);
    expectSameState(expected, recorded.state());
    // Exactly one display call is made, for the cleared slot only.
    EXPECT_EQ(recorded.calls, (std::vector<RecordingList::Call>{{row.slot, emptyText(row.slot)}}));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(ForecastList, DelYoso,
    testing::Values(
        DeleteCase{"EmptyText", "", 0},
        DeleteCase{"Letter", "a", 0},
        DeleteCase{"LeadingBlank", " 5", 0},
        DeleteCase{"PlusSign", "+5", 0},
        DeleteCase{"MinusSign", "-1", 0},
        DeleteCase{"FullWidthDigit", "１", 0},
        DeleteCase{"Zero", "0", 0},
        DeleteCase{"DoubleZero", "00", 0},
        DeleteCase{"JustAboveLastSlot", "51", 0},
        DeleteCase{"NinetyNine", "99", 0},
        DeleteCase{"OneDigit", "5", 5},
        DeleteCase{"LeadingZero", "05", 5},
        DeleteCase{"FirstSlot", "1", 1},
        DeleteCase{"LastSlot", "50", 50},
        DeleteCase{"FourDigitSlotKeepsItsKind", "7", 7}),
    rowName<DeleteCase>);
// clang-format on

TEST_F(DelYosoTest, DeletingAnEmptySlotShowsItsEmptyTextAgain)
{
    // ASSERT rather than EXPECT, because the second delete only tests an already empty slot if
    // this one succeeded.
    ASSERT_TRUE(recorded.list.delYoso("5"));
    recorded.calls.clear();
    before = recorded.state();

    // Deleting an empty slot still returns true and shows the empty text again, while the stored
    // state stays as it was.
    EXPECT_TRUE(recorded.list.delYoso("5"));

    EXPECT_EQ(recorded.calls, (std::vector<RecordingList::Call>{{5, " 5: ----"}}));
    expectSameState(before, recorded.state());
}

struct RefusedSlotCase {
    std::string name;
    std::string text;
    friend void PrintTo(const RefusedSlotCase& row, std::ostream* os) { *os << row.name; }
};

class DelYosoRefuses : public DelYosoTest, public testing::WithParamInterface<RefusedSlotCase> {};

TEST_P(DelYosoRefuses, ThrowsAndChangesNothing)
{
    const std::string& text = GetParam().text;
    // Text that starts with a digit but carries anything after it must throw. The message must
    // equal refusalMessage for the same text, and the list must be left untouched. Returning
    // normally fails the test.
    try {
        recorded.list.delYoso(text);
        FAIL() << "no exception";
    } catch (const EConvertError& error) {
        EXPECT_EQ(std::string(error.what()), model::refusalMessage(text));
    }
    expectNothingChanged();
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(ForecastList, DelYosoRefuses,
    testing::Values(
        RefusedSlotCase{"DigitThenLetter", "5a"},
        RefusedSlotCase{"DigitThenBlank", "5 "},
        RefusedSlotCase{"HexadecimalPrefix", "0x"},
        RefusedSlotCase{"DigitThenSign", "1-"},
        RefusedSlotCase{"DigitThenFullWidthDigit", "1１"}),
    rowName<RefusedSlotCase>);
// clang-format on

}  // namespace
}  // namespace kazuyomi
