// The problem-type choice that the chapter 1 generators call, and the level range they keep.
#include <gtest/gtest.h>

#include <set>

#include "chapters/ch01/ch01.h"
#include "chapters/ch01/common.h"
#include "generator_support.h"

namespace vovevez {
namespace {

using TypeChoiceTest = testing::GeneratorTest;

TEST_F(TypeChoiceTest, RandomChoiceTakesOnlyOpenTypesAndAvoidsThePreviousOne)
{
    const struct {
        const char* marks;
        std::int32_t previous;
        std::set<std::int32_t> allowed;
    } cases[] = {
        {"0x00", 3, {1, 4}},
        {"xx0x", 3, {3}},  // the only open type comes again
        {"xx", 1, {3, 4}},  // positions past the end of the marks are open
        {"xxxx", 2, {1, 3, 4}},  // every type done: a fresh set of marks, no endless wait
    };
    for (const auto& c : cases) {
        for (std::uint64_t seed = 1; seed <= 50; ++seed) {
            platform::Randomize(seed);
            maxTIPE = 4;
            TIPES = c.marks;
            PREVtipe = c.previous;
            ch01::chooseTypeAtRandom();
            EXPECT_TRUE(c.allowed.count(TIPE)) << c.marks << " seed " << seed << " gave " << TIPE;
            EXPECT_EQ(PREVtipe, TIPE);
            EXPECT_EQ(RotateWord, "Random");
        }
    }
}

TEST_F(TypeChoiceTest, EmptyMarksBecomeOneOpenMarkPerType)
{
    for (auto choose : {ch01::chooseTypeAtRandom, ch01::chooseTypeInOrder}) {
        TIPES.clear();
        maxTIPE = 6;
        choose();
        EXPECT_EQ(TIPES, "000000");
    }
}

TEST_F(TypeChoiceTest, TypesInOrderFollowTheRightAnswersOfTheLevel)
{
    maxTIPE = 6;
    TIPES = "xx0000";
    correct = 2;
    PREVtipe = 5;
    ch01::chooseTypeInOrder();
    EXPECT_EQ(TIPE, 3);
    EXPECT_EQ(PREVtipe, 5);
    EXPECT_EQ(RotateWord, "In Order");
    correct = 9;  // more right answers than types: the last type, never a type outside the level
    ch01::chooseTypeInOrder();
    EXPECT_EQ(TIPE, 6);
}

TEST_F(TypeChoiceTest, AForcedTypeDrawsNothing)
{
    maxTIPE = 9;
    ch01::forceType(4);
    platform::Randomize(3);
    ch01::chooseTypeAtRandom();
    const double next = platform::Rnd();
    platform::Randomize(3);
    EXPECT_EQ(next, platform::Rnd());
    EXPECT_EQ(TIPE, 4);
}

TEST_F(TypeChoiceTest, GeneratorsKeepTheLevelWithinTheirLevels)
{
    for (auto generator : {a101, a102, a103, a104}) {
        for (const auto& [given, kept] : {std::pair{0, 1}, std::pair{-3, 1}, std::pair{9, 8}, std::pair{5, 5}}) {
            build(generator, given, 0, 11);
            EXPECT_EQ(TOPlevel, 8);
            EXPECT_EQ(level, kept) << "level given " << given;
            EXPECT_FALSE(PROBLEM.empty());
            EXPECT_FALSE(ANS.empty());
            EXPECT_FALSE(CPT.empty());
        }
    }
}

}  // namespace
}  // namespace vovevez
