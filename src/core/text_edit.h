// The small text edits that the rest of the tutor builds math text with. They work on the shared
// work string `v` (set `v`, call, read `v`) and take their other inputs from shared variables;
// only REPLACE, SWAP and SWAPS take arguments.
#pragma once

#include <string>

#include "core/shared_state.h"

namespace vovevez {

void delBLANKS();    // removes every blank (code 32); the hard blank (code 96) stays
void delKHR();       // removes every character equal to the one character in `w`
void delSLASHES();   // removes every "\"
void changeCHR();    // replaces every `w` by `khr`, never searching inside inserted text
void REPLACE(const std::string& argu1, const std::string& argu2);  // same, with arguments; sets k1, k2
void replaceCHR();   // every `w` becomes "(" & number text of k1 & ")", then blank2PLUS
void blank2PLUS();   // a blank before a digit or "." becomes "+", unless `v` is exactly " 0"
void PLUS();         // "+" in front unless `v` starts with "+" or "-"
void firstPLUS();    // "+" in front unless `v` starts with "-"

// Exchanges two numeric variables of any numeric type, the value passing through `TEMP`.
template <typename A, typename B>
void SWAP(A& arg1, B& arg2)
{
    TEMP = static_cast<double>(arg1);
    arg1 = static_cast<A>(arg2);
    arg2 = static_cast<B>(TEMP);
}

void SWAPS(std::string& argu1, std::string& argu2);

}  // namespace vovevez
