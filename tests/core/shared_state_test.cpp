/*
 * Checks the registry that gives access to the shared variables by name, and the reset that
 * empties them. Lookups return registry entries that describe type and bounds and convert values
 * to and from text. Tests write through an entry and read the variable itself, which shows that
 * both refer to the same storage.
 */
#include <set>

#include <gtest/gtest.h>

#include "core/shared_state.h"
#include "support/fixture.h"

namespace vovevez {
namespace {

using SharedStateRegistry = testing::SharedStateTest;

TEST_F(SharedStateRegistry, NamesAreUniqueAndReachable)
{
    std::set<std::string> names;
    for (const auto& variable : sharedVariables()) {
        EXPECT_TRUE(names.insert(variable.name).second) << "twice: " << variable.name;
        // Compares addresses, so the lookup must return the registry's own entry and not an equal
        // copy.
        EXPECT_EQ(findSharedVariable(variable.name), &variable);
    }
    EXPECT_EQ(findSharedVariable("nosuchname"), nullptr);
}

TEST_F(SharedStateRegistry, TypesAndBoundsAsDeclared)
{
    struct Case {
        const char* name;
        const char* type;
        bool isList;
        int lower, upper;
    };
    // Single variables report 0 for both bounds. The lower bound of each list here is 0, even
    // where other tests fill the list from 1.
    const Case cases[] = {
        {"v", "text", false, 0, 0},     {"SECT", "int16", false, 0, 0},  {"level", "int32", false, 0, 0},
        {"FSF", "double", false, 0, 0}, {"NUMlastx", "single", false, 0, 0}, {"prevX", "any", false, 0, 0},
        {"CURSOR", "bool", false, 0, 0}, {"ALT", "text", true, 0, 9},    {"X", "int32", true, 0, 20},
        {"c", "int32", true, 0, 10},    {"s", "text", true, 0, 30},      {"CPTxy", "text", true, 0, 19},
        {"Dec", "single", true, 0, 20}, {"COEF", "int16", true, 0, 10},
    };
    for (const auto& c : cases) {
        const SharedVariable* variable = findSharedVariable(c.name);
        ASSERT_NE(variable, nullptr) << c.name;
        EXPECT_EQ(variable->type, c.type) << c.name;
        EXPECT_EQ(variable->isList, c.isList) << c.name;
        EXPECT_EQ(variable->lower, c.lower) << c.name;
        EXPECT_EQ(variable->upper, c.upper) << c.name;
    }
}

TEST_F(SharedStateRegistry, ReadAndWriteByName)
{
    // Index 0 addresses a variable that is not a list.
    findSharedVariable("v")->set(0, "3x+5");
    EXPECT_EQ(v, "3x+5");
    findSharedVariable("k1")->set(0, "-2");
    EXPECT_EQ(k1, -2);
    findSharedVariable("FSF")->set(0, ".9");
    EXPECT_DOUBLE_EQ(FSF, 0.9);
    // Numbers below one are written without the leading zero, in the same form that set accepts.
    EXPECT_EQ(findSharedVariable("FSF")->get(0), ".9");
    findSharedVariable("X")->set(3, "17");
    EXPECT_EQ(X[3], 17);
    EXPECT_EQ(findSharedVariable("X")->get(3), "17");
    // X ends at 20, so 21 fails instead of writing past the list.
    EXPECT_THROW(findSharedVariable("X")->set(21, "1"), platform::RuntimeFailure);
    // prevX has the type "any", and numeric text stored by name becomes a number there, not a
    // string.
    findSharedVariable("prevX")->set(0, "12.5");
    EXPECT_TRUE(prevX.isNumber());
}

TEST_F(SharedStateRegistry, EverythingStartsEmpty)
{
    // Plain, list and three-dimensional variables are all given values first; otherwise the checks
    // could pass without the reset doing anything.
    v = "x";
    level = 4;
    FSF = 2;
    ALT[3] = "y";
    sectionTITLE[1][2][3] = "z";
    resetSharedState();
    EXPECT_EQ(v, "");
    EXPECT_EQ(level, 0);
    EXPECT_EQ(FSF, 0);
    EXPECT_EQ(ALT[3], "");
    EXPECT_EQ(sectionTITLE[1][2][3], "");
    EXPECT_EQ(SQUARE, "");  // notation constants are set by the lesson window, not at start
    // Empty is a state of its own for an "any" variable, distinct from holding zero or an empty
    // text.
    EXPECT_TRUE(prevX.isEmpty());
}

}  // namespace
}  // namespace vovevez
