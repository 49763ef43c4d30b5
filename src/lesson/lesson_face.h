// The lesson window as the sections, the boxes, the graphing and the renderer see it: the
// surfaces they draw on, the controls they show, hide or switch, and the few operations of the
// window they start. It names the window's own controls (LFface->pbox is LF->pbox) and leaves
// out the window's problem cycle and handlers, so that what draws a problem does not depend on
// how the window runs one.
#pragma once

#include "platform/controls.h"
#include "platform/flex_grid.h"
#include "platform/form.h"
#include "platform/picture_box.h"

namespace vovevez {

struct LessonFace {
    using Button = platform::CommandButton;
    using Picture = platform::PictureBox;
    using Frame = platform::Frame;

    // The window itself: enabling, its place on the screen, pictures added at run time.
    platform::Form& window;

    // Problem area and message box.
    Picture& pbox;
    Picture& Mbox;
    Frame& TypesFrame;
    platform::FlexGrid& pixgrid;
    Picture& QuickGraphpic;
    Picture& Normalpic;
    Button& ShowAreaTable;

    // Answer entry.
    Frame& SboxFrame;
    Picture& SBOX;
    Frame& ANSBOXFrame;
    Picture& ANSBOX;
    Button& ReDo;

    // Button column.
    Button& SeeSOLUTION;
    Button& NewPROBLEM;
    Button& GoToMenu;
    Button& HELP;
    Button& SeeVideo;

    // Graph papers, the number line and their keys.
    Picture& graph;
    Picture& TRIGgraph;
    Picture& numberline;
    Picture& SHOWpoint;
    Frame& ShiftFrame;
    Button& ShiftUp;
    Button& ShiftDown;
    Button& ShiftLeft;
    Button& ShiftRight;
    Button& ReflectXaxis;
    Button& Reset;
    Button& VertCap;
    Button& HorizCap;
    Button& CheckMYgraph;
    Button& LeftBrak;
    Button& RightBrak;
    Button& LeftParen;
    Button& RightParen;

    // The scratch picture that grid cells and the answer picture are drawn in.
    Picture& pixBOX;

    // Operations of the window that a section starts.
    void ClearAllSpecialKeys();
    void ShowAreaTable_Click();
};

// The handle through which the face is reached: LFface->pbox. Like LF, it creates the lesson
// window on first use.
struct LessonFaceHandle {
    LessonFace* operator->() const;
    LessonFace& operator*() const;
};

inline constexpr LessonFaceHandle LFface{};

}  // namespace vovevez
