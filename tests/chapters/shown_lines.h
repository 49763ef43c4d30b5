// The problem-box lines of a worked solution as the renderer was given them (display notation,
// as the records' steps quote them), for tests that read a line back into numbers: a stacked
// fraction or a raised exponent is one text here, where the drawing record splits it by rows.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "render/shown_text.h"

namespace vovevez::testing {

// While it lives, every text given to the problem-box renderer is kept, in order.
class ShownLines : public render::ShownTextWatcher {
public:
    ShownLines() : previous_(render::setShownTextWatcher(this)) {}
    ~ShownLines() override { render::setShownTextWatcher(previous_); }
    ShownLines(const ShownLines&) = delete;
    ShownLines& operator=(const ShownLines&) = delete;

    void started(const render::ShownText& shown) override
    {
        if (shown.in != render::ShownIn::pbox) return;
        lines.push_back(shown.text);
        coloured.push_back(shown.colour);
    }
    void ended() override {}

    // The index of the first line from `from` on that starts with `start`; lines.size() when none.
    std::size_t find(const std::string& start, std::size_t from = 0) const
    {
        for (std::size_t n = from; n < lines.size(); ++n)
            if (lines[n].rfind(start, 0) == 0) return n;
        return lines.size();
    }

    std::vector<std::string> lines;
    std::vector<bool> coloured;  // per line: its colour codes were on ("R" ... "D" are spans)

private:
    render::ShownTextWatcher* previous_;
};

// `value` rounded to `places` decimals, halves away from zero, as the tutor's rounding routines
// round: plain arithmetic for the tests' own recomputation. A value read from a decimal text is a
// hair off in binary (.5015 is .50149999...): a nudge of a few units in the last place keeps its
// written half a half.
inline double roundedTo(double value, int places)
{
    const double scale = std::pow(10.0, places);
    return std::copysign(std::floor(std::fabs(value) * scale * (1 + 1e-13) + 0.5), value) / scale;
}

// The number of places after the point of a number text ("53.74568" has 5, "12" none).
inline int placesOf(const std::string& number)
{
    const std::size_t point = number.find('.');
    return point == std::string::npos ? 0 : static_cast<int>(number.size() - point - 1);
}

}  // namespace vovevez::testing
