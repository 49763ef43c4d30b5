// The sweep's records: the worked solution step by step as the student sees it, and every record
// rebuilt, field for field, from the probe arguments it carries.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "boxes/solution_grid.h"
#include "core/shared_state.h"
#include "graphing/graph_paper.h"
#include "lesson/lesson_cycle.h"
#include "lesson/lesson_face.h"
#include "lesson/solution_steps.h"
#include "lesson/stepping.h"
#include "platform/form.h"
#include "render/pbox_print.h"
#include "support/temporary_folder.h"
#include "sweep/problem_records.h"
#include "sweep/sweep_engine.h"

namespace vovevez {
namespace {

QJsonObject parsed(const std::string& json) { return QJsonDocument::fromJson(QByteArray::fromStdString(json)).object(); }

QJsonObject parsed(const QByteArray& json) { return QJsonDocument::fromJson(json).object(); }

// The probe's request in a record's arguments ("gen" and what follows it).
std::optional<sweep::RecordRequest> requestOf(const std::string& json)
{
    const QJsonArray probe = parsed(json)["probe"].toArray();
    if (probe.isEmpty() || probe[0] != "gen") return std::nullopt;
    std::vector<std::string> args;
    for (qsizetype n = 1; n < probe.size(); ++n) args.push_back(probe[n].toString().toStdString());
    return sweep::readGenArguments(args);
}

std::size_t tableIndexOf(const LessonEntry& entry) { return static_cast<std::size_t>(&entry - lessonTable().data()); }

class RecordsTest : public testing::TemporaryFolderTest {
protected:
    void TearDown() override
    {
        setLessonHook(nullptr);
        TemporaryFolderTest::TearDown();
    }

    // The process as a fresh one finds it: no window, the shared state's starting values and a
    // folder of its own (the class database the sweep signs in to is made anew).
    void freshStart()
    {
        platform::unloadAllForms();
        resetSharedState();
        scratch_.emplace_back(std::make_unique<QTemporaryDir>());
        ASSERT_TRUE(scratch_.back()->isValid());
        QDir::setCurrent(scratch_.back()->path());
    }

    // The records of the sweep of one section, made as a worker of vovevez-sweep --jsonl makes
    // them.
    std::vector<sweep::Record> sweptRecords(const LessonEntry& entry, int seeds)
    {
        freshStart();
        sweep::Options options;
        options.seeds = seeds;
        options.jsonlPath = "-";
        sweep::Session session(options);
        return session.run(sweep::Unit{tableIndexOf(entry), 1, sweep::Unit::wholeSection, 1, seeds}).records;
    }

    std::vector<std::unique_ptr<QTemporaryDir>> scratch_;
};

// --- The worked solution in the records ------------------------------------------------------

// A section of two levels: the first has two types (a right answer leaves the lesson on the
// problem), the second none (a right answer ends the lesson, so its solution is played apart).
void twoLevelGenerator()
{
    TOPlevel = 2;
    PROBLEM = "3x=12";
    INSTRUCTIONS = "Solve.";
    ANS = "4";
    CPT = "4";
    CPTgraph = "line";
    if (level == 1) {
        maxTIPE = 2;
        getTIPE();
    }
}

// Prints, draws on the graph paper and in the grid, waits for the timer, and clears the paper.
void drawingSolution()
{
    steps::printLine("3x=12");
    steps::explain("Divide by 3.");
    LFface->graph.Circle(24, 36, 4, 255);
    Delay(100);
    LFface->graph.Circle(24, 36, 4, 255);
    setupGRIDpixENTRY();
    GRIDpixENTRY(1, 2, "12");
    PAWS();
    LFface->graph.Cls();
    steps::printLine("RXx=D4", 1, true);
    steps::endSolution();
}

// The steps without the places where the problem box's items were drawn.
QJsonArray withoutPlaces(const QJsonArray& steps)
{
    QJsonArray out;
    for (const QJsonValue& step : steps) {
        QJsonArray items;
        for (const QJsonValue& item : step.toArray()) {
            QJsonObject object = item.toObject();
            object.remove("at");
            items.append(object);
        }
        out.append(items);
    }
    return out;
}

// Each step holds what it shows in order: the lines given to the renderers in the display
// notation, the grid cells, and what it draws on a picture in the picture's own values. A timed
// wait does not end a step, a drawing done again just as it was shows nothing new, and a picture
// cleared is told. The solution recorded is the problem's own, also where a right answer moved
// the lesson on before it was played.
TEST_F(RecordsTest, StepsHoldTheLinesCellsAndDrawingsOfEachPause)
{
    setLessonHook([](const LessonEntry&, bool solution) { solution ? drawingSolution() : twoLevelGenerator(); });
    // The line "3x=12" is the problem statement printed again: the bar under it comes with it.
    const QJsonArray expected = {
        QJsonArray{QJsonObject{{"in", "pbox"}, {"text", "3x=12"}},
                   QJsonObject{{"in", "pbox"}, {"draws", "filled box (0,1304)-(11160,1404) black"}},
                   QJsonObject{{"in", "mbox"}, {"text", "Divide by 3."}}},
        QJsonArray{QJsonObject{{"in", "graph"}, {"draws", "point (2,3) red"}},
                   QJsonObject{{"in", "grid"}, {"cell", QJsonArray{1, 2}}, {"text", "12"}}},
        QJsonArray{QJsonObject{{"in", "graph"}, {"draws", "cleared"}},
                   QJsonObject{{"in", "pbox"}, {"text", "RXx=D4"}, {"colour", true}}},
    };
    sweep::Options options;
    options.seeds = 1;
    options.seedBase = 40;
    options.jsonlPath = "-";
    sweep::Session session(options);
    const std::size_t first = tableIndexOf(lessonTable()[0]);
    for (const auto& [level, type] : {std::pair{1, 2}, std::pair{2, 1}}) {
        SCOPED_TRACE(::testing::Message() << "level " << level);
        const sweep::UnitResult result = session.run(sweep::Unit{first, level, type, 40, 1});
        ASSERT_TRUE(result.messages.empty()) << result.messages[0].text;
        ASSERT_EQ(result.records.size(), 1u);
        const QJsonObject record = parsed(result.records[0].json);
        EXPECT_EQ(withoutPlaces(record["STEPS"].toArray()), expected) << result.records[0].json;
        EXPECT_EQ(record["PROBLEM"].toString(), "3x=12");
    }
}

// Prints a line at a place of its own, draws a line across the box itself, prints the problem
// statement again lower down (with the bar under it) and prints a line whose characters are all
// hidden.
void placedSolution()
{
    CENTER = "";
    pbX = 1500;
    pbY = 3000;
    v = "x=4";
    PBOXprint();
    LFface->pbox.DrawWidth = 2;
    LFface->pbox.Line(300, 4500, 3300, 4500);
    pbX = 100;
    pbY = 3600;
    v = PROBLEM;
    PBOXprint();
    steps::printLine("RX7D", 1, true);
    steps::endSolution();
}

// Every item of the problem box says where its ink stands, in the box's pixels ([left, top,
// right, bottom], the right and bottom edges outside): a line given to the renderer the glyphs it
// drew, a line the solution draws itself its stroke, and the bar under a statement printed again
// is an item of its own under the statement's text. A line whose characters are all hidden left
// no ink.
TEST_F(RecordsTest, ProblemBoxItemsSayWhereTheyWereDrawn)
{
    setLessonHook([](const LessonEntry&, bool solution) {
        if (solution) return placedSolution();
        twoLevelGenerator();
        CPTgraph = "";
    });
    sweep::Options options;
    options.seeds = 1;
    options.jsonlPath = "-";
    sweep::Session session(options);
    const sweep::UnitResult result = session.run(sweep::Unit{tableIndexOf(lessonTable()[0]), 2, 1, 1, 1});
    ASSERT_EQ(result.records.size(), 1u);
    const QJsonArray steps = parsed(result.records[0].json)["STEPS"].toArray();
    ASSERT_EQ(steps.size(), 1) << result.records[0].json;
    const QJsonArray items = steps[0].toArray();
    ASSERT_EQ(items.size(), 5) << result.records[0].json;
    const auto at = [&items](int n) {
        std::vector<int> box;
        for (const QJsonValue& edge : items[n]["at"].toArray()) box.push_back(edge.toInt());
        return box;
    };

    // "x=4" from (1500, 3000): its glyphs stand between the first character's cell and the end of
    // the last one's, inside their row, below its top; as the renderer draws it again on the box.
    EXPECT_EQ(items[0]["text"], "x=4");
    LFface->pbox.Cls();
    CENTER = "";
    pbX = 1500;
    pbY = 3000;
    v = "x=4";
    PBOXprint();
    const platform::DrawRecord& record = LFface->pbox.drawRecord();
    const auto first = std::find_if(record.begin(), record.end(), [](const platform::DrawOp& op) { return op.text == "x"; });
    const auto last = std::find_if(record.begin(), record.end(), [](const platform::DrawOp& op) { return op.text == "4"; });
    ASSERT_TRUE(first != record.end() && last != record.end());
    const std::vector<int> text = at(0);
    ASSERT_EQ(text.size(), 4u);
    EXPECT_GE(text[0], first->x / 15 - 2);
    EXPECT_LE(text[0], first->x / 15 + 3);
    EXPECT_GE(text[2], last->x2 / 15 - 4);
    EXPECT_LE(text[2], last->x2 / 15 + 1);
    EXPECT_GT(text[1], first->y / 15);
    EXPECT_LT(text[1], (first->y + first->height / 2) / 15);
    EXPECT_GT(text[3], text[1]);
    EXPECT_LE(text[3], (first->y + first->height) / 15 + 1);

    // The line from (300, 4500) to (3300, 4500), two pixels wide: a pixel either side.
    EXPECT_EQ(items[1]["draws"], "line (300,4500)-(3300,4500) black");
    EXPECT_EQ(at(1), (std::vector<int>{19, 299, 221, 301}));

    // The statement printed again, then the bar under it across the whole box.
    EXPECT_EQ(items[2]["text"], "3x=12");
    const std::vector<int> statement = at(2);
    ASSERT_EQ(statement.size(), 4u);
    EXPECT_GT(statement[1], 3600 / 15);
    EXPECT_TRUE(items[3]["draws"].toString().startsWith("filled box (0,")) << items[3]["draws"].toString().toStdString();
    const std::vector<int> bar = at(3);
    ASSERT_EQ(bar.size(), 4u);
    EXPECT_EQ(bar[0], 0);
    EXPECT_GE(bar[2], LFface->pbox.width() / 15);
    EXPECT_GE(bar[1], statement[3]);
    EXPECT_NEAR(bar[3] - bar[1], 100 / 15 + 1, 1);

    // Hidden characters leave no ink.
    EXPECT_EQ(items[4]["text"], "RX7D");
    EXPECT_FALSE(items[4].toObject().contains("at"));
}

// Lays the graph paper, marks a point, draws the axes again over it and pauses; then clears the
// picture, lays the paper afresh and marks the point again.
void paperSolution()
{
    showgraph();
    LFface->graph.Circle(24, 36, 4, 255);
    drawtheAXES();
    PAWS();
    LFface->graph.Cls();
    showgraph();
    LFface->graph.Circle(-24, 12, 4, 255);
    steps::endSolution();
}

// A paper is told as one item naming its window, not as the lines and labels it is made of; its
// axes drawn again over a picture show nothing new; laid again on a cleared picture, it is told
// again.
TEST_F(RecordsTest, APaperLaidIsToldAsItsWindow)
{
    setLessonHook([](const LessonEntry&, bool solution) {
        if (solution) return paperSolution();
        twoLevelGenerator();
        CPTgraph = "";
    });
    const QJsonObject paper{{"in", "graph"}, {"draws", "paper x -8 to 8, y -8 to 8"}};
    const QJsonArray expected = {
        QJsonArray{paper, QJsonObject{{"in", "graph"}, {"draws", "point (2,3) red"}}},
        QJsonArray{QJsonObject{{"in", "graph"}, {"draws", "cleared"}}, paper,
                   QJsonObject{{"in", "graph"}, {"draws", "point (-2,1) red"}}},
    };
    sweep::Options options;
    options.seeds = 1;
    options.jsonlPath = "-";
    sweep::Session session(options);
    const sweep::UnitResult result = session.run(sweep::Unit{tableIndexOf(lessonTable()[0]), 2, 1, 1, 1});
    ASSERT_TRUE(result.messages.empty()) << result.messages[0].text;
    ASSERT_EQ(result.records.size(), 1u);
    EXPECT_EQ(parsed(result.records[0].json)["STEPS"].toArray(), expected) << result.records[0].json;
}

// On the number line of 3.9, the brackets the solution prints over the answer's end point are
// told (where the answer typed drew the same bracket before the solution cleared the line), and
// the invisible circle that moves the pen there is not.
TEST_F(RecordsTest, TheNumberLineBracketsOfASolutionAreTold)
{
    const std::vector<sweep::Record> records = sweptRecords(*findLesson(3, 9, 9), 1);
    int seen = 0;
    for (const sweep::Record& r : records) {
        if (r.level != 2) continue;
        const QJsonObject record = parsed(r.json);
        SCOPED_TRACE(r.json.substr(0, 300));
        const QString problem = record["PROBLEM"].toString();
        const int end = problem.mid(problem.lastIndexOf(QRegularExpression("[^-0-9]")) + 1).toInt();
        const QString bracket = QString("()[]").mid(r.type - 1, 1);
        const QJsonObject told{{"in", "numberline"},
                               {"draws", QString("text \"%1\" at %2 black").arg(bracket).arg(end - 0.5)}};
        bool found = false;
        for (const QJsonValue& step : record["STEPS"].toArray())
            for (const QJsonValue& item : step.toArray()) {
                found = found || item.toObject() == told;
                EXPECT_FALSE(item["draws"].toString().startsWith("point")) << item["draws"].toString().toStdString();
            }
        EXPECT_TRUE(found) << QJsonDocument(told).toJson().toStdString();
        ++seen;
    }
    EXPECT_EQ(seen, 4);
}

// In a real section whose every right answer passes the level (8.11), the worked solution of
// each record ends with that record's own answer, not the next level's.
TEST_F(RecordsTest, TheSolutionOfALevelPassedIsTheRecordsOwn)
{
    const std::vector<sweep::Record> records = sweptRecords(*findLesson(8, 11, 11), 2);
    ASSERT_EQ(records.size(), 12u);
    for (const sweep::Record& r : records) {
        const QJsonObject record = parsed(r.json);
        SCOPED_TRACE(r.json.substr(0, 300));
        const QJsonArray steps = record["STEPS"].toArray();
        ASSERT_GE(steps.size(), 3);
        QString lastLines;
        for (const QJsonValue& shown : steps.last().toArray())
            if (shown["in"] == "pbox") lastLines += shown["text"].toString() + "\n";
        EXPECT_TRUE(lastLines.contains(record["ANS"].toString())) << lastLines.toStdString();
    }
}

// --- The figure a problem shows -------------------------------------------------------------

// The records of one level of a section's sweep.
std::vector<QJsonObject> recordsOfLevel(const std::vector<sweep::Record>& records, std::int32_t level)
{
    std::vector<QJsonObject> out;
    for (const sweep::Record& r : records)
        if (r.level == level) out.push_back(parsed(r.json));
    return out;
}

// The numbers of a point "(x,y)" at `from` in `text`.
std::pair<double, double> pointIn(const QString& text, qsizetype from = 0)
{
    const QRegularExpressionMatch m = QRegularExpression(R"(\((-?[0-9.]+),(-?[0-9.]+)\))").match(text, from);
    EXPECT_TRUE(m.hasMatch()) << text.toStdString();
    return {m.captured(1).toDouble(), m.captured(2).toDouble()};
}

// 10.5 level 3 asks for the sign of a function of the angle its figure draws: the key follows
// from the terminal side in FIGURE (the first line drawn, from the point to the origin) and the
// function named in PROBLEM, by the signs of the coordinates alone. 7.1 level 3 asks for the
// coordinates of the point its figure shows.
TEST_F(RecordsTest, TheKeyOfAFigureProblemFollowsFromItsRecord)
{
    const std::vector<QJsonObject> signs = recordsOfLevel(sweptRecords(*findLesson(10, 5, 5), 2), 3);
    ASSERT_EQ(signs.size(), 12u);
    for (const QJsonObject& record : signs) {
        SCOPED_TRACE(QJsonDocument(record["FIGURE"].toArray()).toJson(QJsonDocument::Compact).toStdString());
        const QJsonArray figure = record["FIGURE"].toArray();
        ASSERT_GE(figure.size(), 2);
        EXPECT_EQ(figure[0].toObject(), (QJsonObject{{"in", "graph"}, {"draws", "paper x -8 to 8, y -8 to 8"}}));
        const QString side = figure[1]["draws"].toString();
        ASSERT_TRUE(side.startsWith("line (") && side.contains(")-(0,0)")) << side.toStdString();
        const auto [x, y] = pointIn(side);
        const QString function = record["PROBLEM"].toString().left(3);
        const bool positive = function == "sin" || function == "csc"   ? y > 0
                              : function == "cos" || function == "sec" ? x > 0
                                                                       : x * y > 0;
        EXPECT_EQ(record["CPT"].toString(), positive ? "+" : "-") << record["PROBLEM"].toString().toStdString();
    }
    const std::vector<QJsonObject> points = recordsOfLevel(sweptRecords(*findLesson(7, 1, 1), 1), 3);
    ASSERT_FALSE(points.empty());
    for (const QJsonObject& record : points) {
        const QJsonArray figure = record["FIGURE"].toArray();
        ASSERT_EQ(figure.size(), 2) << QJsonDocument(figure).toJson().toStdString();
        const auto [x, y] = pointIn(figure[1]["draws"].toString());
        EXPECT_EQ(record["CPT"].toString(), QString("(%1,%2)").arg(x).arg(y));
    }
}

// No figure: a bare paper on which the answer is to be plotted (7.2), and what a worked solution
// left open (10.11's figure window stays over the next problem, which draws nothing on it).
TEST_F(RecordsTest, APaperToPlotOnOrASolutionsFigureIsNoFigure)
{
    for (const LessonEntry* entry : {findLesson(7, 2, 2), findLesson(10, 11, 11)}) {
        const std::vector<sweep::Record> records = sweptRecords(*entry, 1);
        ASSERT_FALSE(records.empty());
        for (const sweep::Record& r : records) EXPECT_FALSE(parsed(r.json).contains("FIGURE")) << r.json.substr(0, 300);
    }
}

// --- Every record rebuilt ----------------------------------------------------------------------

// The sections whose problems look at what the problem before them left, and 8.11, whose every
// solution is played apart.
const char* const carryingSections[] = {"1.6", "3.9", "3.10", "4.3", "6.5", "7.7", "8.11", "9.3", "10.4", "10.5", "12.3"};

const LessonEntry& sectionNamed(const std::string& name)
{
    const int chapter = std::stoi(name.substr(0, name.find('.')));
    const int section = std::stoi(name.substr(name.find('.') + 1));
    return *findLesson(chapter, chapter == 12 ? 1 : section, section);
}

// Every record of these sections at two seeds is rebuilt by the probe's path, equal in every
// field. Each record's arguments name its own problem in the same sweep; played up to the
// section's last problem, that sweep makes every record before it as it makes it when played up
// to that one, so one rebuild per section rebuilds them all.
TEST_F(RecordsTest, TheProbesArgumentsRebuildEveryRecord)
{
    for (const char* name : carryingSections) {
        SCOPED_TRACE(name);
        const LessonEntry& entry = sectionNamed(name);
        const std::vector<sweep::Record> records = sweptRecords(entry, 2);
        ASSERT_FALSE(records.empty());
        for (const sweep::Record& r : records) {
            const auto request = requestOf(r.json);
            ASSERT_TRUE(request) << r.json;
            EXPECT_EQ(request->entry, &entry);
            EXPECT_EQ(std::tuple(request->level, request->type, request->seed), std::tuple(r.level, r.type, r.seed));
            EXPECT_EQ(std::tuple(request->options.seeds, request->options.seedBase, request->options.oneProblem),
                      std::tuple(2, std::uint64_t{1}, false));
        }
        const auto request = requestOf(records.back().json);
        ASSERT_TRUE(request);
        freshStart();
        const std::vector<sweep::Record> rebuilt = sweep::rebuildRecords(*request).records;
        ASSERT_EQ(rebuilt.size(), records.size());
        for (std::size_t n = 0; n < records.size(); ++n)
            EXPECT_EQ(parsed(rebuilt[n].json), parsed(records[n].json)) << records[n].json.substr(0, 300);
    }
}

// The programs themselves: vovevez-probe, given a record's arguments, prints the record that
// vovevez-sweep --jsonl wrote, in a section of chapter 3, a graph section and a part of chapter 12.
TEST_F(RecordsTest, TheProbeProgramRebuildsWhatTheSweepProgramWrote)
{
    const char* sweepProgram = std::getenv("VOVEVEZ_SWEEP");
    const char* probeProgram = std::getenv("VOVEVEZ_PROBE");
    ASSERT_TRUE(sweepProgram && probeProgram) << "VOVEVEZ_SWEEP and VOVEVEZ_PROBE name the programs";
    for (const char* name : {"3.10", "7.7", "12.3"}) {
        SCOPED_TRACE(name);
        QProcess sweepRun;
        sweepRun.start(sweepProgram, {"--section", name, "--seeds", "2", "--jsonl", "records.jsonl"});
        ASSERT_TRUE(sweepRun.waitForFinished(600000));
        ASSERT_EQ(sweepRun.exitCode(), 0) << sweepRun.readAllStandardOutput().toStdString();
        QFile file("records.jsonl");
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        std::vector<QJsonObject> records;
        while (!file.atEnd()) records.push_back(parsed(file.readLine()));
        ASSERT_GE(records.size(), 2u);
        // The first record, and the last, whose rebuilding plays the whole section before it.
        for (const QJsonObject& record : {records.front(), records.back()}) {
            QStringList args;
            for (const QJsonValue& value : record["probe"].toArray()) args << value.toString();
            QProcess probeRun;
            probeRun.start(probeProgram, args);
            ASSERT_TRUE(probeRun.waitForFinished(600000));
            EXPECT_EQ(probeRun.exitCode(), 0) << probeRun.readAllStandardError().toStdString();
            EXPECT_EQ(parsed(probeRun.readAllStandardOutput()), record) << args.join(' ').toStdString();
        }
    }
}

}  // namespace
}  // namespace vovevez
