// Where the window system's clicks go: to the control under the pointer while it takes input. A
// disabled control runs none of its handlers; a disabled button keeps the click, any other hands
// it to its container: a frame keeps it (a click on a frame goes no further), the window runs its
// own click handler.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picture_box.h"
#include "platform/waits.h"
#include "support/fixture.h"
#include "sweep/real_pointer.h"

namespace vovevez::platform {
namespace {

std::vector<std::string> heard;

class ClickForm : public Form {
public:
    ClickForm() : Form("CLICKS")
    {
        setClientSize(6000, 4500);
        frame.move(300, 300, 2400, 2400);
        frame.setCaption("Frame");
        inFrame.move(240, 480, 1500, 375);
        boxInFrame.move(240, 1080, 1500, 600);
        onWindow.move(3000, 300, 1500, 375);
        paper.move(3000, 1200, 2400, 2400);
        for (Control* control : std::initializer_list<Control*>{&frame, &inFrame, &boxInFrame, &onWindow, &paper}) {
            const std::string name = control->name();
            control->onClick(name + "_Click", [name] { heard.push_back(name + "_Click"); });
            control->onMouseDown(name + "_MouseDown", [name](int, int, double, double) { heard.push_back(name + "_MouseDown"); });
        }
    }

    Frame frame{*this, "frame"};
    CommandButton inFrame{frame, "inFrame"};
    PictureBox boxInFrame{frame, "boxInFrame"};
    CommandButton onWindow{*this, "onWindow"};
    PictureBox paper{*this, "paper"};

protected:
    void Form_Click() override { heard.push_back("Form_Click"); }
};

FormHandle<ClickForm> CLICKS;

using FormClicksTest = testing::SharedStateTest;

TEST_F(FormClicksTest, ADisabledControlRunsNoHandlerAndFramesKeepTheirClicks)
{
    ClickForm& form = CLICKS.get();
    form.Show();
    DoEvents();
    struct Case {
        Control* control;
        bool enabled;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {&form.inFrame, true, {"inFrame_MouseDown", "inFrame_Click"}},
        {&form.inFrame, false, {}},
        {&form.boxInFrame, false, {"frame_MouseDown", "frame_Click"}},
        {&form.onWindow, true, {"onWindow_MouseDown", "onWindow_Click"}},
        {&form.onWindow, false, {}},
        {&form.paper, false, {"Form_Click"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control->name() + (c.enabled ? " enabled" : " disabled"));
        c.control->setEnabled(c.enabled);
        heard.clear();
        const std::string under = sweep::pointerMoveToMiddle(*c.control);
        EXPECT_TRUE(c.enabled ? under.empty() : under == c.control->name() + " takes no input") << under;
        sweep::pointerClick();
        DoEvents();
        EXPECT_EQ(heard, c.heard);
        c.control->setEnabled(true);
    }
    // The frame's own surface: its handlers, and the click goes no further.
    heard.clear();
    ASSERT_EQ(sweep::pointerMoveTo(form.frame, 1200, 2000), "");
    sweep::pointerClick();
    DoEvents();
    EXPECT_EQ(heard, (std::vector<std::string>{"frame_MouseDown", "frame_Click"}));
}

}  // namespace
}  // namespace vovevez::platform
