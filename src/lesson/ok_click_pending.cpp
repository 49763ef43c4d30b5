// The answer check as far as the answer editor needs it until the lesson window's own check is
// in place: the typed answer is judged once, and the answer box takes no more keys. The full
// check (messages, grades, the correct answer) replaces this file.
#include "core/shared_state.h"
#include "lesson/answer_judge.h"
#include "lesson/lesson_form.h"

namespace vovevez {

void LessonForm::OK_Click()
{
    if (STUans.empty() && STU.empty()) return;
    if (!STU.empty()) {
        SBOX.setEnabled(false);
        ReDo.setEnabled(false);
    }
    prepareTypedAnswer();
    applyGraphAnswer();
    judgeAnswer();
}

}  // namespace vovevez
