// Shared set-up of the box renderer tests: a stand-in window with the lesson window's message
// box, answer frame and box, and the controls the answer box moves, at their design places and
// looks; step pauses answered at once; helpers that read the drawing record.
#pragma once

#include <string>
#include <vector>

#include "boxes/box_renderers.h"
#include "core/shared_state.h"
#include "platform/controls.h"
#include "platform/draw_record.h"
#include "platform/form.h"
#include "platform/picture_box.h"
#include "platform/waits.h"
#include "support/fixture.h"

namespace vovevez::testing {

using platform::DrawKind;
using platform::DrawOp;
using platform::FontSetting;

class BoxesWindow : public platform::Form {
public:
    BoxesWindow() : Form("LF")
    {
        setClientSize(13668, 10140);
        pbox.move(600, 1440, 11160, 5628);
        Mbox.move(600, 7175, 11160, 2088);
        Mbox.setBorderStyle(platform::BorderStyle::None);
        Mbox.BackColor = 16777215;
        Mbox.ForeColor = 0;
        Mbox.setFont(FontSetting{"Arial", 16, true});
        SboxFrame.move(720, 4200, 4095, 1140);
        SBOX.move(240, 240, 3495, 735);
        ANSBOXFrame.move(720, 5400, 4095, 1140);
        ANSBOXFrame.setCaption("The answer is:");
        ANSBOX.move(240, 240, 3495, 735);
        ANSBOX.BackColor = 16777215;
        ANSBOX.setFont(FontSetting{"Arial", 12, true});
        ANSBOX.DrawWidth = 2;
        graph.move(4080, 120, 360, 315);
        graph.setVisible(false);
        CheckMYgraph.move(7200, 5760, 2415, 285);
        CheckMYgraph.setVisible(false);
        HELP.move(120, 2990, 1500, 264);
    }

    platform::PictureBox pbox{*this, "pbox"};
    platform::PictureBox Mbox{*this, "Mbox"};
    platform::Frame SboxFrame{*this, "SboxFrame"};
    platform::PictureBox SBOX{SboxFrame, "SBOX"};
    platform::Frame ANSBOXFrame{*this, "ANSBOXFrame"};
    platform::PictureBox ANSBOX{ANSBOXFrame, "ANSBOX"};
    platform::PictureBox graph{*this, "graph"};
    platform::CommandButton CheckMYgraph{*this, "CheckMYgraph"};
    platform::CommandButton HELP{*this, "HELP"};
    int specialKeysCleared = 0;
};

inline platform::FormHandle<BoxesWindow> testWindow;

class BoxTest : public SharedStateTest {
protected:
    void SetUp() override
    {
        SharedStateTest::SetUp();
        FSF = 1;
        ansboxW = 3495;
        ansboxfW = 4095;
        pauses = 0;
        // Every step pause is answered as the "See Next Step" click answers it.
        platform::setWaitAutoAdvance([this] {
            ++pauses;
            paused = 2;
            return true;
        });
    }

    static BoxesWindow& win() { return testWindow.get(); }
    static platform::PictureBox& mbox() { return win().Mbox; }
    static platform::PictureBox& ansbox() { return win().ANSBOX; }

    static void message(const std::string& text, const std::string& color = "")
    {
        v = text;
        Color = color;
        MBOXprintOn(mbox());
    }

    static void answer(const std::string& text)
    {
        v = text;
        auto& w = win();
        ansboxprintOn(w.ANSBOX, w.ANSBOXFrame,
                      {w.SboxFrame, w.SBOX, w.graph, w.CheckMYgraph, w.HELP, w.pbox,
                       [&w] { ++w.specialKeysCleared; }});
    }

    // Everything printed, blanks included, in order.
    static std::string printed(const platform::DrawingSurface& surface)
    {
        std::string out;
        for (const DrawOp& op : surface.drawRecord()) {
            if (op.kind == DrawKind::Text) out += op.text;
        }
        return out;
    }
    // Text runs that show something, concatenated.
    static std::string shown(const platform::DrawingSurface& surface)
    {
        std::string out;
        for (const DrawOp& op : surface.drawRecord()) {
            if (op.kind == DrawKind::Text && op.text.find_first_not_of(' ') != std::string::npos) out += op.text;
        }
        return out;
    }
    static std::vector<DrawOp> ofKind(DrawKind kind, const platform::DrawingSurface& surface)
    {
        std::vector<DrawOp> out;
        for (const DrawOp& op : surface.drawRecord()) {
            if (op.kind == kind) out.push_back(op);
        }
        return out;
    }
    // The first text run of exactly this text.
    static DrawOp textRun(const std::string& text, const platform::DrawingSurface& surface)
    {
        for (const DrawOp& op : surface.drawRecord()) {
            if (op.kind == DrawKind::Text && op.text == text) return op;
        }
        ADD_FAILURE() << "no text run \"" << text << "\"";
        return {};
    }
    // A word drawn character by character: the consecutive text runs that spell it, as one run
    // (position, font and colour of its first character, pen after its last).
    static DrawOp wordRun(const std::string& word, const platform::DrawingSurface& surface)
    {
        std::vector<DrawOp> runs;
        for (const DrawOp& op : surface.drawRecord()) {
            if (op.kind == DrawKind::Text) runs.push_back(op);
        }
        for (std::size_t start = 0; start < runs.size(); ++start) {
            std::string spelt;
            for (std::size_t end = start; end < runs.size() && spelt.size() < word.size(); ++end) {
                spelt += runs[end].text;
                if (spelt == word) {
                    DrawOp out = runs[start];
                    out.text = word;
                    out.x2 = runs[end].x2;
                    out.y2 = runs[end].y2;
                    return out;
                }
            }
        }
        ADD_FAILURE() << "no word \"" << word << "\"";
        return {};
    }
    // Width and height of a text in a font at a size, measured on the surface.
    static double widthIn(platform::DrawingSurface& surface, const std::string& text, const std::string& font,
                          double size)
    {
        return measuredIn(surface, font, size, [&] { return surface.TextWidth(text); });
    }
    static double heightIn(platform::DrawingSurface& surface, const std::string& text, const std::string& font,
                           double size)
    {
        return measuredIn(surface, font, size, [&] { return surface.TextHeight(text); });
    }
    template <typename Measure>
    static double measuredIn(platform::DrawingSurface& surface, const std::string& font, double size, Measure measure)
    {
        const auto keptName = surface.FontName;
        const double keptSize = surface.FontSize;
        surface.FontName = font;
        surface.FontSize = size;
        const double measured = measure();
        surface.FontName = keptName;
        surface.FontSize = keptSize;
        return measured;
    }

    int pauses = 0;
};

}  // namespace vovevez::testing
