// Tables of typed answers for the chapter tests: each answer typed into the lesson window's
// answer editor against a problem built at a level, type and seed (support/typed_answer.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "core/shared_state.h"
#include "generator_support.h"
#include "entry/type_answer.h"
#include "lesson/answer_judge.h"
#include "lesson/lesson_form.h"
#include "platform/dialogs.h"
#include "platform/waits.h"
#include "support/typed_answer.h"

namespace vovevez::testing {

// The keys that type a shown answer: the hard blank of a mixed number as a blank, the printed
// slash of a one-line fraction as "/".
inline std::string keysOfShown(const std::string& shown)
{
    std::string keys;
    for (char ch : shown) keys += ch == '`' ? ' ' : ch == '\\' ? '/' : ch;
    return keys;
}

// One typed answer of a table: the problem built at this level, type and seed, the keys typed and
// the verdict expected.
struct TypedCase {
    std::int32_t level, type;
    std::uint64_t seed;
    const char* keys;
    const char* verdict;
};

// Every case of the table typed against its problem of `generator`.
template <std::size_t N>
void expectTypedVerdicts(void (*generator)(), const TypedCase (&cases)[N])
{
    for (const TypedCase& c : cases) {
        GeneratorTest::build(generator, c.level, c.type, c.seed);
        EXPECT_EQ(typedVerdict(c.keys), c.verdict) << c.keys << " for " << PROBLEM;
    }
}

// A section's table of answers in the notations a student writes, right ones and classic wrong
// ones: each case's problem is built afresh (from the shared state's starting values) at its
// level, type and seed, and the keys are typed against it.
template <std::size_t N>
void expectNotationVerdicts(void (*generator)(), const TypedCase (&cases)[N])
{
    for (const TypedCase& c : cases) {
        GeneratorTest::buildFresh(generator, c.level, c.type, c.seed);
        EXPECT_EQ(typedVerdict(c.keys), c.verdict)
            << "level " << c.level << " type " << c.type << " seed " << c.seed << ": " << c.keys << " against " << CPT;
    }
}

// Answers `problems` problems of the lesson window's current level right, key by key, a new
// problem asked for between them; the last answer is expected to pass the level, so its message is
// acknowledged. Returns the types the problems had. The verdict of each answer is read from the
// check's own record, since a right answer that passes the level builds the next problem at once.
inline std::set<int> answerLevelRightInTheWindow(std::int32_t lvl, int problems)
{
    std::set<int> types;
    for (int problem = 1; problem <= problems; ++problem) {
        SCOPED_TRACE(PROBLEM);
        EXPECT_EQ(level, lvl);
        types.insert(TIPE);
        if (problem == problems) platform::DialogScript::queueReply(platform::MsgReply::OK);
        const int checksBefore = LF->checksJudged();
        typeAnswerKeys(keysOfShown(ANS) + "{enter}");
        EXPECT_EQ(LF->checksJudged(), checksBefore + 1) << STU;
        EXPECT_EQ(LF->verdictOfLastCheck(), "right") << STU << " against " << CPT;
        if (problem < problems) {
            LF->NewPROBLEM_Click();
            platform::DoEvents();
        }
    }
    return types;
}

// The message that closes level `lvl` and moves the student on.
inline std::string levelPassedMessage(std::int32_t lvl)
{
    return "You have completed THIS level " + std::to_string(lvl) +
           ". You now automatically move to the NEXT level  " + std::to_string(lvl + 1);
}

}  // namespace vovevez::testing
