// Signing in to a class database that a hand edit damaged: a member's grade table without one of
// its columns or dropped altogether, or his row in his class deleted. The password sign-in and
// the stand-alone start tell the damage as a damaged file, naming the member but never his
// password, and sign him in all the same: nobody is turned away, the program goes on, and no
// second member is made for him; only the stand-alone start, which finds its student by his row in
// the default class, asks for the student when that row is gone. The textbook choice of a member
// without his row is told and changes nothing; the teacher's page tells a member's damaged grades
// and goes on.
#include <QFile>
#include <QFileInfo>

#include "core/shared_state.h"
#include "menu/menu_form.h"
#include "damaged_sign_in_fixture.h"
#include "teacher_page_fixture.h"
#include "support/answer_in_lesson.h"
#include "support/hand_edit.h"

namespace vovevez {
namespace {

using platform::DialogScript;
using platform::MsgReply;

// The shapes of the damage and what the sign-in says about each ("" nothing).
struct Damage {
    std::string edit;
    std::string told;
    int members = 2;  // the rows of the default class after the edit
};

const Damage kSignInDamages[] = {
    {"ALTER TABLE JS01002 DROP COLUMN LastLevel", "the grade table of Jane Smith has no column LastLevel"},
    // The column that keeps the member's name: his row in his class names him.
    {"ALTER TABLE JS01002 DROP COLUMN Chapter", "the grade table of Jane Smith has no column Chapter"},
    // The column that keeps his member ID: the table's name is his ID.
    {"ALTER TABLE JS01002 DROP COLUMN Codes", "the grade table of Jane Smith has no column Codes"},
    {"DROP TABLE JS01002", "the grade table of Jane Smith is missing"},
};

using testing::DamagedSignIn;
using testing::DamagedStandaloneStart;
using testing::kDamaged;

TEST_F(DamagedSignIn, APasswordSignInTellsTheDamageAndSignsTheMemberIn)
{
    std::vector<Damage> damages(std::begin(kSignInDamages), std::end(kSignInDamages));
    // His row in his class, which the sign-in reads for his textbook.
    damages.push_back({"DELETE FROM vovevez WHERE Password = 'JS01002'", "the class vovevez has no member row for Jane Smith", 1});
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.edit);
        damage(d.edit);
        HIDEALL();
        LOGIN->Show();
        LOGIN->FrameHasPW.setVisible(true);
        DialogScript::queueReply(MsgReply::OK);
        signIn("JS01002");
        expectJaneSignedIn(d.told, d.members);
        EXPECT_FALSE(LOGIN.isLoaded() && LOGIN->isVisible());
    }
}

TEST_F(DamagedStandaloneStart, TheStartTellsTheDamageAndSignsTheStudentIn)
{
    for (const Damage& d : kSignInDamages) {
        SCOPED_TRACE(d.edit);
        damage(d.edit);
        if (!d.told.empty()) DialogScript::queueReply(MsgReply::OK);
        start();
        EXPECT_FALSE(LOGIN.isLoaded() && LOGIN->FrameStandalone.isVisible()) << "the names page, for a second member";
        expectJaneSignedIn(d.told, d.members);
    }
    // Without his row in the default class he is no student of the installation, whatever grade
    // table is left: the names page asks for the student, and nothing is written meanwhile.
    damage("DELETE FROM vovevez WHERE Password = 'JS01002'");
    start();
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(prompts(), std::vector<std::string>{});
    ASSERT_TRUE(LOGIN.isLoaded());
    EXPECT_TRUE(LOGIN->FrameStandalone.isVisible());
    EXPECT_EQ(StudentPW, "");
    EXPECT_FALSE(MENUFORM.isLoaded() && MENUFORM->isVisible());
    if (cnn && cnn->isOpen()) cnn->Close();
    EXPECT_EQ(rows("vovevez")->RecordCount(), 1);
    EXPECT_EQ(rows("JS01002")->RecordCount(), 300);
}

// One cell of one grade row holding what its column cannot, as the engine's own tool leaves it
// when told to pass over the columns' checks; the chapter whose page tells it, and what it says.
struct BadCell {
    std::string edit;
    int chapter;
    std::string told;
};

const BadCell kBadCells[] = {
    {"UPDATE JS01002 SET L1T = 'abc' WHERE Chapter = 12 AND Lesson = 2", 12,
     "has a value that column L1T cannot hold for chapter 12, lesson 2"},
    {"UPDATE JS01002 SET LastLevel = 'two' WHERE Chapter = 3 AND Lesson = 7", 3,
     "has a value that column LastLevel cannot hold for chapter 3, lesson 7"},
    {"UPDATE JS01002 SET L2done = 'yes' WHERE Chapter = 5 AND Lesson = 1", 5,
     "has a value that column L2done cannot hold for chapter 5, lesson 1"},
    {"UPDATE JS01002 SET L3R = 40000 WHERE Chapter = 10 AND Lesson = 14", 10,
     "has a value that column L3R cannot hold for chapter 10, lesson 14"},
    {"UPDATE JS01002 SET L8T = 3000000000 WHERE Chapter = 1 AND Lesson = 1", 1,
     "has a value that column L8T cannot hold for chapter 1, lesson 1"},
    // The row's key: the row is no longer found for its lesson.
    {"UPDATE JS01002 SET Lesson = 'seven' WHERE Chapter = 3 AND Lesson = 7", 3, "has no row for chapter 3, lesson 7"},
    {"UPDATE JS01002 SET Chapter = 99999 WHERE Chapter = 9 AND Lesson = 4", 9, "has no row for chapter 9, lesson 4"},
    // Columns that no reader uses, but whose values are the file's all the same.
    {"UPDATE JS01002 SET Codes = '" + std::string(51, 'c') + "' WHERE Chapter = 2 AND Lesson = 2", 2,
     "has a value that column Codes cannot hold for chapter 2, lesson 2"},
    {"UPDATE JS01002 SET L1done = 1 WHERE Chapter = 4 AND Lesson = 3", 4,
     "has a value that column L1done cannot hold for chapter 4, lesson 3"},
};

// What a bad cell leaves reachable once the member is in: the menu's page of its chapter tells
// it as a damaged file naming what is wrong, once, and still draws the marks of the chapter's
// other lessons; another chapter's page says nothing and draws every mark.
void expectTheBadCellToldForItsLessonOnly(const BadCell& cell)
{
    const auto circlesIn = [](platform::PictureBox& bar) {
        int circles = 0;
        for (const platform::DrawOp& op : bar.drawRecord()) circles += op.kind == platform::DrawKind::Circle;
        return circles;
    };
    MenuForm& menu = *MENUFORM;
    DialogScript::clear();
    DialogScript::queueReply(MsgReply::OK);
    menu.tocbox(cell.chapter).click();
    ASSERT_EQ(DialogScript::shown().size(), 1u);
    const std::string said = DialogScript::shown()[0].prompt;
    EXPECT_NE(said.find(kDamaged + "the grade table of Jane Smith " + cell.told + "."), std::string::npos) << said;
    EXPECT_EQ(said.find("JS01002"), std::string::npos) << said;
    // A lesson of the chapter beside the damaged one (chapter 12 has three).
    EXPECT_EQ(circlesIn(menu.grades(cell.chapter == 12 ? 3 : 8)), 8);
    DialogScript::clear();
    menu.tocbox(cell.chapter == 6 ? 7 : 6).click();
    EXPECT_TRUE(DialogScript::shown().empty()) << DialogScript::shown().front().prompt;
    EXPECT_EQ(circlesIn(menu.grades(1)), 8);

    // A lesson of another chapter counts an answer, and says nothing.
    DialogScript::clear();
    EXPECT_EQ(testing::answerRightInLesson(2, 1, "2.1 Signed Numbers"), "right");
    EXPECT_TRUE(DialogScript::shown().empty()) << DialogScript::shown().front().prompt;
    if (cnn && cnn->isOpen()) cnn->Close();
    auto row = std::make_unique<platform::Recordset>();
    auto connection = std::make_shared<platform::Connection>();
    connection->Open(strCNN);
    row->Open(connection, "JS01002", gradeRowKey(2, 1));
    EXPECT_EQ(row->Fields("L1R").num(), 1);
    EXPECT_EQ(row->Fields("L1T").num(), 1);
}

// Each bad cell in turn, in the class database as the fixture made it; the real start-up, then
// `signIn` as its first page wants it; Jane is in, told nothing, and the cell is told for its
// lesson only.
void startWithEachBadCell(const std::function<void()>& signIn)
{
    for (const BadCell& cell : kBadCells) {
        SCOPED_TRACE(cell.edit);
        DamagedSignIn::damage({"PRAGMA ignore_check_constraints = ON", cell.edit});
        DamagedSignIn::start();
        signIn();
        expectTheBadCellToldForItsLessonOnly(cell);
    }
}

// A bad cell in a member's grade table no longer stops every start as a damaged file: the
// password sign-in of a classroom installation and the stand-alone start sign him in as if it
// were not there, and it is told for its chapter and lesson only, as when it is made while the
// program runs.
TEST_F(DamagedSignIn, ABadCellIsToldForItsLessonAndTheStartGoesOn)
{
    startWithEachBadCell([this] {
        ASSERT_TRUE(LOGIN->FrameHasPW.isVisible()) << (prompts().empty() ? "" : prompts().front());
        signIn("JS01002");
        expectJaneSignedIn("", 2);
    });
}

TEST_F(DamagedStandaloneStart, ABadCellIsToldForItsLessonAndTheStartGoesOn)
{
    startWithEachBadCell([this] {
        EXPECT_FALSE(LOGIN.isLoaded() && LOGIN->FrameStandalone.isVisible()) << "the names page, for a second member";
        expectJaneSignedIn("", 2);
    });
}

TEST_F(DamagedSignIn, ATextbookChosenByAMemberWithoutHisRowIsToldAndChangesNothing)
{
    signIn("JS01002");
    ASSERT_TRUE(MENUFORM->isVisible());
    if (cnn && cnn->isOpen()) cnn->Close();
    ASSERT_TRUE(testing::handEdit("DELETE FROM vovevez WHERE Password = 'JS01002'"));
    const std::vector<std::string> before = [this] {
        std::vector<std::string> texts;
        for (auto members = rows("vovevez"); !members->isEOF(); members->MoveNext())
            texts.push_back(members->Fields("Password").str() + " " + members->Fields("TextBook").str());
        return texts;
    }();
    expectTextbookChoiceRefused("the class vovevez has no member row for Jane Smith");
    std::vector<std::string> after;
    for (auto members = rows("vovevez"); !members->isEOF(); members->MoveNext())
        after.push_back(members->Fields("Password").str() + " " + members->Fields("TextBook").str());
    EXPECT_EQ(after, before);
}

using DamagedTeacherPage = testing::TeacherPage;

// The teacher sees the grades of a member one of whose lessons lost its row: the damage is told,
// the other lessons' grades show, and the page goes on. A member whose grade table no longer keeps
// his member ID is deleted with it: his row is the only one that names it.
TEST_F(DamagedTeacherPage, AMembersDamagedGradesAreToldAndThePageGoesOn)
{
    LoginForm& login = *LOGIN;
    gradeJaneInChapterThree();
    if (cnn && cnn->isOpen()) cnn->Close();
    ASSERT_TRUE(testing::handEdit("DELETE FROM JS01002 WHERE Chapter = 3 AND Lesson = 4"));
    clickMember(1);
    CHapLIST = 3;
    DialogScript::queueReply(MsgReply::OK);
    login.cmdSeeGrades.click();
    EXPECT_NE(said().find(kDamaged + "the grade table of Jane Smith has no row for chapter 3, lesson 4."), std::string::npos)
        << said();
    EXPECT_TRUE(grades->isVisible());
    EXPECT_EQ(grades->FlexGRADES.textMatrix(2, 1), "5/8=62%");
    EXPECT_EQ(StudentPW, "JS01002");
    EXPECT_TRUE(login.FrameMENU.isVisible());

    if (cnn && cnn->isOpen()) cnn->Close();
    ASSERT_TRUE(testing::handEdit("ALTER TABLE JS01002 DROP COLUMN Codes"));
    clickMember(1);
    DialogScript::queueReply(MsgReply::Yes);
    DialogScript::queueReply(MsgReply::OK);
    login.cmdDeleteStudent.click();
    EXPECT_EQ(said(), "JS01002 Jane Smith has been deleted !!!");
    EXPECT_EQ(rows("vovevez")->RecordCount(), 1);
    reopenCnn();
    EXPECT_FALSE(platform::Catalog(cnn).findTable("JS01002"));
    EXPECT_EQ(ends, 0);
}

// A bad cell in a member's grade table: the next start lets the teacher in, and his grade sheet
// tells it for its lesson and shows the chapter's other grades.
TEST_F(DamagedTeacherPage, ABadCellLetsTheTeacherInAndIsToldForItsLesson)
{
    gradeJaneInChapterThree();
    if (cnn && cnn->isOpen()) cnn->Close();
    ASSERT_TRUE(testing::handEdits(
        {"PRAGMA ignore_check_constraints = ON", "UPDATE JS01002 SET L1T = 'abc' WHERE Chapter = 3 AND Lesson = 2"}));
    platform::unloadAllForms();
    cnn.reset();
    rs.reset();
    DialogScript::clear();
    platform::runHandler("Startup", "Main", [] {
        installGradeSheetWindow();
        HIDEALL();
        doPRELIMS();
    });
    signIn("Quvo482");
    LoginForm& login = *LOGIN;
    ASSERT_TRUE(login.FrameMENU.isVisible()) << said();
    EXPECT_TRUE(DialogScript::shown().empty()) << said();

    clickMember(1);
    CHapLIST = 3;
    DialogScript::queueReply(MsgReply::OK);
    login.cmdSeeGrades.click();
    ASSERT_EQ(DialogScript::shown().size(), 1u);
    EXPECT_NE(said().find(kDamaged + "the grade table of Jane Smith has a value that column L1T cannot hold for chapter 3, "
                                     "lesson 2."),
              std::string::npos)
        << said();
    EXPECT_TRUE(grades->isVisible());
    EXPECT_EQ(grades->FlexGRADES.textMatrix(2, 1), "5/8=62%");
    EXPECT_EQ(grades->FlexGRADES.textMatrix(2, 2), "7/10=70%");
    EXPECT_EQ(ends, 0);
}

}  // namespace
}  // namespace vovevez
