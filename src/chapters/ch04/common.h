// Helpers shared by the chapter 4 generators and worked solutions: the built texts and solution
// steps of the content (under short names), the powers added of two unequal exponents, and whole
// powers.
#pragma once

#include <cstdint>
#include <string>

#include "core/built_text.h"
#include "lesson/solution_steps.h"

namespace vovevez::ch04 {

using texts::bare;
using texts::cleaned;
using texts::expo;
using texts::num;
using texts::plusSigned;
using texts::signedClean;
using texts::sup;
using texts::withoutBlanks;
using steps::endSolution;
using steps::explain;
using steps::printLine;
using steps::setLevels;

// A whole number from `lowest` to `highest`, negated when a fresh random fraction is below
// `chance`.
std::int32_t randomSigned(std::int32_t lowest, std::int32_t highest, double chance);

// The powers added: X(1) and X(2) drawn again from 2 to 5 while they are equal, so that the two
// powers of the same base differ.
void unequalAddedExponents();

// `base` to the whole power `exponent` (0 or more), in whole numbers.
std::int64_t power(std::int64_t base, std::int32_t exponent);

// The polynomial tables: the solution grid shown without its own cell lines and prepared for
// entries; one entry drawn into (row, column) with the border line `side` ("" for none), through
// the shared entry parameters x1, y1, v and LOKATEline.
void openGrid();
void gridEntry(std::int32_t row, std::int32_t column, const std::string& text, const std::string& side = "");

// The draws every problem of multiplying and dividing polynomials starts with: for index 0 to 8
// the exponents X and Y from 1 to 3 and the coefficient c from 1 to 5, negative with even chance
// except c(1) (its sign is drawn and not used); then with even chance the letters `first` (two
// characters) or "xy" into G(1) and G(2), copied into the slots of the terms, G(3) to G(8).
void drawPolynomialStart(const char* first);

// Types 1 to 4 of two binomials (c1·a + c2)(c3·a + c4) in one letter: leading coefficients 1 with
// a middle term (1), not both 1 (2), a difference of squares with leading coefficients 1 (3) or
// equal (4). False when the draw has to start again; other types change nothing.
bool binomialPairTypes();

// `letter` with the exponent `e` raised (display) or as "^{e}" (comparison); nothing for an empty
// letter slot.
std::string letterPower(const std::string& letter, std::int64_t e, bool comparison);

// A monomial times a polynomial of two or three terms (multiplying at 4.7, and built backwards
// for dividing at 4.8): the type's changes (TIPE 1 to 5) to the letter slots G(1) to G(8), the
// coefficients c and the exponents X, then the exponents of absent letters set to 0. Slots 1 and
// 2 hold the monomial's letters, slots 2k+1 and 2k+2 those of term k.
void monomialTypeChanges();

// The texts of such a problem: the monomial after FILTER; the polynomial and the product term by
// term (each coefficient with its sign place, raised or "^{}" exponents), not yet cleaned. The
// product's terms keep the polynomial's order.
struct MonomialProduct {
    std::string monomial;
    std::string polynomial, polynomialCompared;
    std::string product, productCompared;
};
MonomialProduct monomialProductTexts();

}  // namespace vovevez::ch04
