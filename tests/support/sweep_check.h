// The sweep's checks of one problem, for tests of problems that once failed them: the problem
// built as `vovevez-probe gen` builds it (the first problem of a lesson opened afresh), answered,
// and its worked solution played to the end with the problem box looked at after every step.
// The sweep signs in to a class database in the current folder: run it in a temporary folder.
#pragma once

#include <cstdint>
#include <string>

#include "lesson/lesson_cycle.h"
#include "sweep/sweep_engine.h"

namespace vovevez::testing {

// The first thing the sweep tells of the problem; empty when it passes. Chapter 12's parts are
// sections 1 to 3 here, as the sweep names them (12.2).
inline std::string sweepFailureOf(int chapter, int section, std::int32_t level, int type, std::uint64_t seed)
{
    const LessonEntry* entry = chapter == 12 ? findLesson(12, 1, section) : findLesson(chapter, section, section);
    if (entry == nullptr) return "no section " + std::to_string(chapter) + "." + std::to_string(section);
    sweep::Options options;
    options.oneProblem = true;
    sweep::Session session(options);
    const sweep::UnitResult result = session.recordOf(*entry, level, type, seed);
    return result.messages.empty() ? "" : result.messages.front().text;
}

}  // namespace vovevez::testing
