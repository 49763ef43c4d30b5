// A problem type forced from outside (the sweep's and the tests' type seam, the probe's --type)
// must be one the level has: the generators index their tables by the type, so a type past the
// level's count is refused where it would be chosen, before any generator uses it.
#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/shared_state.h"
#include "lesson/lesson_cycle.h"
#include "platform/runtime.h"
#include "support/temporary_folder.h"
#include "sweep/sweep_engine.h"

namespace vovevez {
namespace {

class ForcedTypesTest : public testing::TemporaryFolderTest {
protected:
    void TearDown() override
    {
        forceTIPE(0);
        TemporaryFolderTest::TearDown();
    }
};

// In every built section and at every level, the type one past the level's count is refused by
// the chooser with "Subscript out of range"; only a draw that asks no chooser builds its one
// problem without taking notice of it.
TEST_F(ForcedTypesTest, ATypePastTheLevelsTypesIsRefusedInEverySection)
{
    sweep::Options options;
    options.seeds = 1;
    sweep::Session session(options);
    constexpr std::uint64_t seed = 3;
    for (const LessonEntry& entry : lessonTable()) {
        if (!entry.generator) continue;
        sweep::buildProblem(entry, 1, seed, 0);
        const std::int32_t levels = std::max<std::int32_t>(TOPlevel, 1);
        for (std::int32_t lvl = 1; lvl <= levels; ++lvl) {
            const std::string where = std::to_string(entry.chapter) + "." +
                                      std::to_string(entry.chapter == 12 ? entry.part : entry.section) + " level " +
                                      std::to_string(lvl);
            SCOPED_TRACE(where);
            sweep::buildProblem(entry, lvl, seed, 0);
            const int types = std::max<int>(maxTIPE, 1);
            try {
                sweep::buildProblem(entry, lvl, seed, types + 1);
                EXPECT_EQ(maxTIPE, 0) << "type " << types + 1 << " was built; the level has " << types;
            } catch (const platform::RuntimeFailure& failure) {
                EXPECT_EQ(failure.number(), platform::errSubscript) << failure.description();
            }
        }
    }
}

// The probe refuses a type the level does not have, for gen and for check alike: a message that
// names it, a failing exit and no record. A type the level has is built as before.
TEST_F(ForcedTypesTest, TheProbeRefusesATypeTheLevelDoesNotHave)
{
    const char* probeProgram = std::getenv("VOVEVEZ_PROBE");
    ASSERT_TRUE(probeProgram) << "VOVEVEZ_PROBE names the program";
    const struct {
        const char* args;
        const char* refusal;  // "": the problem is built
    } cases[] = {
        {"gen 10 2 4 1 --type 8", "the level has 3 problem types, no type 8"},
        {"gen 10 2 4 5 --type 4", "the level has 3 problem types, no type 4"},
        {"check 10 2 4 1 --type 8 -- 1", "the level has 3 problem types, no type 8"},
        {"gen 11 1 1 1 --type 5", "the level has 2 problem types, no type 5"},
        {"check 11 1 1 1 --type 3 -- 1", "the level has 2 problem types, no type 3"},
        {"gen 10 2 4 1 --type 3", ""},
        {"gen 11 1 1 1 --type 2", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        QProcess probe;
        probe.start(probeProgram, QString(c.args).split(' '));
        ASSERT_TRUE(probe.waitForFinished(600000));
        const std::string out = probe.readAllStandardOutput().toStdString();
        const std::string err = probe.readAllStandardError().toStdString();
        if (*c.refusal) {
            EXPECT_NE(probe.exitCode(), 0);
            EXPECT_NE(err.find(c.refusal), std::string::npos) << err;
            EXPECT_EQ(out, "");
        } else {
            EXPECT_EQ(probe.exitCode(), 0) << err;
            EXPECT_NE(out.find("\"PROBLEM\""), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace vovevez
