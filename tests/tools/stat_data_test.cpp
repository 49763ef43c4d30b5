// The workbench's window and data: the mode options and panels, typed data cleaned and counted,
// random data in its range, the listing in one or two groups, the data sets it refuses, New Data
// and Quit.
#include <gtest/gtest.h>

#include <cmath>

#include "core/shared_state.h"
#include "stat_fixture.h"

namespace vovevez {
namespace {

using platform::DialogScript;
using Workbench = testing::StatWorkbenchTest;

constexpr platform::Color green = 65280;
constexpr platform::Color white = 16777215;
constexpr platform::Color lightGreen = 12648384;

std::vector<double> termsOf(const platform::List<platform::Variant, 0, 30>& list)
{
    std::vector<double> terms;
    for (int i = 1; i <= AMT1; ++i) terms.push_back(list(i).num());
    return terms;
}

TEST_F(Workbench, OpensOnTheMeanModeAndLeadsFromOkToTheTenSteps)
{
    StatForm& f = form();
    EXPECT_TRUE(f.MeanMode.value());
    EXPECT_EQ(Menu, "mean");
    EXPECT_TRUE(f.WhoseDataFrame.isVisible());
    EXPECT_TRUE(f.Statistics.isVisible());
    EXPECT_FALSE(f.StemLeaf.isVisible());
    EXPECT_FALSE(f.StatFlexGrid.isVisible());

    typeData("3 5");
    EXPECT_FALSE(f.WhoseDataFrame.isVisible());
    EXPECT_TRUE(f.StatFlexGrid.isVisible());
    EXPECT_TRUE(f.RawStepsFrame.isVisible());
    EXPECT_TRUE(f.Cbox.isVisible());
    EXPECT_TRUE(f.Statistics.isVisible());
    for (int k = 0; k <= 9; ++k) EXPECT_TRUE(f.RAW(k).isVisible()) << k;
    EXPECT_TRUE(f.RAW(0).isEnabled());
    EXPECT_EQ(f.RAW(0).backColor(), green);
    for (int k = 1; k <= 9; ++k) EXPECT_FALSE(f.RAW(k).isEnabled()) << k;
}

TEST_F(Workbench, TheStemModeShowsItsPanelAndTheTermsAsEntered)
{
    StatForm& f = form();
    f.STUDENT.click();
    ASSERT_TRUE(f.StemMode.click());
    EXPECT_EQ(Menu, "stem");
    EXPECT_TRUE(f.StemLeaf.isVisible());
    EXPECT_FALSE(f.Statistics.isVisible());
    EXPECT_EQ(f.StemLeaf.top(), f.Statistics.top());
    EXPECT_TRUE(f.TERMS.isVisible()) << "the chosen data option keeps its box";

    f.TERMS.setText("9 3 5 9 3 7");
    f.OK.click();
    EXPECT_FALSE(f.WhoseDataFrame.isVisible());
    EXPECT_FALSE(f.StatFlexGrid.isVisible());
    EXPECT_TRUE(f.RegSL.isEnabled());
    EXPECT_TRUE(f.HiLoSL.isEnabled());
    EXPECT_TRUE(f.TermsPic.isVisible());
    EXPECT_EQ(f.TermsPic.left(), f.Cbox.left());
    EXPECT_EQ(f.TermsPic.top() + f.TermsPic.height(), f.Cbox.top());
    EXPECT_GE(f.TermsPic.top(), 0);
    // Every smallest and largest term red, the others black, in entry order.
    std::vector<std::string> red, black;
    for (const auto& op : runs(f.TermsPic, 255)) red.push_back(op.text);
    for (const auto& op : runs(f.TermsPic, 0)) black.push_back(op.text);
    EXPECT_EQ(red, (std::vector<std::string>{" 9", " 3", " 9", " 3"}));
    EXPECT_EQ(black, (std::vector<std::string>{" 5", " 7"}));

    // Back to the ten steps.
    f.ReDo.click();
    f.MeanMode.click();
    EXPECT_TRUE(f.Statistics.isVisible());
    EXPECT_FALSE(f.StemLeaf.isVisible());
}

TEST_F(Workbench, TypedDataIsCleanedCountedAndListedInEntryOrder)
{
    const struct {
        const char* typed;
        const char* cleaned;
        std::vector<double> terms;
    } cases[] = {
        {"  3\r\n 5   7 ", "3 5 7", {3, 5, 7}},
        {"3 x 5", "3 x 5", {3, 0, 5}},
        {"2.5 -1", "2.5 -1", {2.5, -1}},
        {"\n12\r\n\r\n4\n", "12 4", {12, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        typeData(c.typed);
        EXPECT_EQ(form().TERMS.text(), c.cleaned);
        EXPECT_EQ(termsOf(TermData), c.terms);
        std::vector<double> sorted = c.terms;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(termsOf(TermSorted), sorted);
        const int n = static_cast<int>(c.terms.size());
        EXPECT_EQ(form().StatFlexGrid.rows(), n + 4);
        for (int i = 1; i <= n; ++i) {
            EXPECT_EQ(form().StatFlexGrid.textMatrix(i + 1, 0), std::to_string(i));
            EXPECT_EQ(form().StatFlexGrid.textMatrix(i + 1, 1), stats::plain(c.terms[i - 1]));
        }
        EXPECT_FALSE(form().STUDENT.value());
        form().ReDo.click();
    }
    EXPECT_EQ(form().StatFlexGrid.textMatrix(0, 1), "Terms");
    EXPECT_EQ(form().StatFlexGrid.textMatrix(1, 1), "x");
}

TEST_F(Workbench, RandomDataLieInTheirRangeAndTheCountRoundsHalvesToEven)
{
    const struct {
        const char* asked;
        int n;
    } cases[] = {{"12", 12}, {"12.5", 12}, {"13.5", 14}, {"2", 2}, {"30", 30}};
    for (int round = 0; round < 20; ++round) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.asked);
            askComputer(c.asked);
            ASSERT_EQ(AMT1, c.n);
            EXPECT_GE(MIN, 0);
            EXPECT_LE(MIN, 24);
            EXPECT_GE(MAX, 50);
            EXPECT_LE(MAX, 74);
            double sum = 0;
            for (double term : termsOf(TermData)) {
                EXPECT_EQ(term, std::floor(term));
                EXPECT_GE(term, MIN);
                EXPECT_LE(term, MIN + MAX - 1);
                sum += term;
            }
            EXPECT_FLOAT_EQ(SumX, static_cast<float>(sum));
            const std::vector<double> sorted = termsOf(TermSorted);
            EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end()));
            EXPECT_FALSE(form().COMPUTER.value());
            form().ReDo.click();
        }
    }
}

TEST_F(Workbench, TwentyFiveTermsFillOneGroupAndTheTwentySixthStartsTheSecond)
{
    std::string data;
    for (int i = 1; i <= 25; ++i) data += std::to_string(100 - i) + " ";
    typeData(data);
    platform::FlexGrid& grid = form().StatFlexGrid;
    EXPECT_EQ(GriDx, 1);
    EXPECT_EQ(grid.rows(), 29);
    EXPECT_EQ(grid.cols(), 4);
    EXPECT_EQ(grid.textMatrix(26, 1), "75");
    form().ReDo.click();

    typeData(data + "7 8 9 10 11");
    EXPECT_EQ(GriDx, 2);
    EXPECT_EQ(grid.rows(), 29);
    EXPECT_EQ(grid.cols(), 9);
    EXPECT_EQ(grid.textMatrix(0, 5), "#");
    EXPECT_EQ(grid.textMatrix(0, 6), "Terms");
    EXPECT_EQ(grid.textMatrix(1, 6), "x");
    EXPECT_EQ(grid.textMatrix(2, 5), "26");
    EXPECT_EQ(grid.textMatrix(2, 6), "7");
    EXPECT_EQ(grid.textMatrix(6, 5), "30");
    // Rows of terms 1, 3, 5 ... coloured, up to row 26, in both groups.
    for (int row = 2; row <= 28; ++row) {
        for (int col : {0, 6}) {
            grid.setRow(row);
            grid.setCol(col);
            const bool coloured = row % 2 == 0 && row <= 26;
            EXPECT_EQ(grid.cellBackColor() == lightGreen, coloured) << row << "," << col;
        }
    }
    // The columns fit their texts and the grid is as wide as they are.
    double width = 0;
    for (int col = 0; col < grid.cols(); ++col) {
        width += grid.colWidth(col);
        EXPECT_GE(grid.colWidth(col), 200);
    }
    EXPECT_DOUBLE_EQ(grid.width(), width);
    EXPECT_GT(grid.colWidth(1), form().HiddenBox.TextWidth("Terms"));
}

TEST_F(Workbench, DataSetsTheWindowCannotHoldAreRefusedInTheDataChoice)
{
    std::string thirtyOne;
    for (int i = 1; i <= 31; ++i) thirtyOne += "4 ";
    const struct {
        const char* whose;  // "", "student" or "computer"
        std::string entry;
        const char* message;
    } cases[] = {
        {"", "", "Whose data? Student's or Computer's?"},
        {"student", "", "Enter your data in the box."},
        {"student", "  \r\n  ", "Enter your data in the box."},
        {"student", "5", "Enter from 2 to 30 terms."},
        {"student", thirtyOne, "Enter from 2 to 30 terms."},
        {"computer", "", "Enter how many terms in the box."},
        {"computer", "1", "Enter from 2 to 30 terms."},
        {"computer", "31", "Enter from 2 to 30 terms."},
        {"computer", "0", "Enter from 2 to 30 terms."},
        {"computer", "-4", "Enter from 2 to 30 terms."},
        {"computer", "many", "Enter from 2 to 30 terms."},
        {"computer", "1E+20", "Enter from 2 to 30 terms."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.whose) + " [" + c.entry + "]");
        StatForm& f = form();
        f.ReDo.click();
        if (std::string(c.whose) == "student") {
            f.STUDENT.click();
            f.TERMS.setText(c.entry);
        } else if (std::string(c.whose) == "computer") {
            f.COMPUTER.click();
            f.AmtOfData.setText(c.entry);
        }
        DialogScript::clear();
        DialogScript::queueReply(platform::MsgReply::OK);
        f.OK.click();
        ASSERT_EQ(DialogScript::shown().size(), 1u);
        EXPECT_EQ(DialogScript::shown()[0].prompt, c.message);
        EXPECT_TRUE(f.WhoseDataFrame.isVisible());
        EXPECT_FALSE(f.StatFlexGrid.isVisible());
        EXPECT_FALSE(f.Cbox.isVisible());
        EXPECT_EQ(AMT1, 0);
        if (std::string(c.whose) == "student") {
            EXPECT_EQ(f.TERMS.text(), c.entry);
        }
    }
}

TEST_F(Workbench, NewDataReturnsToTheDataChoiceAndOkThenAsksWhoseData)
{
    StatForm& f = form();
    typeData("3 5");
    steps(0, 8);
    EXPECT_NE(f.MeanIS.caption(), "Mean");
    f.ReDo.click();
    EXPECT_TRUE(f.WhoseDataFrame.isVisible());
    EXPECT_FALSE(f.StatFlexGrid.isVisible());
    EXPECT_FALSE(f.RawStepsFrame.isVisible());
    EXPECT_FALSE(f.STUDENT.value());
    EXPECT_EQ(f.TERMS.text(), "");
    EXPECT_EQ(f.MeanIS.caption(), "Mean");
    EXPECT_EQ(f.VarIS.caption(), "Variance");
    EXPECT_EQ(f.GetOutLier.caption(), "Outliers");
    EXPECT_EQ(f.StatFlexGrid.rows(), 2);
    for (int k = 0; k <= 9; ++k) {
        EXPECT_FALSE(f.RAW(k).isEnabled());
        EXPECT_EQ(f.RAW(k).backColor(), white);
    }
    DialogScript::queueReply(platform::MsgReply::OK);
    f.OK.click();
    ASSERT_FALSE(DialogScript::shown().empty());
    EXPECT_EQ(DialogScript::shown().back().prompt, "Whose data? Student's or Computer's?");
}

TEST_F(Workbench, QuitEndsTheProgram)
{
    form().Quit.click();
    EXPECT_EQ(ends, 1);
}

TEST_F(Workbench, TheCleanUpShrinksBlanksAndTurnsLineBreaksToBlanks)
{
    const struct {
        const char* in;
        const char* out;
    } cases[] = {{"  3\r\n 5   7 ", "3 5 7"}, {"a\r\rb", "a b"}, {"   ", ""}, {"1\t 2", "1\t 2"}};
    for (const auto& c : cases) {
        v = c.in;
        FilterTerms();
        EXPECT_EQ(v, c.out) << c.in;
    }
}

}  // namespace
}  // namespace vovevez
