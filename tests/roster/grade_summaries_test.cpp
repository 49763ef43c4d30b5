/*
 * Checks how stored counts of right answers and tries become percentages, level marks, a grade bar
 * and a grade sheet, and when a grade row read earlier may be used again. The fixture fills two
 * lessons of table PD01001 and names its owner in globals. Each test then sets the chapter, lesson
 * or level globals, calls the routine, and compares the globals it leaves. Recording views hooked
 * into rosterViews() stand in for the screen and log what is drawn. The tests of kept rows write
 * between two looks and expect the second to see the write.
 */
#include <functional>

#include "platform/dialogs.h"
#include "roster/current_grade_row.h"
#include "roster/grade_summaries.h"
#include "roster_fixture.h"

namespace vovevez {
namespace {

using platform::Chr;
using platform::LockType;
using platform::Variant;

TEST(GradePercent, RoundsHalvesToTheEvenNeighbour)
{
    struct Case {
        int right, tries, percent;
    };
    // Exact halves go to the even whole number: 5/8 is 62.5 and gives 62, 139/200 is 69.5 and
    // gives 70, 1/8 is 12.5 and gives 12, 3/8 is 37.5 and gives 38. 32767 is the largest 16-bit
    // count; multiplying it by 100 needs a wider type.
    const Case cases[] = {
        {5, 8, 62}, {139, 200, 70}, {7, 10, 70}, {2, 3, 67}, {0, 4, 0}, {1, 8, 12}, {3, 8, 38}, {8, 8, 100},
        {32767, 32767, 100},
    };
    for (const Case& c : cases) EXPECT_EQ(gradePercent(c.right, c.tries), c.percent) << c.right << "/" << c.tries;
}

// The default teacher's grade table with some work done in chapter 1:
// lesson 1: level 1 5/8, level 2 139/200, level 3 7/10, level 4 2/3, level 5 0/4, LastLevel 4;
// lesson 2: level 1 1/1.
class GradeSummaries : public testing::RosterTest {
protected:
    void SetUp() override
    {
        RosterTest::SetUp();
        createFirstDatabase();
        setLevels(1, 1, {{5, 8}, {139, 200}, {7, 10}, {2, 3}, {0, 4}}, 4);
        setLevels(1, 2, {{1, 1}}, 1);
        // The tests start with the shared connection closed, so a routine that needs it must open
        // it or the test must.
        cnn->Close();
        StudentPW = "PD01001";
        classCODE = "01";
        studentCODE = "001";
    }

    void setLevels(int chapter, int lesson, const std::vector<std::pair<int, int>>& levels, int lastLevel)
    {
        auto row = rows("PD01001", gradeRowKey(chapter, lesson), LockType::Pessimistic);
        // Fields are set by position: level k has its right answers at 3k and its tries at 3k+1,
        // so level 1 uses 3 and 4, level 5 uses 15 and 16. Levels beyond the list keep their
        // counts, and an empty list changes LastLevel alone.
        for (std::size_t k = 1; k <= levels.size(); ++k) {
            row->setField(static_cast<int>(3 * k), levels[k - 1].first);
            row->setField(static_cast<int>(3 * k + 1), levels[k - 1].second);
        }
        row->setField("LastLevel", lastLevel);
        row->Update();
    }

    static std::string marks(std::initializer_list<int> codes)
    {
        // Builds the expected marks from character codes: in these tests 254 marks a level at 70
        // percent or more, 253 one tried but below that, and 168 one never tried.
        std::string text;
        for (int code : codes) text += Chr(code);
        return text;
    }
};

TEST_F(GradeSummaries, TheLastLevelOfALessonStartsIt)
{
    CHAPter = 1;
    lessonX = 1;
    GETlastLEVEL();
    EXPECT_EQ(LASTLEVEL, 4);
    EXPECT_EQ(level, 4);
    EXPECT_TRUE(cnn->isOpen());

    // The pointer is kept to show that the second look uses the same connection object and does
    // not make a new one.
    const auto first = cnn;
    lessonX = 2;
    GETlastLEVEL();
    EXPECT_EQ(level, 1);
    EXPECT_EQ(cnn, first);
    EXPECT_EQ(TABLENAME, "PD01001");

    // A lesson without its row, or whose row holds no level, starts at level 1; the lesson then
    // tells what is wrong with the table.
    lessonX = 16;
    // A level other than 1 is set first, so the 1 expected below cannot be a leftover of the look
    // before.
    level = 5;
    GETlastLEVEL();
    EXPECT_EQ(level, 1);
    lessonX = 1;
    cnn->Close();
    auto row = rows("PD01001", gradeRowKey(1, 1), LockType::Pessimistic);
    // An empty Variant stores Null, so the row exists but holds no level.
    row->setField("LastLevel", Variant());
    row->Update();
    row->Close();
    GETlastLEVEL();
    EXPECT_EQ(level, 1);
}

// The row read last is used again only while nothing in the file changed: a write through
// another connection, through the shared one, or a new table all make the next read see the file.
TEST_F(GradeSummaries, AKeptGradeRowNeverHidesAWrite)
{
    CHAPter = 1;
    lessonX = 1;
    const struct {
        const char* how;
        std::function<void(int)> write;
    } writers[] = {
        {"another connection", [&](int last) { setLevels(1, 1, {}, last); }},
        {"the shared connection",
         [](int last) {
             platform::Recordset row;
             row.Open(cnn, "PD01001", gradeRowKey(1, 1), LockType::Pessimistic);
             row.setField("LastLevel", last);
             row.Update();
         }},
        {"a change of the tables and a write in one unit",
         [](int last) {
             // The new table and the changed row are committed together, so the next look must
             // notice a unit that changed the schema as well as the data.
             cnn->inTransaction([&] {
                 platform::Catalog(cnn).Append({"Scratch", 64, {{"x", platform::ColumnType::Short, 0, {}, false, {}}}, {}});
                 platform::Recordset row;
                 row.Open(cnn, "PD01001", gradeRowKey(1, 1), LockType::Pessimistic);
                 row.setField("LastLevel", last);
                 row.Update();
             });
         }},
    };
    int last = 4;
    for (const auto& writer : writers) {
        SCOPED_TRACE(writer.how);
        // This look fills the kept row; without it the look after the write would have nothing old
        // to reuse. Starting from the fixture's 4, the three writers store 5, 6 and 7.
        GETlastLEVEL();
        ASSERT_EQ(level, last);
        writer.write(++last);
        GETlastLEVEL();
        EXPECT_EQ(level, last);
    }
}

// A row kept by a grade write (its stamp taken inside the write's unit of work) or confirmed by
// a reading of the grade displays serves no later look once another connection wrote the row;
// inside one reading, the looks show the one reading its first look confirmed.
TEST_F(GradeSummaries, ARowKeptByAWriteOrAReadingNeverHidesALaterWrite)
{
    CHAPter = 1;
    lessonX = 1;
    const struct {
        const char* how;
        std::function<void(int)> keep;
    } keepers[] = {
        {"written through the shared connection",
         [](int last) {
             // SetUp closed the shared connection, so it is opened again before the unit of work
             // begins.
             reopenCnn();
             platform::Recordset row;
             platform::Connection::DataStamp written;
             cnn->inTransaction([&] {
                 row.Open(cnn, "PD01001", gradeRowKey(1, 1), LockType::Pessimistic);
                 row.setField("LastLevel", last);
                 row.Update();
                 // The stamp is taken after Update, so it covers the row's own write, and inside
                 // the unit, so a write of another connection cannot slip in between and be taken
                 // for known.
                 written = cnn->dataStamp();
             });
             keepGradeRow(row, written);
             row.Close();
         }},
        {"looked at twice in a reading that has ended",
         [this](int last) {
             setLevels(1, 1, {}, last);
             // The reading lasts as long as this object, so it has ended when the lambda returns
             // and the next look must check the file again.
             GradeRowReading reading;
             GETlastLEVEL();
             GETlastLEVEL();
         }},
    };
    // For the first keeper the values run so: it stores 5, another connection writes 6, and the
    // new reading shows 6. A write of 7 during that reading stays unseen until the reading ends,
    // and then 7 shows. The second keeper goes on with 8, 9 and 10.
    int last = 4;
    for (const auto& keeper : keepers) {
        SCOPED_TRACE(keeper.how);
        keeper.keep(++last);
        GETlastLEVEL();
        ASSERT_EQ(level, last);

        setLevels(1, 1, {}, ++last);  // another connection
        {
            GradeRowReading reading;
            GETlastLEVEL();
            EXPECT_EQ(level, last);
            setLevels(1, 1, {}, last + 1);
            GETlastLEVEL();
            EXPECT_EQ(level, last) << "one reading shows one row";
        }
        ++last;
        GETlastLEVEL();
        EXPECT_EQ(level, last);
    }
}

TEST_F(GradeSummaries, LevelMarksShowPassedTriedAndUntriedLevels)
{
    // A map leaves its elements in place when others are added, so the pointers handed out by
    // levelBar stay good while further lessons get their pictures.
    std::map<int, testing::RecordingPicture> bars;
    rosterViews().levelBar = [&](int lesson) { return &bars.try_emplace(lesson, 2000, 100).first->second; };
    CHapLIST = 1;
    MINIgrade();

    // Lesson 1 has 62, 70, 70, 67 and 0 percent, then three levels without tries. 0/4 counts as
    // tried, not as untried.
    EXPECT_EQ(gradeBAR[1], marks({253, 254, 254, 253, 253, 168, 168, 168}));
    EXPECT_EQ(gradeBAR[2], marks({254, 168, 168, 168, 168, 168, 168, 168}));
    for (int n = 3; n <= 15; ++n) EXPECT_EQ(gradeBAR[n], std::string(8, Chr(168)[0])) << n;
    EXPECT_FALSE(rs->isOpen());
    EXPECT_EQ(TABLENAME, "PD01001");

    // Each level sets both colours and draws one dot. Levels 1 to 4 stand at 200 times the level,
    // levels 5 to 8 one step further right, which leaves a gap at 1000. Colour 65280 goes with
    // mark 254, 255 with 253, and 0 with 168.
    const std::vector<std::string> lesson1 = {
        "FillColor 255",   "ForeColor 255",   "circle 200 50 50",  "FillColor 65280", "ForeColor 65280",
        "circle 400 50 50", "FillColor 65280", "ForeColor 65280",  "circle 600 50 50", "FillColor 255",
        "ForeColor 255",   "circle 800 50 50", "FillColor 255",    "ForeColor 255",   "circle 1200 50 50",
        "FillColor 0",     "ForeColor 0",     "circle 1400 50 50", "FillColor 0",     "ForeColor 0",
        "circle 1600 50 50", "FillColor 0",   "ForeColor 0",       "circle 1800 50 50",
    };
    EXPECT_EQ(bars.at(1).log, lesson1);
    EXPECT_EQ(bars.size(), 15u);

    // A chapter without rows leaves every mark blank; the dots keep the pen they had.
    bars.clear();
    CHapLIST = 0;
    MINIgrade();
    for (int n = 1; n <= 15; ++n) EXPECT_EQ(gradeBAR[n], std::string(8, ' '));
    // The pictures were cleared, so a log that begins with a circle shows that no colour was set
    // before the first dot.
    EXPECT_EQ(bars.at(15).log.front(), "circle 200 50 50");
}

TEST_F(GradeSummaries, LevelMarksTellADoubledLessonAndShowTheOthers)
{
    // A second row of lesson 2 (made again by hand) is a damaged table: the lesson's marks stay
    // blank and the damage is told. Rows of other chapters and a row without a lesson show nowhere.
    {
        auto row = rows("PD01001", {}, LockType::Pessimistic);
        const struct {
            Variant chapter, lesson;
            // The first row doubles lesson 2 of chapter 1 and the second doubles lesson 3 of
            // chapter 2. The 9/9 rows would show as passed if they reached a wrong lesson, such as
            // lesson 3 of chapter 1.
            int right, tries;
        } added[] = {{1, 2, 0, 5}, {2, 3, 9, 9}, {1, Variant(), 9, 9}};
        for (const auto& a : added) {
            row->AddNew();
            row->setField("Chapter", a.chapter);
            row->setField("Lesson", a.lesson);
            row->setField("L1R", a.right);
            row->setField("L1T", a.tries);
            row->setField("LastLevel", 1);
            row->Update();
        }
    }
    const bool scripted = platform::DialogScript::running();
    // start gives back the handler that was there before, so the end of the test can put it back.
    // Until then a dialog without a queued reply fails the test.
    const auto previous = platform::DialogScript::start(
        [](const platform::ShownDialog& d) { ADD_FAILURE() << "unexpected dialog " << d.prompt; });
    const struct {
        int chapter;
        int lesson;
        std::string marks;
        std::string told;  // the damage the chapter tells
    } cases[] = {
        {1, 1, marks({253, 254, 254, 253, 253, 168, 168, 168}), "has 2 rows for chapter 1, lesson 2"},
        {1, 2, std::string(8, ' '), "has 2 rows for chapter 1, lesson 2"},
        {1, 3, std::string(8, Chr(168)[0]), "has 2 rows for chapter 1, lesson 2"},
        {2, 3, std::string(8, ' '), "has 2 rows for chapter 2, lesson 3"},
        {2, 2, std::string(8, Chr(168)[0]), "has 2 rows for chapter 2, lesson 3"},
    };
    for (const auto& c : cases) {
        platform::DialogScript::clear();
        platform::DialogScript::queueReply(platform::MsgReply::OK);
        CHapLIST = static_cast<std::int16_t>(c.chapter);
        MINIgrade();
        EXPECT_EQ(gradeBAR[c.lesson], c.marks) << c.chapter << "." << c.lesson;
        ASSERT_EQ(platform::DialogScript::shown().size(), 1u);
        EXPECT_NE(platform::DialogScript::shown()[0].prompt.find("is damaged: the grade table of Professor  Devuzudo " + c.told + "."),
                  std::string::npos)
            << platform::DialogScript::shown()[0].prompt;
    }
    if (scripted)
        platform::DialogScript::start(previous);
    else
        platform::DialogScript::stop();
}

TEST_F(GradeSummaries, TheGradeBarShowsTheCurrentLevel)
{
    testing::RecordingPicture bar(1500, 300);
    rosterViews().gradeBar = [&] { return &bar; };
    CHAPter = 1;
    lessonX = 1;

    struct Case {
        int level;
        std::int32_t right, tries;
        double percent;
        const char* greenTo;
        std::string text;
    };
    // The bar is 1500 wide, so 62 percent reaches 1500 * 62 / 100 = 930 and 70 percent reaches
    // 1050. Level 6 has no tries and must give 0 percent and No Grade instead of dividing by zero.
    const Case cases[] = {
        {1, 5, 8, 62, "930", "     5/8= 62%"},
        {2, 139, 200, 70, "1050", "     139/200= 70%"},
        {5, 0, 4, 0, "0", "     0/4= 0%"},
        {6, 0, 0, 0, "0", "      No Grade"},
    };
    for (const Case& c : cases) {
        bar.log.clear();
        level = c.level;
        currCUM();
        EXPECT_EQ(cumR, c.right);
        EXPECT_EQ(cumT, c.tries);
        EXPECT_EQ(pct0, c.percent);
        EXPECT_EQ(v, c.text);
        // The whole bar is painted in 255 first and the reached part in 65280 over it, then the
        // pen goes back to the corner for the text. Another order would hide part of the drawing.
        const std::vector<std::string> drawn = {
            "Cls", "at 0 0", "box 0 0 1500 300 255", std::string("box 0 0 ") + c.greenTo + " 300 65280", "at 0 0",
            "print [" + c.text + "]",
        };
        EXPECT_EQ(bar.log, drawn) << "level " << c.level;
    }
}

TEST_F(GradeSummaries, TheGradeSheetListsEveryTriedLevel)
{
    testing::RecordingGradeSheet sheet;
    rosterViews().gradeSheet = [&] { return &sheet; };
    StudentFirstLast = "Professor  Devuzudo";
    TheClassName = "vovevez";
    TeacherFirstName = "Professor ";
    TeacherLastName = "Devuzudo";
    openDBVovevez();
    CHapLIST = 1;
    showGRADES();

    EXPECT_EQ(sheet.shown, 1);
    EXPECT_EQ(sheet.cleared, 1);
    // The key is the grid cell, row then column: lesson 1 level 4 is {2, 4}, because two heading
    // rows come before the lessons.
    const std::map<std::pair<int, int>, std::pair<std::string, std::int32_t>> graded = {
        {{2, 1}, {"5/8=62%", 16764159}},   {{2, 2}, {"139/200=70%", 10092441}}, {{2, 3}, {"7/10=70%", 10092441}},
        {{2, 4}, {"2/3=67%", 16764159}},   {{2, 5}, {"0/4=0%", 16764159}},      {{3, 1}, {"1/1=100%", 10092441}},
    };
    for (const auto& [cell, expected] : graded) {
        EXPECT_EQ(sheet.cells[cell], expected.first);
        EXPECT_EQ(sheet.colours[cell], expected.second);
    }
    EXPECT_EQ(sheet.colours.size(), graded.size());
    EXPECT_EQ(sheet.cells[std::make_pair(1, 0)], "Chapter 1");
    EXPECT_EQ(sheet.cells[std::make_pair(1, 8)], "Level 8");
    EXPECT_EQ(sheet.cells[std::make_pair(16, 0)], "Lesson 15");
    // The 6 graded cells, 8 level headings, 15 lesson names and the chapter name make 30; a cell
    // written for an untried level would raise the count.
    EXPECT_EQ(sheet.cells.size(), graded.size() + 8 + 15 + 1);
    // pct keeps the percentage worked out last, here the 1/1 of lesson 2.
    EXPECT_EQ(pct, 100);
    EXPECT_EQ(sheet.width, 9000 + 10 * 36 + 75);
    EXPECT_EQ(sheet.captions, (std::vector<std::string>{"Professor  Devuzudo", "Class: vovevez",
                                                        "Teacher: Professor  Devuzudo", "12-14-2026"}));
    EXPECT_FALSE(rs->isOpen());

    // A chapter without rows keeps only the headings.
    CHapLIST = 0;
    showGRADES();
    EXPECT_TRUE(sheet.colours.empty());
    // The 24 headings alone remain, so the second call must have cleared the 6 grades of chapter
    // 1.
    EXPECT_EQ(sheet.cells.size(), 8u + 15u + 1u);
}

TEST_F(GradeSummaries, AMissingGradeTableIsReported)
{
    testing::RecordingGradeSheet sheet;
    std::vector<std::string> messages;
    rosterViews().gradeSheet = [&] { return &sheet; };
    rosterViews().message = [&](const std::string& text) { messages.push_back(text); };
    openDBVovevez();
    // The table is dropped through the open shared connection, so showGRADES meets a sound
    // database without this student's table. It must still show the sheet once, but without even
    // the headings.
    platform::Catalog(cnn).dropTable("PD01001");
    showGRADES();
    EXPECT_EQ(messages, std::vector<std::string>{"table NOT found !!!"});
    EXPECT_EQ(sheet.shown, 1);
    EXPECT_TRUE(sheet.cells.empty());
}

}  // namespace
}  // namespace vovevez
