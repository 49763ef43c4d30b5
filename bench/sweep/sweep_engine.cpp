#include "sweep/sweep_engine.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <malloc.h>
#include <pthread.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <tuple>
#include <sstream>
#include <thread>

#include "core/shared_state.h"
#include "lesson/forced_type.h"
#include "lesson/lesson_form.h"
#include "platform/database.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "platform/handlers.h"
#include "platform/runtime.h"
#include "platform/waits.h"
#include "roster/class_database.h"
#include "sweep/answer_typing.h"
#include "sweep/graph_answering.h"
#include "sweep/problem_box_ink.h"
#include "sweep/problem_records.h"
#include "sweep/readable_drawing.h"
#include "sweep/solution_apart.h"

namespace vovevez::sweep {

namespace {

using Clock = std::chrono::steady_clock;

// The processor time the sweeping thread has used, in seconds.
double threadSeconds(clockid_t clock)
{
    timespec used{};
    clock_gettime(clock, &used);
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

// The watchdog: a problem that uses more than its share of processor time is a hang. It counts the
// time the sweeping thread spent working, not the time on the clock, so a busy machine that
// gives the sweep only part of a processor does not make a problem look endless. The sweep
// cannot take the problem back from inside, so the watchdog names it and ends the process.
class Watchdog {
public:
    // Made on the thread that sweeps.
    explicit Watchdog(double seconds) : limit_(seconds)
    {
        pthread_getcpuclockid(pthread_self(), &clock_);
        thread_ = std::thread([this] { watch(); });
    }
    ~Watchdog()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        // Woken at once: a process that makes many sessions (the probe's tests) does not wait
        // out a tick at the end of each.
        wake_.notify_one();
        thread_.join();
    }
    void start(const std::string& what)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        what_ = what;
        started_ = threadSeconds(clock_);
        running_ = true;
    }
    void finish() { running_ = false; }

private:
    void watch()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        while (!stop_) {
            wake_.wait_for(lock, std::chrono::milliseconds(100));
            if (stop_ || !running_) continue;
            const double seconds = threadSeconds(clock_) - started_;
            if (running_ && seconds > limit_) {
                std::fprintf(stderr, "HANG: %s used more than %.0f s of processor time\n", what_.c_str(), limit_);
                std::fflush(stderr);
                _exit(3);
            }
        }
    }

    double limit_;
    clockid_t clock_{};
    std::atomic<bool> stop_{false};
    std::atomic<bool> running_{false};
    std::mutex mutex_;
    std::condition_variable wake_;
    std::string what_;
    double started_ = 0;
    std::thread thread_;
};

std::string sectionName(const LessonEntry& entry)
{
    return std::to_string(entry.chapter) + "." + std::to_string(entry.chapter == 12 ? entry.part : entry.section);
}

void signInHere(bool synced)
{
    dbNAME = "dbVovevez.mdb";
    // A scratch file: unless the tutor's own writes are asked for, they neither wait for the disk
    // nor make a journal file beside it at every grade write.
    strCNN = connectionTextFor(dbNAME) + (synced ? "" : ";Synchronous=Off;Journal=Memory");
    if (!QFileInfo::exists(QString::fromStdString(dbNAME))) createFirstDatabase();
    if (cnn) cnn->Close();
    // The default teacher, member 001 of class 01.
    StudentPW = "PD01001";
    classCODE = "01";
    studentCODE = "001";
    TABLENAME = StudentPW;
    exe = "yes";
}

void selectLesson(const LessonEntry& entry, std::int32_t lvl)
{
    CHAPter = entry.chapter;
    SECT = static_cast<std::int16_t>(entry.section);
    lessonX = entry.chapter == 12 ? entry.part : entry.section;
    lessonNAME = sectionName(entry);
    level = lvl;
    TIPES.clear();
    correct = 0;
    PREVtipe = 0;
    // The lesson window sets its notation constants (pi, theta, the degree sign ...) whenever it
    // becomes active, so before the first problem of a lesson too.
    LessonForm::setNotationConstants();
}

void buildAt(std::uint64_t seed, int type)
{
    forceTIPE(type);
    platform::forceSeed(seed);
    LF->NEWproblem_GotFocus();
}

// The number of problem types of the level the generator just built: its type count, or one when
// it asked no chooser.
int typesOfThisLevel() { return std::max<int>(maxTIPE, 1); }

struct ProblemOutcome {
    std::string failure;  // empty: the problem passed
    int types = 0;        // the level's type count as this build gave it (0: not built)
    int steps = 0;
    QJsonObject record;   // the problem record as built, and the steps of its worked solution
    double buildMicros = 0;
    double checkMicros = 0;
    double solutionMicros = 0;
};

// Answers the problem just built: with the keys the options give for it, or as the sweep answers
// it (its shown answer typed, or its graph answer clicked); tells the options of the answer when
// they ask, with the problem's record and the message boxes the answer brought up.
Verdict answerTheProblem(const Options& options, const LessonEntry& entry, const QJsonObject& record, std::int32_t lvl,
                         int type, std::uint64_t seed)
{
    // A sweep that makes no records tells of the problem record as built all the same.
    const QJsonObject built = !options.onAnswered || !record.isEmpty() ? record : problemRecordObject(entry, lvl, seed);
    const std::optional<std::string> keys = options.keysFor ? options.keysFor(lvl, type, seed) : std::nullopt;
    const std::size_t shownBefore = platform::DialogScript::shown().size();
    const Verdict verdict = keys ? typeKeysAndJudge(*keys) : STUans.empty() ? typeShownAnswer() : answerOnTheGraph();
    if (options.onAnswered) {
        AnswerGiven given{lvl, type, seed, QJsonDocument(built).toJson(QJsonDocument::Compact).toStdString(), keys,
                          verdict.typed, verdict.judged, {}};
        const auto& shown = platform::DialogScript::shown();
        for (std::size_t n = shownBefore; n < shown.size(); ++n) given.messages.push_back(shown[n].prompt);
        options.onAnswered(given);
    }
    return verdict;
}

// Looks at the problem box at every step of the problem's own worked solution played apart.
std::string inkOfASolutionApart(const SolutionApart& apart, const Options& options, const LessonEntry& entry,
                                std::int32_t lvl, int type, std::uint64_t seed, const ShownProblem& built)
{
    std::optional<ProblemBoxInk> ink;
    int stepPauses = 0;
    std::string found;
    SolutionApart::Steps steps;
    steps.build = [&]() -> std::string {
        buildProblem(entry, lvl, seed, type);
        return shownProblem() == built ? "" : "the problem built again for its worked solution differs from the one built";
    };
    steps.begin = [&] { ink.emplace(); };
    steps.stepPause = [&] { found = ink->look(++stepPauses); };
    steps.end = [&] {
        found = ink->look(stepPauses + 1);
        ink.reset();
    };
    const std::string failure = apart.play(options.stepCap, steps);
    if (!failure.empty()) return failure + " (its worked solution played apart)";
    return found.empty() ? found : found + " (its worked solution played apart)";
}

ProblemOutcome sweepOne(const Options& options, const LessonEntry& entry, std::int32_t lvl, int type, std::uint64_t seed)
{
    ProblemOutcome outcome;
    selectLesson(entry, lvl);
    // Records are made only when asked for: a sweep without them costs what it always did.
    std::unique_ptr<ProblemRecorder> recorder;
    if (!options.jsonlPath.empty()) recorder = std::make_unique<ProblemRecorder>(options, entry, lvl, type, seed);
    // The state the build starts from, for the problem's own worked solution when a right answer
    // moves the lesson on.
    const SolutionApart apart;
    const auto t0 = Clock::now();
    buildAt(seed, type);
    const auto t1 = Clock::now();
    outcome.buildMicros = std::chrono::duration<double, std::micro>(t1 - t0).count();
    outcome.types = typesOfThisLevel();
    const ShownProblem built = shownProblem();
    if (recorder) {
        recorder->built();
        outcome.record = recorder->record();
    }

    if (PROBLEM.empty() && INSTRUCTIONS.empty()) outcome.failure = "empty problem";
    else if (ANS.empty() && STUans.empty()) outcome.failure = "empty answer";
    else if (CPT.empty() && STUans.empty()) outcome.failure = "empty comparison answer";
    if (!outcome.failure.empty()) return outcome;

    const auto t2 = Clock::now();
    const Verdict verdict = answerTheProblem(options, entry, outcome.record, lvl, type, seed);
    outcome.checkMicros = std::chrono::duration<double, std::micro>(Clock::now() - t2).count();
    if (!verdict.answerable) {
        outcome.failure = "no clicks answer this record: " + verdict.detail;
        return outcome;
    }
    // A right answer may pass the level or end the lesson; the sweep builds every problem
    // afresh, so that changes nothing it looks at.
    if (!verdict.right) {
        outcome.failure = "own answer rejected: " + verdict.detail;
        return outcome;
    }

    // Every pause is answered: a timed wait by its timer, a step pause by the next-step flag.
    int steps = 0;
    if (recorder) recorder->checked();
    const auto t3 = Clock::now();
    std::string gridFailure;
    std::string inkFailure;
    // The problem box is looked at as the student sees it at every step and at the end of the
    // problem's own worked solution: the one the sweep plays while the lesson still shows the
    // problem, or else one played apart.
    const bool ownSolution = built == shownProblem();
    {
        std::optional<ProblemBoxInk> ink;
        if (ownSolution) ink.emplace();
        int stepPauses = 0;
        playWorkedSolutionWith([&] {
            if (++steps > options.stepCap) return false;
            if (gridFailure.empty()) gridFailure = gridOffTheWorking();
            answerPause([&] {
                if (recorder) recorder->stepPause();
                if (ink) inkFailure = ink->look(++stepPauses);
            });
            return true;
        });
        closeCalculatorLeftOpen();
        if (ink) inkFailure = ink->look(stepPauses + 1);
    }
    outcome.solutionMicros = std::chrono::duration<double, std::micro>(Clock::now() - t3).count();
    outcome.steps = steps;
    if (platform::activeWaitCount() != 0) outcome.failure = "the worked solution left a wait behind";
    else outcome.failure = textThroughTheStatement();
    if (outcome.failure.empty()) outcome.failure = textAboveTheBarAfterOneBelow();
    if (gridFailure.empty()) gridFailure = gridOffTheWorking();
    if (outcome.failure.empty()) outcome.failure = gridFailure;
    if (outcome.failure.empty() && !ownSolution) {
        const auto t4 = Clock::now();
        inkFailure = inkOfASolutionApart(apart, options, entry, lvl, type, seed, built);
        outcome.solutionMicros += std::chrono::duration<double, std::micro>(Clock::now() - t4).count();
    }
    if (outcome.failure.empty()) outcome.failure = inkFailure;
    if (recorder) {
        const std::string failure = recorder->addSteps();
        if (outcome.failure.empty()) outcome.failure = failure;
        outcome.record = recorder->record();
    }
    if (outcome.failure.empty()) outcome.failure = answerPastItsBox();
    return outcome;
}

}  // namespace

bool Report::ok() const
{
    return std::all_of(sections.begin(), sections.end(), [](const SectionResult& s) { return s.failures == 0; });
}

std::vector<const LessonEntry*> builtSections(const Options& options)
{
    std::vector<const LessonEntry*> built;
    for (const LessonEntry& entry : lessonTable()) {
        if (!entry.generator) continue;
        if (options.chapter && entry.chapter != *options.chapter) continue;
        const int section = entry.chapter == 12 ? entry.part : entry.section;
        if (options.section && section != *options.section) continue;
        built.push_back(&entry);
    }
    return built;
}

void signIn(bool synced) { signInHere(synced); }

void buildProblem(const LessonEntry& entry, std::int32_t level, std::uint64_t seed, int type)
{
    selectLesson(entry, level);
    buildAt(seed, type);
}


struct Session::State {
    explicit State(const Options& o) : options(o), watchdog(o.hangSeconds) {}
    Options options;
    Watchdog watchdog;
    bool scripted = false;
    std::function<void(const platform::ShownDialog&)> previousDialogHandler;
    platform::FailureAction previousAction;
    std::string handlerFailure;
};

Session::Session(const Options& options) : state_(std::make_unique<State>(options))
{
    signInHere(options.syncedWrites);
    // Message boxes (a passed level, a finished lesson, an entry hint) are answered at once.
    state_->scripted = platform::DialogScript::running();
    state_->previousDialogHandler = platform::DialogScript::start([](const platform::ShownDialog&) {});
    // A failure inside a handler abandons that handler; the sweep records it like a thrown one.
    state_->previousAction = platform::setFailureAction(
        [state = state_.get()](const platform::FailureReport& failure) { state->handlerFailure = failure.text(); });
    // The first worked solution of a process answers one pause more than any later one (the
    // window settles on its first show); one uncounted problem takes it, so that no section's
    // step count depends on whether it ran first in its process.
    const auto& table = lessonTable();
    const auto first = std::find_if(table.begin(), table.end(), [](const LessonEntry& e) { return e.generator != nullptr; });
    if (first != table.end()) playUncounted(*first, 1, 1, options.seedBase);
}

void Session::playUncounted(const LessonEntry& entry, std::int32_t lvl, int type, std::uint64_t seed)
{
    state_->watchdog.start(sectionName(entry) + " level " + std::to_string(lvl) + " played uncounted");
    try {
        if (type == 0) {
            selectLesson(entry, lvl);
            buildAt(state_->options.seedBase, 0);
        } else {
            // Answered as the sweep answers it, whatever keys the options give for the problems
            // they sweep.
            Options uncounted = state_->options;
            uncounted.keysFor = nullptr;
            uncounted.onAnswered = nullptr;
            sweepOne(uncounted, entry, lvl, type, seed);
        }
    } catch (...) {
    }
    platform::setWaitAutoAdvance(nullptr);
    state_->watchdog.finish();
}

Session::~Session()
{
    platform::setFailureAction(state_->previousAction);
    if (state_->scripted)
        platform::DialogScript::start(state_->previousDialogHandler);
    else
        platform::DialogScript::stop();
    forceTIPE(0);
    platform::forceSeed(std::nullopt);
}

UnitResult Session::run(const Unit& unit)
{
    const Options& options = state_->options;
    const LessonEntry& entry = lessonTable()[unit.tableIndex];
    UnitResult out;
    SectionResult& result = out.figures;
    result.name = sectionName(entry);
    const std::int32_t lvl = unit.level;
    if (unit.type == Unit::wholeSection) return runSection(entry, std::nullopt);
    if (unit.type == 0 && lvl == 1) startSection();
    if (unit.type == 0) {
        // The section's levels come from a first build at level 1. A level's types come from a
        // first build at that level and grow with every later build that names more (a
        // generator may ask its chooser only on some draws).
        try {
            selectLesson(entry, lvl);
            buildAt(options.seedBase, 0);
            if (lvl == 1) out.levels = std::max<std::int32_t>(TOPlevel, 1);
            out.types = typesOfThisLevel();
        } catch (const platform::RuntimeFailure& failure) {
            ++result.failures;
            out.messages.push_back({lvl, 0, 0,
                                    result.name + " level " + std::to_string(lvl) + ": run-time error " +
                                        std::to_string(failure.number()) + ": " + failure.description()});
        }
        return out;
    }
    for (int n = 0; n < unit.seedCount; ++n)
        sweepProblem(entry, lvl, unit.type, unit.firstSeed + static_cast<std::uint64_t>(n), out);
    return out;
}

void Session::startSection(bool releaseMemory)
{
    // A section starts as a lesson opened afresh, whichever section ran before it in this
    // process: no previous answer to avoid repeating.
    PREV.clear();
    PREVv.clear();
    // The memory the sections before freed goes back to the system, so that a process
    // that runs many sections grows no larger than its largest section.
    if (releaseMemory) malloc_trim(0);
}

UnitResult Session::runSection(const LessonEntry& entry, const std::optional<ProblemAt>& last)
{
    // A whole section, in this process, unit by unit as one run makes them; the pieces come in
    // the order of their level, type and first seed.
    const Options& options = state_->options;
    Plan plan(options, {&entry}, options.seeds);
    while (plan.hasWork()) {
        Unit part = plan.take();
        if (last) {
            if (std::make_tuple(part.level, part.type) > std::make_tuple(last->level, last->type)) break;
            if (part.level == last->level && part.type == last->type) {
                if (last->seed < part.firstSeed || last->seed - part.firstSeed >= static_cast<std::uint64_t>(part.seedCount)) break;
                part.seedCount = static_cast<int>(last->seed - part.firstSeed) + 1;
                plan.finish(part, run(part));
                break;
            }
        }
        plan.finish(part, run(part));
    }
    return plan.merged();
}

void Session::sweepProblem(const LessonEntry& entry, std::int32_t lvl, int type, std::uint64_t seed, UnitResult& out)
{
    const Options& options = state_->options;
    SectionResult& result = out.figures;
    result.name = sectionName(entry);
    std::ostringstream what;
    what << result.name << " level " << lvl << " type " << type << " seed " << seed;
    state_->watchdog.start(what.str());
    state_->handlerFailure.clear();
    ProblemOutcome outcome;
    try {
        outcome = sweepOne(options, entry, lvl, type, seed);
    } catch (const TypeOutOfRange& refused) {
        outcome.failure = "the level has " + std::to_string(refused.types()) + " problem type" +
                          (refused.types() == 1 ? "" : "s") + ", no type " + std::to_string(refused.type());
    } catch (const platform::RuntimeFailure& failure) {
        outcome.failure = "run-time error " + std::to_string(failure.number()) + ": " + failure.description();
    } catch (const platform::WaitCancelled&) {
        outcome.failure = "a wait was cancelled";
    } catch (const std::exception& e) {
        outcome.failure = std::string("exception: ") + e.what();
    }
    state_->watchdog.finish();
    out.types = std::max(out.types, outcome.types);
    if (outcome.failure.empty() && !state_->handlerFailure.empty())
        outcome.failure = "handler failed: " + state_->handlerFailure;
    ++result.problems;
    if (!options.jsonlPath.empty() && !outcome.record.isEmpty()) {
        Record record{lvl, type, seed, QJsonDocument(outcome.record).toJson(QJsonDocument::Compact).toStdString()};
        if (options.onRecord)
            options.onRecord(record);
        else
            out.records.push_back(std::move(record));
    }
    if (!outcome.failure.empty()) {
        ++result.failures;
        // A section reports its first twenty failures; no piece needs more than that.
        if (out.messages.size() < 20) out.messages.push_back({lvl, type, seed, what.str() + ": " + outcome.failure});
        return;
    }
    result.solutionSteps += outcome.steps;
    result.allMicros += outcome.buildMicros + outcome.checkMicros + outcome.solutionMicros;
    result.buildMicros.add(outcome.buildMicros);
    result.checkMicros.add(outcome.checkMicros);
}

UnitResult Session::recordOf(const LessonEntry& entry, std::int32_t level, int type, std::uint64_t seed)
{
    if (state_->options.oneProblem) {
        UnitResult out;
        // One problem alone is no section's sweep: what the problems before it freed (when the
        // session rebuilds several) stays with the process.
        startSection(false);
        sweepProblem(entry, level, type, seed, out);
        return out;
    }
    return runSection(entry, ProblemAt{level, type, seed});
}

namespace {

auto unitKey(const Unit& u) { return std::make_tuple(u.tableIndex, u.level, u.type, u.firstSeed); }
template <class T>
auto problemKey(const T& t) { return std::make_tuple(t.level, t.type, t.seed); }

}  // namespace

struct Plan::State {
    struct Section {
        const LessonEntry* entry = nullptr;
        std::int32_t levels = 1;
        std::map<std::int32_t, int> pendingOfLevel;  // units of a level handed out or waiting
        std::map<std::int32_t, int> typesPlanned;  // per level
        SectionResult figures;
        std::vector<UnitResult> parts;
    };
    Options options;
    int chunkSeeds = 1;
    std::vector<Section> sections;
    std::map<std::size_t, std::size_t> sectionOfTableIndex;
    // Waiting units, smallest key first.
    std::map<std::tuple<std::size_t, std::int32_t, int, std::uint64_t>, Unit> waiting;
    int outstanding = 0;

    // The file in which the records of the section at `tableIndex` wait for the report.
    static QString recordsFile(std::size_t tableIndex)
    {
        return QString("records-%1.jsonl").arg(static_cast<qulonglong>(tableIndex));
    }

    void add(const Unit& unit)
    {
        waiting.emplace(unitKey(unit), unit);
        Section& section = sections[sectionOfTableIndex.at(unit.tableIndex)];
        ++section.pendingOfLevel[unit.level];
    }
    void addTypes(Section& section, const Unit& like, int fromType, int toType)
    {
        for (int type = fromType; type <= toType; ++type) {
            for (int n = 0; n < options.seeds; n += chunkSeeds) {
                Unit unit = like;
                unit.type = type;
                unit.firstSeed = options.seedBase + static_cast<std::uint64_t>(n);
                unit.seedCount = std::min(chunkSeeds, options.seeds - n);
                add(unit);
            }
        }
        section.typesPlanned[like.level] = std::max(section.typesPlanned[like.level], toType);
    }
};

Plan::Plan(const Options& options, const std::vector<const LessonEntry*>& sections, int chunkSeeds)
    : state_(std::make_unique<State>())
{
    state_->options = options;
    state_->chunkSeeds = std::max(chunkSeeds, 0);
    const LessonEntry* table = lessonTable().data();
    for (const LessonEntry* entry : sections) {
        const auto tableIndex = static_cast<std::size_t>(entry - table);
        state_->sectionOfTableIndex[tableIndex] = state_->sections.size();
        State::Section section;
        section.entry = entry;
        section.figures.name = sectionName(*entry);
        state_->sections.push_back(std::move(section));
        state_->add(chunkSeeds == 0 ? Unit{tableIndex, 1, Unit::wholeSection, options.seedBase, options.seeds}
                                    : Unit{tableIndex, 1, 0, options.seedBase, 0});
    }
}

Plan::~Plan() = default;

bool Plan::hasWork() const { return !state_->waiting.empty(); }

bool Plan::done() const { return state_->waiting.empty() && state_->outstanding == 0; }

Unit Plan::take()
{
    auto first = state_->waiting.begin();
    const Unit unit = first->second;
    state_->waiting.erase(first);
    ++state_->outstanding;
    return unit;
}

void Plan::finish(const Unit& unit, UnitResult result)
{
    State& s = *state_;
    --s.outstanding;
    State::Section& section = s.sections[s.sectionOfTableIndex.at(unit.tableIndex)];
    if (unit.type == 0) {
        // A first build that failed leaves its level out (and at level 1, the levels above it).
        // The next level's first build is handed out once this level's types are known.
        if (unit.level == 1) section.levels = result.messages.empty() ? result.levels : 1;
        if (result.messages.empty()) s.addTypes(section, unit, 1, std::max(result.types, 1));
    } else if (unit.type != Unit::wholeSection && result.types > section.typesPlanned[unit.level]) {
        s.addTypes(section, unit, section.typesPlanned[unit.level] + 1, result.types);
    }
    section.parts.push_back(std::move(result));
    // The next level's first build follows the last problem of this level, so it waits until
    // this level's types are all known.
    if (--section.pendingOfLevel[unit.level] == 0 && unit.level < section.levels)
        s.add(Unit{unit.tableIndex, unit.level + 1, 0, s.options.seedBase, 0});
}

UnitResult Plan::merged()
{
    UnitResult out;
    for (State::Section& section : state_->sections) {
        for (UnitResult& part : section.parts) {
            SectionResult& f = out.figures;
            f.problems += part.figures.problems;
            f.failures += part.figures.failures;
            f.solutionSteps += part.figures.solutionSteps;
            f.allMicros += part.figures.allMicros;
            f.buildMicros.merge(part.figures.buildMicros);
            f.checkMicros.merge(part.figures.checkMicros);
            std::move(part.messages.begin(), part.messages.end(), std::back_inserter(out.messages));
            std::move(part.records.begin(), part.records.end(), std::back_inserter(out.records));
        }
        section.parts.clear();
    }
    return out;
}

void Plan::record(const Unit& unit, const Record& record)
{
    QFile file(State::recordsFile(unit.tableIndex));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) return;
    file.write(record.json.data(), static_cast<qint64>(record.json.size()));
    file.write("\n");
}

Report Plan::report()
{
    Report report;
    QFile jsonl(QString::fromStdString(state_->options.jsonlPath));
    if (!state_->options.jsonlPath.empty()) jsonl.open(QIODevice::WriteOnly | QIODevice::Truncate);
    for (State::Section& section : state_->sections) {
        std::vector<Message> messages;
        std::vector<Record> records;
        SectionResult& figures = section.figures;
        for (UnitResult& part : section.parts) {
            figures.problems += part.figures.problems;
            figures.failures += part.figures.failures;
            figures.solutionSteps += part.figures.solutionSteps;
            figures.allMicros += part.figures.allMicros;
            figures.buildMicros.merge(part.figures.buildMicros);
            figures.checkMicros.merge(part.figures.checkMicros);
            std::move(part.messages.begin(), part.messages.end(), std::back_inserter(messages));
            std::move(part.records.begin(), part.records.end(), std::back_inserter(records));
        }
        std::stable_sort(messages.begin(), messages.end(), [](const Message& a, const Message& b) { return problemKey(a) < problemKey(b); });
        // A first build's failure is always named; a problem's only among the section's first twenty.
        for (Message& message : messages)
            if (message.type == 0 || figures.messages.size() < 20) figures.messages.push_back(std::move(message.text));
        std::stable_sort(records.begin(), records.end(), [](const Record& a, const Record& b) { return problemKey(a) < problemKey(b); });
        // The records that waited in a file came in the order one run makes them.
        QFile waited(State::recordsFile(static_cast<std::size_t>(section.entry - lessonTable().data())));
        if (waited.open(QIODevice::ReadOnly)) {
            while (jsonl.isOpen() && !waited.atEnd()) jsonl.write(waited.read(1 << 20));
            waited.remove();
        }
        if (jsonl.isOpen())
            for (const Record& record : records) {
                jsonl.write(record.json.data(), static_cast<qint64>(record.json.size()));
                jsonl.write("\n");
            }
        report.sections.push_back(std::move(figures));
    }
    return report;
}

long peakKilobytes()
{
    rusage self{};
    rusage children{};
    getrusage(RUSAGE_SELF, &self);
    getrusage(RUSAGE_CHILDREN, &children);
    return std::max(self.ru_maxrss, children.ru_maxrss);
}

Report run(const Options& options, const std::vector<const LessonEntry*>& sections)
{
    Plan plan(options, sections, options.seeds);
    {
        Session session(options);
        while (plan.hasWork()) {
            const Unit unit = plan.take();
            plan.finish(unit, session.run(unit));
        }
    }
    Report report = plan.report();
    report.peakKilobytes = peakKilobytes();
    return report;
}

namespace {

// One line of figures: the problems, the medians, and milliseconds per problem over every phase
// of the problems that passed.
double allPhasesMillis(const SectionResult& s)
{
    const std::int64_t passed = s.buildMicros.count();
    return passed == 0 ? 0.0 : s.allMicros / 1000 / static_cast<double>(passed);
}

std::string figuresLine(const SectionResult& s)
{
    char line[320];
    std::snprintf(line, sizeof line,
                  "%-6s problems %6d  failures %4d  solution steps %7ld  build+draw median %6.0f us  p99 %6.0f us  "
                  "check median %6.0f us  all phases %7.3f ms/problem",
                  s.name.c_str(), s.problems, s.failures, s.solutionSteps, s.buildMicros.percentile(0.5),
                  s.buildMicros.percentile(0.99), s.checkMicros.percentile(0.5), allPhasesMillis(s));
    return line;
}

// The sections' "all phases" figures: their median (the mean of the middle two for an even
// count) and the worst section. Sections with no passed problem have no figure.
std::string sectionsLine(const Report& report)
{
    std::vector<std::pair<double, const SectionResult*>> figures;
    for (const SectionResult& s : report.sections)
        if (!s.buildMicros.empty()) figures.emplace_back(allPhasesMillis(s), &s);
    if (figures.empty()) return "sections: no passed problems";
    std::stable_sort(figures.begin(), figures.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    const std::size_t middle = figures.size() / 2;
    const double median =
        figures.size() % 2 == 1 ? figures[middle].first : (figures[middle - 1].first + figures[middle].first) / 2;
    char line[200];
    std::snprintf(line, sizeof line, "sections %zu  all phases median %.3f ms/problem  worst %s %.3f ms/problem",
                  figures.size(), median, figures.back().second->name.c_str(), figures.back().first);
    return line;
}

}  // namespace

std::string summary(const Report& report)
{
    std::ostringstream out;
    SectionResult all;
    all.name = "all";
    for (const SectionResult& s : report.sections) {
        out << figuresLine(s) << "\n";
        for (const std::string& message : s.messages) out << "  FAIL " << message << "\n";
        all.problems += s.problems;
        all.failures += s.failures;
        all.solutionSteps += s.solutionSteps;
        all.allMicros += s.allMicros;
        all.buildMicros.merge(s.buildMicros);
        all.checkMicros.merge(s.checkMicros);
    }
    out << figuresLine(all) << "\n";
    out << sectionsLine(report) << "\n";
    out << "peak memory " << report.peakKilobytes / 1024 << " MiB\n";
    out << (report.ok() ? "sweep passed" : "sweep FAILED") << "\n";
    return out.str();
}

}  // namespace vovevez::sweep
