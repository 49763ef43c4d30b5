// The records the sweep writes with --jsonl, one JSON object a problem: the problem record as
// built (PROBLEM, INSTRUCTIONS, the answer keys), its worked solution step by step (STEPS, see
// solution_record.h) and `probe`, the arguments with which vovevez-probe builds the same record
// again.
//
// A problem may look at what the problem before it in its section left (the last answer, so as
// not to repeat it), so a record is rebuilt by playing its section's sweep, in a fresh process,
// up to it: the probe's arguments name the section, level, type and seed, and the seeds and the
// first seed of the sweep ("gen C S L SEED --type T --sweep N --seed-base B").
//
// The worked solution recorded is the one of the problem recorded. When the check of a right
// answer moves the lesson on (a passed level builds the next level's problem at once), the sweep
// goes on with what the lesson does, and the record's solution is played apart: the shared state
// as it stood before the build is put back, the problem built again and its solution played, and
// the state the sweep had reached is put back again.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "lesson/lesson_cycle.h"
#include "sweep/sweep_engine.h"

namespace vovevez::sweep {

// What tells one built problem from another: the lesson still shows the problem it built while
// these stay as they were.
using ShownProblem = std::tuple<std::int32_t, std::int32_t, std::string, std::string, std::string, std::string, std::string>;
ShownProblem shownProblem();

// The problem record just built (without its steps and probe arguments).
QJsonObject problemRecordObject(const LessonEntry& entry, std::int32_t level, std::uint64_t seed);

// The arguments of vovevez-probe that rebuild the record of this problem of a sweep with these
// options.
QJsonArray probeArguments(const LessonEntry& entry, std::int32_t level, int type, std::uint64_t seed,
                          const Options& options);

// What `vovevez-probe gen` is asked for: the problem, and the sweep it is built in (or, without
// --sweep, that it is built alone).
struct RecordRequest {
    const LessonEntry* entry = nullptr;
    std::int32_t level = 1;
    int type = 0;
    std::uint64_t seed = 1;
    Options options;
};

// Reads the arguments of gen (those after "gen": C S LEVEL SEED [--type T] [--sweep N
// [--seed-base B]]); nullopt when they are malformed or name no built section.
std::optional<RecordRequest> readGenArguments(const std::vector<std::string>& args);

// Builds the record asked for, in this process, working in the current folder: the sweep's
// answer for the problems built on the way, whose records end with the one asked for when the
// sweep makes it. (Played up to a later problem, the same sweep makes every record before it
// just as it makes it when played up to that one.)
UnitResult rebuildRecords(const RecordRequest& request);

// What `vovevez-probe check` does: plays the course rebuildRecords plays for the request, but
// types into each problem the keys that `keysFor` gives for it (nothing: its own answer, as the
// sweep gives it). `answers` holds every answer given, in the order given, with the problem's
// record as built (its problem and keys; no steps, figure or probe arguments) and what the check
// made of the answer; `sweep` is the sweep's answer, whose messages tell of failures.
struct KeysChecked {
    UnitResult sweep;
    std::vector<AnswerGiven> answers;
};
using KeysFor = std::function<std::optional<std::string>(std::int32_t level, int type, std::uint64_t seed)>;
KeysChecked checkKeys(const RecordRequest& request, const KeysFor& keysFor);
// The options with which checkKeys plays the request's course: `keysFor` gives the keys, and each
// answer given goes into `answers`.
Options checkOptions(const RecordRequest& request, const KeysFor& keysFor, std::vector<AnswerGiven>& answers);

// One problem's record, made alongside the sweep's own course through it.
class ProblemRecorder {
public:
    // Made before the problem is built: keeps the shared state the build starts from.
    ProblemRecorder(const Options& options, const LessonEntry& entry, std::int32_t level, int type, std::uint64_t seed);
    ~ProblemRecorder();
    ProblemRecorder(const ProblemRecorder&) = delete;
    ProblemRecorder& operator=(const ProblemRecorder&) = delete;

    // The problem has been built: its record is taken.
    void built();
    const QJsonObject& record() const { return record_; }
    // The answer has been checked: whether the lesson still shows the recorded problem.
    void checked();
    // A step pause of the worked solution the sweep plays.
    void stepPause();
    // The sweep's worked solution has ended: the record takes its steps, or those of its own
    // problem played apart. Returns what went wrong ("" when nothing did).
    std::string addSteps();

private:
    struct State;
    std::unique_ptr<State> state_;
    QJsonObject record_;
};

}  // namespace vovevez::sweep
