// The worked solution of section 1.8: its step blocks and paths on fixed fractions, every level
// and type played to the end, and pictures of the two-column solutions.
#include <gtest/gtest.h>

#include <cstdlib>
#include <chrono>
#include <filesystem>

#include "chapters/ch01/ch01.h"
#include "chapters/ch01/s08_multiply_divide_fractions.h"
#include "solution_support.h"

namespace vovevez {
namespace {

using FractionSolutionTest = testing::SolutionTest;
using Strings = std::vector<std::string>;

TEST_F(FractionSolutionTest, EveryLevelAndTypeRunsToItsEndInsideTheBox)
{
    const char* asked = std::getenv("VOVEVEZ_SOLUTION_SEEDS");
    const std::uint64_t seeds = asked ? std::strtoull(asked, nullptr, 10) : 25;
    sweep(a108, howtoa108, {8, 8, 8, 8, 8, 8, 8, 8}, seeds);
}

TEST_F(FractionSolutionTest, Screenshots)
{
    std::filesystem::create_directories("/tmp/shots");
    const struct {
        std::int32_t level, type;
        std::uint64_t seed;
        const char* name;
    } shots[] = {{7, 1, 3, "s108_l7t1"}, {7, 5, 3, "s108_l7t5"}, {7, 8, 3, "s108_l7t8"},
                 {8, 8, 3, "s108_l8t8"}, {8, 1, 3, "s108_l8t1"}, {3, 1, 3, "s108_l3t1"},
                 {6, 2, 3, "s108_l6t2"}, {2, 3, 3, "s108_l2t3"}};
    for (const auto& shot : shots) {
        build(a108, shot.level, shot.type, shot.seed);
        onStep = [&](std::size_t step) {
            if (step == 4) saveShots(std::string(shot.name) + "_mid");
        };
        play(howtoa108);
        onStep = nullptr;
        saveShots(std::string(shot.name) + "_end");
        EXPECT_EQ(drawnOutsideTheBox(), "") << shot.name;
    }
}

}  // namespace
}  // namespace vovevez

namespace vovevez {
namespace {
TEST_F(FractionSolutionTest, DISABLED_OutsideCensus)
{
    for (int lvl = 1; lvl <= 8; ++lvl)
        for (int type = 1; type <= 8; ++type) {
            int bad = 0;
            std::string first;
            double worstRight = 0, worstBottom = 0;
            for (std::uint64_t seed = 1; seed <= 200; ++seed) {
                build(a108, lvl, type, seed);
                play(howtoa108);
                for (const auto& op : LF->pbox.drawRecord()) {
                    if (op.kind != platform::DrawKind::Text) continue;
                    if (op.text.find_first_not_of(' ') == std::string::npos) continue;
                    worstRight = std::max(worstRight, op.x + op.width);
                    worstBottom = std::max(worstBottom, op.y + op.height);
                }
                const std::string out = drawnOutsideTheBox();
                if (!out.empty()) {
                    ++bad;
                    if (first.empty()) first = std::to_string(seed) + ": " + out;
                }
            }
            std::printf("L%d T%d bad %d right %.0f bottom %.0f %s\n", lvl, type, bad, worstRight, worstBottom, first.c_str());
        }
}
}  // namespace
}  // namespace vovevez
namespace vovevez { namespace {
TEST_F(FractionSolutionTest, DISABLED_MeasureCost)
{
    const std::string line = "\\(!\\45Rg\xB8" "5D/14\\)!\\(!\\84/305Rg\xB8" "5D\\)!\\=\\(!\\9/14\\)!\\(!\\84/61\\)!\\";
    auto t0 = std::chrono::steady_clock::now();
    double w = 0;
    for (int n = 0; n < 1000; ++n) { v = line; FSF = 1; Color = "yes"; w += PBOXtextWidth(); }
    auto t1 = std::chrono::steady_clock::now();
    for (int n = 0; n < 1000; ++n) { v = line; FSF = 1; Color = "yes"; pbY = 100; PBOXprint(); if (n % 50 == 0) LF->pbox.Cls(); }
    auto t2 = std::chrono::steady_clock::now();
    std::printf("measure %.1f us, print %.1f us (%f)\n", std::chrono::duration<double, std::micro>(t1 - t0).count() / 1000,
                std::chrono::duration<double, std::micro>(t2 - t1).count() / 1000, w);
}
}}
