/*
 * Keeps one replaceable function for opening the lesson window, built on first use, and calls it
 * unless it is empty.
 */
#include "menu/lesson_window.h"

#include <utility>

#include "lesson/lesson_form.h"

namespace vovevez {

namespace {

std::function<void()>& shower()
{
    static std::function<void()> show = [] { LF->startLesson(); };
    return show;
}

}  // namespace

void showLessonWindow()
{
    if (shower()) shower()();
}

std::function<void()> setLessonWindowShower(std::function<void()> show) { return std::exchange(shower(), std::move(show)); }

}  // namespace vovevez
