// Helpers shared by the chapter 10 generators and worked solutions: a value rounded through the
// work string, and the labels and segments that the worked solutions put on the graph paper and
// in the figure window.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace vovevez::ch10 {

// The number text of `x` passed through one of the rounding routines (tenTH, TENthousandth ...),
// which work on `v`; `v` keeps the result.
std::string roundedText(double x, void (*rounding)());

// `x` to `places` decimals, halves away from zero, without a zero before the point (".35249",
// "-.5"); four places as TENthousandth writes them.
std::string placesText(double x, int places);

// `x` to `places` decimals, halves away from zero, written as Str writes a number (a blank before
// it when it is not negative, no trailing zeros: " 64.448"). A sum or product of numbers with at
// most that many places is so shown without the machine's binary noise, which Str would show
// where a difference cancels the leading digits (68.3088-64.448 is 3.86080000000001 there).
std::string decimalText(double x, int places);

// The places, from four on, at which a worked solution shows a value that is rounded again for
// the answer: four, unless `roundsToAnswer`, given a number of places, says that the value shown
// at that many would round to another answer than the key (.3525 shown for .35249..., whose
// thousandth is .352); then the fewest further places at which it rounds to the key.
int placesForAnswer(const std::function<bool(int)>& roundsToAnswer);

// An angle in degrees rounded to as many places as `cut` has: the inverse routines cut their text
// to eight characters, which would show the inverse sine of .8064, 53.745678..., as 53.74567. A
// rounding that carries into a further whole digit gives up one place, so that the text stays as
// long as the cut one. An angle a hair below a half tenth (the inverse tangent of 9.5949 is
// 84.0499987...) rounds at eight characters to a text whose tenth is not the answer's (84.05000
// beside 84.0): it is shown with the fewest further places that keep the tenth of the answer `ANS`
// (84.049999), as a calculator shows it.
std::string angleRoundedAsCut(double degrees, std::string cut);

// `text` written on the lesson window's graph paper at the grid point (x, y) (GRAPHprint); with
// `filtered` the text is cleaned first.
void graphLabel(std::int32_t x, std::int32_t y, const std::string& text, bool filtered = false);

// The segment from (fromX, fromY) to (toX, toY) drawn on the graph paper (drawLINEsegment).
void graphSegment(std::int32_t fromX, std::int32_t fromY, std::int32_t toX, std::int32_t toY);

// The Pythagorean rows for r, the distance of the point (x9, y9) from the origin: the theorem,
// the coordinates put in (each between `open` and `close`), its explanation, then the root of the
// squares, of their values and of their sum.
void radiusRows(const std::string& open, const std::string& close);

// `text` printed in the figure window at (x, y) of its scale.
void figurePrintAt(double x, double y, const std::string& text);

}  // namespace vovevez::ch10
