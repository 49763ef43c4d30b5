// The dispatch from chapter and section to the section's generator, and the guards the cycle puts
// around every generator call.
#include <map>

#include "core/shared_state.h"
#include "lesson/lesson_cycle.h"
#include "lesson/lesson_form.h"
#include "support/fixture.h"

namespace vovevez::testing {
namespace {

class DispatchTest : public SharedStateTest {
protected:
    void TearDown() override
    {
        setLessonHook(nullptr);
        forceTIPE(0);
        SharedStateTest::TearDown();
    }

    // The generator name GETlesson calls for a key, or "" when it calls nothing.
    static std::string called(int chapter, int section, int part)
    {
        std::string name;
        setLessonHook([&name](const LessonEntry& entry, bool) { name = entry.generatorName; });
        CHAPter = chapter;
        SECT = static_cast<std::int16_t>(section);
        lessonX = part;
        GETlesson();
        setLessonHook(nullptr);
        return name;
    }
};

TEST_F(DispatchTest, EveryKeyOfTheTableCallsItsOwnGenerator)
{
    const std::map<int, int> sections = {{1, 9}, {2, 5}, {3, 11}, {4, 8}, {5, 8}, {6, 9},
                                         {7, 12}, {8, 12}, {9, 9}, {10, 14}, {11, 6}};
    int keys = 0;
    for (const auto& [chapter, count] : sections) {
        for (int section = 1; section <= count; ++section) {
            const std::string two = section < 10 ? "0" + std::to_string(section) : std::to_string(section);
            EXPECT_EQ(called(chapter, section, 0), "a" + std::to_string(chapter) + two);
            const LessonEntry* entry = findLesson(chapter, section, 0);
            ASSERT_NE(entry, nullptr);
            EXPECT_EQ(std::string(entry->solutionName), std::string("howto") + entry->generatorName);
            ++keys;
        }
    }
    EXPECT_EQ(called(12, 1, 1), "a1201a");
    EXPECT_EQ(called(12, 1, 2), "a1201b");
    EXPECT_EQ(called(12, 1, 3), "a1201c");
    EXPECT_EQ(keys + 3, static_cast<int>(lessonTable().size()));
}

TEST_F(DispatchTest, KeysOutsideTheTableCallNothing)
{
    struct Key {
        int chapter, section, part;
    };
    for (const Key& key : {Key{13, 1, 1}, Key{2, 6, 0}, Key{12, 1, 0}, Key{12, 1, 4}, Key{12, 2, 1}, Key{0, 0, 0},
                           Key{1, 10, 0}}) {
        EXPECT_EQ(called(key.chapter, key.section, key.part), "") << key.chapter << "." << key.section << "/" << key.part;
    }
}

TEST_F(DispatchTest, UnbuiltSectionKeepsTheRecordAndLevelPicturesFollowTheKeptTopLevel)
{
    CHAPter = 13;
    SECT = 1;
    PROBLEM = "kept";
    TOPlevel = 2;
    GETlesson();
    EXPECT_EQ(PROBLEM, "kept");
    EXPECT_EQ(TOPlevel, 2);
    for (int k = 3; k <= 8; ++k) EXPECT_FALSE(LF->PicLEVEL(k).isVisible()) << k;
    EXPECT_TRUE(LF->PicLEVEL(1).isVisible());
    EXPECT_TRUE(LF->PicLEVEL(2).isVisible());
}

TEST_F(DispatchTest, LevelPicturesShowOneToTopLevel)
{
    for (int top : {8, 3, 8, 5}) {
        setLessonHook([top](const LessonEntry&, bool) { TOPlevel = top; });
        CHAPter = 1;
        SECT = 1;
        level = 1;
        GETlesson();
        for (int k = 1; k <= 8; ++k) EXPECT_EQ(LF->PicLEVEL(k).isVisible(), k <= top) << "top " << top << " picture " << k;
    }
}

// The guards of the cycle, each with a generator that misbehaves the way some sections do.
TEST_F(DispatchTest, LevelOutsideTheSectionIsClampedAndTheProblemBuiltAgain)
{
    struct Case {
        int before, after;
    };
    for (const Case& c : {Case{8, 5}, Case{9, 5}, Case{0, 1}, Case{3, 3}}) {
        std::vector<int> builtAt;
        setLessonHook([&builtAt](const LessonEntry&, bool) {
            TOPlevel = 5;  // does not clamp, as eleven sections do not
            builtAt.push_back(level);
            PROBLEM = "level " + std::to_string(level);
        });
        CHAPter = 1;
        SECT = 7;
        level = c.before;
        GETlesson();
        EXPECT_EQ(level, c.after);
        EXPECT_EQ(builtAt.back(), c.after);
        EXPECT_EQ(PROBLEM, "level " + std::to_string(c.after));
        EXPECT_EQ(builtAt.size(), c.before == c.after ? 1u : 2u);
    }
}

TEST_F(DispatchTest, LevelWithoutTypesCountsAsOneType)
{
    CHAPter = 1;
    SECT = 1;
    level = 1;
    // Marks and a type count left over from another section.
    TIPES = "x0x0";
    maxTIPE = 4;
    TIPE = 2;
    setLessonHook([](const LessonEntry&, bool) { TOPlevel = 8; });
    GETlesson();
    EXPECT_EQ(TIPES, "");
    EXPECT_EQ(maxTIPE, 0);  // empty marks equal zero "x" marks: one right answer completes the level
    EXPECT_EQ(TIPE, 0);

    // A generator that sets its type by hand, without a chooser, keeps that type, but the level
    // is one type all the same: the marks and count of another level would never complete.
    TIPES = "00";
    maxTIPE = 2;
    setLessonHook([](const LessonEntry&, bool) {
        TOPlevel = 8;
        TIPE = 2;
    });
    GETlesson();
    EXPECT_EQ(TIPES, "");
    EXPECT_EQ(maxTIPE, 0);
    EXPECT_EQ(TIPE, 2);

    // A chooser keeps the marks it made.
    TIPES = "";
    setLessonHook([](const LessonEntry&, bool) {
        TOPlevel = 8;
        maxTIPE = 3;
        getTIPE();
    });
    GETlesson();
    EXPECT_EQ(TIPES, "000");
    EXPECT_EQ(maxTIPE, 3);
}

TEST_F(DispatchTest, CleanUpSwitchesAndAlternativesAreClearedBeforeEveryGenerator)
{
    std::string seen;
    setLessonHook([&seen](const LessonEntry&, bool) {
        TOPlevel = 8;
        seen = ZEROexp + "|" + ONEexp + "|" + altCPT + "|" + altANS + "|" + ANYorder + "|" + CPTval;
        for (int n = 1; n <= 9; ++n) seen += "|" + ALT(n);
        ZEROexp = "yes";  // left on, as some sections do
        ONEexp = "yes";
        altCPT = "alt";
        altANS = "shown alt";
        ANYorder = "yes";
        CPTval = "yes";
        for (int n = 1; n <= 9; ++n) ALT(n) = "a" + std::to_string(n);
    });
    CHAPter = 4;
    SECT = 1;
    level = 1;
    ZEROexp = "yes";
    ONEexp = "yes";
    const std::string nothing = "|||||" + std::string(9, '|');
    GETlesson();
    EXPECT_EQ(seen, nothing);
    GETlesson();
    EXPECT_EQ(seen, nothing);
}

TEST_F(DispatchTest, EveryProblemIsSeededAfresh)
{
    std::vector<double> firstDraws;
    setLessonHook([&firstDraws](const LessonEntry&, bool) {
        TOPlevel = 8;
        firstDraws.push_back(platform::Rnd());
    });
    CHAPter = 1;
    SECT = 1;
    level = 1;
    GETlesson();
    GETlesson();
    // The fixed seed of the fixture makes both problems start alike: the source was reseeded.
    ASSERT_EQ(firstDraws.size(), 2u);
    EXPECT_EQ(firstDraws[0], firstDraws[1]);
}

}  // namespace
}  // namespace vovevez::testing
