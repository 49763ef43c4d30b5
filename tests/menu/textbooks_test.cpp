/*
 * Drives the menu and the textbook choice window against small database files and checks the
 * controls, the shared variables and the member's record afterwards. Where the menu is to show a
 * member's book, the file is written and TextBookTable set before MENUFORM is first used, because
 * that use loads the form and its start-up pass reads both. Dialogs go through DialogScript, so a
 * test that expects one queues the reply before the step that raises it. The last test checks
 * nothing and only saves a picture.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "menu/menu_form.h"
#include "menu/textbook_form.h"
#include "menu/textbooks.h"
#include "menu_fixture.h"
#include "platform/dialogs.h"
#include "platform/screenshot.h"
#include "platform/waits.h"
#include "textbook_fixture.h"

namespace vovevez {
namespace {

using platform::DialogScript;
using testing::Textbook;

// A book of six chapters: chapter rows "1." to "6." (and a lettered appendix row "1A", which is
// no chapter row), lessons of chapter 3 written 3.1a, 3.10 and 3.1 (the last is no lesson row).
Textbook algebraBook()
{
    Textbook book{"Text001", "Algebra by Example", {}};
    const char* const chapters[] = {"Whole Numbers", "Signed Numbers", "Equations", "Exponents", "Factoring", "Radicals"};
    book.rows.push_back({"1A", "Appendix", "", "", ""});
    for (int c = 1; c <= 6; ++c) book.rows.push_back({std::to_string(c) + ".", chapters[c - 1], "", "", ""});
    book.rows.push_back({"3.1a", "Linear equations", "3", "1", "1"});
    book.rows.push_back({"3.10", "Formulas", "3", "2", "1"});
    // Chapter, lesson and level equal those of the 3.1a row, so only the section text can tell the
    // two apart.
    book.rows.push_back({"3.1", "Chapter 3 overview", "3", "1", "1"});
    return book;
}

class Textbooks : public testing::MenuTest {
protected:
    void SetUp() override
    {
        MenuTest::SetUp();
        // Turns a dialog nobody planned for into a test failure that names its prompt. It starts
        // after the base set-up and stops before the base tear-down.
        DialogScript::start([](const platform::ShownDialog& d) { ADD_FAILURE() << "unexpected dialog " << d.prompt; });
    }
    void TearDown() override
    {
        DialogScript::stop();
        MenuTest::TearDown();
    }
};

TEST_F(Textbooks, TheMembersBookGivesTheChapterListItsCaptions)
{
    testing::makeTextbookFile({algebraBook()});
    TextBookTable = "Text001";
    MenuForm& menu = *MENUFORM;
    EXPECT_TRUE(menu.TextMenu.isVisible());
    EXPECT_TRUE(menu.cmdKeyToText.isVisible());
    // The start-up pass counted chapter 20's lesson rows and left the class connection alone.
    EXPECT_EQ(CHapLIST, 21);
    // The book has no rows for chapter 20, so the count is 0; chapter 3 would have given 2, for
    // 3.1a and 3.10.
    EXPECT_EQ(lessonX, 0);
    // A null or closed connection passes, and so does one open on another file.
    EXPECT_FALSE(cnn && cnn->isOpen() && cnn->fileName() == kTextbookFile);
    // A caption is the chapter number without its dot, a blank and the title. The 1A row must not
    // displace chapter 1.
    EXPECT_EQ(textContents[1], "1 Whole Numbers");
    EXPECT_EQ(textContents[3], "3 Equations");
    EXPECT_EQ(textContents[7], "");

    menu.TextMenu.click();
    EXPECT_TRUE(menu.mVovevezMENU.isVisible());
    EXPECT_FALSE(menu.TextMenu.isVisible());
    EXPECT_TRUE(menu.KeyedTo.isVisible());
    EXPECT_EQ(menu.KeyedTo.caption(), "Keyed To:  Algebra by Example");
    // Six chapters: ten buttons in two columns, 7 to 10 without caption; 11 to 20 hidden.
    const double columns[] = {260, 5410};
    // The integer division puts two buttons on a row: button 3 is at left 260, top 3850, and
    // button 10 at left 5410, top 7600.
    for (int i = 1; i <= 10; ++i) {
        EXPECT_TRUE(menu.tocbox(i).isVisible()) << i;
        EXPECT_DOUBLE_EQ(menu.tocbox(i).width(), 4400);
        EXPECT_DOUBLE_EQ(menu.tocbox(i).left(), columns[(i - 1) % 2]) << i;
        EXPECT_DOUBLE_EQ(menu.tocbox(i).top(), 2600 + 1250 * ((i - 1) / 2)) << i;
    }
    EXPECT_EQ(menu.tocbox(6).caption(), "6 Radicals");
    EXPECT_EQ(menu.tocbox(7).caption(), "");
    for (int i = 11; i <= 20; ++i) EXPECT_FALSE(menu.tocbox(i).isVisible());

    // A level bar in the textbook's list starts nothing.
    menu.tocbox(3).click();
    menu.grades(2).mouseDown(1, 0, 420, 50);
    EXPECT_TRUE(starts.empty());

    menu.mVovevezMENU.click();
    EXPECT_FALSE(menu.mVovevezMENU.isVisible());
    EXPECT_TRUE(menu.TextMenu.isVisible());
    EXPECT_FALSE(menu.KeyedTo.isVisible());
    // The width goes back to the system list's share of ContentS, also for buttons 11 and 12,
    // which the book's list had hidden.
    for (int i = 1; i <= 12; ++i) EXPECT_DOUBLE_EQ(menu.tocbox(i).width(), menu.ContentS.width() / 3.3);
}

TEST_F(Textbooks, LessonRowsNeedACharacterAfterTheirDigit)
{
    testing::makeTextbookFile({algebraBook()});
    TextBookTable = "Text001";
    openDBtexts();
    platform::Recordset rows;
    // The pattern asks for a digit from 1 to 9 and then a character that is not a blank. In 3.10
    // the 0 is that character; 3.1 ends after its digit and drops out.
    rows.Open(textbookConnection, "Text001", platform::Where::like("section", "3.[123456789][! ]%"));
    std::vector<std::string> sections;
    for (; !rows.isEOF(); rows.MoveNext()) sections.push_back(rows.Fields("section").str());
    EXPECT_EQ(sections, (std::vector<std::string>{"3.1a", "3.10"}));
}

TEST_F(Textbooks, AMemberWithoutABookKeepsTheSystemsList)
{
    testing::makeTextbookFile({algebraBook()});
    // The empty name means no book chosen, and Text009 is a table the file does not have; both
    // must end in the same list.
    for (const char* table : {"", "Text009"}) {
        TextBookTable = table;
        MenuForm& menu = *MENUFORM;
        EXPECT_FALSE(menu.TextMenu.isVisible()) << table;
        EXPECT_TRUE(menu.cmdKeyToText.isVisible());
        EXPECT_EQ(menu.tocbox(3).caption(), "3 Equations and Inequalities");
        // Without the unload the next round would meet the form already loaded with the previous
        // table name.
        MENUFORM.unload();
    }
}

TEST_F(Textbooks, TheChoiceWindowListsTheBooksAndRecordsTheOneClicked)
{
    Textbook second{"Text002", "Precalculus Today", {}};
    Textbook third{"Text003", "College Algebra Now", {}};
    // Starts like a book's table except for the case of its first letter, and must still be left
    // out.
    Textbook ignored{"textbook", "Not a book", {}};
    testing::makeTextbookFile({algebraBook(), second, third, ignored});
    MENUFORM->cmdKeyToText.click();
    TextBookChoiceForm& form = *TextBookForm;
    EXPECT_TRUE(form.isVisible());
    const char* const names[] = {"Algebra by Example", "Precalculus Today", "College Algebra Now"};
    for (int k = 0; k <= 2; ++k) {
        EXPECT_TRUE(form.TextBookName(k).isVisible());
        EXPECT_EQ(form.TextBookName(k).caption(), names[k]);
        EXPECT_DOUBLE_EQ(form.TextBookName(k).width(), 10095);
    }
    EXPECT_DOUBLE_EQ(form.TextBookName(1).top(), 1405);
    EXPECT_DOUBLE_EQ(form.TextBookName(2).top(), 1805);
    EXPECT_FALSE(form.TextBookName(3).isVisible());
    // Holds the index of the last book, not the number of books: three books give 2.
    EXPECT_EQ(AmtOfTexts, 2);
    // The reveal stops at its second tick.
    form.Timer1.fire();
    EXPECT_TRUE(form.Timer1.armed());
    form.Timer1.fire();
    EXPECT_FALSE(form.Timer1.armed());

    // Moving from name 1 to name 0 must highlight the new one, red with yellow text, and give the
    // old one its resting colours back.
    form.TextBookName(1).mouseMove(0, 0, 10, 10);
    form.TextBookName(0).mouseMove(0, 0, 10, 10);
    EXPECT_EQ(form.TextBookName(0).backColor(), 255);
    EXPECT_EQ(form.TextBookName(0).foreColor(), 65535);
    EXPECT_EQ(form.TextBookName(1).backColor(), 0x800000);
    EXPECT_EQ(form.TextBookName(1).foreColor(), 0xFFFFFF);

    DialogScript::queueReply(platform::MsgReply::OK);
    form.TextBookName(2).click();
    ASSERT_EQ(DialogScript::shown().size(), 1u);
    EXPECT_EQ(DialogScript::shown()[0].prompt, "College Algebra Now");
    EXPECT_EQ(DialogScript::shown()[0].title, "Your Textbook Is:");
    EXPECT_EQ(DialogScript::shown()[0].style, platform::MsgStyle::Information);
    // The window is looked for only after pending events have run, and from here on the form
    // reference is not used again.
    platform::DoEvents();
    EXPECT_FALSE(TextBookForm.isLoaded());
    auto member = rows("vovevez", platform::Where::equals("Password", "JS01002"));
    // The record keeps the table name without its leading "Text": Text003 becomes 003.
    EXPECT_EQ(member->Fields("TextBook").str(), "003");
}

TEST_F(Textbooks, AFileWithoutBooksIsSaidSo)
{
    testing::makeTextbookFile({Textbook{"Other", "Not a book", {}}});
    DialogScript::queueReply(platform::MsgReply::OK);
    MENUFORM->cmdKeyToText.click();
    ASSERT_EQ(DialogScript::shown().size(), 1u);
    EXPECT_EQ(DialogScript::shown()[0].prompt, "There is no textbook in Textbooks.mdb.");
    EXPECT_FALSE(TextBookForm.isLoaded());
}

// A textbook file that is no database is told once, by name, and the menu works without it.
TEST_F(Textbooks, AnUnreadableFileIsToldOnceAndIgnored)
{
    {
        // The enclosing block ends the file object's life, which flushes and closes the file
        // before the menu tries to read it.
        QFile garbage(QString::fromLatin1(kTextbookFile));
        ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
        garbage.write(QByteArray(5000, 'x'));
    }
    TextBookTable = "Text001";
    DialogScript::queueReply(platform::MsgReply::OK);
    MenuForm& menu = *MENUFORM;
    ASSERT_EQ(DialogScript::shown().size(), 1u);
    const std::string path = QDir::toNativeSeparators(QFileInfo(kTextbookFile).absoluteFilePath()).toStdString();
    // Searching backwards from position 0 can match only at the start, so this is a prefix check
    // and the rest of the message stays open.
    EXPECT_EQ(DialogScript::shown()[0].prompt.rfind("The textbook file " + path + " cannot be read", 0), 0u)
        << DialogScript::shown()[0].prompt;
    EXPECT_FALSE(menu.TextMenu.isVisible());
    // Hidden here, whereas a readable file keeps this button visible even for a member without a
    // book.
    EXPECT_FALSE(menu.cmdKeyToText.isVisible());
    EXPECT_EQ(menu.KeyedTo.caption(), "");

    // The menu shown again, its chapters and sections used: nothing more is said.
    platform::unloadAllForms();
    // Using MENUFORM after the unload loads the form afresh, so this also covers a second start-up
    // pass over the same bad file.
    MENUFORM->TOCbox_Click(3);
    MENUFORM->TOC_Click();
    EXPECT_EQ(DialogScript::shown().size(), 1u);
}

TEST_F(Textbooks, Screenshot)
{
    const QByteArray folder = qgetenv("VOVEVEZ_SCREENSHOTS");
    // Without the environment variable the test counts as skipped, so ordinary runs write no
    // picture.
    if (folder.isEmpty()) GTEST_SKIP() << "VOVEVEZ_SCREENSHOTS names no folder";
    testing::makeTextbookFile({algebraBook()});
    TextBookTable = "Text001";
    MENUFORM->NameLabel.setCaption("Jane Smith");
    MENUFORM->TextMenu.click();
    platform::saveScreenshot(*MENUFORM, folder.toStdString() + "/menu_textbook.png");
}

}  // namespace
}  // namespace vovevez
