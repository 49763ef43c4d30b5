// A worked solution as one transcript: its rows in the problem box ("R ...", the radical sign
// written "V") and its explanations ("E ...") in the order the student sees them.
#pragma once

#include <string>
#include <vector>

#include "solution_support.h"

namespace vovevez::testing {

// Plays `solution` on the problem just built and returns its transcript. Row 0, the problem
// statement, is left out, and so is a row that only continues the statement's row.
inline std::vector<std::string> solutionTranscript(SolutionTest& test, void (*solution)())
{
    std::vector<std::size_t> rowsAtStep;
    test.onStep = [&rowsAtStep](std::size_t) { rowsAtStep.push_back(SolutionTest::boxRows().size()); };
    test.play(solution);
    test.onStep = nullptr;
    const std::vector<std::string> rows = SolutionTest::boxRows();
    std::vector<std::string> out;
    std::size_t row = 1;
    const auto rowsUpTo = [&](std::size_t end) {
        for (; row < end && row < rows.size(); ++row) {
            std::string text = rows[row];
            for (char& ch : text)
                if (ch == '\xD6') ch = 'V';
            out.push_back("R " + text);
        }
    };
    for (std::size_t n = 0; n < test.steps.size(); ++n) {
        rowsUpTo(rowsAtStep[n]);
        out.push_back("E " + test.steps[n].text);
    }
    rowsUpTo(rows.size());
    return out;
}

}  // namespace vovevez::testing
