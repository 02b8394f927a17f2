#pragma once

// Plain readings of the whole-number conversion and of the code-page-932 length, written apart
// from the program's so that the tests can compare the two.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kazuyomi::model {

// Optional '+' or '-', then one or more ASCII digits, the value within int32; else none.
std::optional<int32_t> wholeNumber(std::string_view text);

// The message of the conversion error for a text that is no whole number.
std::string refusalMessage(std::string_view text);

// Code-page-932 bytes of a UTF-8 text: 1 for ASCII and half-width katakana (U+FF61..U+FF9F), 2
// for any other well-formed sequence, 1 for each byte that starts no well-formed sequence.
std::size_t cp932Length(std::string_view text);

}  // namespace kazuyomi::model
