// What the worked-solution tests share: the problem shown in the lesson window's problem box as
// the lesson window shows it, the solution played with every step pause answered, and what each
// step showed: the message box's text and the problem-box runs drawn so far.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "generator_support.h"
#include "boxes/solution_grid.h"
#include "lesson/lesson_form.h"
#include "platform/draw_record.h"
#include "platform/screenshot.h"
#include "platform/waits.h"
#include "render/pbox_print.h"
#include "support/ink_over_ink.h"

namespace vovevez::testing {

class SolutionTest : public GeneratorTest {
public:
    struct Step {
        std::string message;  // the message box's text while the step waits
        std::string text;     // the work string at the pause: the explanation or the note just printed
        std::size_t boxRuns;  // problem-box runs drawn by then
    };

    void SetUp() override
    {
        GeneratorTest::SetUp();
        steps.clear();
        platform::setWaitAutoAdvance([this] {
            steps.push_back({shown(LF->Mbox), v, LF->pbox.drawRecord().size()});
            if (onStep) onStep(steps.size());
            paused = 2;
            // A timed wait ends when the lesson window's timer fires.
            if (LF->TIMER.isEnabled()) LF->TIMER.fire();
            return true;
        });
    }

    // The problem just built, drawn where the lesson window draws it (at the size its generator
    // asked for), then the solution played to its end.
    void play(void (*solution)())
    {
        steps.clear();
        LF->pbox.Cls();
        LF->Mbox.Cls();
        Color = "";
        CENTER = "";
        v = PROBLEM;
        pbX = 100;
        pbY = 100;
        PBOXprint();
        statementRuns = LF->pbox.drawRecord().size();
        LF->SeeSOLUTION.setVisible(true);
        solution();
    }

    // One fixed problem of a table: built at this level, type and seed, its solution gives these
    // explanations in order and draws this text (as solutionRuns writes it).
    struct StepCase {
        std::int32_t level, type;
        std::uint64_t seed;
        std::vector<std::string> said;
        const char* drawn;
    };

    // Every case of the table built from the starting state and played through `solution`.
    template <std::size_t N>
    void expectSolutions(void (*generator)(), void (*solution)(), const StepCase (&cases)[N])
    {
        for (const StepCase& c : cases) {
            buildFresh(generator, c.level, c.type, c.seed);
            SCOPED_TRACE(::testing::Message() << "level " << c.level << " type " << c.type << ": " << PROBLEM);
            play(solution);
            EXPECT_EQ(messages(), c.said);
            EXPECT_EQ(solutionRuns(), c.drawn);
            EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
        }
    }

    // The text the solution drew in the problem box, in order, with "|" wherever the next run
    // stands higher or lower or is drawn at another size than the one before (blank runs left
    // out): a raised exponent is a piece of its own, so "y|7-3" is y to the power 7-3.
    std::string solutionRuns() const
    {
        std::string out;
        double top = -1, size = 0;
        const platform::DrawRecord& record = LF->pbox.drawRecord();
        for (std::size_t n = statementRuns; n < record.size(); ++n) {
            const platform::DrawOp& op = record[n];
            if (op.kind != platform::DrawKind::Text || op.text.find_first_not_of(' ') == std::string::npos) continue;
            if (!out.empty() && (op.y != top || op.fontSize != size)) out += "|";
            out += op.text;
            top = op.y;
            size = op.fontSize;
        }
        return out;
    }

    // The texts of the steps' messages, in order.
    std::vector<std::string> messages() const
    {
        std::vector<std::string> out;
        for (const Step& step : steps) out.push_back(step.text);
        return out;
    }

    // Text runs that show something, concatenated (blank runs left out).
    static std::string shown(const platform::DrawingSurface& surface)
    {
        std::string out;
        for (const platform::DrawOp& op : surface.drawRecord()) {
            if (op.kind != platform::DrawKind::Text) continue;
            if (op.text.find_first_not_of(' ') == std::string::npos) {
                if (!out.empty() && out.back() != ' ') out += ' ';
                continue;
            }
            out += op.text;
        }
        return out;
    }

    // The text of the problem box, one string per row (runs whose tops are equal are joined, in
    // the order drawn; trailing blanks dropped), rows in the order first drawn.
    static std::vector<std::string> boxRows()
    {
        std::vector<std::string> rows;
        std::vector<double> tops;
        for (const platform::DrawOp& op : LF->pbox.drawRecord()) {
            if (op.kind != platform::DrawKind::Text) continue;
            std::size_t n = 0;
            while (n < tops.size() && tops[n] != op.y) ++n;
            if (n == tops.size()) {
                if (op.text.find_first_not_of(' ') == std::string::npos) continue;
                tops.push_back(op.y);
                rows.emplace_back();
            }
            rows[n] += op.text;
        }
        for (std::string& row : rows) row.erase(row.find_last_not_of(' ') + 1);
        return rows;
    }

    // The last consecutive text runs that spell `text`, as one run: position, font and colour of
    // its first character, width up to the end of its last.
    static platform::DrawOp runOf(const std::string& text)
    {
        std::vector<platform::DrawOp> runs;
        for (const platform::DrawOp& op : LF->pbox.drawRecord())
            if (op.kind == platform::DrawKind::Text) runs.push_back(op);
        for (std::size_t start = runs.size(); start-- > 0;) {
            std::string spelt;
            for (std::size_t end = start; end < runs.size() && spelt.size() < text.size(); ++end) {
                if (runs[end].y != runs[start].y) break;
                spelt += runs[end].text;
                if (spelt == text) {
                    platform::DrawOp out = runs[start];
                    out.text = text;
                    out.width = runs[end].x + runs[end].width - runs[start].x;
                    return out;
                }
            }
        }
        ADD_FAILURE() << "no run with \"" << text << "\"";
        return {};
    }

    // True when `row` is one of the problem box's rows (boxRows).
    static bool hasRow(const std::string& row)
    {
        const std::vector<std::string> rows = boxRows();
        return std::find(rows.begin(), rows.end(), row) != rows.end();
    }

    // True when consecutive text runs on one row spell `text`, wherever they start (a line drawn
    // over another on the same row is still found).
    static bool spelled(const std::string& text)
    {
        std::vector<platform::DrawOp> runs;
        for (const platform::DrawOp& op : LF->pbox.drawRecord())
            if (op.kind == platform::DrawKind::Text) runs.push_back(op);
        for (std::size_t start = 0; start < runs.size(); ++start) {
            std::string spelt;
            for (std::size_t end = start; end < runs.size() && runs[end].y == runs[start].y && spelt.size() < text.size();
                 ++end) {
                spelt += runs[end].text;
                if (spelt == text) return true;
            }
        }
        return false;
    }

    // Describes the first drawing that leaves the problem box; empty when everything is inside.
    // A character of the symbol font has a taller cell than the text around it: in a row at the
    // very top of the box a quarter of its cell may stand above the edge, where it has no ink.
    static std::string drawnOutsideTheBox()
    {
        const double width = LF->pbox.ScaleWidth();
        const double height = LF->pbox.ScaleHeight();
        for (const platform::DrawOp& op : LF->pbox.drawRecord()) {
            double left = op.x, right = op.x, top = op.y, bottom = op.y;
            if (op.kind == platform::DrawKind::Text) {
                if (op.text.find_first_not_of(' ') == std::string::npos) continue;
                right = op.x + op.width;
                bottom = op.y + op.height;
                if (op.fontName == "symbol") top += op.height / 4;
            } else if (op.kind != platform::DrawKind::Point && op.kind != platform::DrawKind::Circle) {
                left = std::min(op.x, op.x2);
                right = std::max(op.x, op.x2);
                top = std::min(op.y, op.y2);
                bottom = std::max(op.y, op.y2);
            }
            if (left < 0 || right > width || top < 0 || bottom > height)
                return "\"" + op.text + "\" at " + std::to_string(left) + ".." + std::to_string(right) + ", " +
                       std::to_string(top) + ".." + std::to_string(bottom);
        }
        return "";
    }

    // The seeds a sweep of worked solutions runs over: `usual`, or VOVEVEZ_SOLUTION_SEEDS for a
    // longer run.
    static std::uint64_t solutionSeeds(std::uint64_t usual)
    {
        const char* asked = std::getenv("VOVEVEZ_SOLUTION_SEEDS");
        return asked ? std::strtoull(asked, nullptr, 10) : usual;
    }

    // Every level and type over `seeds` seeds: the problem built, its solution played to the end
    // with every pause answered, no run-time failure and nothing drawn outside the box.
    void sweep(void (*generator)(), void (*solution)(), const std::vector<std::int32_t>& typesPerLevel,
               std::uint64_t seeds)
    {
        for (std::size_t lvl = 1; lvl <= typesPerLevel.size(); ++lvl) {
            for (std::int32_t type = 1; type <= typesPerLevel[lvl - 1]; ++type) {
                for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
                    SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << " seed " << seed);
                    build(generator, static_cast<std::int32_t>(lvl), type, seed);
                    const std::string problem = PROBLEM;
                    // The pen x that other routines leave behind must not move any row.
                    if (seed % 2 == 0) x1 = 32000;
                    ASSERT_NO_THROW(play(solution)) << problem;
                    ASSERT_FALSE(steps.empty());
                    ASSERT_FALSE(LF->SeeSOLUTION.isVisible());
                    const std::string outside = drawnOutsideTheBox();
                    ASSERT_TRUE(outside.empty()) << problem << ": " << outside;
                }
            }
        }
    }

    // The solution grid emptied, without border lines, as the per-problem reset leaves it.
    static void emptyGrid()
    {
        LF->pixgrid.clear();
        ClearALLgridLINES();
    }

    // What an entry of the solution grid shows: its text, with "^" before a raised stretch (the
    // size codes leave no mark, blanks are left out), and the colour of its first character.
    struct GridCell {
        std::string text;
        platform::Color color = 0;
    };
    static GridCell gridCell(int row, int column)
    {
        platform::FlexGrid& grid = LF->pixgrid;
        GridCell out;
        if (row >= grid.rows() || column >= grid.cols()) return out;
        grid.setRow(row);
        grid.setCol(column);
        double size = 0;
        bool first = true;
        for (const platform::DrawOp& op : grid.cellDrawRecord()) {
            if (op.kind != platform::DrawKind::Text || op.text.find_first_not_of(' ') == std::string::npos) continue;
            if (size != 0 && op.fontSize < size) out.text += "^";
            size = op.fontSize;
            out.text += op.text;
            if (first) out.color = op.color;
            first = false;
        }
        return out;
    }
    // The texts of the first `columns` cells of a grid row, joined by "|".
    static std::string gridRow(int row, int columns)
    {
        std::string out;
        for (int column = 0; column < columns; ++column) out += (column ? "|" : "") + gridCell(row, column).text;
        return out;
    }
    // Whether the border line on this side of the cell is there.
    static bool gridLine(const std::string& side, int row, int column)
    {
        return LF->findControl(gridLineName(side, row, column)) != nullptr;
    }

    // The red text of each problem-box row the solution drew, in the order the rows were first
    // drawn: the red characters of a row, with "," between stretches that black text parts.
    std::vector<std::string> redPieces() const
    {
        std::vector<std::string> rows;
        std::vector<double> tops;
        std::vector<bool> open;
        const platform::DrawRecord& record = LF->pbox.drawRecord();
        for (std::size_t n = statementRuns; n < record.size(); ++n) {
            const platform::DrawOp& op = record[n];
            if (op.kind != platform::DrawKind::Text || op.text.find_first_not_of(' ') == std::string::npos) continue;
            std::size_t row = 0;
            while (row < tops.size() && tops[row] != op.y) ++row;
            if (row == tops.size()) {
                tops.push_back(op.y);
                rows.emplace_back();
                open.push_back(false);
            }
            if (op.color == 255) {
                if (!open[row] && !rows[row].empty()) rows[row] += ",";
                rows[row] += op.text;
                open[row] = true;
            } else {
                open[row] = false;
            }
        }
        return rows;
    }

    // The lesson window as the solution button leaves it: the special keys, the answer frames and
    // the redo key hidden, the grid hidden until a solution shows it.
    static void windowAsTheSolutionLeavesIt()
    {
        LF->ClearAllSpecialKeys();
        buttonsINVISIBLE();
        LF->SboxFrame.setVisible(false);
        LF->ANSBOXFrame.setVisible(false);
        LF->ReDo.setVisible(false);
        LF->pixgrid.setVisible(false);
    }

    // Saves the lesson window with its solution grid as a PNG file under /tmp/shots.
    static void saveWindowShot(const std::string& name)
    {
        // The graphing keys, which a lesson without a graph keeps hidden, would cover the grid.
        LF->ShiftFrame.setVisible(false);
        platform::saveScreenshot(*LF, "/tmp/shots/" + name + "_window.png");
    }

    // Saves the problem box and the message box as PNG files under /tmp/shots.
    static void saveShots(const std::string& name)
    {
        platform::saveSurfaceImage(LF->pbox, "/tmp/shots/" + name + "_pbox.png");
        platform::saveSurfaceImage(LF->Mbox, "/tmp/shots/" + name + "_mbox.png");
    }

    // The problem of `generator` at this level, type and seed played through `solution`, its boxes
    // saved under /tmp/shots as "<name>_mid" while step `midStep` waits and as "<name>_end"
    // afterwards.
    void shootMidAndEnd(void (*generator)(), void (*solution)(), std::int32_t lvl, std::int32_t type,
                        std::uint64_t seed, std::size_t midStep, const std::string& name)
    {
        buildFresh(generator, lvl, type, seed);
        onStep = [&](std::size_t step) {
            if (step == midStep) saveShots(name + "_mid");
        };
        std::filesystem::create_directories("/tmp/shots");
        play(solution);
        onStep = nullptr;
        saveShots(name + "_end");
        EXPECT_TRUE(std::filesystem::exists("/tmp/shots/" + name + "_mid_pbox.png")) << name;
        EXPECT_TRUE(std::filesystem::exists("/tmp/shots/" + name + "_end_pbox.png")) << name;
    }

    // The top of the bar under the problem statement (the box's height when there is none).
    double statementBarTop() const
    {
        const platform::DrawRecord& record = LF->pbox.drawRecord();
        for (std::size_t n = std::min(statementRuns, record.size()); n-- > 0;)
            if (record[n].kind == platform::DrawKind::FilledBox) return std::min(record[n].y, record[n].y2);
        return LF->pbox.ScaleHeight();
    }

    // The problem of `generator` at this level, type and seed played through `solution`: the texts
    // of the solution that `inBlock` picks (by their index in the drawing record and their
    // drawing), at least `least` of them, stand wholly above the bar under the statement or wholly
    // below it, and nothing of the working stands on anything else.
    void expectBlockOnOneSideOfTheBar(void (*generator)(), void (*solution)(), std::int32_t lvl, std::int32_t type,
                                      std::uint64_t seed, int least,
                                      const std::function<bool(std::size_t, const platform::DrawOp&)>& inBlock)
    {
        build(generator, lvl, type, seed);
        SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << " seed " << seed << ": " << PROBLEM);
        ProblemBoxLines lines;
        play(solution);
        const platform::DrawRecord& record = LF->pbox.drawRecord();
        double barTop = LF->pbox.ScaleHeight(), barBottom = barTop;
        for (std::size_t n = std::min(statementRuns, record.size()); n-- > 0;) {
            if (record[n].kind != platform::DrawKind::FilledBox) continue;
            barTop = std::min(record[n].y, record[n].y2);
            barBottom = std::max(record[n].y, record[n].y2);
            break;
        }
        int above = 0, below = 0;
        for (std::size_t n = statementRuns; n < record.size(); ++n) {
            const platform::DrawOp& op = record[n];
            if (op.kind != platform::DrawKind::Text || op.text.find_first_not_of(' ') == std::string::npos ||
                !inBlock(n, op))
                continue;
            if (op.y >= barBottom) ++below;
            else if (op.y + op.height <= barTop) ++above;
            else ADD_FAILURE() << "\"" << op.text << "\" at " << op.y << " on the bar";
        }
        EXPECT_GE(above + below, least);
        EXPECT_TRUE(above == 0 || below == 0) << above << " above the bar, " << below << " below";
        EXPECT_EQ(inkOverInk(lines, statementRuns), "");
    }

    std::vector<Step> steps;
    std::function<void(std::size_t)> onStep;
    std::size_t statementRuns = 0;  // drawing operations of the problem statement, before the solution's
};

}  // namespace vovevez::testing
