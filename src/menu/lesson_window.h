// The menu's way into the lesson window LF. The menu sets the lesson selection (CHAPter, SECT,
// lessonX, lessonNAME, level) and then shows the lesson window, which builds the first problem
// when it becomes active. Tests install their own way of showing it.
#pragma once

#include <functional>

namespace vovevez {

void showLessonWindow();
// Installs how the lesson window is shown (nullptr: nothing) and returns the one it replaces;
// by default it is LF->startLesson().
std::function<void()> setLessonWindowShower(std::function<void()> show);

}  // namespace vovevez
