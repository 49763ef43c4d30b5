// An answer typed into the lesson window's answer editor key by key and judged by the check's
// judging half, as a student's answer is: the editor's own rules (a slash kept or stored as "\"
// by the comparison answer, letters lowered, a blank before a fraction) and the check's clean-up
// and comparison all apply. The problem record (CPT, altCPT, ALT, CPTval, INSTRUCTIONS ...) is
// read as it stands.
#pragma once

#include <string>

#include "core/shared_state.h"
#include "entry/type_answer.h"
#include "lesson/answer_judge.h"
#include "lesson/lesson_form.h"

namespace vovevez::testing {

// "right" or "wrong" for `keys` typed against the problem record as it stands. A "/" typed on
// the numerator line of a two-line fraction shows the editor's hint under the instructions, with
// no box to answer, so every key goes to the editor.
inline std::string typedVerdict(const std::string& keys)
{
    exe = "yes";
    sboxFONTNAME = LF->SBOX.FontName;
    LF->SquareRootOff();
    LF->ReDo_Click();
    CURSOR = false;
    NUMlastx = DENlastx = 0;
    PREVfractionbar = 0;
    LF->SBOX.setEnabled(true);
    typeAnswerKeys(keys);
    prepareTypedAnswer();
    judgeAnswer();
    return v;
}

}  // namespace vovevez::testing
