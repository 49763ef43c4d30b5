// Shared set-up of the renderer tests: the lesson window's problem box, cleared, with the print
// position where the lesson window starts a problem and the font scale it sets; helpers that
// read the drawing record.
#pragma once

#include <string>
#include <vector>

#include "core/shared_state.h"
#include "lesson/lesson_form.h"
#include "platform/draw_record.h"
#include "render/pbox_print.h"
#include "support/fixture.h"

namespace vovevez::testing {

using platform::DrawKind;
using platform::DrawOp;
using platform::DrawRecord;

class RenderTest : public SharedStateTest {
protected:
    void SetUp() override
    {
        SharedStateTest::SetUp();
        FSF = 1;
        restart();
    }

    // A cleared problem box with the print position where the lesson window starts a problem.
    static void restart()
    {
        LF->pbox.Cls();
        pbX = 100;
        pbY = 100;
    }

public:
    static platform::DrawingSurface& box() { return LF->pbox; }

    // Text runs that show something (the blanks every run prints are left out).
    static std::vector<DrawOp> shownText(const platform::DrawingSurface& surface)
    {
        std::vector<DrawOp> out;
        for (const DrawOp& op : surface.drawRecord()) {
            if (op.kind == DrawKind::Text && op.text.find_first_not_of(' ') != std::string::npos) out.push_back(op);
        }
        return out;
    }
    static std::vector<DrawOp> shownText() { return shownText(box()); }

    // Everything printed, blanks included, in order.
    static std::string printed(const platform::DrawingSurface& surface)
    {
        std::string out;
        for (const DrawOp& op : surface.drawRecord()) {
            if (op.kind == DrawKind::Text) out += op.text;
        }
        return out;
    }
    static std::string printed() { return printed(box()); }

    static std::vector<DrawOp> ofKind(DrawKind kind, const platform::DrawingSurface& surface)
    {
        std::vector<DrawOp> out;
        for (const DrawOp& op : surface.drawRecord()) {
            if (op.kind == kind) out.push_back(op);
        }
        return out;
    }
    static std::vector<DrawOp> filledBoxes() { return ofKind(DrawKind::FilledBox, box()); }

    // The first text run of exactly this text.
    static DrawOp textRun(const std::string& text, const platform::DrawingSurface& surface)
    {
        for (const DrawOp& op : surface.drawRecord()) {
            if (op.kind == DrawKind::Text && op.text == text) return op;
        }
        ADD_FAILURE() << "no text run \"" << text << "\"";
        return {};
    }
    static DrawOp textRun(const std::string& text) { return textRun(text, box()); }

    // Width and height in the problem box's font at a given size.
    static double widthAt(const std::string& text, double size)
    {
        const double kept = box().FontSize;
        box().FontSize = size;
        const double width = box().TextWidth(text);
        box().FontSize = kept;
        return width;
    }
    static double heightAt(const std::string& text, double size)
    {
        const double kept = box().FontSize;
        box().FontSize = size;
        const double height = box().TextHeight(text);
        box().FontSize = kept;
        return height;
    }

    static void print(const std::string& text)
    {
        v = text;
        PBOXprint();
    }

    // Prints `text` and gives the text runs it drew that show something.
    static std::vector<DrawOp> printRuns(const std::string& text)
    {
        const std::size_t before = box().drawRecord().size();
        print(text);
        std::vector<DrawOp> out;
        const DrawRecord& record = box().drawRecord();
        for (std::size_t n = before; n < record.size(); ++n)
            if (record[n].kind == DrawKind::Text && record[n].text.find_first_not_of(' ') != std::string::npos)
                out.push_back(record[n]);
        if (out.empty()) ADD_FAILURE() << "\"" << text << "\" drew no text";
        return out;
    }
};

}  // namespace vovevez::testing
