#pragma once

#include "tests/model/ForecastModel.h"

#include <QString>

#include <optional>
#include <string>

namespace kazuyomi::uitest {

// What one self-pick window must show: its list as the tests' model keeps it, and the result
// label and それでも追加 as the window sets them around each add. Fed the texts as the window
// hands them to its logic and the forecast entry's modified flag as the edit box keeps it.
class SelfPickWindowModel {
public:
    using Verdict = model::ForecastModel::Verdict;

    // 追加＞＞, which shows チェック結果： and turns それでも追加 off before the add.
    Verdict add(const std::string& entry)
    {
        result = model::resultStart;
        soredemo = false;
        return apply(list.addYoso(entry));
    }

    // それでも追加; none when the button is off, and the press does nothing.
    std::optional<Verdict> addAnyway(const std::string& entry, bool modified)
    {
        if (!soredemo) return std::nullopt;
        return apply(list.addSoredemo(entry, modified));
    }

    // 削除.
    Verdict remove(const std::string& slotText) { return list.delYoso(slotText).verdict; }

    QString slotText(int slot) const { return QString::fromStdString(list.shown[std::size_t(slot)]); }
    QString resultText() const { return QString::fromStdString(result); }

    model::ForecastModel list;
    bool soredemo = false;  // whether それでも追加 is enabled

private:
    Verdict apply(const model::ForecastModel::Expected& expected)
    {
        if (expected.resultText) result = *expected.resultText;
        if (expected.soredemoEnabled) soredemo = *expected.soredemoEnabled;
        return expected.verdict;
    }

    std::string result = model::resultStart;  // what dspResult shows
};

}  // namespace kazuyomi::uitest
