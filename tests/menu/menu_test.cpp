/*
 * Works the main menu as a student would and checks what it shows and what it starts. A click on a
 * chapter button opens the chapter's page, with a button and a level bar for each section, the
 * bars drawn from the grades that MenuTest stored for chapters 3 and 12. A section button starts
 * its lesson at the last level, a press on a bar at the level under the pointer. Both set the
 * shared selection, such as CHAPter and level, and the replaced lesson window copies it into
 * starts, where the tests read it.
 */
#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>

#include "menu/lesson_search.h"
#include "menu/menu_form.h"
#include "menu_fixture.h"
#include "platform/caption_fit.h"
#include "platform/dialogs.h"
#include "platform/screenshot.h"
#include "tools/stat_form.h"

namespace vovevez {
namespace {

using platform::DrawKind;
using platform::DrawOp;

using MainMenu = testing::MenuTest;

// The eight circles drawn last in a level bar, as "x:colour".
std::vector<std::string> marks(platform::PictureBox& bar)
{
    std::vector<std::string> found;
    for (const DrawOp& op : bar.drawRecord()) {
        if (op.kind != DrawKind::Circle) continue;
        found.push_back(std::to_string(static_cast<int>(op.x)) + ":" + std::to_string(op.fillColor));
    }
    // A record that also held an earlier drawing would begin with outdated circles; the last eight
    // are the ones on top. An entry such as "200:255" is a circle at 200 filled with colour 255.
    if (found.size() > 8) found.erase(found.begin(), found.end() - 8);
    return found;
}

TEST_F(MainMenu, FirstLoadShowsTheSystemsTableOfContents)
{
    MenuForm& menu = *MENUFORM;
    EXPECT_TRUE(menu.isVisible());
    EXPECT_TRUE(menu.ContentS.isVisible());
    const char* const titles[] = {"1 PreAlgebra", "2 Real Numbers", "3 Equations and Inequalities",
                                  "4 Exponents and Polynomials", "5 Factoring and Rational Expressions",
                                  "6 Radicals and Complex Numbers", "7 Graphs", "8 Word Problems",
                                  "9 College Algebra", "10 Trigonometry", "11 Precalculus", "12 Statistics"};
    // The twelve buttons fill a grid of three columns row by row, measured from the corner of
    // ContentS. Button 5 has column index 4 % 3 = 1 and row index 4 / 3 = 1, so it stands at 4114,
    // 2501.
    const double columns[] = {300, 4114, 7886};
    const double rowsAt[] = {1000, 2501, 4001, 5502};
    for (int i = 1; i <= 12; ++i) {
        platform::CommandButton& button = menu.tocbox(i);
        EXPECT_TRUE(button.isVisible()) << i;
        EXPECT_EQ(button.caption(), titles[i - 1]);
        EXPECT_DOUBLE_EQ(button.fontSize(), 12);
        EXPECT_NEAR(button.left() - menu.ContentS.left(), columns[(i - 1) % 3], 1) << i;
        EXPECT_NEAR(button.top() - menu.ContentS.top(), rowsAt[(i - 1) / 3], 1) << i;
        EXPECT_NEAR(button.width(), 3564, 1);
        EXPECT_NEAR(button.height(), 1251, 1);
    }
    // Buttons 13 to 20 exist without a chapter: they stay hidden, and their caption is the number
    // and a blank with no title after it.
    for (int i = 13; i <= 20; ++i) {
        EXPECT_FALSE(menu.tocbox(i).isVisible());
        EXPECT_EQ(menu.tocbox(i).caption(), std::to_string(i) + " ");
    }
    EXPECT_FALSE(menu.TextMenu.isVisible());
    EXPECT_FALSE(menu.mVovevezMENU.isVisible());
    EXPECT_FALSE(menu.cmdKeyToText.isVisible());
    EXPECT_FALSE(menu.ShowZideZovovez.isVisible());
    for (int n = 1; n <= 15; ++n) EXPECT_FALSE(menu.sec(n).isVisible());
    EXPECT_EQ(menu.ChapterLabel.caption(), "CHAPTER  0 SECTIONS");
    EXPECT_EQ(menu.caption(), "Profesor Devuzudo's Vovevez");
}

TEST_F(MainMenu, DevelopmentModeOffersTheStatisticsWorkbench)
{
    // Set before the test first uses MENUFORM, in place of the fixture's "yes", under which the
    // button is hidden.
    exe = "no";
    EXPECT_TRUE(MENUFORM->ShowZideZovovez.isVisible());

    // The workbench opens beside the menu, which stays loaded and usable; "Menu" closes it and
    // brings the menu back.
    ASSERT_TRUE(MENUFORM->ShowZideZovovez.click());
    ASSERT_TRUE(StatForm1.isLoaded());
    EXPECT_TRUE(StatForm1->isVisible());
    EXPECT_TRUE(MENUFORM->isVisible());
    // A click on the menu while the workbench is open shows that the workbench does not block it.
    EXPECT_TRUE(MENUFORM->TOC.click());
    EXPECT_TRUE(StatForm1->GoToMenu.click());
    EXPECT_FALSE(StatForm1.isLoaded());
    EXPECT_TRUE(MENUFORM->isActive());
    EXPECT_EQ(ends, 0);
}

TEST_F(MainMenu, AChapterShowsItsTitledSectionsWithTheirLevelMarks)
{
    MenuForm& menu = *MENUFORM;
    // Chapter 10 is opened first so that its titles would show up in chapter 2 if the page did not
    // replace them. The captions are compared for all fifteen sections, the hidden ones included.
    menu.tocbox(10).click();
    menu.tocbox(2).click();
    EXPECT_EQ(CHAPter, 2);
    EXPECT_EQ(CHapLIST, 2);
    EXPECT_FALSE(menu.ContentS.isVisible());
    for (int n = 1; n <= 15; ++n) {
        EXPECT_EQ(menu.sec(n).isVisible(), n <= 5) << n;
        EXPECT_EQ(menu.grades(n).isVisible(), n <= 5) << n;
        EXPECT_EQ(menu.sectButtons(n)(0).isVisible(), n <= 5) << n;
        EXPECT_FALSE(menu.sectButtons(n)(1).isVisible());
        // No title of chapter 10 survives.
        EXPECT_EQ(menu.sectButtons(n)(0).caption(), sectionTITLE[2][n][0]);
    }
    EXPECT_EQ(menu.sec(5).caption(), "Section 5");
    EXPECT_EQ(menu.ChapterLabel.caption(), "CHAPTER  2 Real Numbers");

    menu.tocbox(3).click();
    // Chapter 2 hid these six frames; chapter 3, with eleven sections, has to bring them back.
    for (int n = 6; n <= 11; ++n) {
        EXPECT_TRUE(menu.sec(n).isVisible()) << n;
        EXPECT_EQ(menu.sec(n).caption(), "Section " + std::to_string(n));
    }
    EXPECT_FALSE(menu.sec(12).isVisible());
    // Section 1's level marks: 5/8 red, 7/10 green, the others never tried; lesson 2 untried.
    EXPECT_EQ(marks(menu.grades(1)), (std::vector<std::string>{"200:255", "400:65280", "600:0", "800:0", "1200:0",
                                                                "1400:0", "1600:0", "1800:0"}));
    // A level never tried is filled with 0, in contrast to the 255 and 65280 of the tried levels
    // above.
    EXPECT_EQ(marks(menu.grades(2)).front(), "200:0");
    // Each bar stands below its frame, under the section's button, wide enough for all marks.
    EXPECT_DOUBLE_EQ(menu.grades(4).left(), menu.sec(4).left() + 120);
    EXPECT_GT(menu.grades(4).top(), menu.sec(4).top() + menu.sec(4).height());
    EXPECT_GE(menu.grades(4).width(), 1850);
}

// Every chapter's heading shows whole: its text fits the heading's width on one line, in the font
// it is drawn in, and the heading ends above the section frames, which would hide what lay under
// them.
TEST_F(MainMenu, EveryChapterHeadingShowsWholeAboveTheSectionFrames)
{
    MenuForm& menu = *MENUFORM;
    QWidget* window = menu.window();
    for (int chapter = 1; chapter <= 12; ++chapter) {
        menu.tocbox(chapter).click();
        const platform::Label& heading = menu.ChapterLabel;
        SCOPED_TRACE(heading.caption());
        // The metrics are made for the heading's own widget, so that they measure at the
        // resolution it is drawn with.
        const QFontMetrics metrics(heading.captionFont(), heading.widget());
        EXPECT_LE(metrics.horizontalAdvance(heading.shownCaption()), heading.captionLayout().area.width());
        // Both edges are mapped to the window, because positions within different parents cannot
        // be compared. The widget's height gives the first row below the heading, so a frame may
        // begin exactly there.
        const int headingBottom = heading.widget()->mapTo(window, QPoint(0, heading.widget()->height())).y();
        for (int n = 1; n <= 15; ++n) {
            if (!menu.sec(n).isVisible()) continue;
            EXPECT_LE(headingBottom, menu.sec(n).widget()->mapTo(window, QPoint(0, 0)).y()) << "section " << n;
        }
    }
}

// Level bars drawn again, as each return to a chapter's page draws them, show the same marks and
// record only those eight, however often they are drawn.
TEST_F(MainMenu, LevelBarsDrawnAgainShowAndRecordOnlyTheirLastMarks)
{
    MenuForm& menu = *MENUFORM;
    menu.tocbox(3).click();
    std::vector<QImage> first;
    // copy() makes a deep copy, so the kept pictures cannot change with what is painted on the
    // bars later.
    for (int n = 1; n <= 15; ++n) first.push_back(menu.grades(n).image().copy());
    for (int again = 0; again < 3; ++again) menu.refreshLevelBars();
    menu.tocbox(3).click();
    for (int n = 1; n <= 15; ++n) {
        EXPECT_EQ(menu.grades(n).image(), first[static_cast<std::size_t>(n - 1)]) << n;
        // This holds for all fifteen bars, although chapter 3 has only eleven sections. A record
        // that grew with each drawing would hold 16 or more circles by now.
        EXPECT_EQ(menu.grades(n).drawRecord().size(), 8u) << n;
    }
}

TEST_F(MainMenu, ChapterTwelveListsItsThreeParts)
{
    MenuForm& menu = *MENUFORM;
    menu.tocbox(12).click();
    EXPECT_TRUE(menu.sec(1).isVisible());
    for (int n = 2; n <= 15; ++n) EXPECT_FALSE(menu.sec(n).isVisible());
    const char* const parts[] = {"The Normal Curve Z-Scrores", "The Normal Curve X-Scrores",
                                 "The Normal Curve Applications"};
    for (int j = 0; j <= 2; ++j) {
        EXPECT_TRUE(menu.sect1(j).isVisible());
        EXPECT_EQ(menu.sect1(j).caption(), parts[j]);
        EXPECT_DOUBLE_EQ(menu.sect1(j).height(), 284);
        // The tops are 300, 684 and 1068; with a height of 284 this leaves 100 between one button
        // and the next.
        EXPECT_DOUBLE_EQ(menu.sect1(j).top(), 300 + 384 * j);
    }
}

TEST_F(MainMenu, ASectionButtonStartsTheLessonAtItsLastLevel)
{
    MenuForm& menu = *MENUFORM;
    menu.tocbox(3).click();
    menu.sect12(0).click();  // hidden in chapter 3: nothing happens
    EXPECT_TRUE(starts.empty());
    // Section 3 is started first so that the green can be seen to move: after section 7 starts,
    // the button of section 3 is back at 65535.
    menu.sect3(0).click();
    menu.sect7(0).click();
    ASSERT_EQ(starts.size(), 2u);
    const testing::LessonStart& start = starts.back();
    EXPECT_EQ(start.chapter, 3);
    EXPECT_EQ(start.section, 7);
    EXPECT_EQ(start.lesson, 7);
    EXPECT_EQ(start.level, 4);
    EXPECT_EQ(start.name, "Solve Equations With The Quadratic Formula");
    EXPECT_EQ(menu.sect7(0).backColor(), 65280);
    EXPECT_EQ(menu.sect3(0).backColor(), 65535);

    // Chapter 12 starts a part: the lesson is the part plus 1.
    menu.tocbox(12).click();
    menu.sect1(1).click();
    EXPECT_EQ(starts.back().chapter, 12);
    EXPECT_EQ(starts.back().section, 1);
    EXPECT_EQ(starts.back().lesson, 2);
    // The fixture stored last level 3 for chapter 12, lesson 2, so the level is looked up by the
    // lesson and not by the section, which is 1.
    EXPECT_EQ(starts.back().level, 3);
    EXPECT_EQ(starts.back().name, "The Normal Curve X-Scrores");
    menu.sect1(2).click();
    EXPECT_EQ(starts.back().lesson, 3);
    // The fixture sets no last level for lesson 3 of this chapter, and such a lesson starts at
    // level 1.
    EXPECT_EQ(starts.back().level, 1);
}

// A result of 0 means no mark was hit. Around the second mark, whose centre is 400, the cases give
// level 2 from 330 to 390 and from 410 to 469, but 0 at 329, 391, 400 and 470. The fifth mark
// stands at 1200, not 1000, because the bar has a gap after the fourth; so 1220 gives 5 and 1000
// gives 0. A position past the eighth mark can give 9, so a caller has to refuse that value too.
TEST(LevelAtPosition, MarksAreHitNearButNotOnTheirCentres)
{
    struct Case {
        double x;
        int level;
    };
    const Case cases[] = {
        {420, 2},  {400, 0},  {1000, 0}, {1220, 5}, {1780, 8}, {1860, 8}, {1940, 9}, {330, 2}, {329, 0},
        {390, 2},  {391, 0},  {410, 2},  {469, 2},  {470, 0},  {130, 1},  {190, 1},  {0, 0},   {200, 0},
        {810, 4},  {1130, 5}, {1830, 8}, {600, 0},  {590, 3},
        // Where rounding a half up makes the text whole, its last digit decides: 5.95 gives "6".
        {1190, 0}, {790, 0},  {1390, 6},
    };
    for (const Case& c : cases) EXPECT_EQ(levelAtPosition(c.x), c.level) << "x = " << c.x;
}

TEST_F(MainMenu, ALevelBarStartsTheLessonAtTheLevelPressed)
{
    MenuForm& menu = *MENUFORM;
    menu.tocbox(3).click();
    // Six is neither the level pressed later nor a last level from the fixture, so a change by
    // pointing or by a miss would be noticed.
    level = 6;
    menu.grades(4).mouseMove(0, 0, 420, 50);
    menu.grades(4).mouseDown(1, 0, 400, 50);  // a mark's centre
    menu.grades(4).mouseDown(1, 0, 1000, 50);  // between levels 4 and 5
    // levelAtPosition() gives 9 for 1940, which is not 0 and still must start nothing.
    menu.grades(4).mouseDown(2, 0, 1940, 50);  // past the last mark
    EXPECT_TRUE(starts.empty());
    EXPECT_EQ(level, 6);  // pointing and missing leave the level alone

    // Near the centre, at 420, the press counts. It is made with button 2 here and with button 1
    // for the next bar, and either one starts a lesson.
    menu.grades(4).mouseDown(2, 0, 420, 50);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].chapter, 3);
    EXPECT_EQ(starts[0].section, 4);
    EXPECT_EQ(starts[0].lesson, 4);
    EXPECT_EQ(starts[0].level, 2);
    // A start from a bar carries the wording of the frame, not the lesson's title that a section
    // button passes on.
    EXPECT_EQ(starts[0].name, "Section 4");
    EXPECT_EQ(menu.sec(4).backColor(), 65280);
    menu.grades(2).mouseDown(1, 0, 1220, 50);
    EXPECT_EQ(starts.back().level, 5);
    // A frame once started from its bar stays green.
    EXPECT_EQ(menu.sec(4).backColor(), 65280);
    EXPECT_EQ(menu.sec(2).backColor(), 65280);
}

TEST_F(MainMenu, SeeAllChaptersReturnsToTheContents)
{
    MenuForm& menu = *MENUFORM;
    menu.tocbox(7).click();
    menu.TOC.click();
    // Going back to the contents changes what is shown but keeps the chosen chapter.
    EXPECT_EQ(CHAPter, 7);
    EXPECT_TRUE(menu.ContentS.isVisible());
    for (int n = 1; n <= 15; ++n) {
        EXPECT_FALSE(menu.sec(n).isVisible());
        EXPECT_FALSE(menu.grades(n).isVisible());
    }
    for (int i = 1; i <= 12; ++i) EXPECT_TRUE(menu.tocbox(i).isVisible());
}

TEST_F(MainMenu, AboutShowsVersionAndSystemOnTheLeftButtonOnly)
{
    version = "03-07-2026";
    OSversion = "";
    platform::DialogScript::start([](const platform::ShownDialog& d) { ADD_FAILURE() << "unexpected " << d.prompt; });
    platform::DialogScript::queueReply(platform::MsgReply::OK);
    // The press that must do nothing comes first: if it opened the dialog, it would use up the
    // single reply, and the second press would run into the handler that fails the test.
    MENUFORM->About.mouseDown(2, 0, 10, 10);
    MENUFORM->About.mouseDown(1, 0, 10, 10);
    ASSERT_EQ(platform::DialogScript::shown().size(), 1u);
    EXPECT_EQ(platform::DialogScript::shown()[0].prompt,
              "Version 2 date:03-07-2026\r\nProfessor Devuzudo's Software\r\nProfessor Alden Devuzudo\r\n\r\n"
              "Check this link for free upgrades\r\nwww.vovevez.example\r\n\r\nYour OS is:\r\n");
    // MenuTest does not start the script, so the test that started it also stops it, before its
    // handler can reach into the next test.
    platform::DialogScript::stop();
}

TEST_F(MainMenu, TheTaskBarButtonNamesWhatItsNextClickDoes)
{
    // The caption is read after the click, when it already names the opposite action: a click that
    // showed the bar leaves "Hide Task Bar". The second click puts the bar back as it was.
    MENUFORM->TaskBarStatus.click();
    EXPECT_EQ(MENUFORM->TaskBarStatus.caption(), "Hide Task Bar");
    MENUFORM->TaskBarStatus.click();
    EXPECT_EQ(MENUFORM->TaskBarStatus.caption(), "Show Task Bar");
}

TEST_F(MainMenu, QuitClosesTheSharedDatabaseObjectsAndEnds)
{
    MENUFORM->Show();
    // Opens the shared connection and a recordset on it, so that Quit has both to let go; without
    // them the checks for empty pointers would prove nothing.
    openDBVovevez();
    rs = std::make_shared<platform::Recordset>();
    rs->Open(cnn, "Classes");
    MENUFORM->Quit.click();
    // The fixture's end action just counts, so the program runs on and the pointers can still be
    // looked at after Quit.
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(cnn);
    EXPECT_FALSE(rs);
}

// Pictures for the eye, when a folder is named for them.
TEST_F(MainMenu, Screenshots)
{
    const QByteArray folder = qgetenv("VOVEVEZ_SCREENSHOTS");
    if (folder.isEmpty()) GTEST_SKIP() << "VOVEVEZ_SCREENSHOTS names no folder";
    MENUFORM->NameLabel.setCaption("Jane Smith");
    platform::saveScreenshot(*MENUFORM, folder.toStdString() + "/menu_contents.png");
    MENUFORM->tocbox(3).click();
    // Starting the lesson turns its button green for the picture. The menu stays in front, since
    // the fixture records the start instead of opening the lesson window.
    MENUFORM->sect7(0).click();
    platform::saveScreenshot(*MENUFORM, folder.toStdString() + "/menu_chapter3.png");
}

}  // namespace
}  // namespace vovevez
