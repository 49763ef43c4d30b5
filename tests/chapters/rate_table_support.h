// What the rate-table word problem tests share: a problem built from given amounts and rates
// (the generator's draws queued in order), the numbers of a problem text, the decimal text of a
// whole percent, and the worked-solution table as text.
#pragma once

#include <cstdint>
#include <regex>
#include <string>
#include <vector>

#include "generator_support.h"
#include "lesson/lesson_cycle.h"
#include "lesson/lesson_form.h"

namespace vovevez::testing {

// The random fractions that draw amounts a and b (multiples of 10) and then the rates given in
// `rates` (whole percents from 5 to 19), in that order.
inline std::vector<double> amountAndRateDraws(std::int32_t a, std::int32_t b, const std::vector<std::int32_t>& rates)
{
    std::vector<double> draws = {GeneratorTest::drawOf(a / 10, 1, 30), GeneratorTest::drawOf(b / 10, 1, 30)};
    for (std::int32_t rate : rates) draws.push_back(GeneratorTest::drawOf(rate, 5, 19));
    return draws;
}

// One problem of `generator` at `lvl` and type `type` from the queued draws, with the table
// emptied as the per-problem reset empties it.
inline void buildFromDraws(void (*generator)(), std::int32_t lvl, std::int32_t type, const std::vector<double>& draws)
{
    GeneratorTest::clearProblemRecord();
    clearpixgrid();
    level = lvl;
    forceTIPE(type);
    platform::queueRnd(draws);
    runGenerator(generator);
    platform::queueRnd({});
}

// The whole numbers written in `text`, in order ("12%" gives 12).
inline std::vector<std::int64_t> numbersIn(const std::string& text)
{
    std::vector<std::int64_t> out;
    static const std::regex digits("[0-9]+");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), digits); it != std::sregex_iterator(); ++it)
        out.push_back(std::stoll(it->str()));
    return out;
}

// The decimal a whole percent is written as without a zero before the point and without
// trailing zeros: 9 gives ".09", 20 ".2", 13 ".13".
inline std::string decimalOfPercent(std::int64_t percent)
{
    std::string digits = percent < 10 ? "0" + std::to_string(percent) : std::to_string(percent);
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    return "." + digits;
}

// The worked-solution table's four rows and columns: cells joined by "|", rows by "/".
inline std::string tableText()
{
    std::string out;
    for (int row = 0; row < 4; ++row) {
        if (row) out += "/";
        for (int col = 0; col < 4; ++col) out += (col ? "|" : "") + LF->pixgrid.textMatrix(row, col);
    }
    return out;
}

}  // namespace vovevez::testing
