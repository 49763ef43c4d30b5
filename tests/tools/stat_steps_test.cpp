// The ten steps of mean, variance and standard deviation: every line, cell and caption for a
// small data set, the rounding of each value before the next is worked out, and the order in
// which the steps open; the results checked against plain arithmetic over many random sets.
#include <gtest/gtest.h>

#include <cmath>

#include "core/shared_state.h"
#include "stat_fixture.h"

namespace vovevez {
namespace {

using Steps = testing::StatWorkbenchTest;

// Runs the steps of the mean, variance and standard deviation on small sets and compares grid
// cells, captions and explanation lines with values worked out by hand. Pressing OK already fills
// shared values such as MeanX and Variance; the steps then show them one by one, each opening the
// next. The last test lets the computer choose the terms and repeats the same chain of roundings
// in doubles.
constexpr platform::Color green = 65280;
constexpr platform::Color white = 16777215;

TEST_F(Steps, ThreeAndFiveThroughEveryStep)
{
    StatForm& f = form();
    platform::FlexGrid& grid = f.StatFlexGrid;
    typeData("5 3");
    EXPECT_EQ(grid.textMatrix(2, 1), "5") << "entry order until the first step";

    steps(0, 0);
    EXPECT_EQ(grid.textMatrix(2, 1), "3");
    // The terms begin at grid row 2 and their sums stand at row n + 3, which is row 5 for two
    // terms and row 6 for three.
    EXPECT_EQ(grid.textMatrix(3, 1), "5");
    steps(1, 2);
    EXPECT_EQ(grid.textMatrix(5, 1), "8");
    EXPECT_EQ(texts(f.Cbox), (std::vector<std::string>{"Mean=Sum of Terms/Amount of Terms", "Mean = 8 / 2",
                                                       "Mean = 4.0000", "Mean = 4.0 to the nearest tenth."}));
    EXPECT_EQ(f.MeanIS.caption(), "MEAN = 4");

    steps(3, 6);
    EXPECT_EQ(grid.textMatrix(0, 2), "Diffs");
    EXPECT_EQ(grid.textMatrix(1, 2), "x-m");
    EXPECT_EQ(grid.textMatrix(2, 2), "-1");
    EXPECT_EQ(grid.textMatrix(3, 2), "1");
    EXPECT_EQ(grid.textMatrix(5, 2), "0");
    EXPECT_EQ(grid.textMatrix(0, 3), "Sq Diffs");
    EXPECT_EQ(grid.textMatrix(1, 3), "(x-m)^2");
    EXPECT_EQ(grid.textMatrix(2, 3), "1");
    EXPECT_EQ(grid.textMatrix(3, 3), "1");
    EXPECT_EQ(grid.textMatrix(5, 3), "2.00");

    steps(7, 8);
    const std::vector<std::string> lines = texts(f.Cbox);
    // The variance and deviation steps add four lines each below the four of the mean. The count
    // is asserted first because begin() + 4 needs at least four lines.
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 4, lines.end()),
              (std::vector<std::string>{"Variance=Sum of Square Differences/(Amount of Terms-1)", "Variance = 2 / 1",
                                        "Variance = 2.0000", "Variance = 2.00 to nearest hundredth.",
                                        "Standard Deviation=sqr(variance)", "Standard Deviation= sqr(2)",
                                        "Standard Deviation= 1.4142", "Standard Deviation= 1.4 to nearest tenth."}));
    EXPECT_EQ(f.VarIS.caption(), "VARIANCE = 2");
    // The caption keeps hundredths, 1.41, while the last line of the working shows tenths, 1.4.
    EXPECT_EQ(f.SDis.caption(), "STANDARD DEVIATION = 1.41");

    steps(9, 9);
    EXPECT_TRUE(f.BoxPlotFrame.isVisible());
    EXPECT_FALSE(f.RawStepsFrame.isVisible());
    EXPECT_TRUE(f.GraphGrid.isVisible());
    EXPECT_EQ(f.BoxPlotFrame.left(), f.RawStepsFrame.left());
}

TEST_F(Steps, TheStepsRunInOrderAndTheBoxPlotIsOpenFromStepZero)
{
    StatForm& f = form();
    typeData("1 2 3 4");
    for (int k = 0; k <= 8; ++k) {
        // Step 9 is left out because step 0 already opens it: clicking it here after step 7 would
        // succeed and swap the panels.
        if (k + 1 < 9) {
            EXPECT_FALSE(f.RAW(k + 1).click()) << "step " << k + 1 << " before step " << k;
        }
        ASSERT_TRUE(f.RAW(k).click());
        EXPECT_FALSE(f.RAW(k).isEnabled());
        EXPECT_EQ(f.RAW(k).backColor(), white);
        EXPECT_TRUE(f.RAW(k + 1).isEnabled());
        EXPECT_EQ(f.RAW(k + 1).backColor(), green);
        EXPECT_TRUE(f.RAW(9).isEnabled());
        // Step 9 is enabled all along but turns green only when step 8 is done and it is next in
        // line.
        if (k + 1 < 9) {
            EXPECT_EQ(f.RAW(9).backColor(), white);
        }
    }
    f.ReDo.click();
    typeData("1 2 3 4");
    steps(0, 0);
    ASSERT_TRUE(f.RAW(9).click()) << "the box plot right after step 0";
    EXPECT_TRUE(f.BoxPlotFrame.isVisible());
    EXPECT_FALSE(f.RawStepsFrame.isVisible());
}

TEST_F(Steps, EachValueIsRoundedBeforeTheNextIsWorkedOut)
{
    // Terms 1, 2, 2: mean 1.7; the rounded differences sum to -0.1, not 0.
    typeData("1 2 2");
    // The mean 5 / 3 is kept as 1.7, so the differences are -0.7, 0.3 and 0.3. All of this is in
    // place before the first step is clicked.
    EXPECT_FLOAT_EQ(MeanX, 1.7f);
    EXPECT_FLOAT_EQ(xDiffs(1), -0.7f);
    EXPECT_FLOAT_EQ(xDiffs(2), 0.3f);
    EXPECT_FLOAT_EQ(SumXdiffs, -0.1f);
    steps(0, 4);
    EXPECT_EQ(form().StatFlexGrid.textMatrix(6, 2), "-0.1");
    EXPECT_EQ(form().StatFlexGrid.textMatrix(2, 2), "-0.7");
    form().ReDo.click();

    // Variance 5.05: the root 2.2472... is kept as 2.25 and shown to tenths as 2.3.
    typeData("0 0 1 3.5 5");
    // The mean is 1.9 and the squares 3.61, 3.61, 0.81, 2.56 and 9.61 add up to 20.2; divided by 4
    // that is 5.05. Rounding 2.2472 straight to tenths would give 2.2, but the kept 2.25 gives
    // 2.3.
    EXPECT_FLOAT_EQ(SumSQdiffs, 20.2f);
    EXPECT_FLOAT_EQ(Variance, 5.05f);
    EXPECT_FLOAT_EQ(StdDev, 2.25f);
    steps(0, 8);
    const std::vector<std::string> lines = texts(form().Cbox);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "Standard Deviation= 2.2472");
    EXPECT_EQ(lines.back(), "Standard Deviation= 2.3 to nearest tenth.");

    // Means of 0 and 0.55 and -0.55 in the rounding routine's own text.
    const struct {
        const char* data;
        const char* fourth;
    } means[] = {{"-1 1", "Mean = .0 to the nearest tenth."},
                 {"0.5 0.6", "Mean = .6 to the nearest tenth."},
                 {"-0.5 -0.6", "Mean = -.6 to the nearest tenth."}};
    for (const auto& m : means) {
        form().ReDo.click();
        typeData(m.data);
        steps(0, 2);
        EXPECT_EQ(texts(form().Cbox).back(), m.fourth) << m.data;
    }
}

// Rounds halves away from zero to `places` decimals, as the rounding routines do on text.
double roundAway(double x, int places)
{
    // The sign is set aside so that halves move away from zero: -0.55 to one place becomes -0.6.
    // The small addition rescues halves that fall just short in binary, as 1.005 x 100 does, which
    // would otherwise round down.
    const double scale = std::pow(10.0, places);
    return std::copysign(std::floor(std::fabs(x) * scale + 0.5 + 1e-9), x) / scale;
}

TEST_F(Steps, RandomSetsAgreeWithPlainArithmetic)
{
    for (int round = 0; round < 60; ++round) {
        form().ReDo.click();
        // Sizes run from 2 to 30 and each comes up at least twice. Two terms are the least that
        // keep n - 1 above zero.
        askComputer(std::to_string(2 + round % 29));
        const int n = AMT1;
        double sum = 0;
        // The terms are random, so they are read back from shared state; entry order is enough for
        // a sum.
        for (int i = 1; i <= n; ++i) sum += TermData(i).num();
        const double mean = roundAway(sum / n, 1);
        double sumSquares = 0;
        for (int i = 1; i <= n; ++i) {
            // The differences follow the sorted order, so xDiffs(i) must be paired with
            // TermSorted(i).
            const double diff = roundAway(TermSorted(i).num() - mean, 1);
            ASSERT_NEAR(xDiffs(i), diff, 1e-5);
            sumSquares += diff * diff;
        }
        sumSquares = roundAway(sumSquares, 2);
        // Divides the rounded sum, and the root below is taken of the rounded variance; carrying
        // full precision through would differ in the last digit for some sets.
        const double variance = roundAway(sumSquares / (n - 1), 2);
        EXPECT_NEAR(MeanX, mean, 1e-5);
        EXPECT_NEAR(SumSQdiffs, sumSquares, 1e-3);
        EXPECT_NEAR(Variance, variance, 1e-4);
        EXPECT_NEAR(StdDev, roundAway(std::sqrt(variance), 2), 1e-5);
    }
}

}  // namespace
}  // namespace vovevez
