#pragma once

// A second, plain reading of the self-pick list and its two adds, apart from the program's code:
// what each step must do to the slots, what it must show and what it must return. The fuzzer
// runs it beside the logic, the soak beside the windows.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kazuyomi::model {

// What the result label shows.
inline const std::string resultStart = "チェック結果：";
inline const std::string resultTooShort = "チェック結果：【ｴﾗｰ】桁数不足";
inline const std::string resultStraight = "チェック結果：【ｴﾗｰ】ｽﾄﾚｰﾄ重複";
inline const std::string resultBox = "チェック結果：【警告】ﾎﾞｯｸｽ重複";

class ForecastModel {
public:
    static constexpr int32_t empty = -1;

    // The rule that decided a step.
    enum class Verdict {
        filed,
        tooShort,
        straightDuplicate,
        emptyValue,  // -1 stands in every empty slot: refused where it would be filed
        boxDuplicate,
        listFull,
        notWholeNumber,  // EConvertError
        notModified,
        clearedForecast,
        clearedEmptySlot,
        namesNoSlot,
    };

    // What one step must give.
    struct Expected {
        Verdict verdict = Verdict::namesNoSlot;
        std::optional<std::string> resultText;  // none: the result label stays
        std::optional<bool> soredemoEnabled;    // none: それでも追加 stays
        bool clearEntry = false;                // the add's entry is emptied
        int32_t shownSlot = 0;                  // the one slot whose text the step shows; 0: none

        bool refused() const { return verdict == Verdict::notWholeNumber; }
        bool deleted() const
        {
            return verdict == Verdict::clearedForecast || verdict == Verdict::clearedEmptySlot;
        }
    };

    ForecastModel();

    void initYoso();
    Expected addYoso(std::string_view entry);
    Expected addSoredemo(std::string_view entry, bool modified);
    Expected delYoso(std::string_view slotText);

    // " 1: ----" to "50: ----", for slots 1 to 50.
    static const std::string& emptySlotText(int32_t slot);
    // A filled slot's text: the number in four digits for a four-digit forecast, else three.
    static std::string slotText(int32_t slot, int32_t number, int32_t kind);

    int32_t filledSlots() const;

    std::array<int32_t, 51> number{};   // -1: empty; slot 0 is never filled
    std::array<uint8_t, 51> kind{};     // 1: four digits, 0: three
    std::array<std::string, 51> shown;  // the text each slot shows; index 0 unused

private:
    // The lowest empty slot takes the forecast; `full` is the step when there is none.
    Expected file(int32_t value, int32_t forecastKind, Expected full);
};

}  // namespace kazuyomi::model
