// What the chapter generator tests share: a fixture that sets the notation constants the lesson
// window provides, building one problem at a given level, type and seed through the lesson
// cycle's own per-call preparation, the answer a student types for the shown answer, and a
// reader of number words.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chapters/ch01/common.h"
#include "lesson/forced_type.h"
#include "lesson/lesson_cycle.h"
#include "lesson/lesson_form.h"
#include "core/comparison_form.h"
#include "core/filter.h"
#include "lesson/answer_judge.h"
#include "core/shared_state.h"
#include "platform/runtime.h"
#include "support/fixture.h"

namespace vovevez::testing {

// One problem of a table: built at this level, type and seed, it draws these numbers (as the
// section's test writes them) and writes these texts.
struct RecordCase {
    std::int32_t level, type;
    std::uint64_t seed;
    const char* drawn;
    const char* problem;
    const char* answer;
    const char* comparison;
    const char* alternative;
};

class GeneratorTest : public SharedStateTest {
public:
    void SetUp() override
    {
        SharedStateTest::SetUp();
        setNotationConstants();
    }
    void TearDown() override
    {
        platform::queueRnd({});
        forceTIPE(0);
        SharedStateTest::TearDown();
    }

    // The notation constants exactly as the lesson window sets them.
    static void setNotationConstants() { LessonForm::setNotationConstants(); }

    // One problem of `generator` at `lvl`, type `type` (0: the chooser decides), built from a
    // fresh problem record on `seed`. Types in order follow `correct`, so it is set to match.
    static void build(void (*generator)(), std::int32_t lvl, std::int32_t type, std::uint64_t seed)
    {
        clearProblemRecord();
        level = lvl;
        forceTIPE(type);
        correct = type == 0 ? 0 : type - 1;
        // The lesson window's normal size, which a generator may change for its problem.
        FSF = 1;
        platform::Randomize(seed);
        runGenerator(generator);
    }

    // One problem of `generator` at `lvl`, type `type`, from a fresh problem record, its random
    // draws taken from `draws` in order (GeneratorTest::drawOf gives the draw of a chosen value).
    // Draws the generator leaves unused stay queued.
    static void buildWithDraws(void (*generator)(), std::int32_t lvl, std::int32_t type,
                               const std::vector<double>& draws)
    {
        clearProblemRecord();
        level = lvl;
        forceTIPE(type);
        platform::queueRnd(draws);
        runGenerator(generator);
    }

    // The same from the shared state's starting values, so that nothing an earlier problem left
    // in the hand-over variables shows in this one's.
    static void buildFresh(void (*generator)(), std::int32_t lvl, std::int32_t type, std::uint64_t seed)
    {
        resetSharedState();
        setNotationConstants();
        build(generator, lvl, type, seed);
    }

    // Builds every case from the starting state and compares the type, the numbers drawn and
    // the record's texts; `more` checks what else the section writes.
    template <std::size_t N>
    static void expectRecords(void (*generator)(), const RecordCase (&cases)[N],
                              const std::function<std::string()>& drawn,
                              const std::function<void(const RecordCase&)>& more = {})
    {
        for (const auto& c : cases) {
            buildFresh(generator, c.level, c.type, c.seed);
            SCOPED_TRACE(::testing::Message() << "level " << c.level << " type " << c.type << " seed " << c.seed);
            EXPECT_EQ(TIPE, c.type);
            EXPECT_EQ(drawn(), c.drawn);
            EXPECT_EQ(PROBLEM, c.problem);
            EXPECT_EQ(ANS, c.answer);
            EXPECT_EQ(CPT, c.comparison);
            EXPECT_EQ(altCPT, c.alternative);
            if (more) more(c);
        }
    }

    // The case of `table` at this level and type built again, as expectRecords builds it.
    template <std::size_t N>
    static void buildFromTable(void (*generator)(), const RecordCase (&table)[N], std::int32_t lvl, std::int32_t type)
    {
        for (const auto& c : table)
            if (c.level == lvl && c.type == type) return buildFresh(generator, lvl, type, c.seed);
        ADD_FAILURE() << "no case of level " << lvl << " type " << type;
    }

    // The first seed from 1 on whose problem at this level and type meets `wanted`, built as by
    // build(); 0 when none of the first `tries` seeds does.
    static std::uint64_t seedWhere(void (*generator)(), std::int32_t lvl, std::int32_t type,
                                   const std::function<bool()>& wanted, std::uint64_t tries = 10000)
    {
        for (std::uint64_t seed = 1; seed <= tries; ++seed) {
            build(generator, lvl, type, seed);
            if (wanted()) return seed;
        }
        return 0;
    }

    // The random fraction that makes randomWhole(lowest, highest) give `value`, and one that makes
    // a chance of one half come out (true: below it) or not.
    static double drawOf(std::int32_t value, std::int32_t lowest, std::int32_t highest)
    {
        return (value - lowest + 0.5) / (highest - lowest + 1);
    }
    static double halfChance(bool below) { return below ? 0.25 : 0.75; }

    // A long check's number of seeds: the environment variable `name` when it is set (for a
    // longer run), otherwise `fallback`.
    static std::uint64_t seedCount(const char* name, std::uint64_t fallback)
    {
        const char* asked = std::getenv(name);
        return asked ? std::strtoull(asked, nullptr, 10) : fallback;
    }

    // Builds every problem of levels 1..levels, types 1..types and seeds 1..seeds as by build()
    // and runs `check(level, type)` on each, with the problem and its answer in the trace. A type
    // that a level does not have, which its chooser refuses, has no problem to check.
    static void forEveryProblem(void (*generator)(), std::int32_t levels, std::int32_t types, std::uint64_t seeds,
                                const std::function<void(std::int32_t, std::int32_t)>& check)
    {
        for (std::int32_t lvl = 1; lvl <= levels; ++lvl) {
            for (std::int32_t type = 1; type <= types; ++type) {
                for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
                    try {
                        build(generator, lvl, type, seed);
                    } catch (const TypeOutOfRange&) {
                        // The level has fewer types: no problem of it has this one.
                        continue;
                    }
                    SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << " seed " << seed
                                                      << ": " << PROBLEM << " = " << ANS);
                    check(lvl, type);
                }
            }
        }
    }

    // The lesson cycle empties the record between problems; the generator relies on it.
    static void clearProblemRecord()
    {
        PROBLEM.clear();
        ANS.clear();
        CPT.clear();
        altCPT.clear();
        CPTval.clear();
        ANYorder.clear();
        for (int n = ALT.LBound(); n <= ALT.UBound(); ++n) ALT[n].clear();
    }

    // The shown answer typed as it stands, cleaned as the check cleans it. Leaves `v` changed.
    static std::string typedAnswer(const std::string& shown)
    {
        const std::string keepANS = ANS;
        const std::string keepCPT = CPT;
        ANS = shown;
        ansTOcpt();
        const std::string typed = v;
        ANS = keepANS;
        CPT = keepCPT;
        return typed;
    }

    // The verdict of the lesson's check ("right" or "wrong") on `typed`, cleaned as the check
    // cleans it, for the problem just built. Leaves `v` and `STU` changed.
    static std::string verdictOn(const std::string& typed)
    {
        v = typed;
        FILTER();
        STU = v;
        judgeAnswer();
        return v;
    }

    // True when the cleaned answer matches the record's comparison forms literally.
    static bool literallyAccepted(const std::string& typed)
    {
        if (typed.empty()) return false;
        if (typed == CPT || (!altCPT.empty() && typed == altCPT)) return true;
        for (int n = 1; n <= ALT.UBound(); ++n)
            if (!ALT[n].empty() && typed == ALT[n]) return true;
        return false;
    }
};

// The whole number that English number words name ("three million forty-five thousand six
// hundred seventy-eight "); std::nullopt when a word is not a number word.
std::optional<std::int64_t> wholeNumberOfWords(const std::string& words);

// The value of a whole-number expression as the chapter writes it: whole numbers, "+", "-", the
// multiplication dot, the division sign, parentheses (a number right before one multiplies it) and
// raised exponents, by the order of operations; blanks ignored. std::nullopt when the text is not
// such an expression or a division does not come out whole.
std::optional<std::int64_t> valueOfExpression(const std::string& text);

// Digits with "," before every group of three from the right (and nowhere else): the digits
// without the commas, or std::nullopt when the grouping is wrong.
std::optional<std::string> ungrouped(const std::string& numeral);

}  // namespace vovevez::testing
