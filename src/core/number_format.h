// Number rounding and formatting. Every routine but Percent takes a number as text in `v` and
// leaves its result in `v`; none reports anything: an input outside a routine's domain gives the
// text its steps produce.
#pragma once

#include "core/shared_state.h"

namespace vovevez {

// Rounded to 1, 2, 3, 4 or 6 decimals (halves away from zero) and written with exactly that many
// decimals, without a zero before the point (".5", "-.50"). hundredTH also leaves in `v1` the same
// text with a zero before a leading point ("0.50", "-0.50").
void tenTH();
void hundredTH();
void thousandTH();
void TENthousandth();
void MILLIONth();

void WHOLE();  // rounded to a whole number, halves away from zero

// A non-negative whole number rounded to tens ... hundred-thousands; the text keeps its length
// (HUNDRED of 49 gives "00").
void TEN();
void HUNDRED();
void THOUSAND();
void TenTHOUSAND();
void HundredTHOUSAND();

void TRUNKexp();   // an E-notation mantissa cut to two decimals, then rounded to 4 decimals
void TRIMit();     // trailing zeros of the decimals and a bare trailing point removed
void trimZEROS();  // blanks and trailing zeros removed (12.000 gives "12.")
void money();      // cleaned, with at least two decimals
void Percent();    // the rates pct1..pct3 as decimals in rate1..rate3 and as " n% " in P1..P3
void SCItoDEC();   // E notation to a plain decimal; the exponent in EXP1
void ADDcommas();  // the digits of a whole number with "," between every three

// True when `value` is one a generator must not show as a plain decimal: its number text is in E
// notation, or it is below 0.1 in size and its 15 significant digits reach past the 15th decimal
// (e^-3 = .0497870683678639), which a written decimal of 15 places cannot hold.
bool needsENotation(double value);

}  // namespace vovevez
