/*
 * Each check goes through a box's record of drawing operations in the order they were drawn, turns
 * an operation into the area it covers and compares that with the statement, the bar under it, the
 * box's edges or the solution grid. The first operation that fails ends the check with a message
 * giving its coordinates, and an empty string means that none failed. The checks on the problem
 * box only read its record, while answerPastItsBox first has the lesson window show the answer and
 * so changes what is on screen. Recorded text is in code page 1252 and is converted for the
 * messages.
 */
#include "sweep/readable_drawing.h"

#include <cstdio>

#include "boxes/solution_grid.h"
#include "core/shared_state.h"
#include "lesson/lesson_form.h"
#include "platform/encoding.h"
#include "render/statement_area.h"

namespace vovevez::sweep {

std::string textThroughTheStatement()
{
    const auto& box = LF->pbox;
    const auto statement = render::statementArea(box);
    if (!statement) return "";
    const platform::DrawRecord& record = box.drawRecord();
    // Starts just past the statement's own entries, which would otherwise be found overlapping
    // themselves.
    for (std::size_t n = statement->end; n < record.size(); ++n) {
        const platform::DrawOp& op = record[n];
        if (op.kind != platform::DrawKind::Text) continue;
        const auto area = render::areaOf(op);
        if (!area || !render::overlapsStatement(*statement, *area)) continue;
        // Holds only fixed words and numbers; the drawn text, whose length is open, is joined on
        // as a std::string below.
        char where[96];
        std::snprintf(where, sizeof where, " at (%.0f, %.0f), the bar under the statement at %.0f to %.0f", op.x, op.y,
                      statement->barTop, statement->barBottom);
        return "the problem box's text \"" + platform::fromCp1252(op.text).toStdString() + "\"" + where +
               " is drawn through the problem statement";
    }
    return "";
}

std::string textAboveTheBarAfterOneBelow()
{
    const auto& box = LF->pbox;
    const auto statement = render::statementArea(box);
    // A statement that the solution drew again lower in the box has the solution's lines laid
    // out around it; the order is told against the statement at the top.
    if (!statement || statement->drawnAgain) return "";
    const platform::DrawRecord& record = box.drawRecord();
    // The first text found wholly below the bar. With a bar from 1200 to 1230, a text with its top
    // at 900 passes while this is null, but is reported once a text with its top at 1300 has been
    // drawn.
    const platform::DrawOp* below = nullptr;
    for (std::size_t n = statement->end; n < record.size(); ++n) {
        const platform::DrawOp& op = record[n];
        if (op.kind != platform::DrawKind::Text) continue;
        const auto area = render::areaOf(op);
        if (!area) continue;
        // Tested before the order of the lines, so a text that runs off the bottom is reported
        // even when nothing stands below the bar yet. A text ending exactly at ScaleHeight passes.
        if (area->bottom > box.ScaleHeight()) {
            char where[128];
            std::snprintf(where, sizeof where, " at (%.0f, %.0f) reaches %.0f, past the bottom of the box at %.0f", op.x,
                          op.y, area->bottom, box.ScaleHeight());
            return "the problem box's text \"" + platform::fromCp1252(op.text).toStdString() + "\"" + where;
        }
        if (area->top >= statement->barBottom) {
            if (!below) below = &op;
            continue;
        }
        // A text whose top falls within the bar's own height counts neither as below it nor as
        // above it.
        if (!below || area->top >= statement->barTop) continue;
        char where[128];
        std::snprintf(where, sizeof where, " at (%.0f, %.0f) is drawn above the bar under the statement (at %.0f) after \"",
                      op.x, op.y, statement->barTop);
        char at[64];
        std::snprintf(at, sizeof at, "\" at (%.0f, %.0f) below it", below->x, below->y);
        return "the problem box's text \"" + platform::fromCp1252(op.text).toStdString() + "\"" + where +
               platform::fromCp1252(below->text).toStdString() + at;
    }
    return "";
}

std::string gridOffTheWorking()
{
    // A solution that places the grid itself lays out what stands around it.
    const auto& grid = LF->pixgrid;
    if (!grid.isVisible() || !gridAtTheLessonWindowsPlace()) return "";
    const auto& box = LF->pbox;
    const render::Area table{grid.left(), grid.top(), grid.left() + grid.width(), grid.top() + grid.height()};
    const render::Area inside{box.left(), box.top(), box.left() + box.width(), box.top() + box.height()};
    char where[160];
    // The comparisons are strict, so a grid flush with an edge of the box still counts as inside.
    if (table.left < inside.left || table.top < inside.top || table.right > inside.right || table.bottom > inside.bottom) {
        std::snprintf(where, sizeof where, "the solution grid (%.0f, %.0f) to (%.0f, %.0f) runs out of the problem box (%.0f, %.0f) to (%.0f, %.0f)",
                      table.left, table.top, table.right, table.bottom, inside.left, inside.top, inside.right, inside.bottom);
        return where;
    }
    // The problem box's drawing is in twips from its inside's top left corner.
    for (const platform::DrawOp& op : box.drawRecord()) {
        if (op.kind != platform::DrawKind::Text) continue;
        const auto area = render::areaOf(op);
        if (!area) continue;
        // Moves the text's area into the coordinates the grid's place is given in: with the box's
        // left at 200, a text from 100 to 500 inside it becomes 300 to 700. The loop covers the
        // whole record, so the statement's own text is tested against the grid too.
        const render::Area text{inside.left + area->left, inside.top + area->top, inside.left + area->right,
                                inside.top + area->bottom};
        if (!render::overlap(text, table)) continue;
        std::snprintf(where, sizeof where, " at (%.0f, %.0f) stands under the solution grid (%.0f, %.0f) to (%.0f, %.0f)",
                      text.left, text.top, table.left, table.top, table.right, table.bottom);
        return "the problem box's text \"" + platform::fromCp1252(op.text).toStdString() + "\"" + where;
    }
    return "";
}

std::string answerPastItsBox()
{
    // Must come before correctanswer(), so that a problem answered on a graph, or one without an
    // answer, leaves the answer box as it was.
    if (!CPTgraph.empty() || ANS.empty()) return "";
    LF->correctanswer();
    const auto& box = LF->ANSBOX;
    // Operations of every kind are measured here, not just text, so a line or a box belonging to
    // the answer must fit as well.
    for (const platform::DrawOp& op : box.drawRecord()) {
        const auto area = render::areaOf(op);
        if (!area) continue;
        if (area->left >= 0 && area->right <= box.ScaleWidth() && area->bottom <= box.ScaleHeight()) continue;
        char reach[128];
        std::snprintf(reach, sizeof reach, " reaches (%.0f, %.0f) to (%.0f, %.0f), past the box's inside %.0f by %.0f",
                      area->left, area->top, area->right, area->bottom, box.ScaleWidth(), box.ScaleHeight());
        return "the shown answer \"" + platform::fromCp1252(ANS).toStdString() + "\"" + reach;
    }
    return "";
}

}  // namespace vovevez::sweep
