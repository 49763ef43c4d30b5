#include "sweep/answer_typing.h"

#include "core/comparison_form.h"
#include "core/shared_state.h"
#include "lesson/answer_judge.h"
#include "lesson/lesson_cycle.h"

namespace vovevez::sweep {

Verdict typeShownAnswer()
{
    // The typed lines are the comparison form of the shown answer: the numerator line, and the
    // denominator line when the answer is a two-line fraction.
    const std::string key = CPT;
    v = ANS;
    ansTOcpt();
    const std::string typed = v;
    CPT = key;
    const auto bar = typed.find("\\/\\");
    if (bar != std::string::npos && typed.size() >= 2 && typed.front() == '\\' && typed.back() == '\\') {
        STU = typed.substr(1, bar - 1);
        stuDEN = typed.substr(bar + 3, typed.size() - bar - 4);
    } else {
        STU = typed;
        stuDEN.clear();
    }
    WHAT.clear();
    WHATden.clear();
    prepareTypedAnswer();
    judgeAnswer();
    return {v == "right", "typed \"" + typed + "\", cleaned \"" + STU + "\" against CPT \"" + CPT + "\""};
}

void playWorkedSolution() { runLessonSolution(); }

}  // namespace vovevez::sweep
