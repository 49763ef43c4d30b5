// The main menu window MENUFORM: where a signed-in member chooses what to practise. On the left
// the contents area shows either the table of contents (chapter buttons, in the system's list or
// the member's textbook's) or the section list of one chapter, with a level bar per section; on
// the right a column of buttons. The window is loaded once and stays loaded.
#pragma once

#include <memory>
#include <vector>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/network.h"
#include "platform/picture_box.h"

namespace vovevez {

class GradePicture;

class MenuForm : public platform::Form {
public:
    MenuForm();
    ~MenuForm() override;

    // The contents area.
    platform::Frame Sections{*this, "Sections"};
    platform::Label ChapterLabel{Sections, "ChapterLabel"};
    platform::PictureBox ContentS{*this, "ContentS"};
    platform::ControlArray<platform::CommandButton> tocbox{*this, "tocbox", 0, 20};
    platform::ControlArray<platform::Frame> sec{*this, "sec", 0, 15};
    platform::OptionButton Option1{sec(0), "Option1"};
    platform::OptionButton Option2{sec(0), "Option2"};
    platform::ControlArray<platform::OptionButton> sect1{sec(1), "sect1", 0, 2};
    platform::ControlArray<platform::OptionButton> sect2{sec(2), "sect2", 0, 2};
    platform::ControlArray<platform::OptionButton> sect3{sec(3), "sect3", 0, 2};
    platform::ControlArray<platform::OptionButton> sect4{sec(4), "sect4", 0, 2};
    platform::ControlArray<platform::OptionButton> sect5{sec(5), "sect5", 0, 2};
    platform::ControlArray<platform::OptionButton> sect6{sec(6), "sect6", 0, 2};
    platform::ControlArray<platform::OptionButton> sect7{sec(7), "sect7", 0, 2};
    platform::ControlArray<platform::OptionButton> sect8{sec(8), "sect8", 0, 2};
    platform::ControlArray<platform::OptionButton> sect9{sec(9), "sect9", 0, 2};
    platform::ControlArray<platform::OptionButton> sect10{sec(10), "sect10", 0, 2};
    platform::ControlArray<platform::OptionButton> sect11{sec(11), "sect11", 0, 2};
    platform::ControlArray<platform::OptionButton> sect12{sec(12), "sect12", 0, 2};
    platform::ControlArray<platform::OptionButton> sect13{sec(13), "sect13", 0, 2};
    platform::ControlArray<platform::OptionButton> sect14{sec(14), "sect14", 0, 2};
    platform::ControlArray<platform::OptionButton> sect15{sec(15), "sect15", 0, 2};
    platform::ControlArray<platform::PictureBox> grades{*this, "grades", 0, 15};
    platform::PictureBox gradesLABEL{*this, "gradesLABEL"};
    // The textbook's name, shown with the textbook's chapter list.
    platform::Label KeyedTo{*this, "KeyedTo"};

    // The right-hand column.
    platform::Frame RemoteControl{*this, "RemoteControl"};
    platform::PictureBox logo{RemoteControl, "logo"};
    platform::CommandButton About{RemoteControl, "About"};
    // The signed-in member's name; a button used as a label, without action.
    platform::CommandButton NameLabel{RemoteControl, "NameLabel"};
    platform::CommandButton UrlLink{RemoteControl, "UrlLink"};
    platform::CommandButton TOC{RemoteControl, "TOC"};
    platform::CommandButton EmailProf{RemoteControl, "EmailProf"};
    platform::CommandButton cmdSEARCH{RemoteControl, "cmdSEARCH"};
    platform::CommandButton mVovevezMENU{RemoteControl, "mVovevezMENU"};
    platform::CommandButton TextMenu{RemoteControl, "TextMenu"};
    platform::CommandButton cmdKeyToText{RemoteControl, "cmdKeyToText"};
    platform::CommandButton ShowZideZovovez{RemoteControl, "ShowZideZovovez"};
    platform::CommandButton TaskBarStatus{RemoteControl, "TaskBarStatus"};
    platform::CommandButton Quit{RemoteControl, "Quit"};
    platform::CommandButton Check4Update{RemoteControl, "Check4Update"};

    // The web request of the update check.
    platform::HttpRequest Inet1;

    // The buttons of section 1 to 15.
    platform::ControlArray<platform::OptionButton>& sectButtons(int section);

    // Public operations.
    // Lets window events run until Inet1's request no longer executes.
    void WaitForResponse();
    // Compares the date of the upgrade page with the program's and offers the upgrade.
    void Check4NewVersion();
    void ShowMVovevezContents();
    void seeCONTENTS();
    void cmdSearch_Click();
    // The section list of the chapter `CHAPter`, titles and grades of `CHapLIST`.
    void seeALLsecs();
    // Every section button back to yellow.
    void RESETsecCOLORS();
    // The captions of the 45 section buttons from the titles of chapter `CHapLIST`.
    void GETlessonTITLES();
    // While a chapter's section list is shown, its level bars are read again from the grade
    // table, so that the menu shows the grades a lesson has just written.
    void refreshLevelBars();
    // Back from a lesson: the section list of the lesson's chapter `CHAPter` (laid out anew when
    // another chapter, or the table of contents, is shown), with its level bars read again.
    void showLessonChapter();

    // Handlers.
    void TOC_Click();
    void TOCbox_Click(int index);
    void sect_Click(int section, int index);
    void grades_MouseDown(int index, int button, int shift, double x, double y);
    void grades_MouseMove(int index, int button, int shift, double x, double y);
    void mVovevezMENU_Click();
    void TextMenu_Click();
    void cmdKeyToText_Click();
    void TaskBarStatus_Click();
    void About_MouseDown(int button, int shift, double x, double y);
    void Quit_Click();
    void ShowZideZovovez_Click();
    void Check4Update_Click();
    void URLLINK_MouseDown(int button, int shift, double x, double y);
    void EmailProf_Click();

protected:
    void Form_Load() override;

private:
    void placeControls();
    void placeRemoteControl();
    void captionChapterButtons();
    void placeSectionFrames();
    void drawLogo();
    // True while the textbook's chapter list is shown.
    bool textbookListShown() const;
    std::vector<std::unique_ptr<GradePicture>> levelBars_;
    // The chapter whose section list is shown; a section button or level bar starts a lesson of
    // this chapter, whatever a search has since put into `CHAPter`.
    int shownChapter_ = 0;
};

inline platform::FormHandle<MenuForm> MENUFORM;

// The level that a press on a level bar at `x` twips from its left edge stands for: 1 to 8 near
// a mark, 0 on a mark's centre, between marks or beside them (9 past the last mark).
int levelAtPosition(double x);

// The task-bar switches of the menu and the lesson window: the caption names what the next click
// does, "Show Task Bar" or "Hide Task Bar", and each click turns it to the other. This platform's
// desktop keeps its own panels, so only the caption changes.
void switchTaskBarCaption(platform::CommandButton& button);

}  // namespace vovevez
