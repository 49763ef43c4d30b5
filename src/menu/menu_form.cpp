/*
 * Builds the main menu and switches its contents area between the system's chapter list, the
 * textbook's chapter list and the sections of one chapter. The constructor places the controls and
 * connects their events; Form_Load then reads titles and textbook data and lays out the chapter
 * buttons and section frames. The views share the same controls, so a switch changes visibility,
 * stacking order and captions and builds nothing new. A click on a chapter stores it in shared
 * variables before the section list is drawn.
 */
#include "menu/menu_form.h"

#include "core/shared_state.h"
#include "lesson/close_database.h"
#include "lesson/lesson_form.h"
#include "menu/lesson_search.h"
#include "menu/section_titles.h"
#include "menu/textbook_form.h"
#include "menu/textbooks.h"
#include "platform/database.h"
#include "platform/dialogs.h"
#include "platform/program_end.h"
#include "platform/settings.h"
#include "roster/roster_views.h"
#include "tools/stat_form.h"

namespace vovevez {

using platform::CommandButton;
using platform::CStr;
using platform::Int;
using platform::RGB;

namespace {

constexpr platform::Color kWhite = 16777215;

// The chapter button caption: the number without blanks, one blank, the title.
std::string chapterCaption(int chapter)
{
    return CStr(static_cast<std::int32_t>(chapter)) + " " + mVovevezContents[chapter];
}

}  // namespace

MenuForm::MenuForm() : Form("MENUFORM")
{
    setCaption("Profesor Devuzudo's Vovevez");
    setClientSize(14916, 10116);
    BackColor = 0;
    FontBold = true;
    placeControls();
    placeRemoteControl();

    tocbox.onClick("TOCbox_Click", [this](int index) { TOCbox_Click(index); });
    // The section number is captured by value because the handler runs long after the loop
    // variable has gone; index tells which of the section's three buttons was pressed.
    for (int section = 1; section <= 15; ++section) {
        sectButtons(section).onClick("sect" + std::to_string(section) + "_Click",
                                     [this, section](int index) { sect_Click(section, index); });
    }
    grades.onMouseDown("grades_MouseDown", [this](int index, int button, int shift, double x, double y) {
        grades_MouseDown(index, button, shift, x, y);
    });
    grades.onMouseMove("grades_MouseMove", [this](int index, int button, int shift, double x, double y) {
        grades_MouseMove(index, button, shift, x, y);
    });
    TOC.onClick("TOC_Click", [this] { TOC_Click(); });
    cmdSEARCH.onClick("cmdSearch_Click", [this] {
        if (LF.isLoaded()) LF->closeGradeSheetOverLesson();
        cmdSearch_Click();
    });
    mVovevezMENU.onClick("mVovevezMENU_Click", [this] { mVovevezMENU_Click(); });
    TextMenu.onClick("TextMenu_Click", [this] { TextMenu_Click(); });
    cmdKeyToText.onClick("cmdKeyToText_Click", [this] { cmdKeyToText_Click(); });
    TaskBarStatus.onClick("TaskBarStatus_Click", [this] { TaskBarStatus_Click(); });
    About.onMouseDown("About_MouseDown",
                      [this](int button, int shift, double x, double y) { About_MouseDown(button, shift, x, y); });
    Quit.onClick("Quit_Click", [this] { Quit_Click(); });
    ShowZideZovovez.onClick("ShowZideZovovez_Click", [this] { ShowZideZovovez_Click(); });
    Check4Update.onClick("Check4Update_Click", [this] { Check4Update_Click(); });
    EmailProf.onClick("EmailProf_Click", [this] { EmailProf_Click(); });
    UrlLink.onMouseDown("URLLINK_MouseDown",
                        [this](int button, int shift, double x, double y) { URLLINK_MouseDown(button, shift, x, y); });

    // Sixteen places for fifteen bars, so that a lesson's number is its index; place 0 stays null.
    levelBars_.resize(16);
    for (int n = 1; n <= 15; ++n) levelBars_[n] = std::make_unique<PictureBoxGradePicture>(grades(n));
    // Lends the roster views a pointer to a bar that this form goes on owning. A lesson number
    // outside 1 to 15 gives nullptr, so the range test must stay ahead of the lookup.
    rosterViews().levelBar = [this](int lesson) -> GradePicture* {
        return lesson >= 1 && lesson <= 15 ? levelBars_[lesson].get() : nullptr;
    };
}

// The callback holds this form's address, so it is taken away before the form is gone.
MenuForm::~MenuForm() { rosterViews().levelBar = nullptr; }

platform::ControlArray<platform::OptionButton>& MenuForm::sectButtons(int section)
{
    // Place 0 is a filler that keeps section numbers and positions equal; the range test below
    // keeps it from being dereferenced.
    platform::ControlArray<platform::OptionButton>* arrays[] = {
        nullptr, &sect1, &sect2, &sect3, &sect4, &sect5, &sect6, &sect7, &sect8,
        &sect9,  &sect10, &sect11, &sect12, &sect13, &sect14, &sect15};
    if (section < 1 || section > 15) platform::raiseError(platform::errSubscript);
    return *arrays[section];
}

void MenuForm::placeControls()
{
    Sections.move(600, 600, 11760, 8000);
    Sections.setBackColor(platform::sysHighlight);
    // The heading keeps to the strip above the section frames, which stand 600 twips down the
    // backdrop and would hide a second line, and takes the backdrop's width: the longest chapter
    // title shows whole on one line.
    ChapterLabel.move(250, 120, Sections.width() - 500, 480);
    ChapterLabel.setFont({"Arial", 21.6, true});
    ChapterLabel.setBackColor(platform::sysHighlight);
    ChapterLabel.setForeColor(platform::sysHighlightText);
    ContentS.move(600, 600, 11760, 8004);
    ContentS.BackColor = platform::sysHighlight;
    ContentS.setBorderStyle(platform::BorderStyle::None);
    tocbox(0).setVisible(false);

    // The section frames; frame 0 is the hidden size template of the section buttons.
    sec(0).move(0, 0, 3550, 852);
    sec(0).setVisible(false);
    Option1.move(120, 240, 1800, 255);
    Option2.move(120, 540, 1800, 255);
    for (int section = 1; section <= 15; ++section) {
        sec(section).setVisible(false);
        sec(section).setBackColor(platform::sysHighlight);
        sec(section).setForeColor(platform::sysHighlightText);
        auto& buttons = sectButtons(section);
        for (int j = 0; j <= 2; ++j) {
            // Most buttons stand 120 twips in; a few were drawn further left or right.
            double left = 120;
            if ((j == 0 && (section == 11 || section == 15)) || (j == 1 && section == 15)) left = 0;
            if (j == 2 && (section == 3 || section == 5 || section == 7 || section == 8)) left = 240;
            buttons(j).move(left, 300 + 426 * j, 3386, 426);
            buttons(j).setBackColor(65535);
            buttons(j).setVisible(false);
        }
    }
    // Each section's level bar stands just below its frame, under the section's button, wide
    // enough for the eight marks.
    for (int n = 0; n <= 15; ++n) {
        grades(n).setVisible(false);
        grades(n).setBorderStyle(platform::BorderStyle::None);
        grades(n).BackColor = platform::sysHighlight;
        grades(n).FillStyle = platform::fillSolid;
        // A provisional place: placeSectionFrames later moves bars 1 to 15 under their frames.
        grades(n).move(0, 0, 1950, 110);
    }
    gradesLABEL.setVisible(false);
    KeyedTo.move(600, 8700, 11760, 375);
    KeyedTo.setBackColor(0);
    KeyedTo.setForeColor(kWhite);
    KeyedTo.setFont({"Arial", 12, true});
    KeyedTo.setVisible(false);
}

void MenuForm::placeRemoteControl()
{
    RemoteControl.move(12600, 600, 2000, 8000);
    logo.move(120, 240, 1815, 735);
    logo.setBorderStyle(platform::BorderStyle::None);
    const std::string site = platform::setting(platform::kWebSite);
    // mVovevezMENU and TextMenu share the place at 5160, so at most one of them may be visible;
    // both start hidden, and the handlers that switch the chapter lists show one and hide the
    // other.
    const struct {
        CommandButton& button;
        std::string caption;
        double top, width, height;
        bool visible;
    } buttons[] = {
        {About, "About", 1080, 1815, 375, true},
        {NameLabel, "Student Name", 1560, 1815, 465, true},
        {UrlLink, site, 2100, 1815, 375, true},
        {TOC, "See All Chapters", 3720, 1815, 375, true},
        {EmailProf, "Email The Prof", 4200, 1815, 372, true},
        {cmdSEARCH, "Search For Lesson", 4680, 1815, 375, true},
        {mVovevezMENU, "Switch To Vovevez Menu", 5160, 1800, 465, false},
        {TextMenu, "Switch To Textbook Menu", 5160, 1800, 465, false},
        {cmdKeyToText, "Choose Textbook", 5700, 1800, 372, false},
        {ShowZideZovovez, "ZideZovovez", 6150, 1812, 372, false},
        {TaskBarStatus, "Show Task Bar", 6600, 1812, 372, true},
        {Quit, "Quit", 7080, 1800, 375, true},
        {Check4Update, "Check For Update", 7560, 1815, 372, true},
    };
    for (const auto& b : buttons) {
        b.button.move(120, b.top, b.width, b.height);
        b.button.setCaption(b.caption);
        b.button.setVisible(b.visible);
        b.button.setFontBold(true);
    }
}

void MenuForm::Form_Load()
{
    if (exe == "no") ShowZideZovovez.setVisible(true);
    Show();
    for (int i = 1; i <= 20; ++i) {
        tocbox(i).setCaption("");
        tocbox(i).setFontSize(14);
    }
    GetSectionTitles();
    // Without the textbook file the textbook buttons stay hidden and its database is not opened.
    // With it, the connection is opened before the member's table and the titles are looked up.
    if (textbookFileExists()) {
        cmdKeyToText.setVisible(true);
        openDBtexts();
        // A member without a textbook table keeps the system's list only.
        if (memberTextbookTable()) TextMenu.setVisible(true);
        getTEXTlessonTITLES();
    }
    ShowMVovevezContents();
    ContentS.FontName = "Tahoma";
    ContentS.FontSize = 28;
    ContentS.ForeColor = kWhite;
    ContentS.CurrentX = 0;
    ContentS.CurrentY = 0;
    ContentS.Print("Professor Devuzudo's Software");
    placeSectionFrames();
    for (int i = 1; i <= 12; ++i) tocbox(i).setVisible(true);
    captionChapterButtons();
    // seeCONTENTS sets the system's chapter titles and, for a member with a textbook table, loads
    // that book's chapters. Loading them blanks all twenty captions, which is why the captions are
    // written again below.
    if (CHAPter == 0) seeCONTENTS();
    v = "CHAPTER " + platform::Str(CHAPter) + " SECTIONS";
    ChapterLabel.setCaption(v);
    captionChapterButtons();
    drawLogo();
}

void MenuForm::captionChapterButtons()
{
    for (int i = 1; i <= 20; ++i) tocbox(i).setCaption(chapterCaption(i));
}

void MenuForm::placeSectionFrames()
{
    for (int i = 1; i <= 15; ++i) {
        sec(i).setHeight(1250);
        sec(i).setWidth(3550);
        // Three columns, 3800 apart: the remainder of i by 3 gives 0, 3800 or -3800, and 11400
        // turns the last into 7600. The row is i / 3, less one for multiples of 3, which would
        // otherwise drop a row too early. Section 5 gets left 600 + 300 + 3800 = 4700 and top 600
        // + 600 + 1500 = 2700.
        Amt = (3550 + 250) * ((i % 3) - 1);
        if (Amt < 0) Amt += 11400;
        sec(i).setLeft(ContentS.left() + 300 + Amt);
        Amt = Int(i / 3.0) * (1250 + 250);
        if (i % 3 == 0) Amt -= 1500;
        sec(i).setTop(ContentS.top() + 600 + Amt);
        // The bar starts 60 below the frame and is 110 high, so it fits into the gap of 250 before
        // the next row. For section 5 it stands at 4820, 4010.
        grades(i).move(sec(i).left() + 120, sec(i).top() + 1250 + 60, 1950, 110);
    }
}

void MenuForm::drawLogo()
{
    logo.Cls();
    logo.FontSize = 18;
    logo.FontBold = true;
    // The name printed 250 times, each copy a twip lower and further right and a little
    // brighter, from almost black to yellow: a relief.
    for (int i = 1; i <= 250; ++i) {
        // The brightness runs from 2 to 251; more than 254 copies would take it past 255, the top
        // of a colour's range.
        logo.ForeColor = RGB(i + 1, i + 1, 0);
        logo.CurrentX = i;
        logo.CurrentY = i;
        logo.Print("Vovevez");
    }
}

void MenuForm::ShowMVovevezContents()
{
    for (int i = 1; i <= 15; ++i) {
        CommandButton& button = tocbox(i);
        // Sizes follow ContentS: 8004 / 6.4 is about 1251 high, 11760 / 3.3 about 3564 wide. The
        // fixed 11400 and 1500 below are close to three column steps and one row step at this
        // size, so resizing ContentS means adjusting them too.
        button.setHeight(ContentS.height() / 6.4);
        button.setWidth(ContentS.width() / 3.3);
        Amt = (button.width() + 250) * ((i % 3) - 1);
        if (Amt < 0) Amt += 11400;
        button.setLeft(ContentS.left() + 300 + Amt);
        Amt = Int(i / 3.0) * (button.height() + 250);
        if (i % 3 == 0) Amt -= 1500;
        button.setTop(ContentS.top() + 1000 + Amt);
    }
    for (int i = 1; i <= 12; ++i) {
        tocbox(i).setVisible(true);
        tocbox(i).setCaption(chapterCaption(i));
    }
}

void MenuForm::seeCONTENTS()
{
    for (int i = 1; i <= 20; ++i) tocbox(i).setVisible(false);
    for (int i = 1; i <= 12; ++i) {
        tocbox(i).setVisible(true);
        tocbox(i).setZOrder(0);
    }
    for (int i = 1; i <= 15; ++i) {
        sec(i).setVisible(false);
        grades(i).setVisible(false);
    }
    static const char* const titles[] = {"",
                                         "PreAlgebra",
                                         "Real Numbers",
                                         "Equations and Inequalities",
                                         "Exponents and Polynomials",
                                         "Factoring and Rational Expressions",
                                         "Radicals and Complex Numbers",
                                         "Graphs",
                                         "Word Problems",
                                         "College Algebra",
                                         "Trigonometry",
                                         "Precalculus",
                                         "Statistics"};
    for (int i = 1; i <= 12; ++i) {
        tocbox(i).setCaption("");
        tocbox(i).setFontSize(12);
        mVovevezContents[i] = titles[i];
    }
    for (int i = 1; i <= 12; ++i) tocbox(i).setCaption(chapterCaption(i));
    // The system's list is complete here. The textbook's needs both the file and a table for this
    // member; if either is absent, the captions above stay.
    if (!textbookFileExists()) return;

    openDBtexts();
    const std::optional<std::string> table = memberTextbookTable();
    if (!table) return;
    KeyedTo.setCaption("Keyed To:  " + textbookName(*table));
    rsCLASSLIST = std::make_shared<platform::Recordset>();
    for (int chapter = 1; chapter <= 20; ++chapter) {
        tocbox(chapter).setCaption("");
        // One recordset serves all the chapters, so the query before must be closed first; on the
        // first round nothing is open yet.
        if (rsCLASSLIST->isOpen()) rsCLASSLIST->Close();
        // A chapter row: the number and one more character that is not a capital A to G.
        const std::string pattern = CStr(static_cast<std::int32_t>(chapter)) + "[!ABCDEFG]%";
        rsCLASSLIST->Open(textbookConnection, *table, platform::Where::like("section", pattern));
        // Without a matching row, textContents keeps its old value for this chapter.
        // TextMenu_Click reads these texts later, and the first empty one ends its count of
        // chapters.
        if (!rsCLASSLIST->isEOF())
            textContents[chapter] = CStr(static_cast<std::int32_t>(chapter)) + " " + rsCLASSLIST->Fields("Description").str();
    }
}

void MenuForm::TOC_Click()
{
    gradesLABEL.setVisible(false);
    // The table of contents covers the section list and its chapter heading; the chapter
    // buttons stand in front of it.
    ContentS.setVisible(true);
    ContentS.setZOrder(0);
    // Must follow the call for ContentS: each call puts its control in front, and in the reverse
    // order the picture would cover the buttons.
    for (int i = 1; i <= 20; ++i) tocbox(i).setZOrder(0);
    for (int i = 1; i <= 15; ++i) {
        sec(i).setVisible(false);
        grades(i).setVisible(false);
    }
}

void MenuForm::TOCbox_Click(int index)
{
    // Compared before CHAPter changes: choosing the same chapter again keeps the colours of its
    // section buttons, another chapter resets them.
    if (CHAPter != index) RESETsecCOLORS();
    // All of these are set before seeALLsecs, which lays out the sections from CHAPter and
    // CHapLIST.
    CHAPter = index;
    CHapLIST = static_cast<std::int16_t>(index);
    shownChapter_ = index;
    // Behind the section list.
    for (int i = 1; i <= 20; ++i) tocbox(i).setZOrder(1);
    Sections.setZOrder(0);
    ContentS.setVisible(false);
    seeALLsecs();
}

// The visibility of mVovevezMENU doubles as the record of the mode, so showing that button for
// another reason would change the answer.
bool MenuForm::textbookListShown() const { return mVovevezMENU.isVisible() && textbookFileExists(); }

void MenuForm::TextMenu_Click()
{
    TOC_Click();
    mVovevezMENU.setVisible(true);
    KeyedTo.setVisible(true);
    for (int i = 1; i <= 20; ++i) tocbox(i).setCaption(textContents[i]);
    // Counts the captions up to the first empty one; 20 stands if there is none. With texts for
    // chapters 1 to 11 the loop stops at 12 and gives 11, which picks the three-column grid. A
    // count below 5 or above 12 leaves sizes and places as they were.
    int captioned = 20;
    for (int i = 1; i <= 20; ++i) {
        if (tocbox(i).caption().empty()) {
            captioned = i - 1;
            break;
        }
    }
    if (captioned >= 5 && captioned <= 10) {
        for (int i = 11; i <= 20; ++i) tocbox(i).setVisible(false);
        for (int i = 1; i <= 10; ++i) {
            CommandButton& button = tocbox(i);
            button.setHeight(1000);
            button.setWidth(4400);
            // Two columns: odd numbers stand at 260, even ones at -4650 + 9800 + 260 = 5410. The
            // row is i / 2, less one for even numbers. Button 10 ends at 7600 + 1000 = 8600, just
            // above the lower edge of ContentS at 8604.
            Amt = (4400 + 250) * ((i % 2) - 1);
            if (Amt < 0) Amt += 9800;
            button.setLeft(Amt + 260);
            Amt = Int(i / 2.0) * (1000 + 250);
            if (i % 2 == 0) Amt -= 1250;
            button.setTop(Amt + 2600);
        }
    } else if (captioned == 11 || captioned == 12) {
        for (int i = 13; i <= 20; ++i) tocbox(i).setVisible(false);
        for (int i = 1; i <= 12; ++i) {
            CommandButton& button = tocbox(i);
            button.setHeight(1450);
            button.setWidth(2930);
            // Three columns, at 260, 3440 and -3180 + 9800 + 260 = 6880, with rows 1500 apart:
            // button 12 stands at 2600 + 4500 = 7100.
            Amt = (2930 + 250) * ((i % 3) - 1);
            if (Amt < 0) Amt += 9800;
            button.setLeft(Amt + 260);
            Amt = Int(i / 3.0) * (1450 + 50);
            if (i % 3 == 0) Amt -= 1500;
            button.setTop(Amt + 2600);
        }
    }
    TextMenu.setVisible(false);
}

void MenuForm::mVovevezMENU_Click()
{
    // Undoes the textbook layout: buttons 1 to 12 get back their sizes, places and captions before
    // TOC_Click brings them to the front.
    ShowMVovevezContents();
    TOC_Click();
    mVovevezMENU.setVisible(false);
    KeyedTo.setVisible(false);
    TextMenu.setVisible(true);
}

void MenuForm::cmdKeyToText_Click()
{
    if (textbookTables().empty()) {
        platform::MsgBox("There is no textbook in " + std::string(kTextbookFile) + ".");
        return;
    }
    TextBookForm->Show();
}

void switchTaskBarCaption(platform::CommandButton& button)
{
    // The caption itself is the switch's state; a text other than "Show Task Bar" turns back to
    // it.
    button.setCaption(button.caption() == "Show Task Bar" ? "Hide Task Bar" : "Show Task Bar");
}

void MenuForm::TaskBarStatus_Click() { switchTaskBarCaption(TaskBarStatus); }

void MenuForm::About_MouseDown(int button, int, double, double)
{
    if (button != platform::mouseLeft) return;
    const std::string crlf = "\r\n";
    v = "Version 2 date:" + version + crlf;
    v += "Professor Devuzudo's Software" + crlf;
    v += "Professor Alden Devuzudo" + crlf;
    v += crlf;
    v += "Check this link for free upgrades" + crlf;
    v += platform::setting(platform::kWebSite) + crlf;
    v += crlf;
    v += "Your OS is:" + OSversion + crlf;
    platform::MsgBox(v);
}

// The statistics workbench, beside the menu; its mode is its own choice.
void MenuForm::ShowZideZovovez_Click() { vovevez::ShowZideZovovez(); }

void MenuForm::Quit_Click()
{
    // End() finishes the program, so the database is closed first. An accepted upgrade leaves by
    // this way too.
    CLOSEdbVovevez();
    platform::End();
}

}  // namespace vovevez
