/*
 * Reference conversions that the tests compare the program against. One parses text as a 32-bit
 * whole number, one builds the refusal message for text that is not one, and one gives a length
 * count over UTF-8 text in which some characters count 1 and others 2. Each is a pure function of
 * its input.
 */
#include "tests/model/Conversion.h"

#include <charconv>
#include <limits>

namespace kazuyomi::model {

// Accepts one optional sign followed by one or more ASCII digits and nothing else; empty text, a
// lone sign, blanks or any other character give nullopt.
std::optional<int32_t> wholeNumber(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
    }
    uint64_t magnitude = 0;
    // Digits are parsed unsigned into 64 bits so the range check can allow one more for negatives;
    // a run too long even for 64 bits makes from_chars report an error, giving nullopt.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    constexpr uint64_t maxPositive = std::numeric_limits<int32_t>::max();
    // Negatives may reach 2147483648: "-2147483648" passes and becomes INT_MIN, while "2147483648"
    // is refused.
    if (magnitude > maxPositive + (negative ? 1 : 0)) return std::nullopt;
    // The negation happens in int64_t so that the INT_MIN magnitude does not overflow before the
    // cast.
    const auto value = static_cast<int64_t>(magnitude);
    return static_cast<int32_t>(negative ? -value : value);
}

std::string refusalMessage(std::string_view text)
{
    // The text is wrapped in single quotes and followed by a fixed phrase; the refusal test
    // compares the thrown error's message to exactly this.
    return "'" + std::string(text) + "' は整数ではありません";
}

// The well-formed sequences by the byte ranges of the Unicode standard's table.
std::size_t cp932Length(std::string_view text)
{
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const auto within = [](unsigned char b, unsigned lo, unsigned hi) { return b >= lo && b <= hi; };
    // Each character adds 1 for ASCII or half-width katakana and 2 for any other well-formed
    // sequence; each byte that starts no well-formed sequence adds 1.
    std::size_t count = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char b0 = at(i);
        const std::size_t left = text.size() - i;
        std::size_t length = 0;
        if (b0 <= 0x7F) {
            length = 1;
        } else if (within(b0, 0xC2, 0xDF)) {
            if (left >= 2 && within(at(i + 1), 0x80, 0xBF)) length = 2;
        } else if (within(b0, 0xE0, 0xEF)) {
            // The narrowed second-byte bounds reject overlong forms after E0 and surrogates after
            // ED; after F0 and F4 they reject overlong forms and values past the top of Unicode.
            const unsigned lo = b0 == 0xE0 ? 0xA0 : 0x80;
            const unsigned hi = b0 == 0xED ? 0x9F : 0xBF;
            if (left >= 3 && within(at(i + 1), lo, hi) && within(at(i + 2), 0x80, 0xBF)) length = 3;
        } else if (within(b0, 0xF0, 0xF4)) {
            const unsigned lo = b0 == 0xF0 ? 0x90 : 0x80;
            const unsigned hi = b0 == 0xF4 ? 0x8F : 0xBF;
            if (left >= 4 && within(at(i + 1), lo, hi) && within(at(i + 2), 0x80, 0xBF) &&
                within(at(i + 3), 0x80, 0xBF)) {
                length = 4;
            }
        }
        // A stray or truncated lead byte counts 1 and the scan resumes at the very next byte, so
        // malformed input never stops the count.
        if (length == 0) {
            ++count;
            ++i;
            continue;
        }
        // Half-width katakana: EF BD A1..BF and EF BE 80..9F.
        const bool halfWidth = length == 3 && b0 == 0xEF &&
                               ((at(i + 1) == 0xBD && at(i + 2) >= 0xA1) ||
                                (at(i + 1) == 0xBE && at(i + 2) <= 0x9F));
        // For example, "a１" is 61 then EF BC 91. The second character is three bytes but not
        // half-width katakana, so the count is 1 + 2 = 3.
        count += length == 1 || halfWidth ? 1 : 2;
        i += length;
    }
    return count;
}

}  // namespace kazuyomi::model
