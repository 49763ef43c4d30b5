// Chapter 12 part 1: the worked solutions on fixed problems (problem-box rows, explanations and
// the sketch's labels), the shared area steps on chosen z-scores, every level and type played to
// the end, and the screenshots of levels 2, 6 and 8.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "chapters/ch12/area_steps.h"
#include "chapters/ch12/areas_form.h"
#include "chapters/ch12/ch12.h"
#include "chapters/ch12/normal_curve.h"
#include "chapters/ch12/z_texts.h"
#include "normal_reference.h"
#include "solution_support.h"
#include "solution_transcript.h"

namespace vovevez {
namespace {

// Turns what a played solution left behind into plain strings, so that a test can compare a whole
// solution with a literal list. The sketch helpers take a start index into the draw record:
// drawSketch() goes first, the record's size is noted, the solution is played, and only the
// operations from that index on count as written by the solution. The static helpers read the
// shared lesson form LF, so they describe whatever problem was built last.
class ZSolutionTest : public testing::SolutionTest {
public:
    // The sketch of the problem just built, as the lesson window draws it.
    static void drawSketch()
    {
        // The clear runs even when ShowNormal is empty, so a problem without a curve doesn't keep
        // the sketch of the one before it.
        LF->Normalpic.Cls();
        if (!ShowNormal.empty()) {
            drawNORMAL();
            sketchNORMAL();
        }
    }

    // The texts the solution wrote into the sketch, in order.
    static std::vector<std::string> sketchTextsFrom(std::size_t start)
    {
        // Texts made up of spaces alone are dropped, but a kept text retains its leading spaces.
        // That is why the expected labels distinguish " 2.48" from "-2.48".
        std::vector<std::string> out;
        const platform::DrawRecord& record = LF->Normalpic.drawRecord();
        for (std::size_t n = start; n < record.size(); ++n)
            if (record[n].kind == platform::DrawKind::Text && record[n].text.find_first_not_of(' ') != std::string::npos)
                out.push_back(record[n].text);
        return out;
    }

    // The level arrows the solution drew into the sketch ("from..to@height", each double-headed
    // arrow once, from its left end): shafts above the axis, apart from the curve's own segments.
    static std::vector<std::string> arrowsFrom(std::size_t start)
    {
        // A shaft has to be exactly level, lie above y=0 and run at least .5 from left to right.
        // The signed difference op.x2 - op.x is what counts a double-headed arrow once: the same
        // shaft drawn back from its right end gives a negative length and is skipped.
        std::vector<std::string> out;
        const platform::DrawRecord& record = LF->Normalpic.drawRecord();
        for (std::size_t n = start; n < record.size(); ++n) {
            const platform::DrawOp& op = record[n];
            if (op.kind != platform::DrawKind::Line || op.y != op.y2 || op.y <= 0 || op.x2 - op.x < .5) continue;
            char text[64];
            // %g drops trailing zeros, so a shaft from -2.50 to 2.10 at height 2 reads
            // "-2.5..2.1@2". Expected arrows must be written in that short form.
            std::snprintf(text, sizeof text, "%g..%g@%g", op.x, op.x2, op.y);
            out.push_back(text);
        }
        return out;
    }

    // The texts of the solution grid's row, columns 1 to 3, joined by "|".
    static std::string gridTexts(int row)
    {
        // An empty cell still leaves its separator, so a row without a third column ends in "|",
        // as in "1.17|.3800|".
        return LF->pixgrid.textMatrix(row, 1) + "|" + LF->pixgrid.textMatrix(row, 2) + "|" +
               LF->pixgrid.textMatrix(row, 3);
    }

    // The transcript of the problem just built, with "S ..." for each text written into the sketch.
    std::vector<std::string> transcript()
    {
        // The order matters: the curve is drawn first and the record's size taken after it, so the
        // curve's own texts stay out of the transcript. Taking the size after the solution had
        // played would lose its labels.
        drawSketch();
        const std::size_t start = LF->Normalpic.drawRecord().size();
        std::vector<std::string> out = testing::solutionTranscript(*this, howtoa1201a);
        // The z, x and 0 row heads that each cut-off label draws again are left out.
        for (const std::string& text : sketchTextsFrom(start))
            if (text != "z" && text != "x" && text != "0") out.push_back("S " + text);
        // Arrows are added after all the texts, so the transcript fixes the order among texts and
        // the order among arrows, but not which of a text and an arrow was drawn first.
        for (const std::string& arrow : arrowsFrom(start)) out.push_back("A " + arrow);
        return out;
    }
};

// Exact four-place arithmetic, in ten-thousandths.
long tenThousandths(double x) { return std::lround(x * 10000); }
// The central area between 0 and z, rounded to the four places of the printed table and returned
// as a whole number: 2.48 and -2.48 both give 4934. Rounding each area before it is added or
// subtracted follows the worked rows, which combine rounded table entries; rounding just the final
// result could differ by one in the last place.
long centralArea4(double z) { return tenThousandths(std::round(static_cast<double>(testing::integratedArea(std::fabs(z))) * 10000) / 10000); }

// The value of a sum or difference of decimals ("  .5000 - .3413", "-1.00"), or nothing.
std::optional<long> sumOf(std::string text)
{
    // With the spaces gone, "  .5000 - .3413" becomes ".5000-.3413" and one pattern covers the
    // different spacings of the rows. The spaces inside a worded text vanish too, but its letters
    // still make the match fail.
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    // The first number may go without a sign, while those after it need one. So "68%-.5000",
    // "-2.00,+2.00", "?" and "2.48 (hundredth)" all give nothing, which is how the caller tells
    // arithmetic from other rows.
    static const std::regex sum("([+-]?[0-9]*\\.?[0-9]+)(([+-][0-9]*\\.?[0-9]+)*)");
    if (text.empty() || !std::regex_match(text, sum)) return std::nullopt;
    long total = 0;
    static const std::regex term("[+-]?[0-9]*\\.?[0-9]+");
    // The sign belongs to the matched term, so adding the terms up also does the subtraction:
    // ".5000-.3413" gives 5000 and -3413, total 1587. Each term becomes a whole number before it
    // is added, so no floating-point error builds up and totals can be compared with ==.
    for (auto it = std::sregex_iterator(text.begin(), text.end(), term); it != std::sregex_iterator(); ++it)
        total += tenThousandths(std::stod(it->str()));
    return total;
}

// The area of a region written P(z<a), P(z>a), P(a<z<b) or a sum of those, from the
// independently integrated central areas; nothing for any other text.
std::optional<long> regionArea(const std::string& text)
{
    // Groups 1 and 2 hold the comparison sign and bound of a one-sided region; groups 3 and 4 hold
    // the left and right bounds of a double inequality. Which pair matched tells the two forms
    // apart.
    static const std::regex part("P\\((?:z([<>])(-?[0-9.]+)|(-?[0-9.]+)<z<(-?[0-9.]+))\\)");
    long total = 0;
    std::size_t at = 0;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), part); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        // The first region must start at position 0 and a later one exactly one character after
        // the previous end, the place of the plus sign. In "P(z<-2.06)+P(z>2.48)" the first part
        // ends at 10 and the second starts at 11. Without this check the iterator would skip over
        // text it doesn't recognize.
        if (static_cast<std::size_t>(m.position()) != at + (at ? 1 : 0)) return std::nullopt;
        at = static_cast<std::size_t>(m.position() + m.length());
        // The area from 0 to z, counted as negative when z lies left of 0. With this sign one
        // formula serves both halves of the curve, and the choice between adding and subtracting
        // that the lesson teaches needs no cases here.
        const auto signedArea = [](double z) { return z < 0 ? -centralArea4(z) : centralArea4(z); };
        if (m[1].matched) {
            const double z = std::stod(m[2].str());
            // Left of z is the left half plus the signed area, right of z the right half minus it.
            // For P(z<-2.06)+P(z>2.48) that gives 5000-4803=197 and 5000-4934=66, together 263,
            // the .0263 of the worked row.
            total += m[1] == "<" ? 5000 + signedArea(z) : 5000 - signedArea(z);
        } else {
            // Right bound minus left bound works for any signs: -2.76 to -1.08 gives
            // -3599+4971=1372, and -2.06 to 2.48 gives 4934+4803=9737.
            total += signedArea(std::stod(m[4].str())) - signedArea(std::stod(m[3].str()));
        }
    }
    // Text left over after the last region, or a text with no region in it, means the head wasn't
    // fully understood, so no partial total is returned.
    if (at != text.size()) return std::nullopt;
    return total;
}

// Every row "region=sum" of a worked solution of levels 2 to 6 has the region's area as its value,
// every row "sum=sum" balances, and the last region row ends on the answer.
TEST_F(ZSolutionTest, EveryWorkedRowHasTheAreaOfItsRegion)
{
    // Indexed by the level itself; the two zeros fill the places of levels 0 and 1, which the loop
    // doesn't visit. A level that gains or loses a type needs its entry changed here as well as in
    // the list given to sweep() below.
    const int types[] = {0, 0, 13, 8, 8, 8, 8};
    for (int lvl = 2; lvl <= 6; ++lvl)
        for (int type = 1; type <= types[lvl]; ++type)
            for (std::uint64_t seed = 1; seed <= 12; ++seed) {
                buildFresh(a1201a, lvl, type, seed);
                // The trace names the level, type, seed and problem, since a failing row alone
                // wouldn't tell which of the many builds it came from.
                SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << " seed " << seed << ": "
                                                  << PROBLEM << " " << ANS);
                play(howtoa1201a);
                std::string lastRegionRow;
                int worked = 0;
                for (const std::string& row : boxRows()) {
                    // The last equals sign separates the result from the head. A row needs such a
                    // sign and either a region or a sum in front of it to be considered, so list
                    // rows such as "2. below z=" are passed over.
                    const std::size_t eq = row.rfind('=');
                    if (eq == std::string::npos || (row.find("P(") == std::string::npos && !sumOf(row.substr(0, eq)))) continue;
                    const std::optional<long> value = sumOf(row.substr(eq + 1));
                    // Question rows ending in "?" and rounding rows such as "2.482=2.48
                    // (hundredth)" have no plain number or sum on the right, so there is nothing
                    // to check in them.
                    if (!value) continue;
                    const std::string head = row.substr(0, eq);
                    // A region's value is compared with the integrated area, while a plain sum
                    // only has to balance: ".4934+.0066= .5000" gives 5000 on both sides. The
                    // right side may itself be a sum, so ".5000+.4934" is checked as 9934 before
                    // the row that states .9934.
                    const std::optional<long> expected = head.rfind("P(", 0) == 0 ? regionArea(head) : sumOf(head);
                    // A row that mentions a region but whose head can't be read stops the test
                    // here instead of being skipped, so a change in how rows are worded can't
                    // quietly reduce what is checked.
                    ASSERT_TRUE(expected.has_value()) << row;
                    EXPECT_EQ(*value, *expected) << row;
                    ++worked;
                    // Kept apart from the other rows because a tail-end solution goes on after its
                    // answer with a balancing row such as ".4934+.0066= .5000", which ends on
                    // .5000 and not on the answer.
                    if (head.rfind("P(", 0) == 0) lastRegionRow = row;
                }
                if (lvl == 3) continue;  // the table area is the answer; no row is written for it
                // At least one row must have been checked; otherwise a solution with no readable
                // rows would pass through the loop unnoticed.
                EXPECT_GE(worked, 1);
                // Compared as text, so the row must show the answer in the very form of ANS, such
                // as ".9934" with four places and no leading zero.
                EXPECT_EQ(lastRegionRow.substr(lastRegionRow.rfind('=') + 1), ANS);
            }
}

TEST_F(ZSolutionTest, EveryLevelAndTypePlaysToTheEnd)
{
    // The counts start at level 1, unlike types[] above, which starts at 0: the second entry, 13,
    // is the one for level 2.
    sweep(a1201a, howtoa1201a, {12, 13, 8, 8, 8, 8, 7, 15}, solutionSeeds(4));
}

// The lesson window (problem box, message box, sketch and grid) while step `midStep` waits and at
// the end, saved under /tmp/shots as "<name>_mid_window.png" and "<name>_end_window.png".
TEST_F(ZSolutionTest, ScreenshotsOfLevelsTwoSixAndEight)
{
    struct Shot {
        int level, type;
        std::uint64_t seed;
        std::size_t midStep;
        const char* name;
    };
    const Shot shots[] = {{2, 13, 1, 3, "z_level2_type13"}, {6, 2, 1, 4, "z_level6"}, {8, 6, 1, 5, "z_level8"}};
    // The directory is made before the first picture is saved; if it already exists, the call does
    // nothing.
    std::filesystem::create_directories("/tmp/shots");
    for (const Shot& shot : shots) {
        buildFresh(a1201a, shot.level, shot.type, shot.seed);
        // The sketch has to be in place before the steps start, because they add their labels and
        // arrows to what is already drawn.
        drawSketch();
        windowAsTheSolutionLeavesIt();
        // The lambda refers to the loop's shot, so it is used only for this play and taken off
        // right after it. The middle picture has to be saved from inside the play, as the window
        // has moved on by the time play() returns.
        onStep = [&](std::size_t step) {
            if (step == shot.midStep) saveWindowShot(std::string(shot.name) + "_mid");
        };
        play(howtoa1201a);
        // Cleared so that the hook doesn't outlive this pass of the loop or fire during the next
        // build.
        onStep = nullptr;
        saveWindowShot(std::string(shot.name) + "_end");
        EXPECT_TRUE(std::filesystem::exists("/tmp/shots/" + std::string(shot.name) + "_mid_window.png")) << shot.name;
        EXPECT_TRUE(std::filesystem::exists("/tmp/shots/" + std::string(shot.name) + "_end_window.png")) << shot.name;
    }
}

// One problem of every level-2 type and one of each other level, seed 1: the transcript (rows,
// explanations, then the texts and arrows the solution wrote into the sketch).
struct TranscriptCase {
    int level, type;
    // The expected lines hold just for the problem this seed draws; another seed gives other
    // z-scores and so other rows.
    std::uint64_t seed;
    std::vector<std::string> lines;
};

// Lines beginning with R are problem-box rows, E explanations, S sketch texts and A arrows. They
// are compared character by character, double and trailing spaces included, so any rewording in
// the lesson must be repeated here. The literals are split after \xA3 because a hexadecimal escape
// takes in every hex digit that follows: "\xA3" directly followed by 2 in one literal would be
// read as a single longer escape.
const TranscriptCase transcripts[] = {
    {1, 3, 1,
     {"R z is at most z\xA3",
      "E Rrz is at most RDmeans Rris less than or equal toRD or Rrz\xA3" "RD",
      "R z is at most 2  z\xA3" "2",
      "E "}},
    {1, 11, 1,
     {"R z is between ?<z<?",
      "E Rrz is between RDusing symbols isRD or Rr<z<RD",
      "R z is between -2 and 2  -2<z<2",
      "E "}},
    {2, 1, 1,
     {"R P(z<0)=?",
      "E The shaded area is to the left of z=0",
      "R P(z<0)=.5000",
      "E By definition, 1/2 of the area under the normal curve, or .5000 is to the left of z=0",
      "S .5000"}},
    {2, 2, 1,
     {"R P(z>0)=?",
      "E The shaded area is to the right of z=0",
      "R P(z>0)=.5000",
      "E By definition, 1/2 of the area under the normal curve, or .5000 is to the right of z=0",
      "S .5000"}},
    {2, 3, 1,
     {"E The Normal Curve is symmetric about the line z=0",
      "R P(-2.48<z<0)=?",
      "E The shaded area is between z=-2.48 and z=0",
      "R P(-2.48<z<0)=.4934",
      "E The shaded area is the same as the area between z=0 and z=2.48",
      "S .4934"}},
    {2, 4, 1,
     {"R P(0<z<2.06)=?",
      "E The shaded area is between z=0 and z=2.06",
      "R P(0<z<2.06)=.4803",
      "S .4803"}},
    {2, 5, 1,
     {"R P(z<2.48)=?",
      "E The shaded area is to the left of z=2.48",
      "R P(z<2.48)=.5000+.4934",
      "E The shaded area includes .5000, the area to the left of z=0",
      "R P(z<2.48)=.9934",
      "E The shaded area is more than .5000",
      "S .5000",
      "S .9934",
      "A -4..2.48@2.5"}},
    {2, 6, 1,
     {"R P(z>-2.06)=?",
      "E The shaded area is to the right of z=-2.06",
      "R P(z>-2.06)=.5000+.4803",
      "E Add .5000. The shaded area includes .5000, the area to the right of z=0",
      "R P(z>-2.06)=.9803",
      "E Add .5000. The shaded area is more than .5000",
      "S .5000",
      "S .9803",
      "A -2.06..4@2.5"}},
    {2, 7, 1,
     {"R P(z>2.48)=?",
      "E The shaded area is called a tail-end. It is to the right of z=2.48",
      "R P(z>2.48)=.5000-.4934",
      "E Subtract the central area from .5000",
      "R P(z>2.48)=.0066",
      "E Always subtract from .5000 to find a tail-end",
      "R .4934+.0066= .5000",
      "E The tail-end plus the central area= .5000",
      "S .5000",
      "S .0066",
      "A 0..4@2.5"}},
    {2, 8, 1,
     {"R P(z<-2.06)=?",
      "E The shaded area is called a tail-end. It is to the left of z=-2.06",
      "R P(z<-2.06)=.5000-.4803",
      "E Subtract the central area from .5000",
      "R P(z<-2.06)=.0197",
      "E Always subtract from .5000 to find a tail-end",
      "R .0197+.4803= .5000",
      "E The tail-end plus the central area= .5000",
      "S .5000",
      "S .0197",
      "A -4..0@2.5"}},
    {2, 9, 1,
     {"R P(-2.06<z<2.48)=?",
      "E The shaded area is the sum of the 2 central areas",
      "R P(-2.06<z<2.48)=.4803+.4934",
      "E Always add the 2 central areas when the z scores have opposite signs. ",
      "R P(-2.06<z<2.48)=.9737",
      "E That is, add the 2 areas when one z is negative an the other z is positive.",
      "S .9737",
      "A -2.06..2.48@2.5"}},
    {2, 10, 1,
     {"E Use symmetry to get the central area between z=-1.08 and z=0",
      "R P(-2.76<z<-1.08)=?",
      "E The shaded area is the DIFFERENCE of the 2 central areas",
      "R P(-2.76<z<-1.08)=.4971-.3599",
      "E Always SUBTRACT the 2 central areas when the z scores have the SAME signs. ",
      "R P(-2.76<z<-1.08)=.1372",
      "E Here, we SUBTRACT the 2 areas because both z scores of the shaded area are negative.",
      "S .3599",
      "S .1372"}},
    {2, 11, 1,
     {"E Use symmetry to get the central area between z=0 and z=2.76",
      "R P(1.08<z<2.76)=?",
      "E The shaded area is the DIFFERENCE of the 2 central areas",
      "R P(1.08<z<2.76)=.4971-.3599",
      "E Always SUBTRACT the 2 central areas when the z scores have the SAME signs. ",
      "R P(1.08<z<2.76)=.1372",
      "E Here, we SUBTRACT the 2 areas because both z scores of the shaded area are positive.",
      "S .4971",
      "S .1372"}},
    {2, 12, 1,
     {"R P(z<-2.06)+P(z>2.48)=?",
      "E The shaded area is made up of 2 tail-ends.",
      "R P(z<-2.06)=?",
      "E The first shaded area is to the left of z=-2.06",
      "R P(z<-2.06)=.5000-.4803",
      "E Subtract the central area from .5000",
      "R P(z<-2.06)=.0197",
      "E Always subtract from .5000 to find a tail-end",
      "R P(z>2.48)=?",
      "E The second shaded area is to the right of z=2.48",
      "R P(z>2.48)=.5000-.4934",
      "E Subtract the central area from .5000",
      "R P(z>2.48)=.0066",
      "E Always subtract from .5000 to find a tail-end",
      "R P(z<-2.06)+P(z>2.48)=.0197+.0066",
      "R P(z<-2.06)+P(z>2.48)=.0263",
      "E Add the areas of the 2 tail ends.",
      "S .5000",
      "S .0197",
      "S .5000",
      "S .0066",
      "A -4..0@2.5",
      "A 0..4@2.5"}},
    {2, 13, 1,
     {"R P(z<0.73)+P(z>2.89)=?",
      "E The shaded area is made up of 2 parts: the area to the left of z=0.73 and the tail-end to the right of z=2.89.",
      "R P(z<0.73)=.5000+.2673",
      "E The area to the left of z=0.73 is .5000, the area to the left of z=0, plus the central area .2673.",
      "R P(z<0.73)=.7673",
      "E Add .5000. This part is more than .5000",
      "R P(z>2.89)=.5000-.4981",
      "E The second shaded area is a tail-end to the right of z=2.89. Subtract the central area from .5000",
      "R P(z>2.89)=.0019",
      "E Always subtract from .5000 to find a tail-end",
      "R P(z<0.73)+P(z>2.89)=.7673+.0019",
      "R P(z<0.73)+P(z>2.89)=.7692",
      "E Add the areas of the 2 parts.",
      "S .5000",
      "S .2673",
      "S .7673",
      "S .0019",
      "A -4..0.73@2.5"}},
    {3, 7, 1,
     {"R P(0<z<2.482)=?",
      "E In symbols, we write RrbetweenD as a double inequality. z is in the middle, there are two '<' less than symbols, the smaller number 0 is on the left and the larger number 2.482 is on the right.",
      "E The P that is with the double inequality means: Percent, Probability or Area under the Normal Curve.",
      "R 2.482=2.48 (hundredth)",
      "E Rewrite 2.482 as a two place decimal. We'll need a two place decimal later when we use the table.",
      "E Locate z=2.48 and draw a vertical cutoff line",
      "E Shade the region between the 2 z-scores.",
      "E Use the table to locate the area for z=2.48 Go down the z column until you see 2.4 then move across that row to the .08 column",
      "E The decimal in the table is always the area under the normal curve from z=0 to the z that you looked up. This is exactly what we were looking for. This IS the shaded area.",
      "S  2.48",
      "S .4934"}},
    {4, 8, 1,
     {"R All these mean: To the left of z",
      "R 1. for z less than",
      "R 2. below z=",
      "R 3. for z at most=",
      "R 4. for z <",
      "E There are several different ways to say 'to the left.'",
      "R P(z<-2.482)=?",
      "R -2.482=-2.48 (hundredth)",
      "E Rewrite -2.482 as a two place decimal. We'll need a two place decimal later when we use the table.",
      "E Locate z=-2.48 and draw a vertical cutoff line",
      "E for z at most=  means TO THE LEFT of zShade the region from z=-2.48 all the way to the left, until the end of the graph.",
      "E Use the table to locate the area for z=-2.48 We ignore the negative sign, since the normal curve is symmetric.  Go down the z column until you see 2.4 then move across that row to the .08 column",
      "E The decimal in the table is always the area under the normal curve from z=0 to the z that you looked up. However, this is NOT  the area that we shaded.",
      "E The shaded area AND the area from the table = .5000 We must subtract the area in the table from .5000",
      "R P(z<-2.48)=.5000 - .4934",
      "R P(z<-2.48)=.0066",
      "E The shaded area is less than 50% . That's why we subtract from .5000",
      "S -2.48",
      "S .4934",
      "S .0066"}},
    {5, 2, 1,
     {"R All these mean: To the right of z",
      "R 1. for z at least=",
      "R 2. above z=",
      "R 3. for z more than",
      "R 4. for z >",
      "E There are several different ways to say 'to the right.'",
      "R -2=-2.00 (hundredth)",
      "E Rewrite -2 as a two place decimal. We'll need a two place decimal later when we use the table.",
      "E Locate z=-2.00 and draw a vertical cutoff line",
      "E to the right of z= means MORE THAN z.Shade the region from z=-2.00 all the way to the right, until the end of the graph.",
      "E Use the table to locate the area for z=-2.00 We ignore the negative sign, since the normal curve is symmetric.  Go down the z column until you see 2.0 then move across that row to the .00 column",
      "E The decimal in the table is always the area under the normal curve from z=0 to the z that you looked up. However, this is NOT  the entire area which we shaded",
      "E The shaded area is the area in the table + .5000, that is plus the area to the right of z=0",
      "R P(z>-2.00)=.5000 + .4772",
      "R P(z>-2.00)=.9772",
      "E We must add the shaded area to the RIGHT of z=0. This area is 50% or .5000",
      "E The shaded area is more than 50% . That's why we add .5000 ",
      "S -2",
      "S .4772",
      "S .5000"}},
    {6, 6, 1,
     {"R P(-2.50<z<2.10)=?",
      "E In symbols, we write RrbetweenD as a double inequality. z is in the middle, there are two '<' less than symbols, the smaller number -2.50 is on the left and the larger number 2.10 is on the right.",
      "E The P that is with the double inequality means: Percent, Probability or Area under the Normal Curve. ",
      "E Locate each z-score and draw a vertical cutoff lines.",
      "E Shade the region between the 2 z-scores.",
      "E Use the table to locate the area for z=-2.50 We ignore the negative sign, since the normal curve is symmetric.  Go down the z column until you see 2.5 then move across that row to the .00 column",
      "E Use the table to locate the area for z=2.10 Go down the z column until you see 2.1 then move across that row to the .00 column",
      "E The decimal in the table is always the area under the normal curve from z=0 to the z that you looked up. ",
      "R P(-2.50<z<2.10)= .4938+ .4821",
      "E The shaded region is the SUM of the two areas.Add the two areas.",
      "R P(-2.50<z<2.10)=.9759",
      "S  2.1",
      "S -2.5",
      "S .4938",
      "S .4821",
      "S .9759",
      "A -2.5..2.1@2"}},
    {7, 7, 1,
     {"R shaded area=.9544",
      "R Central Area=.9544/2",
      "R Central Area=.4772",
      "E The shaded area is made up of 2 equal central areas. Half is to the left of z=0 and the other half to the right of z=0.",
      "E We are looking for 2 missing z-scores, one + and the other -",
      "E Look for .4772 in the table.",
      "E The exact area is found in the table.",
      "R z=+2.00",
      "E The central area on the right corresponds to z=+2.00",
      "R z=-2.00",
      "E However, for the central area on the left of zero, z must be negative.",
      "R z=-2.00,+2.00",
      "E Separate the 2 z-scores with a comma.",
      "S .4772",
      "S .4772",
      "S ?",
      "S 2.00",
      "S ?",
      "S -2.00"}},
    {8, 8, 1,
     {"R area=68%",
      "E The shaded area is a NOT a central area. It is 50% more than a central area. The areas in the table, however, are just central areas. ",
      "R Central Area=68%-.5000",
      "R Central Area=.6800-.5000",
      "R Central Area=.1800",
      "E Subtract .5000 from 68% to get the Central Area.",
      "E Look for .1800 in the table.",
      "E The exact area is NOT found in the table.",
      "E The central area is between the 2 areas .1772 and .1808",
      "E These areas correspond to the 2 z-scores 0.46 and 0.47",
      "E Compute the differences between the central area and the 2 areas in the table. Then choose which area is CLOSEST to .1800",
      "R z=0.47",
      "E The area for z=0.47 is closer to .1800",
      "R z=-0.47",
      "E The answer is z=-0.47 because the cutoff is on the left of z=0",
      "S ?",
      "S 68%",
      "S .1800",
      "S .5000",
      "S ?",
      "S -.47",
      "A -0.47..4@2.5"}},
};

TEST_F(ZSolutionTest, FixedProblemsOfEveryLevelAndShadedAreaType)
{
    for (const TranscriptCase& c : transcripts) {
        buildFresh(a1201a, c.level, c.type, c.seed);
        // Set after the build, because PROBLEM is filled by the builder and would otherwise still
        // show the previous case.
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " type " << c.type << ": " << PROBLEM);
        // This call also plays the solution, so the check on the next line sees the state after
        // the last step.
        EXPECT_EQ(transcript(), c.lines);
        EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
    }
}

// 12% in the upper tail: the central area .3800 lies midway between the table areas of 1.17 and
// 1.18; the grid shows both with their differences and the step says either may be taken.
TEST_F(ZSolutionTest, AMidwayAreaShowsBothTableEntriesInTheGrid)
{
    // The state is cleared and the grid emptied before the draws are queued, and the queue is
    // filled before build(), so the builder is the one to use up the queued values.
    resetSharedState();
    setNotationConstants();
    emptyGrid();
    // The percentage is the draw Int(Rnd * 74) + 10, after the two z draws.
    platform::queueRnd({.0005, .0005, (12 - 10 + .5) / 74});
    build(a1201a, 8, 1, 1);
    // An assertion that ends the test: if the queued draws gave another percentage, everything
    // expected below would belong to a different problem.
    ASSERT_EQ(ANS, "1.17");
    std::vector<std::string> rowsAtChoice;
    // The rows are copied while the step is waiting, since later steps may change the grid. If no
    // step matches, the list stays empty and the comparison below fails.
    onStep = [&](std::size_t) {
        if (v.find("EITHER") != std::string::npos) rowsAtChoice = {gridTexts(1), gridTexts(2), gridTexts(3)};
    };
    drawSketch();
    play(howtoa1201a);
    onStep = nullptr;
    // The wanted area stands between its two neighbours: .3790-.3800 is -.0010 and .3810-.3800 is
    // .0010, equal distances with opposite signs. The middle row has no difference to show.
    const std::vector<std::string> expected = {"1.17|.3790|-.0010", "1.17|.3800|", "1.18|.3810|.0010"};
    EXPECT_EQ(rowsAtChoice, expected);
    EXPECT_EQ(gridTexts(0), " z| area|\xB1");
    // The widened grid stays clear of the sketch.
    EXPECT_LE(LF->pixgrid.left() + LF->pixgrid.width(), LF->Normalpic.left());
    const std::vector<std::string> said = messages();
    EXPECT_NE(std::find(said.begin(), said.end(),
                        "The two areas are the same distance away from the central area. We can choose EITHER z-score. "
                        "We'll take the first."),
              said.end());
    // Taking the first entry settles the tie, so the solution has to close on 1.17, the same value
    // as ANS.
    EXPECT_EQ(said.back(), "The answer is z=1.17");
    EXPECT_TRUE(hasRow("z=1.17"));
}

// The state a caller of the one-side steps leaves: z as the problem writes it, its hundredths,
// its central area in P0, the wording and the answer.
void oneSide(double z, const char* wording, int type, const std::string& answer)
{
    // The rounded text is made from z, turned back into a number with Val, and that number is what
    // computeAREA() gets through z0, so the area belongs to the two-place z of the table. The
    // assignment to z0 must stay ahead of the call. ANS is handed in ready-made, because these
    // steps are played without a builder.
    n9 = z;
    P9 = ch12::plain(z);
    P8 = ch12::hundredths(z);
    n8 = platform::Val(P8);
    P5 = wording;
    TIPE = type;
    z0 = n8;
    computeAREA();
    ANS = answer;
}

// The state a caller of the steps between two z-scores leaves (their texts as written, unrounded).
void between(double a, double b, const std::string& answer)
{
    // Every case below passes the left end as a and the right end as b.
    P7 = ch12::plain(a);
    P9 = ch12::plain(b);
    n6 = a;
    n8 = b;
    z0 = a;
    computeAREA();
    // Both calls leave their result in Area0, so the first has to be saved before z0 is changed
    // and the second is computed. For between(-1, 2) Area1 belongs to -1 (.3413) and Area2 to 2
    // (.4772).
    Area1 = Area0;
    z0 = b;
    computeAREA();
    Area2 = Area0;
    ANS = answer;
}

// One run of the shared steps without a problem builder: setUp leaves the state a caller would,
// stepsOf is played on it, and the remaining fields are what must be found afterwards. The case
// name serves just as the trace text.
struct AreaStepCase {
    const char* name;
    std::function<void()> setUp;
    void (*stepsOf)();
    std::vector<std::string> rows;
    // The exact number of steps, which catches an added or lost step even if its text isn't listed
    // in saidAmong.
    std::size_t stepCount;
    std::vector<std::string> saidAmong;  // explanations that must be among the steps
    std::vector<std::string> labels;     // texts written into the sketch, in order
    // The row is the tenths of z without its sign and the column its hundredths digit: 1.50 gives
    // 15 and 0, -0.45 gives 4 and 5. Between two z-scores they are left at the right end, so
    // P(-2<z<-1) ends on 10 and 0.
    int row, column;                     // X0 and Y0 at the end
    std::vector<std::string> marked;     // the cells the table marked red, in order ("row,column")
};

// The cells of the open area table marked red ("1.5,0" for z 1.50), then the table closed as the
// student closes it; empty when the table is not open.
std::string closeTheTable()
{
    // The empty string stands for a step without a table; the caller removes these entries before
    // comparing.
    if (!AreasForm.isLoaded()) return "";
    std::string out;
    auto& table = AreasForm->AreasGrid;
    // Both loops start at 1 because row 0 and column 0 are headings. The heading of a row is used
    // as it stands, which is why z 2.00 reads "2,0" while -0.45 reads "0.4,5"; the column number
    // less 1 is the hundredths digit.
    for (int row = 1; row < table.rows(); ++row)
        for (int column = 1; column < table.cols(); ++column) {
            // The colour is read from the current cell, so row and column must be set before
            // cellBackColor() is asked.
            table.setRow(row);
            table.setCol(column);
            // Several marked cells would be joined by spaces into one entry, so a mark left over
            // from an earlier look-up would show up as a mismatch.
            if (table.cellBackColor() == 255)
                out += (out.empty() ? "" : " ") + table.textMatrix(row, 0) + "," + std::to_string(column - 1);
        }
    AreasForm.unload();
    return out;
}

TEST_F(ZSolutionTest, AreaStepsOnChosenZScores)
{
    // The cases cover z at 0, on both sides of it, and pairs with opposite and equal signs.
    // Opposite signs add, .3413+.4772=.8185; equal signs subtract the smaller from the larger,
    // .4772-.3413=.1359, whichever end it belongs to. P(z<0) needs no look-up, so its marked list
    // is empty. Between two z-scores the right end is rounded and labelled first, but the table is
    // opened for the left end first.
    const AreaStepCase cases[] = {
        {"P(z<0)", [] { oneSide(0, "to the left of z=", 2, ".5000"); }, zLESSthan,
         {"P(z< 0)=?", "P(z<0)=.5000"}, 3,
         {"By definition the line z=0 cuts the normal curve in half. ",
          "50% of the area under the curve or .5000 lies to the LEFT of z=0"},
         {".5000"}, 0, 0, {}},
        {"P(z<1.5)", [] { oneSide(1.5, "for z at most= ", 3, ".9332"); }, zLESSthan,
         {"P(z< 1.5)=?", "1.5=1.50 (hundredth)", "P(z<1.50)=.5000 + .4332", "P(z<1.50)=.9332"}, 8,
         {"Rewrite 1.5 as a two place decimal. We'll need a two place decimal later when we use the table.",
          "Use the table to locate the area for z=1.50 Go down the z column until you see 1.5 then move across that "
          "row to the .00 column",
          "The shaded area is more than 50% . That's why we add .5000 "},
         {" 1.5", ".4332", ".5000"}, 15, 0, {"1.5,0"}},
        {"P(z<-0.45)", [] { oneSide(-0.45, "below z=", 4, ".3264"); }, zLESSthan,
         {"P(z<-.45)=?", "P(z<-0.45)=.5000 - .1736", "P(z<-0.45)=.3264"}, 6,
         {"Use the table to locate the area for z=-0.45 We ignore the negative sign, since the normal curve is "
          "symmetric.  Go down the z column until you see 0.4 then move across that row to the .05 column",
          "The shaded area AND the area from the table = .5000 We must subtract the area in the table from .5000"},
         {"-.45", ".1736", ".3264"}, 4, 5, {"0.4,5"}},
        {"P(z>1.2)", [] { oneSide(1.2, "above z=", 7, ".1151"); }, zMOREthan,
         {"1.2=1.20 (hundredth)", "P(z>1.20)=.5000 - .3849", "P(z>1.20)=.1151"}, 7,
         {"above z= means TO THE RIGHTof z.Shade the region from z=1.20 all the way to the right, until the end of "
          "the graph."},
         {" 1.2", ".3849", ".1151"}, 12, 0, {"1.2,0"}},
        {"P(-1<z<2)", [] { between(-1, 2, ".8185"); }, zBETWEEN,
         {"2=2.00 (hundredth)", "-1=-1.00 (hundredth)", "P(-1.00<z<2.00)= .3413+ .4772", "P(-1.00<z<2.00)=.8185"}, 7,
         {"The shaded region is the SUM of the two areas.Add the two areas."},
         {" 2", "-1", ".3413", ".4772", ".8185"}, 20, 0, {"1,0", "2,0"}},
        {"P(1<z<2)", [] { between(1, 2, ".1359"); }, zBETWEEN,
         {"2=2.00 (hundredth)", "1=1.00 (hundredth)", "P(1.00<z<2.00)= .4772- .3413", "P(1.00<z<2.00)=.1359"}, 7,
         {"The shaded region is the DIFFERENCE of the two areas.Subtract the two areas."},
         {" 2", " 1", ".3413", ".4772", ".1359"}, 20, 0, {"1,0", "2,0"}},
        {"P(-2<z<-1)", [] { between(-2, -1, ".1359"); }, zBETWEEN,
         {"-1=-1.00 (hundredth)", "-2=-2.00 (hundredth)", "P(-2.00<z<-1.00)= .4772- .3413", "P(-2.00<z<-1.00)=.1359"},
         7, {"The shaded region is the DIFFERENCE of the two areas.Subtract the two areas."},
         {"-1", "-2", ".4772", ".3413", ".1359"}, 10, 0, {"2,0", "1,0"}},
        // A left end at 0: the difference still takes the smaller area from the larger.
        {"P(0<z<2)", [] { between(0, 2, ".4772"); }, zBETWEEN,
         {"2=2.00 (hundredth)", "0=0.00 (hundredth)", "P(0.00<z<2.00)= .4772- 0", "P(0.00<z<2.00)=.4772"}, 7,
         {"The shaded region is the DIFFERENCE of the two areas.Subtract the two areas."},
         {" 2", " 0", ".0000", ".4772", ".4772"}, 20, 0, {"0,0", "2,0"}},
    };
    for (const AreaStepCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The reset comes before setUp, which would otherwise have its values wiped, and a table
        // left open by the previous case is closed so that its marks aren't counted here.
        resetSharedState();
        setNotationConstants();
        AreasForm.unload();
        PROBLEM = "";
        // Any non-empty value makes drawSketch() draw the curve; without it the labels would have
        // no sketch under them.
        ShowNormal = "yes";
        c.setUp();
        drawSketch();
        // Taken after the curve is drawn and before the steps run, so the labels compared below
        // are just those the steps wrote.
        const std::size_t start = LF->Normalpic.drawRecord().size();
        // The lesson window waits while the table is open: the student closes it before the next
        // step, and each opening marks its own cell.
        std::vector<std::string> marked;
        // Called at each step, so the list gets one entry per step, most of them empty, with the
        // marked cells in the order of the look-ups.
        onStep = [&](std::size_t) { marked.push_back(closeTheTable()); };
        play(c.stepsOf);
        onStep = nullptr;
        std::vector<std::string> rows = boxRows();
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(steps.size(), c.stepCount);
        const std::vector<std::string> said = messages();
        for (const std::string& text : c.saidAmong)
            EXPECT_NE(std::find(said.begin(), said.end(), text), said.end()) << text;
        std::vector<std::string> labels;
        // The row heads are left out by exact comparison, so the cut-off label " 0" of the last
        // case, with its leading space, is still counted.
        for (const std::string& text : sketchTextsFrom(start))
            if (text != "z" && text != "x" && text != "0") labels.push_back(text);
        EXPECT_EQ(labels, c.labels);
        EXPECT_EQ(X0, c.row);
        EXPECT_EQ(Y0, c.column);
        // The hook may not have seen a table opened after its last call, so one more close picks
        // it up and also leaves no open table for the next case.
        marked.push_back(closeTheTable());
        // With the empty entries gone, what remains is one entry for each look-up, whatever steps
        // lie between them.
        marked.erase(std::remove(marked.begin(), marked.end(), ""), marked.end());
        EXPECT_EQ(marked, c.marked);
    }
}

// The answer of P(z<-0.45) is written into the left tail, left of the cut-off.
TEST_F(ZSolutionTest, ALeftTailAnswerIsWrittenIntoTheTail)
{
    PROBLEM = "";
    ShowNormal = "yes";
    // For -0.45 the answer is .5000-.1736=.3264, the area of the tail itself, so its label belongs
    // left of the cut-off line.
    oneSide(-0.45, "below z=", 4, ".3264");
    drawSketch();
    play(zLESSthan);
    const platform::DrawRecord& record = LF->Normalpic.drawRecord();
    // Searched from the end, so the text found is the last ".3264" drawn.
    const auto answer = std::find_if(record.rbegin(), record.rend(), [](const platform::DrawOp& op) {
        return op.kind == platform::DrawKind::Text && op.text == ".3264";
    });
    // Must hold before the next lines, which read through the iterator; at rend() there is no
    // operation to read.
    ASSERT_NE(answer, record.rend());
    // The record's positions are in z units, so the text's right edge, x plus width, can be
    // compared directly with the cut-off. The check against -4, where the left-tail arrows begin,
    // keeps the label from running off the left end of the curve.
    EXPECT_LT(answer->x + answer->width, -0.45);
    EXPECT_GT(answer->x, -4);
}

}  // namespace
}  // namespace vovevez
