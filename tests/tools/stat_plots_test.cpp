// The box-plot panel and the plots: quartiles by the rule C = np against a plain computation,
// the IQR and outlier steps, the box plot's axis and dots, and the stem-and-leaf plots with the
// data they refuse; screenshots for the eye when a folder is named for them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/shared_state.h"
#include "platform/screenshot.h"
#include "stat_fixture.h"

namespace vovevez {
namespace {

using platform::DialogScript;
using platform::DrawKind;
using platform::DrawOp;
using Plots = testing::StatWorkbenchTest;

// Drives the statistics window through its own controls and compares what it shows with values
// worked out in the test or by hand. Each case types a data set, opens the box-plot panel or
// chooses the stem mode, then reads captions, the explanation lines in Cbox and the drawing record
// of GraphGrid. Some results are read straight from shared state such as BP, MAX and AMT1. Data
// typed after an earlier set follows a click on ReDo, and step 0 comes before step 9 wherever the
// panel is opened by clicks. The two colours tell stems from leaves and the second row of dots
// from the first.
constexpr platform::Color red = 255;
constexpr platform::Color black = 0;

std::string joined(const std::vector<int>& terms)
{
    std::string text;
    for (int t : terms) text += std::to_string(t) + " ";
    return text;
}

// The quartile at p quarters of n sorted terms: the mean of terms C and C + 1 when C = np is
// whole, otherwise term C rounded up.
double expectedQuartile(const std::vector<int>& sorted, int quarters)
{
    // Working with four times C keeps the test for a whole number in integers. For n = 8 and
    // quarters = 1, fourC is 8, so terms 2 and 3 are averaged. For n = 5 and quarters = 3, fourC
    // is 15 and (15 + 3) / 4 - 1 is index 3, which is term 4. The list must be sorted and not
    // empty.
    const int n = static_cast<int>(sorted.size());
    const int fourC = n * quarters;
    if (fourC % 4 == 0) return (sorted[fourC / 4 - 1] + sorted[fourC / 4]) / 2.0;
    return sorted[(fourC + 3) / 4 - 1];
}

TEST_F(Plots, QuartilesFollowTheRuleCEqualsNp)
{
    // Sizes 2 to 8 cover every remainder of n divided by 4, so each quartile meets both a whole
    // and a decimal C, except Q2, whose C is whole or ends in a half.
    for (int n : {2, 3, 4, 5, 6, 7, 8, 30}) {
        std::vector<int> terms;
        // Since 101 is prime, the terms are all different, and they start 0, 37, 74, 10, so the
        // window has to sort them itself.
        for (int i = 0; i < n; ++i) terms.push_back((i * 37) % 101);
        form().ReDo.click();
        typeData(joined(terms));
        // Sorted only after typing, so that the window receives the unsorted order.
        std::sort(terms.begin(), terms.end());
        SCOPED_TRACE(n);
        EXPECT_FLOAT_EQ(BP(1), terms.front());
        EXPECT_FLOAT_EQ(BP(5), terms.back());
        // BP holds the low at 1, the quartiles at 2 to 4 and the high at 5. The values are ready
        // as soon as OK is pressed, before any step is run.
        for (int q = 1; q <= 3; ++q) EXPECT_FLOAT_EQ(BP(q + 1), expectedQuartile(terms, q)) << "Q" << q;
        steps(0, 0);
        steps(9, 9);
        form().Q1.click();
        EXPECT_EQ(form().Q1.caption(), "Q1=" + stats::plain(expectedQuartile(terms, 1)));
        form().Q3.click();
        EXPECT_EQ(form().Q3.caption(), "Q3=" + stats::plain(expectedQuartile(terms, 3)));
    }
}

TEST_F(Plots, QuartileStepsForAWholeAndADecimalC)
{
    typeData("1 2 3 4 5 6 7 30");
    steps(0, 0);
    steps(9, 9);
    // For eight terms C is 2 for Q1, giving (2 + 3) / 2 = 2.5, and 4 for Q2, giving (4 + 5) / 2 =
    // 4.5.
    form().Q1.click();
    EXPECT_EQ(texts(form().Cbox),
              (std::vector<std::string>{"Use the formula C=np    n=8  p=.25", "C=(8)(.25)", "C=2",
                                        "Since C is a WHOLE number, take the average of ",
                                        "term #2=2 and the NEXT term #3=3", "Q1=(2 + 3)/2", "Q1=5/2", "Q1=2.5"}));
    EXPECT_EQ(form().Q1.caption(), "Q1=2.5");
    form().Q2.click();
    EXPECT_EQ(form().Q2.caption(), "Q2=4.5");
    form().ReDo.click();

    // n = 5: C = 3.75 is rounded up to term 4; a term of 12.5 reads 12.5 in the lines too.
    typeData("1 2 3 12.5 20");
    steps(0, 0);
    steps(9, 9);
    form().Q3.click();
    EXPECT_EQ(texts(form().Cbox),
              (std::vector<std::string>{"Use the formula C=np    n=5  p=.75", "C=(5)(.75)", "C=3.75", "C=4",
                                        "Since C is a DECIMAL number, round UP", "Q3=Term #4", "Q3=12.5"}));
    EXPECT_EQ(form().Q3.caption(), "Q3=12.5");
    form().Q1.click();
    // Index 2 holds the new C only because a quartile click clears the lines of the one before.
    // Here C = 5 x .25 = 1.25 goes up to 2, and term 2 is 2.
    EXPECT_EQ(texts(form().Cbox)[2], "C=1.25");
    EXPECT_EQ(texts(form().Cbox)[3], "C=2");
    form().Q1.click();
    EXPECT_EQ(form().Q1.caption(), "Q1=2");
    form().Low.click();
    form().High.click();
    EXPECT_EQ(form().Low.caption(), "Low=1");
    EXPECT_EQ(form().High.caption(), "High=20");
}

TEST_F(Plots, IqrAndOutlierCutOffs)
{
    // The high is typed first, so quartiles taken in entry order would come out wrong. Sorted, Q1
    // is 2.5 and Q3 is (6 + 7) / 2 = 6.5.
    typeData("30 1 2 3 4 5 6 7");
    steps(0, 0);
    steps(9, 9);
    form().GetIQR.click();
    EXPECT_EQ(texts(form().Cbox), (std::vector<std::string>{"IQR = Q3 - Q1", "IQR = 6.5 - 2.5", "IQR = 4"}));
    EXPECT_EQ(form().GetIQR.caption(), "IQR= 4");
    form().GetOutLier.click();
    EXPECT_EQ(texts(form().Cbox),
              (std::vector<std::string>{"#1  IQR = 4      Multiply the IQR by 1.5     4(1.5)=6",
                                        "#2  Subtract 6 from Q1 and Add 6 to Q3 ", "Q1-6=2.5-6=-3.5", "Q3+6=6.5+6=12.5",
                                        "#3  The cutoffs are -3.5 and 12.5",
                                        "#4  Any term LESS THAN -3.5 or  MORE THAN 12.5", " is a suspected outlier.",
                                        "#5  Suspected outliers: 30  "}));
    // The hyphen before 12.5 separates the two cut-offs; it is not a minus sign.
    EXPECT_EQ(form().GetOutLier.caption(), "Outlier Cutoffs : -3.5-12.5");

    // In the first case Q1 is 4 and Q3 is 6, so the cut-offs are 4 - 3 = 1 and 6 + 3 = 9: the 0
    // falls outside and the 9 lies exactly on the limit. Three equal terms give an IQR of 0 and
    // both cut-offs at 5.
    const struct {
        const char* data;
        const char* outliers;
        const char* caption;
    } cases[] = {
        // A term equal to a cut-off is no outlier.
        {"0 3 5 5 5 5 7 9", "#5  Suspected outliers: 0  ", "Outlier Cutoffs : 1-9"},
        // Cut-offs of decimals stay the decimals they are (IQR 1.2, 1.5 times it 1.8).
        {"-0.7 1.1 1.1 1.5 1.5 2.3 2.3 4.1", "NO OUTLIERS.", "Outlier Cutoffs : -0.7-4.1"},
        {"5 5 5", "NO OUTLIERS.", "Outlier Cutoffs : 5-5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        form().ReDo.click();
        typeData(c.data);
        steps(0, 0);
        steps(9, 9);
        // GetIQR is not clicked first, so the outlier step must work out the IQR on its own.
        form().GetOutLier.click();
        EXPECT_EQ(texts(form().Cbox).back(), c.outliers);
        EXPECT_EQ(form().GetOutLier.caption(), c.caption);
    }
    // Cbox still holds the lines of the last case, 5 5 5.
    EXPECT_EQ(texts(form().Cbox)[0], "#1  IQR = 0      Multiply the IQR by 1.5     0(1.5)=0");
    form().ReDo.click();
    typeData("-0.7 1.1 1.1 1.5 1.5 2.3 2.3 4.1");
    // The handler is run directly because no step has opened the panel for this data set.
    form().GetIQR.runClickHandler();
    EXPECT_EQ(form().GetIQR.caption(), "IQR= 1.2");
    form().GetOutLier.runClickHandler();
    EXPECT_EQ(texts(form().Cbox)[1], "#2  Subtract 1.8 from Q1 and Add 1.8 to Q3 ");
}

// The labels of the box plot's axis, left to right.
std::vector<std::string> axisLabels(const platform::PictureBox& picture)
{
    // Empty texts are kept here, unlike in texts(), so a blank label still counts towards the
    // eleven.
    std::vector<std::string> labels;
    for (const DrawOp& op : picture.drawRecord()) {
        if (op.kind == DrawKind::Text) labels.push_back(op.text);
    }
    return labels;
}

TEST_F(Plots, TheBoxPlotAxisRunsFromTheLowsTensToTheHighRoundedUp)
{
    // The low goes down to a multiple of ten, also below zero: 9 gives 0 and -5 gives -10. A high
    // of 70 or 90 moves on to the next ten, while 80 over a low of 0 stays. Equal values still get
    // an axis 20 long.
    const struct {
        int low, high;
        const char* start;
        const char* end;
    } cases[] = {
        {0, 70, "0", "80"},   {0, 80, "0", "80"},   {0, 73, "0", "80"},    {0, 75, "0", "80"},
        {0, 79, "0", "80"},   {0, 84, "0", "90"},   {0, 90, "0", "100"},   {3, 95, "0", "100"},
        {9, 95, "0", "100"},  {10, 95, "10", "100"}, {-5, 95, "-10", "100"}, {20, 30, "20", "40"},
        {20, 20, "20", "40"}, {0, 0, "0", "20"},    {-40, -40, "-40", "-20"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.low) + " to " + std::to_string(c.high));
        form().ReDo.click();
        typeData(std::to_string(c.low) + " " + std::to_string(c.high));
        form().GraphBP.runClickHandler();
        const std::vector<std::string> labels = axisLabels(form().GraphGrid);
        // Checked with ASSERT because front() and back() on an empty vector are undefined.
        ASSERT_EQ(labels.size(), 11u);
        EXPECT_EQ(labels.front(), c.start);
        EXPECT_EQ(labels.back(), c.end);
        for (const DrawOp& op : form().GraphGrid.drawRecord()) {
            if (op.kind == DrawKind::Circle) {
                // When low and high are equal, dividing by their difference would give an infinite
                // or NaN position.
                EXPECT_TRUE(std::isfinite(op.x));
            }
        }
    }
}

TEST_F(Plots, TheBoxPlotDrawsTheFiveValuesTwiceAndTheBoxAroundTheRedOnes)
{
    typeData("1 2 3 4 5 6 7 30");
    steps(0, 0);
    steps(9, 9);
    // The second click must give the same picture as the first, so the old drawing has to be
    // cleared and not added to.
    for (int click = 0; click < 2; ++click) {
        ASSERT_TRUE(form().GraphBP.click());
        std::vector<double> blackDots, redDots;
        // These pointers are good only while the drawing record stays unchanged, so they are
        // collected anew for each click.
        std::vector<const DrawOp*> thick;
        for (const DrawOp& op : form().GraphGrid.drawRecord()) {
            if (op.kind == DrawKind::Circle) (op.fillColor == red ? redDots : blackDots).push_back(op.x);
            if (op.kind == DrawKind::Circle) {
                EXPECT_DOUBLE_EQ(op.y, op.fillColor == red ? 15 : 4);
            }
            if (op.kind == DrawKind::Line && op.drawWidth == 3) thick.push_back(&op);
        }
        // On the axis from 0 to 40 a value v lands at 2 + v / 2: the low 1 at 2.5, Q1 = 2.5 at
        // 3.25, Q2 = 4.5 at 4.25, Q3 = 6.5 at 5.25 and the high 30 at 17. These fractions are
        // exact in binary, so the vectors can be compared with ==.
        const std::vector<double> at = {2.5, 3.25, 4.25, 5.25, 17};
        EXPECT_EQ(blackDots, at);
        EXPECT_EQ(redDots, at);
        EXPECT_EQ(axisLabels(form().GraphGrid),
                  (std::vector<std::string>{"0", "4", "8", "12", "16", "20", "24", "28", "32", "36", "40"}));
        // The axis, two whiskers, three upright lines and the box's bottom and top.
        ASSERT_EQ(thick.size(), 8u);
        EXPECT_DOUBLE_EQ(thick[0]->y, 4);
        // The whiskers run from the low to Q1 and from Q3 to the high, leaving the space between
        // the quartiles to the box.
        EXPECT_DOUBLE_EQ(thick[1]->x, 2.5);
        EXPECT_DOUBLE_EQ(thick[1]->x2, 3.25);
        EXPECT_DOUBLE_EQ(thick[2]->x, 5.25);
        EXPECT_DOUBLE_EQ(thick[2]->x2, 17);
        EXPECT_DOUBLE_EQ(thick[6]->x, 3.25);
        EXPECT_DOUBLE_EQ(thick[6]->x2, 5.25);
        // The pen width must be set back after the thick lines, or later drawing would be thick
        // too.
        EXPECT_EQ(form().GraphGrid.DrawWidth, 1);
    }
    EXPECT_EQ(texts(form().Cbox).front(), "#1 Locate the Low, Q1, Q2, Q3, and High values");
    EXPECT_EQ(texts(form().Cbox).size(), 5u);
    EXPECT_DOUBLE_EQ(maxx, 24);
}

// The runs of one colour as "text@x,y", x at the left edge (or, for stems, the right edge).
std::vector<std::string> placed(const platform::PictureBox& picture, platform::Color color, bool rightEdge)
{
    std::vector<std::string> found;
    for (const DrawOp& op : picture.drawRecord()) {
        if (op.kind != DrawKind::Text || op.color != color || op.text.empty()) continue;
        // Stems line up at their right edge, whatever the width of their digits. Rounding to
        // hundredths removes small differences in the measured widths.
        const double x = rightEdge ? op.x + op.width : op.x;
        found.push_back(op.text + "@" + stats::plain(std::round(x * 100) / 100) + "," + stats::plain(op.y));
    }
    return found;
}

TEST_F(Plots, RegularAndSplitStemPlotsOfFiveTerms)
{
    form().StemMode.click();
    typeData("45 52 47 60 58");
    ASSERT_TRUE(form().RegSL.click());
    EXPECT_EQ(texts(form().Cbox), (std::vector<std::string>{"Stems start at 04 and go until 06"}));
    EXPECT_EQ(placed(form().GraphGrid, red, true), (std::vector<std::string>{"4@3,4", "5@3,5", "6@3,6"}));
    // Leaves come in entry order, not sorted: 45 puts its 5 in column 3 of row 4, and 47 later
    // puts its 7 in column 4 of the same row.
    EXPECT_EQ(placed(form().GraphGrid, black, false),
              (std::vector<std::string>{"5@3,4", "2@3,5", "7@4,4", "0@3,6", "8@4,5"}));
    EXPECT_DOUBLE_EQ(form().GraphGrid.ScaleWidth(), 15);

    ASSERT_TRUE(form().HiLoSL.click());
    // Each of the three stems takes two rows, the first for leaves below 5 and the second for 5
    // and up. So 52 lands in row 2 and 58 in row 3, while 45 goes to row 1.
    EXPECT_EQ(MAX, 6);
    EXPECT_DOUBLE_EQ(form().GraphGrid.FontSize, 34.8);
    EXPECT_DOUBLE_EQ(form().GraphGrid.ScaleWidth(), 6);
    EXPECT_EQ(placed(form().GraphGrid, red, true),
              (std::vector<std::string>{"4@3,0", "4@3,1", "5@3,2", "5@3,3", "6@3,4", "6@3,5"}));
    EXPECT_EQ(placed(form().GraphGrid, black, false),
              (std::vector<std::string>{"5@3,1", "2@3,2", "7@4,1", "0@3,4", "8@3,3"}));
    EXPECT_EQ(v1, "04");
    EXPECT_EQ(v2, "06");
}

TEST_F(Plots, EveryStemAndLeafOfAnAcceptedSetStaysInsideTheRegularPlot)
{
    // The sets strain the size in different ways: stem 30 of the highest accepted term, seventeen
    // leaves on one stem, and a long row together with a distant stem. Seventeen leaves from
    // column 3 would not fit the width of 15 seen with five terms.
    const char* const sets[] = {
        "150 309 200 7 155",
        "50 51 52 53 54 55 56 57 58 59 50 51 52 53 54 55 56",
        "3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 300",
    };
    for (const char* data : sets) {
        SCOPED_TRACE(data);
        form().ReDo.click();
        form().StemMode.click();
        typeData(data);
        ASSERT_TRUE(form().RegSL.click());
        const double size = form().GraphGrid.ScaleWidth();
        int leaves = 0;
        for (const DrawOp& op : form().GraphGrid.drawRecord()) {
            if (op.kind != DrawKind::Text || op.text.empty()) continue;
            leaves += op.color == black;
            EXPECT_GE(op.x, 0) << op.text;
            EXPECT_GE(op.y, 0) << op.text;
            EXPECT_LE(op.x + op.width, size + 1e-9) << op.text;
            EXPECT_LE(op.y + 1, size + 1e-9) << op.text;
        }
        // One black run per term shows that no leaf was dropped to make the others fit.
        EXPECT_EQ(leaves, AMT1);
    }
}

TEST_F(Plots, StemPlotsRefuseWhatTheyCannotPlace)
{
    // The span from 0 to 150 needs stems 0 to 15, sixteen in all, because empty stems between the
    // terms count too.
    const struct {
        const char* data;
        bool regular;
        const char* message;
    } cases[] = {
        {"4.5 12", true, "A stem-and-leaf plot takes whole numbers from 0 to 309."},
        {"-3 12", true, "A stem-and-leaf plot takes whole numbers from 0 to 309."},
        {"12 310", false, "A stem-and-leaf plot takes whole numbers from 0 to 309."},
        {"0 150", false, "The High and Low plot takes at most 14 stems."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        form().ReDo.click();
        form().StemMode.click();
        typeData(c.data);
        // Clearing first makes the single message checked below belong to this case; the queued
        // reply answers it.
        DialogScript::clear();
        DialogScript::queueReply(platform::MsgReply::OK);
        (c.regular ? form().RegSL : form().HiLoSL).click();
        ASSERT_EQ(DialogScript::shown().size(), 1u);
        EXPECT_EQ(DialogScript::shown()[0].prompt, c.message);
        EXPECT_TRUE(form().GraphGrid.drawRecord().empty());
    }
    // Fourteen stems still make a split plot, in a small but real font.
    form().ReDo.click();
    form().StemMode.click();
    // Stems 0 to 13 are exactly fourteen, and at two rows each MAX is 28.
    typeData("0 139");
    ASSERT_TRUE(form().HiLoSL.click());
    EXPECT_GT(form().GraphGrid.FontSize, 0);
    EXPECT_EQ(MAX, 28);
}

// Pictures for the eye, when a folder is named for them.
TEST_F(Plots, Screenshots)
{
    // qgetenv gives an empty array for an unset variable as well as an empty one, and GTEST_SKIP
    // then leaves the test before anything is saved.
    const QByteArray folder = qgetenv("VOVEVEZ_SCREENSHOTS");
    if (folder.isEmpty()) GTEST_SKIP() << "VOVEVEZ_SCREENSHOTS names no folder";
    const std::string path = folder.toStdString() + "/";
    form().STUDENT.click();
    form().TERMS.setText("12 15 11 19\r\n23 18 30");
    platform::saveScreenshot(form(), path + "stats_data_choice.png");
    form().ReDo.click();
    typeData("12 15 11 19 23 18 30 14 16 12 17 21");
    steps(0, 5);
    platform::saveScreenshot(form(), path + "stats_grid_step5.png");
    // Goes on from step 5 with the same data, since a step already run is disabled.
    steps(6, 9);
    form().GraphBP.click();
    platform::saveScreenshot(form(), path + "stats_box_plot.png");
    form().ReDo.click();
    form().StemMode.click();
    typeData("45 52 47 60 58 61 49 55 73 66 68 54");
    form().RegSL.click();
    platform::saveScreenshot(form(), path + "stats_stem_regular.png");
    form().HiLoSL.click();
    platform::saveScreenshot(form(), path + "stats_stem_split.png");
}

}  // namespace
}  // namespace vovevez
