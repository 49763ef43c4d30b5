/*
 * Turns the problem held in the lesson's shared globals into a JSON record, writes and reads the
 * command-line arguments that name such a problem, and runs a request again through a Session.
 * ProblemRecorder follows one problem: it is constructed before the build, then takes built,
 * checked, a stepPause for each solution step, and addSteps. Because the globals change as the
 * lesson goes on, each call reads them at its own moment. The steps come from the sweep's own
 * solution if the shown problem is unchanged since the build, otherwise from a second build played
 * apart.
 */
#include "sweep/problem_records.h"

#include <QJsonDocument>

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <tuple>

#include "core/shared_state.h"
#include "lesson/lesson_form.h"
#include "platform/form.h"
#include "platform/encoding.h"
#include "platform/runtime.h"
#include "platform/waits.h"
#include "sweep/answer_typing.h"
#include "sweep/figure_record.h"
#include "sweep/solution_apart.h"
#include "sweep/solution_record.h"
#include "sweep/sweep_engine.h"

namespace vovevez::sweep {

namespace {

QString utf8(const std::string& text) { return platform::fromCp1252(text); }

// The figure the problem just built shows, in the record when it shows one.
void addFigure(QJsonObject& record, const FigureRecorder& figure)
{
    const QJsonArray items = figure.figure();
    // With no figure the key is left out altogether, so two records without one still compare
    // equal.
    if (!items.isEmpty()) record["FIGURE"] = items;
}

}  // namespace

// CPTgraph counts in this comparison although problemRecordObject writes no field for it.
ShownProblem shownProblem() { return std::make_tuple(level, TIPE, PROBLEM, INSTRUCTIONS, ANS, CPT, CPTgraph); }

QJsonObject problemRecordObject(const LessonEntry& entry, std::int32_t lvl, std::uint64_t seed)
{
    QJsonObject record;
    record["chapter"] = entry.chapter;
    // Chapter 12 is told apart by part, so the part stands in the section field here and in
    // probeArguments; readGenArguments undoes this.
    record["section"] = entry.chapter == 12 ? entry.part : entry.section;
    record["level"] = static_cast<int>(lvl);
    record["type"] = static_cast<int>(TIPE);
    // Kept as text because a JSON number read as a double loses whole numbers above 2^53.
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

QJsonArray probeArguments(const LessonEntry& entry, std::int32_t lvl, int type, std::uint64_t seed,
                          const Options& options)
{
    QJsonArray args = {"gen",
                       QString::number(entry.chapter),
                       QString::number(entry.chapter == 12 ? entry.part : entry.section),
                       QString::number(lvl),
                       QString::number(seed),
                       "--type",
                       QString::number(type)};
    // A lone problem is named by its seed; one from a sweep also needs the sweep's size and base
    // seed.
    if (options.oneProblem) return args;
    args.append("--sweep");
    args.append(QString::number(options.seeds));
    args.append("--seed-base");
    args.append(QString::number(options.seedBase));
    return args;
}

namespace {

// A whole number of at most `digits` digits.
bool isWholeNumber(const std::string& text, std::size_t digits)
{
    // Signs, spaces and empty text are refused, so the digit limit alone keeps later conversions
    // in range: 9 digits fit a 32-bit int, 18 fit 64 bits.
    return !text.empty() && text.size() <= digits &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

}  // namespace

// Takes the arguments after the leading "gen" of probeArguments: chapter, section, level and seed,
// then name and value pairs in any order. Anything unknown, repeated or without its value gives
// nullopt.
std::optional<RecordRequest> readGenArguments(const std::vector<std::string>& args)
{
    if (args.size() < 4) return std::nullopt;
    for (std::size_t n = 0; n < 4; ++n)
        if (!isWholeNumber(args[n], n == 3 ? 18 : 9)) return std::nullopt;
    std::map<std::string, std::string> named;
    // Steps by pairs: with five arguments, n is 4 and n + 1 reaches the size, so a name without a
    // value is refused before args[n + 1] is read.
    for (std::size_t n = 4; n < args.size(); n += 2) {
        const bool known = args[n] == "--type" || args[n] == "--sweep" || args[n] == "--seed-base";
        if (!known || n + 1 >= args.size() || named.count(args[n]) ||
            !isWholeNumber(args[n + 1], args[n] == "--seed-base" ? 18 : 9))
            return std::nullopt;
        named[args[n]] = args[n + 1];
    }
    if (named.count("--seed-base") && !named.count("--sweep")) return std::nullopt;
    RecordRequest request;
    const int chapter = std::stoi(args[0]);
    const int section = std::stoi(args[1]);
    // For chapter 12 the second number is the part: "12 3" looks up section 1, part 3. Elsewhere
    // the same number is passed as both.
    request.entry = findLesson(chapter, chapter == 12 ? 1 : section, section);
    if (!request.entry || !request.entry->generator) return std::nullopt;
    request.level = std::stoi(args[2]);
    request.seed = std::stoull(args[3]);
    request.type = named.count("--type") ? std::stoi(named["--type"]) : 0;
    request.options.jsonlPath = "-";  // records, with their worked solutions
    request.options.oneProblem = !named.count("--sweep");
    if (!request.options.oneProblem) {
        request.options.seeds = std::stoi(named["--sweep"]);
        request.options.seedBase = named.count("--seed-base") ? std::stoull(named["--seed-base"]) : 1;
        if (request.options.seeds < 1) return std::nullopt;
    }
    return request;
}

// The request must have a non-null entry, as readGenArguments ensures, since it is dereferenced
// here.
UnitResult rebuildRecords(const RecordRequest& request)
{
    Session session(request.options);
    return session.recordOf(*request.entry, request.level, request.type, request.seed);
}

// The returned options hold a reference to `answers`, which must outlive every run that uses them.
Options checkOptions(const RecordRequest& request, const KeysFor& keysFor, std::vector<AnswerGiven>& answers)
{
    Options options = request.options;
    // The same course without the records: a sweep makes the same problems whether or not it
    // records them, and the answers tell of each problem's record as built.
    options.jsonlPath.clear();
    options.keysFor = keysFor;
    options.onAnswered = [&answers](const AnswerGiven& answer) { answers.push_back(answer); };
    return options;
}

KeysChecked checkKeys(const RecordRequest& request, const KeysFor& keysFor)
{
    KeysChecked out;
    RecordRequest asked = request;
    asked.options = checkOptions(request, keysFor, out.answers);
    out.sweep = rebuildRecords(asked);
    return out;
}

// Holds references to the options and the lesson entry, so both must outlive the recorder.
struct ProblemRecorder::State {
    const Options& options;
    const LessonEntry& entry;
    std::int32_t level;
    int type;
    std::uint64_t seed;
    SolutionApart apart;  // the state the build starts from
    // Empty until built() runs; checked() compares the globals against it.
    std::optional<ShownProblem> built;
    bool onCourse = true;
    std::optional<SolutionRecorder> solution;
    std::unique_ptr<FigureRecorder> figure = std::make_unique<FigureRecorder>();  // while it is built

    // Builds the recorded problem again from the state its build started from and plays its
    // worked solution into `record`.
    std::string playApart(QJsonObject& record)
    {
        std::optional<SolutionRecorder> recorder;
        SolutionApart::Steps steps;
        steps.build = [&]() -> std::string {
            QJsonObject again;
            {
                // The inner block ends this recorder before the solution plays, so the figure
                // holds only what the build drew.
                const FigureRecorder figure;
                buildProblem(entry, level, seed, type);
                again = problemRecordObject(entry, level, seed);
                addFigure(again, figure);
            }
            // The probe comes from the request and not from the build, so it is copied to leave
            // only built fields to compare. STEPS is not in the record yet.
            again["probe"] = record["probe"];
            if (again == record) return "";
            std::string failure = "the problem built again for its worked solution differs from its record in";
            // Goes through the keys of both records, so a FIGURE present in only one of them is
            // named too.
            QStringList keys = record.keys();
            for (const QString& key : again.keys())
                if (!record.contains(key)) keys.append(key);
            for (const QString& key : keys)
                if (again[key] != record[key])
                    failure += " " + key.toStdString() + " (" + QJsonDocument(QJsonArray{again[key]}).toJson(QJsonDocument::Compact).toStdString() + ")";
            return failure;
        };
        // Must run before stepPause and end, which both use the recorder it makes.
        steps.begin = [&] { recorder.emplace(); };
        steps.stepPause = [&] { recorder->stepPause(); };
        steps.end = [&] {
            record["STEPS"] = recorder->steps();
            recorder.reset();
        };
        const std::string failure = apart.play(options.stepCap, steps);
        return failure.empty() ? failure : "record: " + failure + " (its worked solution played apart)";
    }
};

ProblemRecorder::ProblemRecorder(const Options& options, const LessonEntry& entry, std::int32_t level, int type,
                                 std::uint64_t seed)
    : state_(new State{options, entry, level, type, seed})
{
}

ProblemRecorder::~ProblemRecorder() = default;

void ProblemRecorder::built()
{
    State& s = *state_;
    record_ = problemRecordObject(s.entry, s.level, s.seed);
    if (s.figure) addFigure(record_, *s.figure);
    // Ends figure recording with the build, so that later drawing stays out of the record.
    s.figure.reset();
    record_["probe"] = probeArguments(s.entry, s.level, s.type, s.seed, s.options);
    s.built = shownProblem();
}

void ProblemRecorder::checked()
{
    State& s = *state_;
    // Without a call to built() first, this is false and the solution is played apart.
    s.onCourse = s.built && *s.built == shownProblem();
    // The sweep's own worked solution is the record's while the lesson still shows its problem.
    if (s.onCourse) s.solution.emplace();
}

void ProblemRecorder::stepPause()
{
    // Does nothing when the lesson has moved to another problem, whose steps do not belong in this
    // record.
    if (state_->solution) state_->solution->stepPause();
}

// Returns empty text on success, otherwise the failure. Call it after built(), since playing apart
// compares the new build with record_.
std::string ProblemRecorder::addSteps()
{
    State& s = *state_;
    if (s.solution) {
        record_["STEPS"] = s.solution->steps();
        s.solution.reset();
        return "";
    }
    return s.playApart(record_);
}

}  // namespace vovevez::sweep
