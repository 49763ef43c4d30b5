/*
 * Searches the lesson titles from the menu and starts lessons from the hits. search() queues a
 * word, then clicks cmdSEARCH, which takes it from the input box; hits() reads the records behind
 * the lines of SEARCHform. A record is the title, chapter, section and part joined by commas.
 * Choosing a line starts its lesson, which MenuTest records in starts instead of opening a window,
 * so the tests can compare the selection before and after.
 */
#include "menu/lesson_search.h"
#include "menu_fixture.h"
#include "platform/dialogs.h"

namespace vovevez {
namespace {

using platform::DialogScript;

class LessonSearch : public testing::MenuTest {
protected:
    void SetUp() override
    {
        MenuTest::SetUp();
        // A dialog that a test did not prepare for becomes a test failure instead of a window
        // waiting for someone to close it.
        DialogScript::start([](const platform::ShownDialog& d) { ADD_FAILURE() << "unexpected dialog " << d.prompt; });
    }
    void TearDown() override
    {
        DialogScript::stop();
        MenuTest::TearDown();
    }

    // Types `word` into the search's input box.
    void search(const std::string& word)
    {
        // The word must be queued before the click, since the input box opens and is answered
        // inside it.
        DialogScript::queueInput(word);
        MENUFORM->cmdSEARCH.click();
    }

    // The entries behind the lines of the list.
    std::vector<std::string> hits()
    {
        std::vector<std::string> entries;
        // Takes the records through entry(i), not the text of the lines; both go by the same
        // index.
        for (int i = 0; i < SEARCHform->SearchList.listCount(); ++i) entries.push_back(SEARCHform->entry(i));
        return entries;
    }

    static bool contains(const std::vector<std::string>& entries, const std::string& entry)
    {
        return std::find(entries.begin(), entries.end(), entry) != entries.end();
    }
};

TEST_F(LessonSearch, AWordFindsEveryTitleHoldingItInAnyLetterCase)
{
    search("Equations");
    const std::vector<std::string> found = hits();
    EXPECT_TRUE(contains(found, "Solve Literal Equations and Formulas.,3,2,0"));
    EXPECT_TRUE(contains(found, "Solve Exponential And Logarithmic Equations,9,7,0"));
    EXPECT_TRUE(SEARCHform->isVisible());
    ASSERT_EQ(DialogScript::shown().size(), 1u);
    EXPECT_EQ(DialogScript::shown()[0].prompt, "Type a word.");
    EXPECT_EQ(w, "Equations");

    // An equal result also shows that a new search replaces the old list: lines added to it would
    // make the second result longer.
    search("equations");
    EXPECT_EQ(hits(), found);
    // In the order of chapter, section and part.
    EXPECT_EQ(found.front(), "Linear Equations,3,1,0");
}

// A line of the list shows the section's number and the title, never the entry's record.
TEST_F(LessonSearch, TheListShowsEachLessonByItsNumberAndTitle)
{
    search("graphs");
    ASSERT_GT(SEARCHform->SearchList.listCount(), 1);
    EXPECT_EQ(SEARCHform->entry(0), "Introduction to Graphs,7,1,0");
    EXPECT_EQ(SEARCHform->SearchList.list(0), "7.1  Introduction to Graphs");
    search("normal");
    // The three parts of section 12.1 share its number, so the line shows no part; the record
    // keeps it as the final 2.
    EXPECT_EQ(SEARCHform->SearchList.list(2), "12.1  The Normal Curve Applications");
    EXPECT_EQ(SEARCHform->entry(2), "The Normal Curve Applications,12,1,2");
    // A comma would betray a record shown in place of a line. The check suits this word because
    // the three titles it finds have no comma of their own.
    for (int i = 0; i < SEARCHform->SearchList.listCount(); ++i) {
        EXPECT_EQ(SEARCHform->SearchList.list(i).find(','), std::string::npos) << SEARCHform->SearchList.list(i);
    }
}

TEST_F(LessonSearch, OnlyTheFirstWordCountsAndNothingTypedEndsQuietly)
{
    // The expected hit holds Quadratic but not Formula, so it can be found just when the second
    // word is dropped.
    search("quadratic formula");
    EXPECT_EQ(w, "quadratic");
    EXPECT_TRUE(contains(hits(), "Solve Quadratic Equations by Factoring.,3,5,0"));

    // Hidden by hand, so that the check below proves that none of the empty searches brings the
    // window back. In " circle" the blank comes first, which leaves an empty first word.
    SEARCHform->Hide();
    const int before = CHAPter;
    for (const char* input : {" circle", "   ", ""}) {
        search(input);
        EXPECT_TRUE(hits().empty()) << "[" << input << "]";
    }
    DialogScript::queueInputCancel();
    MENUFORM->cmdSEARCH.click();
    EXPECT_TRUE(hits().empty());
    EXPECT_FALSE(SEARCHform->isVisible());
    // One box for "quadratic formula", three for the inputs of the loop and one for the cancelled
    // search.
    EXPECT_EQ(DialogScript::shown().size(), 5u);  // only the input boxes
    EXPECT_EQ(CHAPter, before);
}

TEST_F(LessonSearch, AWordFoundNowhereIsSaidSo)
{
    DialogScript::queueInput("xyz");
    DialogScript::queueReply(platform::MsgReply::OK);
    MENUFORM->cmdSEARCH.click();
    ASSERT_EQ(DialogScript::shown().size(), 2u);
    EXPECT_EQ(DialogScript::shown()[1].prompt, "Sorry, No lesson found for:xyz");
    EXPECT_FALSE(SEARCHform->isVisible());
}

TEST_F(LessonSearch, AnEntryStartsItsLessonAtLevelOne)
{
    MENUFORM->tocbox(3).click();
    MENUFORM->sect7(0).click();
    // Values unlike the 1 and the empty text expected after the start, so that the reset can be
    // seen. The lesson started above likewise leaves level 4 to be replaced by 1.
    TIPE = 4;
    TIPES = "xx";
    search("normal");
    EXPECT_EQ(hits(), (std::vector<std::string>{"The Normal Curve Z-Scrores,12,1,0", "The Normal Curve X-Scrores,12,1,1",
                                                "The Normal Curve Applications,12,1,2"}));
    // The search itself changes no selection.
    EXPECT_EQ(CHAPter, 3);
    EXPECT_EQ(lessonX, 7);
    // Setting the index acts as choosing the line: it starts the lesson, without a click of its
    // own.
    SEARCHform->SearchList.setListIndex(1);
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[1].chapter, 12);
    EXPECT_EQ(starts[1].section, 1);
    // In chapter 12 the lesson is the part plus 1: the record ends in 12,1,1, so lesson 2.
    EXPECT_EQ(starts[1].lesson, 2);
    EXPECT_EQ(starts[1].level, 1);
    EXPECT_EQ(starts[1].name, "The Normal Curve X-Scrores");
    EXPECT_EQ(TIPE, 1);
    EXPECT_EQ(TIPES, "");
    // The menu's green mark is cleared.
    EXPECT_EQ(MENUFORM->sect7(0).backColor(), 65535);

    search("divide");
    const auto found = hits();
    // This title holds commas itself, so chapter, section and part have to be taken from the end
    // of the record: 1, 4 and 0.
    const auto it = std::find(found.begin(), found.end(), "Add, Subtract, Multiply, Divide Whole Numbers,1,4,0");
    ASSERT_NE(it, found.end());
    SEARCHform->SearchList.setListIndex(static_cast<int>(it - found.begin()));
    EXPECT_EQ(starts.back().name, "Add, Subtract, Multiply, Divide Whole Numbers");
    EXPECT_EQ(starts.back().chapter, 1);
    EXPECT_EQ(starts.back().section, 4);
    EXPECT_EQ(starts.back().lesson, 4);

    search("sectors");
    SEARCHform->SearchList.setListIndex(0);
    EXPECT_EQ(starts.back().chapter, 10);
    EXPECT_EQ(starts.back().lesson, 14);
}

TEST_F(LessonSearch, CancelEmptiesTheListAndKeepsTheWindow)
{
    search("circle");
    EXPECT_EQ(hits(), (std::vector<std::string>{"The Circle,7,10,0"}));
    SEARCHform->SearchCancel.click();
    EXPECT_TRUE(hits().empty());
    EXPECT_TRUE(SEARCHform.isLoaded());
    // Emptying the list must not count as choosing a line.
    EXPECT_TRUE(starts.empty());
}

// After a search started another chapter's lesson, a section button of the list still shown
// starts the section of that list's chapter, under its own title.
TEST_F(LessonSearch, ASectionButtonAfterASearchStartsTheChapterShown)
{
    MENUFORM->tocbox(3).click();
    search("circle");
    SEARCHform->SearchList.setListIndex(0);
    // The search moved the selection to chapter 7 while the page still lists chapter 3, which is
    // the chapter the button below has to use.
    EXPECT_EQ(CHAPter, 7);
    MENUFORM->sect2(0).click();
    EXPECT_EQ(starts.back().chapter, 3);
    EXPECT_EQ(starts.back().lesson, 2);
    EXPECT_EQ(starts.back().name, "Solve Literal Equations and Formulas.");
}

}  // namespace
}  // namespace vovevez
