/*
 * Models the self-pick list as 51 slots in three parallel arrays, number, kind and shown, where
 * slots 1 to 50 take forecasts and slot 0 stays empty. Each step checks its entry in a fixed order
 * and changes the arrays only when it files or clears a forecast. It returns an Expected built by
 * decided, naming the deciding rule, the result label and the state of それでも追加. Both adds end in
 * file, and because empty means -1, the duplicate checks also meet empty slots.
 */
#include "tests/model/ForecastModel.h"

#include "tests/model/Conversion.h"

#include <cstdio>
#include <utility>

namespace kazuyomi::model {

namespace {

using Verdict = ForecastModel::Verdict;
using Expected = ForecastModel::Expected;

std::size_t at(int32_t slot)
{
    return static_cast<std::size_t>(slot);
}

// Four digits when a fourth character is there and is a digit.
int32_t kindOf(std::string_view entry)
{
    // Only the fourth character counts, so "1234" is kind 1 and "123" kind 0; a sign is a
    // character too, so "+123" is kind 1.
    return entry.size() >= 4 && entry[3] >= '0' && entry[3] <= '9' ? 1 : 0;
}

// Digits by truncating division, -1 for a missing thousands digit, an exchange sort, then a
// four-digit forecast's leading zero.
std::array<int32_t, 4> forecastKey(int32_t value, int32_t forecastKind)
{
    // Example: 42 gives {-1, 0, 4, 2}, sorted {-1, 0, 2, 4}; as a four-digit forecast ("0042") the
    // -1 becomes 0, giving {0, 0, 2, 4}, the key of 2400 too. The empty value -1 gives {-1, 0, 0,
    // -1}, sorted {-1, -1, 0, 0}.
    std::array<int32_t, 4> key = {value / 1000 == 0 ? -1 : value / 1000, value / 100 % 10, value / 10 % 10,
                                  value % 10};
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t j = i + 1; j < 4; ++j) {
            if (key[i] > key[j]) std::swap(key[i], key[j]);
        }
    }
    if (forecastKind == 1 && value / 1000 == 0) key[0] = 0;
    return key;
}

Expected decided(Verdict verdict, std::optional<std::string> resultText, std::optional<bool> soredemoEnabled)
{
    Expected made;
    made.verdict = verdict;
    made.resultText = std::move(resultText);
    made.soredemoEnabled = soredemoEnabled;
    return made;
}

}  // namespace

ForecastModel::ForecastModel()
{
    initYoso();
}

void ForecastModel::initYoso()
{
    number.fill(empty);
    kind.fill(0);
    for (int32_t slot = 1; slot <= 50; ++slot) shown[at(slot)] = emptySlotText(slot);
}

ForecastModel::Expected ForecastModel::addYoso(std::string_view entry)
{
    // "12" and a lone "あ" both count 2 and end here, before the number is read; a too-short entry
    // also turns それでも追加 off.
    if (cp932Length(entry) <= 2) return decided(Verdict::tooShort, resultTooShort, false);
    const std::optional<int32_t> value = wholeNumber(entry);
    if (!value) return decided(Verdict::notWholeNumber, std::nullopt, std::nullopt);
    const int32_t entryKind = kindOf(entry);
    // Empty slots take part: an entry worth -1 such as "-01" (kind 0) matches any empty slot of
    // kind 0 and is a straight duplicate.
    for (int32_t slot = 1; slot <= 50; ++slot) {
        if (number[at(slot)] == *value && kind[at(slot)] == entryKind) {
            return decided(Verdict::straightDuplicate, resultStraight, false);
        }
    }
    // Slot 0 and the empty slots take part with the empty value and their kind.
    const std::array<int32_t, 4> key = forecastKey(*value, entryKind);
    for (int32_t slot = 0; slot <= 50; ++slot) {
        // On a full list "-01" still meets slot 0, whose key {-1, -1, 0, 0} equals its own, and is
        // a box duplicate; only this verdict turns それでも追加 on.
        if (forecastKey(number[at(slot)], kind[at(slot)]) == key) {
            return decided(Verdict::boxDuplicate, resultBox, true);
        }
    }
    return file(*value, entryKind, decided(Verdict::listFull, resultStart, false));
}

ForecastModel::Expected ForecastModel::addSoredemo(std::string_view entry, bool modified)
{
    if (!modified) return decided(Verdict::notModified, std::nullopt, false);
    const std::optional<int32_t> value = wholeNumber(entry);
    if (!value) return decided(Verdict::notWholeNumber, std::nullopt, std::nullopt);
    // Unlike addYoso, a full list here leaves the label and それでも追加 as they are, and no length or
    // duplicate check runs.
    return file(*value, kindOf(entry), decided(Verdict::listFull, std::nullopt, std::nullopt));
}

ForecastModel::Expected ForecastModel::delYoso(std::string_view slotText)
{
    const Expected ignored = decided(Verdict::namesNoSlot, std::nullopt, std::nullopt);
    // A leading sign or blank names no slot and is ignored, not refused: "-5" and " 5" end here,
    // while "5a" is refused below.
    if (slotText.empty() || slotText.front() < '0' || slotText.front() > '9') return ignored;
    const std::optional<int32_t> slot = wholeNumber(slotText);
    if (!slot) return decided(Verdict::notWholeNumber, std::nullopt, std::nullopt);
    if (*slot < 1 || *slot > 50) return ignored;
    Expected cleared = decided(number[at(*slot)] == empty ? Verdict::clearedEmptySlot
                                                          : Verdict::clearedForecast,
                               std::nullopt, std::nullopt);
    // The kind stays.
    number[at(*slot)] = empty;
    shown[at(*slot)] = emptySlotText(*slot);
    cleared.shownSlot = *slot;
    return cleared;
}

// Formatted once: the fuzzer asks for them at every step.
const std::string& ForecastModel::emptySlotText(int32_t slot)
{
    // Built on the first call; index 0 stays an empty string, and at() throws for a slot outside 0
    // to 50.
    static const std::array<std::string, 51> texts = [] {
        std::array<std::string, 51> made;
        for (int32_t each = 1; each <= 50; ++each) {
            char text[16];
            std::snprintf(text, sizeof text, "%2d: ----", static_cast<int>(each));
            made[at(each)] = text;
        }
        return made;
    }();
    return texts.at(at(slot));
}

std::string ForecastModel::slotText(int32_t slot, int32_t value, int32_t forecastKind)
{
    char text[32];
    std::snprintf(text, sizeof text, forecastKind == 1 ? "%2d: %04d" : "%2d: %03d", static_cast<int>(slot),
                  static_cast<int>(value));
    return text;
}

int32_t ForecastModel::filledSlots() const
{
    int32_t filled = 0;
    for (int32_t slot = 1; slot <= 50; ++slot) filled += number[at(slot)] != empty ? 1 : 0;
    return filled;
}

// The empty value is never stored: it would show a forecast that the slot does not hold.
ForecastModel::Expected ForecastModel::file(int32_t value, int32_t forecastKind, Expected full)
{
    for (int32_t slot = 1; slot <= 50; ++slot) {
        if (number[at(slot)] != empty) continue;
        // This check runs only once an empty slot is found, so -1 on a full list gets `full`
        // instead of emptyValue.
        if (value == empty) return decided(Verdict::emptyValue, resultStraight, false);
        number[at(slot)] = value;
        kind[at(slot)] = static_cast<uint8_t>(forecastKind);
        shown[at(slot)] = slotText(slot, value, forecastKind);
        Expected filed = decided(Verdict::filed, resultStart, false);
        filed.clearEntry = true;
        filed.shownSlot = slot;
        return filed;
    }
    return full;
}

}  // namespace kazuyomi::model
