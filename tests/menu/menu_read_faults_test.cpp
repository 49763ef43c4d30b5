// The menu on a class database that cannot be read (a network share that dropped): a chapter's
// level marks and a section's last level are told in plain words, nothing is drawn or started
// from a guess, and the menu goes on; back on a sound disk it shows the marks and starts the
// lesson at its last level.
#include "menu/menu_form.h"
#include "menu_fixture.h"
#include "platform/dialogs.h"
#include "platform/storage_faults.h"
#include "support/hand_edit.h"

namespace vovevez {
namespace {

using platform::DialogScript;
using platform::MsgReply;

class MenuReadFaults : public testing::MenuTest {
protected:
    void SetUp() override
    {
        MenuTest::SetUp();
        DialogScript::start([](const platform::ShownDialog& d) { ADD_FAILURE() << "unexpected dialog " << d.prompt; });
        DialogScript::clear();
    }

    void TearDown() override
    {
        platform::setStorageFaults({});
        MenuTest::TearDown();
        DialogScript::stop();
    }

    static std::string said() { return DialogScript::shown().empty() ? "" : DialogScript::shown().back().prompt; }

    static int circlesIn(platform::PictureBox& bar)
    {
        int circles = 0;
        for (const platform::DrawOp& op : bar.drawRecord()) circles += op.kind == platform::DrawKind::Circle;
        return circles;
    }
};

TEST_F(MenuReadFaults, MarksAndLastLevelsThatCannotBeReadAreToldAndTheMenuGoesOn)
{
    MenuForm& menu = *MENUFORM;
    const std::string cannotBeRead = "dbVovevez.mdb cannot be read: the disk reported an error.";
    platform::setStorageFaults({platform::StorageFault::ReadFails, 1, true, 1});
    if (cnn && cnn->isOpen()) cnn->Close();

    // The chapter's page shows its sections; its marks are not drawn.
    DialogScript::queueReply(MsgReply::OK);
    menu.tocbox(3).click();
    EXPECT_NE(said().find(cannotBeRead), std::string::npos) << said();
    EXPECT_TRUE(menu.isVisible());
    EXPECT_TRUE(menu.sec(7).isVisible());
    EXPECT_EQ(circlesIn(menu.grades(1)), 0);

    // A section whose last level cannot be read starts no lesson and leaves the selection.
    CHAPter = 5;
    SECT = 2;
    lessonX = 2;
    DialogScript::queueReply(MsgReply::OK);
    menu.sect7(0).click();
    EXPECT_NE(said().find(cannotBeRead), std::string::npos) << said();
    EXPECT_TRUE(starts.empty());
    EXPECT_EQ(CHAPter, 5);
    EXPECT_EQ(SECT, 2);
    EXPECT_EQ(lessonX, 2);
    EXPECT_EQ(DialogScript::shown().size(), 2u);
    EXPECT_EQ(ends, 0);

    // Back on a sound disk: the marks, and the lesson at its last level.
    platform::setStorageFaults({});
    menu.tocbox(3).click();
    EXPECT_EQ(circlesIn(menu.grades(1)), 8);
    menu.sect7(0).click();
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts.back().lesson, 7);
    EXPECT_EQ(starts.back().level, 4);
    EXPECT_EQ(DialogScript::shown().size(), 2u);
}

// A grade table that a hand edit left without a column: the chapter's marks, read by place, are
// told as a damaged file naming what is wrong and are not drawn; the section still starts its
// lesson at the last level, which is read by its name (the lesson then tells the damage).
TEST_F(MenuReadFaults, AGradeTableWithoutAColumnIsToldAndItsLessonsStillStart)
{
    MenuForm& menu = *MENUFORM;
    ASSERT_TRUE(testing::handEdit("ALTER TABLE JS01002 DROP COLUMN L3T"));

    DialogScript::queueReply(MsgReply::OK);
    menu.tocbox(3).click();
    EXPECT_NE(said().find("dbVovevez.mdb is damaged: the grade table of Jane Smith has no column L3T."), std::string::npos)
        << said();
    EXPECT_EQ(said().find("JS01002"), std::string::npos) << said();
    EXPECT_TRUE(menu.sec(7).isVisible());
    EXPECT_EQ(circlesIn(menu.grades(1)), 0);

    menu.sect7(0).click();
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts.back().lesson, 7);
    EXPECT_EQ(starts.back().level, 4);
    EXPECT_EQ(DialogScript::shown().size(), 1u);
    EXPECT_EQ(ends, 0);
}

// A lesson's grade row that a hand edit deleted, doubled or filled with what its columns cannot
// hold: the chapter's page tells it as a damaged file naming what is wrong, shows the marks of
// every other lesson and none of that one; the section still starts its lesson, at level 1 when
// its last level cannot be read, and says nothing more (the lesson tells the damage).
TEST_F(MenuReadFaults, ADamagedGradeRowIsToldItsLessonStillStartsAndTheOtherMarksShow)
{
    MenuForm& menu = *MENUFORM;
    const std::string damaged = "dbVovevez.mdb is damaged: the grade table of Jane Smith ";
    const struct {
        std::string edit;
        int chapter;
        std::string wrong;
        int lesson;   // the lesson whose marks are not drawn
        int section;  // the section button that starts it, and its part
        int part;
        int level;    // the level the lesson starts at
    } cases[] = {
        {"DELETE FROM JS01002 WHERE Chapter = 12 AND Lesson = 2", 12, "has no row for chapter 12, lesson 2", 2, 1, 1, 1},
        {"INSERT INTO JS01002 (Chapter, Lesson, L1R, L1T, LastLevel) VALUES (3, 7, 1, 1, 2)", 3,
         "has 2 rows for chapter 3, lesson 7", 7, 7, 0, 1},
        {"UPDATE JS01002 SET LastLevel = NULL WHERE Chapter = 3 AND Lesson = 7", 3,
         "has no value in column LastLevel for chapter 3, lesson 7", 7, 7, 0, 1},
        // A count that cannot be read hides that lesson's marks; its last level still starts it.
        {"UPDATE JS01002 SET L2T = 'ten' WHERE Chapter = 3 AND Lesson = 7", 3,
         "has a value that column L2T cannot hold for chapter 3, lesson 7", 7, 7, 0, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wrong);
        if (cnn && cnn->isOpen()) cnn->Close();
        ASSERT_TRUE(testing::handEdit("CREATE TABLE Kept AS SELECT * FROM JS01002"));
        ASSERT_TRUE(testing::handEdits({"PRAGMA ignore_check_constraints = ON", c.edit}));
        DialogScript::clear();
        starts.clear();

        DialogScript::queueReply(MsgReply::OK);
        menu.tocbox(c.chapter).click();
        ASSERT_EQ(DialogScript::shown().size(), 1u);
        EXPECT_NE(said().find(damaged + c.wrong + "."), std::string::npos) << said();
        EXPECT_EQ(said().find("JS01002"), std::string::npos) << said();
        EXPECT_EQ(circlesIn(menu.grades(c.lesson)), 0);
        EXPECT_EQ(circlesIn(menu.grades(c.lesson == 1 ? 3 : 1)), 8);

        menu.sectButtons(c.section)(c.part).click();
        ASSERT_EQ(starts.size(), 1u);
        EXPECT_EQ(starts.back().lesson, c.lesson);
        EXPECT_EQ(starts.back().level, c.level);
        EXPECT_EQ(DialogScript::shown().size(), 1u);
        EXPECT_EQ(ends, 0);

        // The table as it was, for the next case.
        if (cnn && cnn->isOpen()) cnn->Close();
        ASSERT_TRUE(testing::handEdit("DELETE FROM JS01002"));
        ASSERT_TRUE(testing::handEdit("INSERT INTO JS01002 SELECT * FROM Kept"));
        ASSERT_TRUE(testing::handEdit("DROP TABLE Kept"));
    }
}

}  // namespace
}  // namespace vovevez
