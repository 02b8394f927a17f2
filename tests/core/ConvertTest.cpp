/*
 * Checks StrToInt and cp932Length against row tables, one parameterized suite each, with rowName
 * naming every instantiated row. Accepted texts must convert to exactly the listed value. Refused
 * texts must throw EConvertError whose message matches what model::refusalMessage builds from the
 * same text. Each length row compares the counted code-page-932 bytes of a UTF-8 text with the
 * listed count.
 */
#include "toolkit/Convert.h"

#include "RowName.h"
#include "tests/model/Conversion.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>

namespace kazuyomi {
namespace {

using namespace std::string_literals;

struct AcceptedCase {
    std::string name;
    std::string text;
    int32_t value;
    // Prints only the row name, so a failing row is reported by its name rather than by the bytes
    // of its fields.
    friend void PrintTo(const AcceptedCase& row, std::ostream* os) { *os << row.name; }
};

class StrToIntAccepts : public testing::TestWithParam<AcceptedCase> {};

TEST_P(StrToIntAccepts, GivesTheValue)
{
    // Exact equality. The rows cover both int32 bounds and show that leading zeros, however many,
    // do not push an in-range value into overflow.
    EXPECT_EQ(StrToInt(GetParam().text), GetParam().value);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Convert, StrToIntAccepts,
    testing::Values(
        AcceptedCase{"Zero", "0", 0},
        AcceptedCase{"LeadingZeros", "007", 7},
        AcceptedCase{"MinusZero", "-0", 0},
        AcceptedCase{"PlusSign", "+5", 5},
        AcceptedCase{"MinusSign", "-12", -12},
        AcceptedCase{"Int32Max", "2147483647", 2147483647},
        AcceptedCase{"Int32Min", "-2147483648", INT32_MIN},
        AcceptedCase{"ManyLeadingZerosInRange", "000000000000000000002147483647", 2147483647}),
    rowName<AcceptedCase>);
// clang-format on

struct RefusedCase {
    std::string name;
    // The text that must be refused. The rows include a NUL inside the text, bytes that are not
    // valid UTF-8 and printf-style directives.
    std::string text;
    friend void PrintTo(const RefusedCase& row, std::ostream* os) { *os << row.name; }
};

class StrToIntRefuses : public testing::TestWithParam<RefusedCase> {};

TEST_P(StrToIntRefuses, ThrowsWithTheWholeTextInTheMessage)
{
    const std::string& text = GetParam().text;
    // If StrToInt returns, FAIL ends the test as failed. An exception of any other type escapes
    // this catch, and gtest reports that as a failure too.
    try {
        StrToInt(text);
        FAIL() << "converted";
    } catch (const EConvertError& error) {
        // what() is a C string: for a text holding a NUL it ends there.
        EXPECT_STREQ(error.what(), model::refusalMessage(text).c_str());
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Convert, StrToIntRefuses,
    testing::Values(
        RefusedCase{"Empty", ""},
        RefusedCase{"MinusAlone", "-"},
        RefusedCase{"PlusAlone", "+"},
        RefusedCase{"TwoSigns", "+-5"},
        RefusedCase{"LeadingBlank", " 5"},
        RefusedCase{"TrailingBlank", "5 "},
        RefusedCase{"Letters", "abc"},
        RefusedCase{"DigitThenLetter", "5a"},
        RefusedCase{"Hexadecimal", "0x1F"},
        RefusedCase{"DecimalPoint", "1.0"},
        RefusedCase{"FullWidthDigits", "１２"},
        RefusedCase{"OneAboveInt32Max", "2147483648"},
        RefusedCase{"OneBelowInt32Min", "-2147483649"},
        RefusedCase{"FarAboveInt32Max", "99999999999999999999"},
        RefusedCase{"ThousandDigits", std::string(1000, '9')},
        RefusedCase{"PercentS", "%s"},
        RefusedCase{"PercentN", "1%n"},
        RefusedCase{"NulInside", "1\0"s "2"},
        RefusedCase{"InvalidUtf8", "\xFF\xFE"}),
    rowName<RefusedCase>);
// clang-format on

struct LengthCase {
    std::string name;
    std::string utf8;
    // The expected count in code-page-932 bytes, not the UTF-8 byte length of the text.
    std::size_t bytes;
    friend void PrintTo(const LengthCase& row, std::ostream* os) { *os << row.name; }
};

class Cp932Length : public testing::TestWithParam<LengthCase> {};

TEST_P(Cp932Length, CountsCodePage932Bytes)
{
    // By the expected counts, ASCII (NUL included) and half-width katakana take one byte each.
    // Other valid characters take two, whatever their UTF-8 length, and each byte of a malformed
    // sequence takes one. So «1ｴ２😀» gives 1 + 1 + 2 + 2 = 6.
    EXPECT_EQ(cp932Length(GetParam().utf8), GetParam().bytes);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Convert, Cp932Length,
    testing::Values(
        LengthCase{"Empty", "", 0},
        LengthCase{"AsciiOneEach", "12a-", 4},
        LengthCase{"NulIsAscii", "\0"s "5", 2},
        LengthCase{"HalfWidthKatakanaOneEach", "ｴﾗｰ", 3},
        LengthCase{"JustBelowHalfWidthKatakanaU_FF60", "\xEF\xBD\xA0", 2},
        LengthCase{"FirstHalfWidthKatakanaU_FF61", "\xEF\xBD\xA1", 1},
        LengthCase{"LastHalfWidthKatakanaU_FF9F", "\xEF\xBE\x9F", 1},
        LengthCase{"JustAboveHalfWidthKatakanaU_FFA0", "\xEF\xBE\xA0", 2},
        LengthCase{"FirstTwoByteUtf8U_0080", "\xC2\x80", 2},
        LengthCase{"Kana", "あ", 2},
        LengthCase{"Kanji", "重複", 4},
        LengthCase{"FullWidthDigits", "１２", 4},
        LengthCase{"EmojiOfFourUtf8Bytes", "😀", 2},
        LengthCase{"Mixed", "1ｴ２😀", 6},
        LengthCase{"StrayContinuationByte", "1\x80" "2", 3},
        LengthCase{"LeadByteCutShortAtEnd", "\xE3\x81", 2},
        LengthCase{"LeadByteCutShortByAscii", "\xE3\x81" "a", 3},
        LengthCase{"OverlongSlash", "\xC0\xAF", 2},
        LengthCase{"OverlongThreeByte", "\xE0\x80\xAF", 3},
        LengthCase{"EncodedSurrogate", "\xED\xA0\x80", 3},
        LengthCase{"AboveU_10FFFF", "\xF4\x90\x80\x80", 4},
        LengthCase{"ByteFF", "\xFF", 1}),
    rowName<LengthCase>);
// clang-format on

}  // namespace
}  // namespace kazuyomi
