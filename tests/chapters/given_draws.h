// Problems built from given draws rather than from a seed: the random fractions a generator takes
// are queued first, so a table can name the numbers of each problem (the examples, the draws a
// generator must reject). Its records, and answers typed against them, are checked by table.
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "generator_support.h"
#include "typed_check.h"

namespace vovevez::testing {

// One problem of a table: built at this level and type from these random fractions, it writes
// these texts.
struct GivenCase {
    const char* name;
    std::int32_t level, type;
    std::vector<double> draws;
    const char* problem;
    const char* answer;
    const char* comparison;
    const char* alternative;
};

// The draws of `first` followed by those of `then` (a draw that the generator rejects, then the
// one it keeps).
inline std::vector<double> followedBy(std::vector<double> first, const std::vector<double>& then)
{
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

// The problem of `generator` built from the case's draws, from the shared state's starting values.
inline void buildGiven(void (*generator)(), const GivenCase& c)
{
    platform::queueRnd(c.draws);
    GeneratorTest::buildFresh(generator, c.level, c.type, 1);
}

inline const GivenCase& givenNamed(const std::vector<GivenCase>& cases, const std::string& name)
{
    for (const GivenCase& c : cases)
        if (c.name == name) return c;
    throw std::invalid_argument("no case named " + name);
}

// Builds every case and compares the type and the record's texts; `more` checks what else the
// section writes.
inline void expectGivenRecords(void (*generator)(), const std::vector<GivenCase>& cases,
                               const std::function<void(const GivenCase&)>& more = {})
{
    for (const GivenCase& c : cases) {
        SCOPED_TRACE(c.name);
        buildGiven(generator, c);
        EXPECT_EQ(TIPE, c.type);
        EXPECT_EQ(PROBLEM, c.problem);
        EXPECT_EQ(ANS, c.answer);
        EXPECT_EQ(CPT, c.comparison);
        EXPECT_EQ(altCPT, c.alternative);
        if (more) more(c);
    }
}

// One typed answer: the keys typed against the named case's problem and the verdict expected.
struct TypedOnGiven {
    const char* given;
    const char* keys;
    const char* verdict;
};

inline void expectTypedOnGiven(void (*generator)(), const std::vector<GivenCase>& cases,
                               const std::vector<TypedOnGiven>& typed)
{
    for (const TypedOnGiven& t : typed) {
        SCOPED_TRACE(std::string(t.given) + ": " + t.keys);
        buildGiven(generator, givenNamed(cases, t.given));
        EXPECT_EQ(typedVerdict(t.keys), t.verdict);
    }
}

}  // namespace vovevez::testing
