// What a question asks of its answer's form beyond the notation, read from the problem record:
// an order or a grouping that is itself the answer (a property's statement), a form named by
// the instructions (a+bi form, standard form ax+by=c, a four place decimal), and the unknown
// the question asks for, which the answer may name before its value.
#pragma once

#include <string>
#include <vector>

#include "core/answer_form.h"

namespace vovevez {

// Adds to `rules` what the instructions (`asked`, in lower case) fix about the answer's form:
//   - "Use the ... Property ... to complete the statement": the answer is an order or a
//     grouping, so terms and factors keep their order and brackets keep their grouping;
//   - a named form whose terms come in a fixed order ("in a+bi form", "in TRIGONOMETRIC form"),
//     and the standard form of a line (ax+by=c), which also keeps the sides of its equation;
//   - "as a four place decimal": numbers keep their decimal places;
//   - "remove that negative", "DO NOT compute", "Do NOT evaluate", "DO NOT SIMPLIFY": the signs
//     of a product's factors stay where they are written;
//   - exponents, radicals or roots spoken of: powers and roots keep the form they are written in.
void addAskedForm(const std::string& asked, AnswerRules& rules);

// True when the question's answer keeps the grouping of its brackets, so that the clean-up of
// the typed answer must keep the brackets of a group after "+" (KEEPparen).
bool askedFormKeepsGrouping();

// The letters of the unknowns that the question asks for (INSTRUCTIONS, PROBLEM): "Solve for
// x", "the formula ... for A", "the slope (m)", a problem "y=?", "the value of k", the letter by
// which a question names what it asks for ("Find Angle A", "Find angleB", "Find side c", "Find
// the magnitude R", "MODULUS r", "the missing cutoff z-score") or by which the problem names it
// ("find the angle the ladder makes with the ground" where the ladder "makes an angle A with the
// ground"), and the one unknown of the equation that a "Solve" instruction refers to. Where the
// key holds no capital letter the answer editor lowers what is typed, so the letters are lowered
// too.
std::string askedUnknowns();

// The names of two letters by which a question names what it asks for ("find the distance AB of
// the observer to the boat", "Find the pH of a solution"), or by which the problem names the thing
// whose length it asks for ("a cable AB" where it asks for "the length of the cable"), lowered
// where the key holds no capital, as for askedUnknowns.
std::vector<std::string> askedNames();

// The powers of letters that the question asks for, in comparison notation: "Solve the formula
// for r" with a raised 2 gives "r^{2}". Letters are lowered where the key holds no capital, as
// for askedUnknowns.
std::vector<std::string> askedPowers();

// True when the question asks for an angle ("Find the second angle", "find both angles", "the
// measure of each of the equal angles") and nothing speaks of radians: an angle in degrees.
bool asksForAnAngleInDegrees();

// True when the question asks for the roots or zeros of an equation or a function, where a
// double root may be written twice: it speaks of roots, zeros or solutions ("Separate each
// solution with a comma."), or asks to solve an equation of one unknown ("Solve for x.").
bool asksForRoots();

// True when the problem names no letter at all, neither alone nor in a formula ("The sum of 3
// consecutive ODD integers is 39"): the letter of an unknown that its key introduces is the
// key's own choice, and the student may choose another.
bool problemNamesNoLetter();

}  // namespace vovevez
