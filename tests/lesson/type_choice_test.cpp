// The problem-type choosers: open types only, no immediate repeat while another type is open,
// marks created when empty, and never a wait without end.
#include <algorithm>
#include <set>

#include "core/shared_state.h"
#include "lesson/lesson_cycle.h"
#include "lesson/lesson_form.h"
#include "support/fixture.h"

namespace vovevez::testing {
namespace {

class TypeChoiceTest : public SharedStateTest {
protected:
    // The types getTIPE yields over many draws from one starting state.
    static std::set<int> randomChoices(const std::string& marks, int types, int previous)
    {
        std::set<int> seen;
        for (int n = 0; n < 200; ++n) {
            TIPES = marks;
            maxTIPE = types;
            PREVtipe = previous;
            getTIPE();
            seen.insert(TIPE);
            EXPECT_EQ(PREVtipe, TIPE);
        }
        return seen;
    }
};

TEST_F(TypeChoiceTest, RandomChoiceTakesOpenTypesAndAvoidsTheLastOne)
{
    struct Case {
        const char* marks;
        int types, previous;
        std::set<int> expected;
    };
    const Case cases[] = {
        {"0x00", 4, 3, {1, 4}},
        {"xx0x", 4, 3, {3}},           // the only open type repeats until answered
        {"", 6, 0, {1, 2, 3, 4, 5, 6}},
        {"x", 3, 2, {2, 3}},           // positions beyond the marks count as open
        {"xxxx", 4, 2, {1, 3, 4}},     // every type done: a fresh set of marks, not an endless wait
        {"00x", 1, 1, {1}},            // marks longer than the type count never trap the choice
    };
    for (const Case& c : cases) {
        EXPECT_EQ(randomChoices(c.marks, c.types, c.previous), c.expected) << c.marks << " previous " << c.previous;
    }
    EXPECT_TRUE(LF->TypesFrame.isVisible());
    EXPECT_EQ(RotateWord, "Random");
}

TEST_F(TypeChoiceTest, EmptyMarksAreCreatedByEitherChooser)
{
    TIPES = "";
    maxTIPE = 6;
    getTIPE();
    EXPECT_EQ(TIPES, "000000");
    TIPES = "";
    getPROGtipe();
    EXPECT_EQ(TIPES, "000000");
    EXPECT_EQ(RotateWord, "In Order");
}

TEST_F(TypeChoiceTest, InOrderChoiceFollowsTheRightAnswers)
{
    TIPES = "xx00";
    maxTIPE = 4;
    correct = 2;
    PREVtipe = 7;
    getPROGtipe();
    EXPECT_EQ(TIPE, 3);
    EXPECT_EQ(PREVtipe, 7);

    // A right-answer count left past the level's types still chooses one of its types.
    maxTIPE = 3;
    correct = 5;
    getPROGtipe();
    EXPECT_EQ(TIPE, 3);
}

TEST_F(TypeChoiceTest, ForcedTypeForTests)
{
    forceTIPE(3);
    TIPES = "";
    maxTIPE = 4;
    getTIPE();
    EXPECT_EQ(TIPE, 3);
    getPROGtipe();
    EXPECT_EQ(TIPE, 3);
    forceTIPE(0);
}

// A forced type stands in for the chooser's draw: one outside the level's types (1 to maxTIPE,
// one type when maxTIPE names none) is refused with "Subscript out of range" and never becomes
// TIPE, by either chooser, so no generator indexes its tables with it.
TEST_F(TypeChoiceTest, AForcedTypeOutsideTheLevelsTypesIsRefused)
{
    const struct {
        int types, forced;
    } cases[] = {{4, 5}, {3, 8}, {12, 13}, {0, 2}, {1, 2}, {4, -1}};
    for (const auto& c : cases) {
        for (const bool inOrder : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "types " << c.types << ", forced " << c.forced << (inOrder ? ", in order" : ""));
            forceTIPE(c.forced);
            TIPES = "";
            maxTIPE = c.types;
            correct = 0;
            TIPE = 0;
            try {
                inOrder ? getPROGtipe() : getTIPE();
                ADD_FAILURE() << "chose type " << TIPE;
            } catch (const platform::RuntimeFailure& failure) {
                EXPECT_EQ(failure.number(), platform::errSubscript);
                EXPECT_EQ(failure.description(), "Subscript out of range");
            }
            EXPECT_EQ(TIPE, 0);
        }
    }
    forceTIPE(0);
}

TEST_F(TypeChoiceTest, WordProblemVariantsAreUsedOnceEachThenStartOver)
{
    MaxWordTipe = 5;
    WordType = "xxxxx";
    PrevWordTipe = 0;
    GetWordTipe();
    EXPECT_EQ(std::count(WordType.begin(), WordType.end(), '0'), 4);
    EXPECT_EQ(WordType[static_cast<std::size_t>(WordTipe) - 1], 'x');
    std::set<int> used = {WordTipe};
    for (int n = 0; n < 4; ++n) {
        const int previous = WordTipe;
        GetWordTipe();
        EXPECT_NE(WordTipe, previous);
        used.insert(WordTipe);
    }
    EXPECT_EQ(used.size(), 5u);
    EXPECT_EQ(WordType, "xxxxx");
}

}  // namespace
}  // namespace vovevez::testing
