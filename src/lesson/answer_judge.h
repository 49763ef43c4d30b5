// The judging half of the answer check: brings the student's typed lines and plotted points into
// comparison form and decides whether the answer matches the problem record (CPT, altCPT,
// CPTval, ANYorder, ALT). It touches no window; the lesson window's check runs it between its
// display steps.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/answer_form.h"
#include "core/shared_state.h"

namespace vovevez {

// Closes what the pen left open on one typed line (an empty trailing "^{" is dropped; the last
// mode code "1", "5" or "6" closes its exponent or radical) and cleans the line with FILTER.
void closeAndCleanLine(std::string& line, const std::string& modes);

// Brings STU and stuDEN into comparison form: closes and cleans both lines, drops a denominator
// "1", and joins the two lines into the two-line fraction when CPT is one. A number-line code
// (STUans "xinequality") is left exactly as the line wrote it.
void prepareTypedAnswer();

// Puts a plotted answer into STU by the entry mode STUans.
void applyGraphAnswer();

// The verdict on STU, in v: "right", or "wrong" (anything but "right" counts as wrong). A typed
// answer is right when it has the canonical form of CPT, altCPT or an entry of the ALT list
// (answer_form.h), read with the rules of the problem's own record; a plotted answer is compared
// as its text. Empties ANYorder when it was set, and the ALT list after a match in it.
void judgeAnswer();

// What the problem record says about the form of its answer: terms kept in order where the
// instructions ask for descending or ascending powers; the order, grouping, sides and decimal
// places that the instructions ask for, and the unknown the question asks for (asked_form.h);
// list items in any order where another accepted answer lists them in another order or the
// instructions ask to list things without an order, never where they ask for one ("in order",
// "first"); a degree mark optional where the numeric comparison is allowed (CPTval), and
// allowed where the question asks for an angle in degrees; the key's one unknown named by
// another letter where the problem names no letter; thousands separators unless the
// instructions speak of commas as the list separator or forbid them; f, g and h as function
// names only where the problem writes them as functions, or its answer writes them as nothing
// else.
AnswerRules answerRulesOfProblem();

// The items of an answer whose parts may come in any order: the comma-separated entries of a list
// (outside brackets), or else the factors of a product written as parenthesised groups with an
// optional leading factor ("3(x-1)(x+2)" gives "3", "(x-1)", "(x+2)"). A text with neither
// structure is one item.
std::vector<std::string> anyOrderItems(const std::string& text);

}  // namespace vovevez
