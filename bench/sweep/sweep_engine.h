// The sweep: builds every problem of every built section, level and type over many seeds through
// the real lesson window, answers it with its own shown answer, and plays its worked solution to
// the end. It reports what no example test finds: an answer key the check rejects, a run-time
// failure, an empty problem, a solution that never ends, a problem that hangs.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "lesson/lesson_cycle.h"

namespace vovevez::sweep {

struct Options {
    int seeds = 20;
    std::uint64_t seedBase = 1;
    std::optional<int> chapter;  // --section C.S narrows to one section (chapter 12: C.S is 12.part)
    std::optional<int> section;
    std::string jsonlPath;       // every problem record, one JSON object a line
    int stepCap = 500;           // pauses answered before a worked solution counts as endless
    double hangSeconds = 20;     // one problem using more processor time is a hang
    bool syncedWrites = false;   // grade writes wait for the disk, as in the tutor
};

struct SectionResult {
    std::string name;  // "1.4", or "12.2" for chapter 12 part 2
    int problems = 0;
    int failures = 0;
    long solutionSteps = 0;  // pauses of the worked solutions answered
    std::vector<double> buildMicros;
    std::vector<double> checkMicros;
    double allMicros = 0;  // every phase of every problem: build and draw, typing and check, solution
    std::vector<std::string> messages;  // one per failure, naming section, level, type and seed
};

struct Report {
    std::vector<SectionResult> sections;
    long peakKilobytes = 0;
    bool ok() const;
};

// The sections whose generator is built, in table order, narrowed by the options.
std::vector<const LessonEntry*> builtSections(const Options& options);

// Runs the sweep over the given sections. Needs the application object; works in the current
// folder, where it creates the class database it signs in to.
Report run(const Options& options, const std::vector<const LessonEntry*>& sections);

// Building blocks, also used by the probe.
// Signs in to a class database in the current folder (created when missing) as the default
// teacher, whose grade table takes the grade rows. The file is scratch, so unless `synced`
// its writes go to the operating system without waiting for the disk.
void signIn(bool synced = false);
// Builds one problem of the section at a level with a seed, the way New Problem does; type 0
// lets the section choose its type.
void buildProblem(const LessonEntry& entry, std::int32_t level, std::uint64_t seed, int type);
// The problem record just built, as one JSON object.
std::string problemRecordJson(const LessonEntry& entry, std::int32_t level, std::uint64_t seed);

// One line per section, then one for all sections together and the peak memory.
std::string summary(const Report& report);

}  // namespace vovevez::sweep
