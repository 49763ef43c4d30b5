// The lesson window's answer editor driven through the real key handling: the window is loaded
// (not activated, so no problem is built) and each test sets the expected answer it types against.
#pragma once

#include <string>

#include "core/shared_state.h"
#include "entry/type_answer.h"
#include "lesson/lesson_form.h"
#include "support/fixture.h"

namespace vovevez::testing {

class AnswerEntryTest : public SharedStateTest {
protected:
    void SetUp() override
    {
        SharedStateTest::SetUp();
        exe = "yes";
        sboxFONTNAME = LF->SBOX.FontName;
        expect("x");
    }

    // A new problem whose comparison answer is `cpt`: the answer box and the editor start empty.
    static void expect(const std::string& cpt)
    {
        CPT = cpt;
        altCPT = "";
        LF->SquareRootOff();
        LF->ReDo_Click();
        CURSOR = false;
        NUMlastx = DENlastx = 0;
        PREVfractionbar = 0;
    }
};

}  // namespace vovevez::testing
