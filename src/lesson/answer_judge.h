// The judging half of the answer check: brings the student's typed lines and plotted points into
// comparison form and decides whether the answer matches the problem record (CPT, altCPT,
// CPTval, ANYorder, ALT). It touches no window; the lesson window's check runs it between its
// display steps.
#pragma once

#include <optional>
#include <string>
#include <vector>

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

// The verdict on STU, in v: "right", or "wrong" (anything but "right" counts as wrong). Empties
// ANYorder when it was set, and the ALT list after a match in it.
void judgeAnswer();

// The value of a text that is wholly one number (sign, digits with or without correct thousands
// separators, decimals, an E-notation exponent); nothing when the text holds anything else.
std::optional<double> wholeNumberValue(const std::string& text);

// The items of an answer whose parts may come in any order: the comma-separated entries of a list
// (outside brackets), or else the factors of a product written as parenthesised groups with an
// optional leading factor ("3(x-1)(x+2)" gives "3", "(x-1)", "(x+2)"). A text with neither
// structure is one item.
std::vector<std::string> anyOrderItems(const std::string& text);

}  // namespace vovevez
