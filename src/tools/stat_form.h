// The statistics workbench StatForm1: a small data set typed by the user or drawn at random is
// listed in a grid, sorted, and taken apart step by step: sum, mean, differences from the mean,
// their squares, variance and standard deviation; quartiles, interquartile range and outlier
// cut-offs; a box plot; stem-and-leaf plots. The data and every result live in the shared state
// (TermData, TermSorted, AMT1, SumX, MeanX, xDiffs, BP, IQR, ...), so each handler works from
// what taking the data computed.
//
// Two option buttons of the data panel choose the window's mode: "Mean, variance, box plot"
// (Menu "mean", all ten steps offered) and "Stem and leaf" (Menu "stem").
#pragma once

#include <string>

#include "platform/flex_grid.h"
#include "platform/form.h"
#include "platform/controls.h"
#include "platform/picture_box.h"

namespace vovevez {

class StatForm : public platform::Form {
public:
    StatForm();

    using Button = platform::CommandButton;

    // The data choice.
    platform::Frame WhoseDataFrame{*this, "WhoseDataFrame"};
    platform::OptionButton STUDENT{WhoseDataFrame, "STUDENT"};
    platform::OptionButton COMPUTER{WhoseDataFrame, "COMPUTER"};
    platform::TextBox AmtOfData{WhoseDataFrame, "AmtOfData"};
    Button Command2{WhoseDataFrame, "Command2"};
    Button OK{WhoseDataFrame, "OK"};
    platform::MultiLineTextBox TERMS{WhoseDataFrame, "TERMS"};
    // The mode: a frame of its own, so that its options do not unselect whose data.
    platform::Frame ModeFrame{WhoseDataFrame, "ModeFrame"};
    platform::OptionButton MeanMode{ModeFrame, "MeanMode"};
    platform::OptionButton StemMode{ModeFrame, "StemMode"};

    platform::FlexGrid StatFlexGrid{*this, "StatFlexGrid"};

    platform::Frame RawStepsFrame{*this, "RawStepsFrame"};
    platform::ControlArray<Button> RAW{RawStepsFrame, "RAW", 0, 9};

    platform::Frame Statistics{*this, "Statistics"};
    Button MeanIS{Statistics, "MeanIS"};
    Button VarIS{Statistics, "VarIS"};
    Button SDis{Statistics, "SDis"};

    platform::Frame StemLeaf{*this, "StemLeaf"};
    Button RegSL{StemLeaf, "RegSL"};
    Button HiLoSL{StemLeaf, "HiLoSL"};
    Button GroupSL{StemLeaf, "GroupSL"};

    platform::Frame BoxPlotFrame{*this, "BoxPlotFrame"};
    Button Low{BoxPlotFrame, "Low"};
    Button Q1{BoxPlotFrame, "Q1"};
    Button Q2{BoxPlotFrame, "Q2"};
    Button Q3{BoxPlotFrame, "Q3"};
    Button High{BoxPlotFrame, "High"};
    Button GraphBP{BoxPlotFrame, "GraphBP"};
    Button GetIQR{BoxPlotFrame, "GetIQR"};
    Button GetOutLier{BoxPlotFrame, "GetOutLier"};

    platform::PictureBox GraphGrid{*this, "GraphGrid"};
    platform::PictureBox Cbox{*this, "Cbox"};
    platform::PictureBox TermsPic{*this, "TermsPic"};
    platform::PictureBox HiddenBox{*this, "HiddenBox"};

    platform::Frame Frame1{*this, "Frame1"};
    Button GoToMenu{Frame1, "GoToMenu"};
    Button ReDo{Frame1, "ReDo"};
    Button Quit{Frame1, "Quit"};

    // Handlers.
    void STUDENT_Click();
    void computer_Click();
    void MeanMode_Click();
    void StemMode_Click();
    void OK_Click();
    void ReDo_Click();
    void GoToMenu_Click();
    void Quit_Click();
    void High_Click();
    void Low_Click();
    void raw_Click(int index);
    void Q1_Click();
    void Q2_Click();
    void Q3_Click();
    void GetIQR_Click();
    void GetOutLier_Click();
    void GraphBP_Click();
    void RegSL_Click();
    void HiLoSL_Click();

    // Window procedures.
    void ListData();
    void ShellSortNumbers(std::int32_t n);
    void RowsColor();
    void AutoSizeColumn(int col);
    void DoDiffs();
    void SqTheDiffs();
    void DoBoxPlot();

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void placeControls();
    // Lays out and hides the panels for the mode in Menu and the steps in ButtonS.
    void layoutPanels();
    // Refuses a data set the window cannot hold; true when the data were refused.
    bool refusedTypedData();
    bool refusedRandomCount();
    void takeRandomData(std::int32_t n);
    void takeTypedData();
    void printTermsAsEntered();
    // The text of one quartile button's step, for the proportion p and the label "Q1" ...
    void showQuartileSteps(double p, const std::string& pText, const std::string& label);
    // Prints the lines into Cbox after clearing it.
    void showInCbox(const std::string& text);
    // Prints one line into Cbox below the earlier ones.
    void addCboxLine(const std::string& line);
    // Sets up GraphGrid as a square of `size` units with its grid in light grey; y grows
    // upwards when `yUp`.
    void drawPlotGrid(double size, bool yUp);
};

inline platform::FormHandle<StatForm> StatForm1;

// Shows the workbench without blocking the window that opens it.
void ShowZideZovovez();

// The typed data in `v` cleaned: line breaks to blanks, no blanks at either end, runs of blanks
// shrunk to one.
void FilterTerms();

namespace stats {

// A number joined to a text: no leading blank, a zero before a bare point, no "-0"; up to 15
// significant digits for a double, 7 for a single.
std::string plain(double x);
std::string plainSingle(float x);
// `x` rounded to 7 significant digits, the digits a single holds.
double sevenDigits(double x);
// The number text of x (blank-signed) rounded by one of the rounding routines.
std::string rounded(double x, void (*routine)());
std::string roundedSingle(float x, void (*routine)());
// The quartile of the sorted terms 1 to n for the position C = n p.
double quartile(double C);
// Grid row and the group's first column of term i: 25 terms to a group, the second group five
// columns to the right.
int termRow(int i);
int termColumn(int i);
// Term k of the sorted terms, as a number.
double sortedTerm(long long k);

}  // namespace stats

}  // namespace vovevez
