#include "sweep/sweep_engine.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <pthread.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <sstream>
#include <thread>

#include "core/shared_state.h"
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
#include "tools/calculator.h"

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
        stop_ = true;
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
        while (!stop_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (!running_) continue;
            std::lock_guard<std::mutex> lock(mutex_);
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
    strCNN = connectionTextFor(dbNAME) + (synced ? "" : ";Synchronous=Off");
    if (!QFileInfo::exists(QString::fromStdString(dbNAME))) createFirstDatabase();
    if (cnn) cnn->Close();
    StudentPW = "PD01001";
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

QString utf8(const std::string& text) { return platform::fromCp1252(text); }

double percentile(std::vector<double> values, double p)
{
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

QJsonObject recordObject(const LessonEntry& entry, std::int32_t lvl, std::uint64_t seed)
{
    QJsonObject record;
    record["chapter"] = entry.chapter;
    record["section"] = entry.chapter == 12 ? entry.part : entry.section;
    record["level"] = static_cast<int>(lvl);
    record["type"] = static_cast<int>(TIPE);
    record["seed"] = QString::number(seed);
    record["PROBLEM"] = utf8(PROBLEM);
    record["INSTRUCTIONS"] = utf8(INSTRUCTIONS);
    record["ANS"] = utf8(ANS);
    record["CPT"] = utf8(CPT);
    record["altCPT"] = utf8(altCPT);
    QJsonArray alt;
    for (int n = 1; n <= 9; ++n) alt.append(utf8(ALT[n]));
    record["ALT"] = alt;
    record["CPTval"] = utf8(CPTval);
    record["ANYorder"] = utf8(ANYorder);
    return record;
}

// The number of problem types of the level the generator just built: its type count, or one when
// it asked no chooser.
int typesOfThisLevel() { return std::max<int>(maxTIPE, 1); }

struct ProblemOutcome {
    std::string failure;  // empty: the problem passed
    int types = 0;        // the level's type count as this build gave it (0: not built)
    int steps = 0;
    QJsonObject record;   // the problem record as built, before the check and the solution
    double buildMicros = 0;
    double checkMicros = 0;
    double solutionMicros = 0;
};

ProblemOutcome sweepOne(const Options& options, const LessonEntry& entry, std::int32_t lvl, int type, std::uint64_t seed)
{
    ProblemOutcome outcome;
    selectLesson(entry, lvl);
    const auto t0 = Clock::now();
    buildAt(seed, type);
    const auto t1 = Clock::now();
    outcome.buildMicros = std::chrono::duration<double, std::micro>(t1 - t0).count();
    outcome.types = typesOfThisLevel();
    if (!options.jsonlPath.empty()) outcome.record = recordObject(entry, lvl, seed);

    if (PROBLEM.empty() && INSTRUCTIONS.empty()) outcome.failure = "empty problem";
    else if (ANS.empty() && STUans.empty()) outcome.failure = "empty answer";
    else if (CPT.empty() && STUans.empty()) outcome.failure = "empty comparison answer";
    if (!outcome.failure.empty()) return outcome;

    const auto t2 = Clock::now();
    // A plotted answer is given on the graph paper; any other is typed.
    const Verdict verdict = STUans.empty() ? typeShownAnswer() : answerOnTheGraph();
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
    const auto t3 = Clock::now();
    platform::setWaitAutoAdvance([&steps, &options] {
        if (++steps > options.stepCap) return false;
        if (LF->TIMER.isEnabled()) {
            LF->TIMER.fire();
        } else {
            paused = 2;
        }
        return true;
    });
    try {
        playWorkedSolution();
    } catch (...) {
        platform::setWaitAutoAdvance(nullptr);
        throw;
    }
    platform::setWaitAutoAdvance(nullptr);
    // A solution that opened the calculator leaves the lesson window waiting for it; the student
    // closes it with OFF before going on.
    if (Calculator.isLoaded() && Calculator->isVisible()) Calculator->OFF_Click();
    outcome.solutionMicros = std::chrono::duration<double, std::micro>(Clock::now() - t3).count();
    outcome.steps = steps;
    if (platform::activeWaitCount() != 0) outcome.failure = "the worked solution left a wait behind";
    return outcome;
}

void writeRecord(QFile& file, const QJsonObject& record)
{
    file.write(QJsonDocument(record).toJson(QJsonDocument::Compact));
    file.write("\n");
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

std::string problemRecordJson(const LessonEntry& entry, std::int32_t level, std::uint64_t seed)
{
    return QJsonDocument(recordObject(entry, level, seed)).toJson(QJsonDocument::Indented).toStdString();
}

Report run(const Options& options, const std::vector<const LessonEntry*>& sections)
{
    Report report;
    signInHere(options.syncedWrites);
    QFile jsonl(QString::fromStdString(options.jsonlPath));
    if (!options.jsonlPath.empty()) jsonl.open(QIODevice::WriteOnly | QIODevice::Truncate);
    Watchdog watchdog(options.hangSeconds);
    // Message boxes (a passed level, a finished lesson, an entry hint) are answered at once.
    const bool scripted = platform::DialogScript::running();
    auto previousDialogHandler = platform::DialogScript::start([](const platform::ShownDialog&) {});
    // A failure inside a handler abandons that handler; the sweep records it like a thrown one.
    std::string handlerFailure;
    auto previousAction = platform::setFailureAction(
        [&handlerFailure](const platform::FailureReport& failure) { handlerFailure = failure.text(); });

    for (const LessonEntry* entry : sections) {
        SectionResult result;
        result.name = sectionName(*entry);
        // The section's levels come from a first build at level 1. A level's types come from a
        // first build at that level and grow with every later build that names more (a
        // generator may ask its chooser only on some draws).
        std::int32_t levels = 1;
        for (std::int32_t lvl = 1; lvl <= levels; ++lvl) {
            int types = 1;
            try {
                selectLesson(*entry, lvl);
                buildAt(options.seedBase, 0);
                if (lvl == 1) levels = std::max<std::int32_t>(TOPlevel, 1);
                types = typesOfThisLevel();
            } catch (const platform::RuntimeFailure& failure) {
                ++result.failures;
                result.messages.push_back(result.name + " level " + std::to_string(lvl) + ": run-time error " +
                                          std::to_string(failure.number()) + ": " + failure.description());
                continue;
            }
            for (int type = 1; type <= types; ++type) {
                for (int n = 0; n < options.seeds; ++n) {
                    const std::uint64_t seed = options.seedBase + static_cast<std::uint64_t>(n);
                    std::ostringstream what;
                    what << result.name << " level " << lvl << " type " << type << " seed " << seed;
                    watchdog.start(what.str());
                    handlerFailure.clear();
                    ProblemOutcome outcome;
                    try {
                        outcome = sweepOne(options, *entry, lvl, type, seed);
                    } catch (const platform::RuntimeFailure& failure) {
                        outcome.failure = "run-time error " + std::to_string(failure.number()) + ": " + failure.description();
                    } catch (const platform::WaitCancelled&) {
                        outcome.failure = "a wait was cancelled";
                    } catch (const std::exception& e) {
                        outcome.failure = std::string("exception: ") + e.what();
                    }
                    watchdog.finish();
                    types = std::max(types, outcome.types);
                    if (outcome.failure.empty() && !handlerFailure.empty()) outcome.failure = "handler failed: " + handlerFailure;
                    ++result.problems;
                    if (jsonl.isOpen() && !outcome.record.isEmpty()) writeRecord(jsonl, outcome.record);
                    if (!outcome.failure.empty()) {
                        ++result.failures;
                        if (result.messages.size() < 20) result.messages.push_back(what.str() + ": " + outcome.failure);
                        continue;
                    }
                    result.solutionSteps += outcome.steps;
                    result.allMicros += outcome.buildMicros + outcome.checkMicros + outcome.solutionMicros;
                    result.buildMicros.push_back(outcome.buildMicros);
                    result.checkMicros.push_back(outcome.checkMicros);
                }
            }
        }
        report.sections.push_back(std::move(result));
    }
    platform::setFailureAction(previousAction);
    if (scripted)
        platform::DialogScript::start(previousDialogHandler);
    else
        platform::DialogScript::stop();
    forceTIPE(0);
    platform::forceSeed(std::nullopt);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    report.peakKilobytes = usage.ru_maxrss;
    return report;
}

namespace {

// One line of figures: the problems, the medians, and milliseconds per problem over every phase
// of the problems that passed.
std::string figuresLine(const SectionResult& s)
{
    const std::size_t passed = s.buildMicros.size();
    char line[320];
    std::snprintf(line, sizeof line,
                  "%-6s problems %6d  failures %4d  solution steps %7ld  build+draw median %6.0f us  p99 %6.0f us  "
                  "check median %6.0f us  all phases %7.3f ms/problem",
                  s.name.c_str(), s.problems, s.failures, s.solutionSteps, percentile(s.buildMicros, 0.5),
                  percentile(s.buildMicros, 0.99), percentile(s.checkMicros, 0.5),
                  passed == 0 ? 0.0 : s.allMicros / 1000 / static_cast<double>(passed));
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
        all.buildMicros.insert(all.buildMicros.end(), s.buildMicros.begin(), s.buildMicros.end());
        all.checkMicros.insert(all.checkMicros.end(), s.checkMicros.begin(), s.checkMicros.end());
    }
    out << figuresLine(all) << "\n";
    out << "peak memory " << report.peakKilobytes / 1024 << " MiB\n";
    out << (report.ok() ? "sweep passed" : "sweep FAILED") << "\n";
    return out.str();
}

}  // namespace vovevez::sweep
