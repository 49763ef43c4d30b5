// A class database whose records of password changes (NewPasswords) or whose rows of column
// descriptions (_ColumnDescriptions, where a grade table keeps its member's name and ID) hold a
// value that their column cannot hold, as the engine's own tool leaves them when told to pass over
// the columns' checks (or past the rule that a column requires a value), with the tutor closed or
// while it runs. No start ends: the row is told when it is read, naming the table, the row and
// the member (never a password), and only what needs it is refused: a sign-in that follows the
// records of that member's password changes; a member whose name or ID the row kept is signed in
// under the name of his member row. The stand-alone start tells a member row of the default class
// without a password, which it passes over.
#include <string>
#include <vector>

#include "core/shared_state.h"
#include "menu/menu_form.h"
#include "roster/login_form.h"
#include "damaged_sign_in_fixture.h"
#include "teacher_page_fixture.h"
#include "support/answer_in_lesson.h"
#include "support/dialog_pictures.h"
#include "support/hand_edit.h"

namespace vovevez {
namespace {

using platform::DialogScript, platform::MsgReply;
using testing::BadValue, testing::DamagedSignIn, testing::DamagedStandaloneStart, testing::kDamaged, testing::kIgnoreChecks;

// The four values that the columns of a password change's record cannot hold, in its row `number`.
std::vector<BadValue> badChangeRecords(int number)
{
    const std::string row = " WHERE NUMber = " + std::to_string(number);
    return {
        {{"UPDATE NewPasswords SET NewPassword = NULL" + row}, "NewPasswords"},
        {{kIgnoreChecks, "UPDATE NewPasswords SET NewPassword = '" + std::string(21, 'N') + "'" + row}},
        {{kIgnoreChecks, "UPDATE NewPasswords SET OldPassword = 'XX010099'" + row}},
        {{kIgnoreChecks, "UPDATE NewPasswords SET Comments = '" + std::string(26, 'c') + "'" + row}},
    };
}

// A row of descriptions of a member's grade table, its column Chapter (his name) or Codes (his
// member ID), left without its description or without its table's name.
BadValue badDescription(const std::string& table, const std::string& column, const std::string& emptied)
{
    return {{"UPDATE _ColumnDescriptions SET " + emptied + " = NULL WHERE TableName = '" + table +
             "' AND ColumnName = '" + column + "'"},
            "_ColumnDescriptions"};
}

// Beside Jane and Sue, the records of two password changes. Change 1 gave Jane JS77777 as the
// teacher page gives a password: the record, her row, and her grade table renamed with its
// descriptions. Change 2 gave Sue SS77777 in the record and her row, while her grade table kept
// the name SS02002: the sign-in follows the record to it.
class DamagedChangeRecords : public DamagedSignIn {
protected:
    void SetUp() override
    {
        DamagedSignIn::SetUp();
        addAlgebraWithSue();
        if (cnn && cnn->isOpen()) cnn->Close();
        ASSERT_TRUE(testing::handEdits(
            {"INSERT INTO NewPasswords (NewPassword, OldPassword, Comments) VALUES ('JS77777', 'JS01002', '12-14-2026')",
             "UPDATE vovevez SET Password = 'JS77777' WHERE NUMber = 2", "ALTER TABLE JS01002 RENAME TO JS77777",
             "UPDATE _ColumnDescriptions SET TableName = 'JS77777' WHERE TableName = 'JS01002'",
             "INSERT INTO NewPasswords (NewPassword, OldPassword, Comments) VALUES ('SS77777', 'SS02002', '12-15-2026')",
             "UPDATE Algebra SET Password = 'SS77777' WHERE NUMber = 2"}));
        keepAsWhole();
    }

    // Typing `typed` is answered with `told` (a damaged file, or the wrong password when ""), and
    // nobody is signed in.
    void expectTurnedAway(const std::string& typed, const std::string& told)
    {
        DialogScript::clear();
        DialogScript::queueReply(MsgReply::OK);
        signIn(typed);
        ASSERT_EQ(prompts().size(), 1u);
        if (told.empty()) {
            EXPECT_EQ(prompts()[0], testing::kIncorrect);
        } else {
            EXPECT_NE(prompts()[0].find(kDamaged + told + "."), std::string::npos) << prompts()[0];
            for (const char* password : {"JS01002", "JS77777", "SS02002", "SS77777"})
                EXPECT_EQ(prompts()[0].find(password), std::string::npos) << "a password shown: " << prompts()[0];
        }
        ASSERT_TRUE(LOGIN.isLoaded());
        EXPECT_TRUE(LOGIN->FrameHasPW.isVisible());
        EXPECT_EQ(LOGIN->txtPassWord.text(), "");
        EXPECT_FALSE(MENUFORM.isLoaded() && MENUFORM->isVisible());
        EXPECT_EQ(StudentPW, "");
    }

    // Typing `typed` signs in the member of the grade table `table`, told nothing.
    void expectAdmitted(const std::string& typed, const std::string& table, const std::string& fullName)
    {
        DialogScript::clear();
        signIn(typed);
        EXPECT_EQ(prompts(), std::vector<std::string>{});
        EXPECT_EQ(StudentPW, table);
        EXPECT_EQ(StudentFirstLast, fullName);
        ASSERT_TRUE(MENUFORM.isLoaded());
        EXPECT_TRUE(MENUFORM->isVisible());
        EXPECT_EQ(ends, 0);
    }
};

// A bad value in a record of a password change: the start goes on, saying nothing. The sign-in
// that rests on that record (Jane's replaced first password, which the record says was replaced;
// Sue's new password, which the record leads to her grade table) is turned away and told which
// record of whose password it is; the other member signs in. The same when the record is made bad
// while the tutor runs.
TEST_F(DamagedChangeRecords, ABadRecordTurnsAwayOnlyTheSignInThatRestsOnIt)
{
    const std::vector<BadValue> jane = badChangeRecords(1), sue = badChangeRecords(2);
    const std::string ofJane = " for change 1 of the password of Jane Smith", ofSue = " for change 2 of the password of Sue Sun";
    const struct {
        BadValue bad;
        std::string typed;
        std::string told;
    } cases[] = {
        {jane[0], "JS01002", "the table NewPasswords has no value in column NewPassword" + ofJane},
        {jane[1], "JS01002", "the table NewPasswords has a value that column NewPassword cannot hold" + ofJane},
        {jane[3], "JS01002", "the table NewPasswords has a value that column Comments cannot hold" + ofJane},
        {sue[2], "SS77777", "the table NewPasswords has a value that column OldPassword cannot hold" + ofSue},
        {sue[3], "SS77777", "the table NewPasswords has a value that column Comments cannot hold" + ofSue},
    };
    // Without a bad record, a replaced password is wrong and Sue is in.
    restoreWhole();
    start();
    expectThePasswordPage();
    expectTurnedAway("JS01002", "");
    expectAdmitted("SS77777", "SS02002", "Sue Sun");

    for (const auto& c : cases) {
        for (const bool whileOpen : {false, true}) {
            SCOPED_TRACE(c.told + (whileOpen ? ", made while open" : ", made before the start"));
            startWith(c.bad, whileOpen);
            expectThePasswordPage();
            expectTurnedAway(c.typed, c.told);
            if (c.typed == "SS77777") {
                expectAdmitted("JS77777", "JS77777", "Jane Smith");
            } else {
                expectAdmitted("SS77777", "SS02002", "Sue Sun");
            }
        }
    }
}

// Sue's grade table kept the name that her changed password replaced, so that no row has the
// password that names it: a name of hers kept without a value is told, and her name comes from the
// row of the member ID that the table keeps, whichever way she signs in.
TEST_F(DamagedChangeRecords, ANameKeptWithoutAValueFallsBackToTheRowOfTheMemberID)
{
    for (const char* emptied : {"Description", "TableName"}) {
        const BadValue bad = badDescription("SS02002", "Chapter", emptied);
        for (const char* typed : {"SS77777", "SS02002"}) {
            SCOPED_TRACE(std::string(emptied) + ", " + typed);
            damage(bad.edits, bad.requiredIn);
            start();
            expectThePasswordPage();
            DialogScript::queueReply(MsgReply::OK);
            signIn(typed);
            ASSERT_EQ(prompts().size(), 1u);
            EXPECT_NE(prompts()[0].find(kDamaged + "the table _ColumnDescriptions has no value in column " + emptied +
                                        " for the column Chapter of the grade table of Sue Sun."),
                      std::string::npos)
                << prompts()[0];
            EXPECT_EQ(StudentPW, "SS02002");
            EXPECT_EQ(StudentFirstLast, "Sue Sun");
            EXPECT_EQ(classCODE, "02");
            EXPECT_EQ(studentCODE, "002");
            ASSERT_TRUE(MENUFORM.isLoaded());
            EXPECT_EQ(MENUFORM->NameLabel.caption(), "Sue Sun");
            EXPECT_EQ(ends, 0);
        }
    }
}

// The stand-alone start reads no record of password changes: each bad value leaves its student
// signed in, told nothing.
TEST_F(DamagedStandaloneStart, ABadRecordOfAPasswordChangeLeavesTheStartAsItWas)
{
    addAlgebraWithSue();
    if (cnn && cnn->isOpen()) cnn->Close();
    ASSERT_TRUE(testing::handEdit(
        "INSERT INTO NewPasswords (NewPassword, OldPassword, Comments) VALUES ('SS77777', 'SS02002', '12-15-2026')"));
    keepAsWhole();
    for (const BadValue& bad : badChangeRecords(1)) {
        SCOPED_TRACE(bad.edits.back());
        damage(bad.edits, bad.requiredIn);
        start();
        expectJaneSignedIn("", 2);
    }
}

// A row of descriptions that kept a member's name or ID, left without its description or its
// table's name: what is told when his grade table's descriptions are read ("" nothing, when the
// row is another member's).
struct BadDescription {
    BadValue bad;
    std::string told;
};

std::vector<BadDescription> badDescriptions()
{
    const std::string table = "the table _ColumnDescriptions has no value in column ";
    return {
        {badDescription("JS01002", "Chapter", "Description"),
         table + "Description for the column Chapter of the grade table of Jane Smith"},
        {badDescription("JS01002", "Codes", "Description"),
         table + "Description for the column Codes of the grade table of Jane Smith"},
        {badDescription("JS01002", "Chapter", "TableName"),
         table + "TableName for the column Chapter of the grade table of Jane Smith"},
        {badDescription("JS01002", "Codes", "TableName"), table + "TableName for the column Codes of the grade table of Jane Smith"},
        {badDescription("SS02002", "Chapter", "Description"), ""},
        {badDescription("SS02002", "Codes", "TableName"), ""},
        {badDescription("PD01001", "Codes", "Description"), ""},
    };
}

class DamagedDescriptions : public DamagedSignIn {
protected:
    void SetUp() override
    {
        DamagedSignIn::SetUp();
        addAlgebraWithSue();
        keepAsWhole();
    }
};

// The start goes on; Jane signs in with her password under the name of her member row, and the
// row that kept her name or ID is told; a row of another member's is not hers to hear of. The same
// when the row is made bad while the tutor runs.
TEST_F(DamagedDescriptions, AMembersNameOrIDKeptWithoutAValueIsToldAtHisSignIn)
{
    for (const BadDescription& d : badDescriptions()) {
        for (const bool whileOpen : {false, true}) {
            SCOPED_TRACE(d.bad.edits.back() + (whileOpen ? ", made while open" : ", made before the start"));
            startWith(d.bad, whileOpen);
            EXPECT_EQ(ends, 0);
            EXPECT_EQ(prompts(), std::vector<std::string>{});
            ASSERT_TRUE(LOGIN->FrameHasPW.isVisible());
            if (!d.told.empty()) DialogScript::queueReply(MsgReply::OK);
            signIn("JS01002");
            expectJaneSignedIn(d.told, 2);
        }
    }
}

TEST_F(DamagedStandaloneStart, AStudentsNameOrIDKeptWithoutAValueIsToldAndHeIsSignedIn)
{
    addAlgebraWithSue();
    keepAsWhole();
    for (const BadDescription& d : badDescriptions()) {
        SCOPED_TRACE(d.bad.edits.back());
        damage(d.bad.edits, d.bad.requiredIn);
        if (!d.told.empty()) DialogScript::queueReply(MsgReply::OK);
        start();
        EXPECT_FALSE(LOGIN.isLoaded() && LOGIN->FrameStandalone.isVisible()) << "the names page, for a second member";
        expectJaneSignedIn(d.told, 2);
    }
}

// Made while the stand-alone student works, a bad record or row of descriptions changes nothing of
// his lesson: his answer is counted, nothing is said.
TEST_F(DamagedStandaloneStart, ABadRecordOrDescriptionMadeWhileOpenLeavesTheLessonAsItWas)
{
    std::vector<BadValue> bad = badChangeRecords(1);
    for (const BadDescription& d : badDescriptions()) bad.push_back(d.bad);
    ASSERT_TRUE(testing::handEdit(
        "INSERT INTO NewPasswords (NewPassword, OldPassword, Comments) VALUES ('JS77777', 'JS01002', '12-14-2026')"));
    keepAsWhole();
    for (const BadValue& b : bad) {
        SCOPED_TRACE(b.edits.back());
        startWith(b, true);
        expectJaneSignedIn("", 2);
        DialogScript::clear();
        EXPECT_EQ(testing::answerRightInLesson(1, 1, "1.1 Whole Numbers and Place Value"), "right");
        EXPECT_EQ(prompts(), std::vector<std::string>{});
        if (cnn && cnn->isOpen()) cnn->Close();
        auto row = rows("JS01002", gradeRowKey(1, 1));
        EXPECT_EQ(row->Fields("L1R").num(), 1);
        EXPECT_EQ(row->Fields("L1T").num(), 1);
        EXPECT_EQ(ends, 0);
    }
}

// A member row of the default class without a password names no grade table: the stand-alone
// start passes over it and says so, then signs in the member after it, or asks for the student.
TEST_F(DamagedStandaloneStart, AMemberRowWithoutAPasswordIsPassedOverAndTold)
{
    const std::string told = "the class vovevez has no value in column Password for Jane Smith";
    for (const std::string& edit :
         {std::string("UPDATE vovevez SET Password = NULL WHERE NUMber = 2"), std::string("UPDATE vovevez SET Password = '   ' WHERE NUMber = 2")}) {
        SCOPED_TRACE(edit);
        damage(edit);
        DialogScript::queueReply(MsgReply::OK);
        start();
        ASSERT_EQ(prompts().size(), 1u);
        EXPECT_NE(prompts()[0].find(kDamaged + told + "."), std::string::npos) << prompts()[0];
        EXPECT_EQ(ends, 0);
        EXPECT_EQ(StudentPW, "");
        ASSERT_TRUE(LOGIN.isLoaded());
        EXPECT_TRUE(LOGIN->FrameStandalone.isVisible());
    }
    testing::registerStudentIn("vovevez", "01", "Bob", "Roe");
    keepAsWhole();
    damage("UPDATE vovevez SET Password = NULL WHERE NUMber = 2");
    DialogScript::queueReply(MsgReply::OK);
    start();
    ASSERT_EQ(prompts().size(), 1u);
    EXPECT_NE(prompts()[0].find(kDamaged + told + "."), std::string::npos) << prompts()[0];
    EXPECT_EQ(StudentPW, "BR01003");
    EXPECT_EQ(StudentFirstLast, "Bob Roe");
    ASSERT_TRUE(MENUFORM.isLoaded());
    EXPECT_TRUE(MENUFORM->isVisible());
    EXPECT_EQ(ends, 0);
}

// The messages as the student sees them, saved as pictures when VOVEVEZ_SCREENSHOTS names a folder:
// the sign-in turned away by a bad record, and the sign-in told of a name kept without a value.
TEST_F(DamagedChangeRecords, Screenshots)
{
    const QByteArray folder = qgetenv("VOVEVEZ_SCREENSHOTS");
    if (folder.isEmpty()) GTEST_SKIP() << "VOVEVEZ_SCREENSHOTS names no folder";
    damage(badChangeRecords(1)[0].edits, "NewPasswords");
    start();
    {
        testing::DialogPictures pictures(folder.toStdString() + "/damaged_change_record");
        signIn("JS01002");
        EXPECT_EQ(pictures.count, 1);
    }
    damage(badDescription("SS02002", "Chapter", "TableName").edits, "_ColumnDescriptions");
    start();
    testing::DialogPictures pictures(folder.toStdString() + "/damaged_description");
    signIn("SS02002");
    EXPECT_EQ(pictures.count, 1);
    EXPECT_EQ(StudentFirstLast, "Sue Sun");
}

// The teacher page, while it is open: a password already given in a record that holds a bad
// value is refused as before, and the record is told as it is read.
class DamagedRecordsOnTheTeacherPage : public testing::TeacherPage {};

TEST_F(DamagedRecordsOnTheTeacherPage, ABadRecordReadByAPasswordChangeIsTold)
{
    if (cnn && cnn->isOpen()) cnn->Close();
    ASSERT_TRUE(testing::handEdits(
        {kIgnoreChecks, "INSERT INTO NewPasswords (NewPassword, OldPassword, Comments) VALUES ('JS77777', 'JS01002', '" +
                            std::string(26, 'c') + "')"}));
    LoginForm& login = *LOGIN;
    clickClass(0);
    clickMember(1);
    ASSERT_TRUE(login.StudentDecision.isVisible());
    ASSERT_EQ(login.txtSTUDENTfirst.text(), "Jane");
    DialogScript::clear();
    DialogScript::queueInput("JS77777");
    DialogScript::queueReply(MsgReply::OK);
    DialogScript::queueReply(MsgReply::OK);
    login.ChangePW.click();
    const std::vector<platform::ShownDialog>& shown = DialogScript::shown();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_NE(shown[1].prompt.find(kDamaged +
                                   "the table NewPasswords has a value that column Comments cannot hold for change 1 "
                                   "of the password of Jane Smith."),
              std::string::npos)
        << shown[1].prompt;
    EXPECT_EQ(shown[2].prompt, "JS77777 already is being used !!!");
    if (cnn && cnn->isOpen()) cnn->Close();
    EXPECT_EQ(rows("NewPasswords")->RecordCount(), 1);
    EXPECT_EQ(rows("JS01002")->RecordCount(), 300);
    EXPECT_EQ(ends, 0);
}

}  // namespace
}  // namespace vovevez
