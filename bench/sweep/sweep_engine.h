// The sweep: builds every problem of every built section, level and type over many seeds through
// the real lesson window, answers it with its own shown answer, and plays its worked solution to
// the end. It reports what no example test finds: an answer key the check rejects, a run-time
// failure, an empty problem, a solution that never ends, a problem that hangs, a solution's text
// drawn through the problem statement, anything in the problem box drawn over something else at a
// step of a worked solution, a correct answer that does not show whole in its box.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "lesson/lesson_cycle.h"
#include "sweep/micros_histogram.h"

namespace vovevez::sweep {

struct Record;

// The answer given to a problem of a sweep that tells of its answers (the probe's check), and
// what the check made of it.
struct AnswerGiven {
    std::int32_t level = 0;
    int type = 0;
    std::uint64_t seed = 0;
    std::string record;                 // the problem's record as built (JSON), as gen prints it
    std::optional<std::string> keys;    // the keys typed, then Enter; none: the sweep's own answer
    std::string typed;                  // typed keys: STU once they were typed, before Enter
    std::string verdict;                // the check's verdict ("right", "wrong" ...); empty: not judged
    std::vector<std::string> messages;  // the prompts of the message boxes the answer brought up
};

struct Options {
    int seeds = 20;
    std::uint64_t seedBase = 1;
    std::optional<int> chapter;  // --section C.S narrows to one section (chapter 12: C.S is 12.part)
    std::optional<int> section;
    std::string jsonlPath;       // every problem record, one JSON object a line (problem_records.h)
    int stepCap = 500;           // pauses answered before a worked solution counts as endless
    double hangSeconds = 20;     // one problem using more processor time is a hang
    bool syncedWrites = false;   // grade writes wait for the disk and journal to a file, as in the tutor
    int jobs = 1;                // worker processes; 1 runs in this process
    bool oneProblem = false;     // the probe's record of one problem built on its own, not in a sweep
    // When set, each record goes here as soon as it is made (a worker sends it on at once)
    // instead of into the answer of its unit.
    std::function<void(const Record&)> onRecord;
    // When set, asked once each problem is built (and recorded): the keys to type in place of its
    // shown answer, or nothing for the sweep's own answer (its shown answer typed, or its graph
    // answer clicked). The problem goes on after the check as it does after the sweep's answer.
    std::function<std::optional<std::string>(std::int32_t level, int type, std::uint64_t seed)> keysFor;
    // When set, told of every answer given, with the problem's record and the check's verdict.
    std::function<void(const AnswerGiven&)> onAnswered;
};

struct SectionResult {
    std::string name;  // "1.4", or "12.2" for chapter 12 part 2
    int problems = 0;
    int failures = 0;
    long solutionSteps = 0;  // pauses of the worked solutions answered
    // The passed problems' times: building and drawing, typing and the check.
    MicrosHistogram buildMicros;
    MicrosHistogram checkMicros;
    double allMicros = 0;  // every phase of every problem: build and draw, typing and check, solution
    std::vector<std::string> messages;  // one per failure, naming section, level, type and seed
};

// One piece of a sweep that one process runs: a level's first build (type 0), which finds the
// section's levels (at level 1) and the level's types, a run of seeds of one level and type, or
// a whole section (its units run in order in one process).
struct Unit {
    static constexpr int wholeSection = -1;
    std::size_t tableIndex = 0;  // the section's place in lessonTable()
    std::int32_t level = 1;
    int type = 0;
    std::uint64_t firstSeed = 1;
    int seedCount = 0;
};

// A failure message with the problem it names, so that pieces run apart sort back into the
// order of one run (a first build's failure has type 0).
struct Message {
    std::int32_t level = 0;
    int type = 0;
    std::uint64_t seed = 0;
    std::string text;
};

// A problem record (one JSON line) with the problem it belongs to.
struct Record {
    std::int32_t level = 0;
    int type = 0;
    std::uint64_t seed = 0;
    std::string json;
};

struct UnitResult {
    SectionResult figures;  // its messages stay empty: they are in `messages`
    std::int32_t levels = 0;  // a first build at level 1: the section's level count
    int types = 0;            // the level's type count as the builds gave it (0: not built)
    std::vector<Message> messages;
    std::vector<Record> records;  // only when the options ask for records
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

// What one process needs to run units: signed in, message boxes answered, failures caught, a
// watchdog for hangs. Restores the dialog and failure handlers when it ends.
class Session {
public:
    explicit Session(const Options& options);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    UnitResult run(const Unit& unit);
    // The probe's rebuilding of one record: the section's sweep, played as a worker plays it, up
    // to the problem (level, type, seed), or (options.oneProblem) that problem alone, built as the
    // first of a lesson opened afresh. The answer's records end with that problem's, if it has one.
    UnitResult recordOf(const LessonEntry& entry, std::int32_t level, int type, std::uint64_t seed);

private:
    struct ProblemAt {
        std::int32_t level;
        int type;
        std::uint64_t seed;
    };
    void startSection(bool releaseMemory = true);
    UnitResult runSection(const LessonEntry& entry, const std::optional<ProblemAt>& last);
    void sweepProblem(const LessonEntry& entry, std::int32_t lvl, int type, std::uint64_t seed, UnitResult& out);
    void playUncounted(const LessonEntry& entry, std::int32_t level, int type, std::uint64_t seed);
    struct State;
    std::unique_ptr<State> state_;
};

// The units of a sweep and their results. Hands out the units in the order one process runs
// them (section, level, type, seed); a finished first build adds the units it finds, and a run
// that finds more types adds the new types' runs, so the pieces cover what one run covers
// whatever order they finish in. Pieces of `chunkSeeds` seeds at most; 0 makes each section one
// unit.
class Plan {
public:
    Plan(const Options& options, const std::vector<const LessonEntry*>& sections, int chunkSeeds);
    ~Plan();
    bool hasWork() const;
    Unit take();
    void finish(const Unit& unit, UnitResult result);
    bool done() const;
    // A record of the unit's section, to be written to the options' jsonl file. Records wait in a
    // file of their section in the current folder until the report writes them.
    void record(const Unit& unit, const Record& record);
    // The sections' figures and messages merged in table order; the records go to the options'
    // jsonl file in the order one run writes them.
    Report report();
    // Every finished unit's figures, messages and records together (a whole section's answer).
    UnitResult merged();

private:
    struct State;
    std::unique_ptr<State> state_;
};

// Runs the sweep in options.jobs worker processes (this program started with --worker), a whole
// section at a time, each section in a fresh process, and merges the results into the report
// one process makes. A section's
// problems may look at what the problem before them left (the last answer, not to repeat it), so
// a section is not cut into pieces: its problems meet what they meet in one run.
// A worker that ends before answering (a hang, a crash) fails the sweep; `message` names it.
Report runInWorkers(const Options& options, const std::vector<const LessonEntry*>& sections, std::string& message);
// The largest resident memory of this process and of any worker it waited for.
long peakKilobytes();
// The worker's side: reads units from standard input, answers each on standard output.
int workerMain(Options options);

// Building blocks, also used by the probe.
// Signs in to a class database in the current folder (created when missing) as the default
// teacher, whose grade table takes the grade rows. The file is scratch, so unless `synced`
// its writes go to the operating system without waiting for the disk.
void signIn(bool synced = false);
// Builds one problem of the section at a level with a seed, the way New Problem does; type 0
// lets the section choose its type.
void buildProblem(const LessonEntry& entry, std::int32_t level, std::uint64_t seed, int type);

// One line per section, then one for all sections together, one for the sections' "all phases"
// figures (their median and the worst section) and the peak memory.
std::string summary(const Report& report);

}  // namespace vovevez::sweep
