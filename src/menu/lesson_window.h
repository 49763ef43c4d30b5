// The menu's way into the lesson window LF. The menu sets the lesson selection (CHAPter, SECT,
// lessonX, lessonNAME, level) and then shows the lesson window, which builds the first problem
// when it becomes active. The lesson window installs how it is shown; until it does, showing it
// does nothing.
#pragma once

#include <functional>

namespace vovevez {

void showLessonWindow();
// Installs how the lesson window is shown (nullptr: nothing) and returns the one it replaces.
std::function<void()> setLessonWindowShower(std::function<void()> show);

}  // namespace vovevez
