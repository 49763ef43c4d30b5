// An answer typed into the lesson window's answer editor key by key and judged by the check's
// judging half, as a student's answer is: the editor's own rules (a slash kept or stored as "\"
// by the comparison answer, a blank before a fraction) and the check's clean-up both apply.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "core/shared_state.h"
#include "generator_support.h"
#include "entry/type_answer.h"
#include "lesson/answer_judge.h"
#include "lesson/lesson_form.h"

namespace vovevez::testing {

// The keys that type a shown answer: the hard blank of a mixed number as a blank, the printed
// slash of a one-line fraction as "/".
inline std::string keysOfShown(const std::string& shown)
{
    std::string keys;
    for (char ch : shown) keys += ch == '`' ? ' ' : ch == '\\' ? '/' : ch;
    return keys;
}

// "right" or "wrong" for `keys` typed against the problem record as it stands.
inline std::string typedVerdict(const std::string& keys)
{
    exe = "yes";
    sboxFONTNAME = LF->SBOX.FontName;
    LF->SquareRootOff();
    LF->ReDo_Click();
    CURSOR = false;
    NUMlastx = DENlastx = 0;
    PREVfractionbar = 0;
    LF->SBOX.setEnabled(true);
    typeAnswerKeys(keys);
    prepareTypedAnswer();
    judgeAnswer();
    return v;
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

}  // namespace vovevez::testing
