// The problem of a missing cut-off z-score for a percentage of the area under the normal curve
// (the nearest table z), shared by the z-score and x-score lessons.
#pragma once

namespace vovevez::ch12 {

// With TIPE chosen (1 .. 15, five groups by (TIPE - 1) mod 5: upper tail, lower tail, upper part,
// lower part, middle): draws the percentage, fills the problem record, the sketch regions and
// code; false when the draw does not suit the group (the caller draws again). With
// `withoutQuarter` the tails never take 25 percent.
bool percentCutoffProblem(bool withoutQuarter);

}  // namespace vovevez::ch12
