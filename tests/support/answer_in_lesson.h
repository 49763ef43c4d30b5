// A right answer given in a lesson as the student gives it: the lesson window opened on a chapter
// and section at level 1, the problem's own answer typed through the real key handling, and Enter.
#pragma once

#include <string>

#include "core/shared_state.h"
#include "entry/type_answer.h"
#include "lesson/lesson_form.h"
#include "platform/waits.h"

namespace vovevez::testing {

// Answers the first problem of the lesson (chapter, section) right, at level 1, with no type of the
// level marked yet (so that the answer is one write of its row); returns the lesson's verdict. The
// lesson window is unloaded afterwards.
inline std::string answerRightInLesson(int chapter, int section, const std::string& name)
{
    CHAPter = chapter;
    SECT = section;
    lessonX = section;
    level = 1;
    lessonNAME = name;
    LF->Show();
    platform::DoEvents();
    level = 1;
    TIPES = "";
    typeAnswerKeys(CPT + "{enter}");
    platform::DoEvents();
    const std::string verdict = LF->lastVerdict();
    LF.unload();
    return verdict;
}

}  // namespace vovevez::testing
