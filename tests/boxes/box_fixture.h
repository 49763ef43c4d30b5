// Shared set-up of the box renderer tests: a stand-in window with the lesson window's message
// box, answer frame and box, and the controls the answer box moves, at their design places and
// looks; step pauses answered at once; helpers that read the drawing record.
#pragma once

#include <string>
#include <vector>

#include "boxes/box_renderers.h"
#include "boxes/record_reading.h"
#include "core/shared_state.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picture_box.h"
#include "platform/waits.h"
#include "support/fixture.h"

namespace vovevez::testing {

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

    int pauses = 0;
};

}  // namespace vovevez::testing
