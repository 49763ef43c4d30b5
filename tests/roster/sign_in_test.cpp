/*
 * Follows a text from the password box to its outcome: the menu for a student, the teacher page
 * for the master entry or the teacher's password, or a refusal that empties the box. The outcome
 * is read from StudentPW, TeacherPW, the class and student codes and the two forms. An accepted
 * student password leads to a grade table, either by bearing its name or through a NewPasswords
 * row. Tests that sign in a second time first unload the forms, then show LOGIN and its password
 * frame by hand.
 */
#include "platform/database.h"
#include "sign_in_fixture.h"

namespace vovevez {
namespace {

using platform::DialogScript;
using platform::MsgReply;
using testing::kIncorrect;

using SignIn = testing::SignInTest;

TEST_F(SignIn, AStudentsPasswordOpensTheMenuInAnyLetterCase)
{
    signIn("JS01002");
    ASSERT_TRUE(MENUFORM.isLoaded());
    EXPECT_TRUE(MENUFORM->isVisible());
    EXPECT_EQ(MENUFORM->NameLabel.caption(), "Jane Smith");
    EXPECT_EQ(StudentPW, "JS01002");
    EXPECT_EQ(StudentFirstLast, "Jane Smith");
    EXPECT_EQ(classCODE, "01");
    EXPECT_EQ(studentCODE, "002");
    EXPECT_EQ(TheClassName, "vovevez");
    EXPECT_EQ(TeacherLastName, "Devuzudo");
    // A student's sign-in unloads this window, whereas the teacher's way into the menu leaves it
    // visible.
    EXPECT_FALSE(LOGIN.isLoaded());

    platform::unloadAllForms();
    StudentPW = "";
    HIDEALL();
    LOGIN->Show();
    LOGIN->FrameHasPW.setVisible(true);
    signIn("js01002");
    // The global keeps the letters as typed, so code that compares it with a stored password has
    // to allow for case.
    EXPECT_EQ(StudentPW, "js01002");
    EXPECT_TRUE(MENUFORM->isVisible());
}

// Whatever is typed, a text that names no member's grade table is refused with the message,
// never a failure, and the menu is not shown.
TEST_F(SignIn, EveryOtherTextIsIncorrect)
{
    // Several texts come close to a match: "JS0100%" and "JS0100_" would fit JS01002 if read as
    // patterns, and Classes, vovevez and NewPasswords are real tables but hold no grades. A
    // trailing space is refused too, and the master entry, unlike a student's password, must match
    // in letter case.
    const char* const typed[] = {"XX99999", "a'b", "x\"y", "JS0100%", "JS0100_", "[JS01002]",
                                 "'; DROP TABLE Classes; --", "Classes", "vovevez", "NewPasswords",
                                 "_ColumnDescriptions", "quvo482", "JS01002 ", "\xC9l\xE8ve"};
    for (const char* text : typed) {
        DialogScript::queueReply(MsgReply::OK);
        signIn(text);
        EXPECT_EQ(LOGIN->txtPassWord.text(), "") << text;
        EXPECT_FALSE(MENUFORM.isLoaded()) << text;
        EXPECT_FALSE(LOGIN->FrameMENU.isVisible()) << text;
        EXPECT_EQ(StudentPW, "") << text;
    }
    EXPECT_EQ(prompts(), std::vector<std::string>(std::size(typed), kIncorrect));
    // The class table is still there with its one row, so the typed DROP statement was handled as
    // plain text.
    EXPECT_EQ(rows("Classes")->RecordCount(), 1);

    // An empty box does nothing.
    signIn("");
    EXPECT_EQ(DialogScript::shown().size(), std::size(typed));
}

TEST_F(SignIn, TheMasterEntryComesFromTheSettingAndOpensTheTeacherPage)
{
    signIn("Quvo482");
    EXPECT_TRUE(LOGIN->FrameMENU.isVisible());
    EXPECT_FALSE(LOGIN->vovevezCD.isVisible());
    EXPECT_EQ(TeacherPW, "PD01001");
    // The master entry fills TeacherPW alone; StudentPW waits for the button clicked below.
    EXPECT_EQ(StudentPW, "");
    EXPECT_DOUBLE_EQ(LOGIN->FrameMENU.left(), 4212);
    EXPECT_DOUBLE_EQ(LOGIN->FrameMENU.top(), 2292);

    // "Enter Vovevez" signs in as the default teacher.
    LOGIN->cmdBeginVovevez.click();
    EXPECT_EQ(StudentPW, "PD01001");
    EXPECT_EQ(classCODE, "01");
    EXPECT_EQ(studentCODE, "001");
    EXPECT_TRUE(MENUFORM->isVisible());
    EXPECT_EQ(MENUFORM->NameLabel.caption(), "Teacher");
    EXPECT_TRUE(LOGIN->isVisible());

    platform::unloadAllForms();
    platform::setSetting(platform::kMasterEntry, "Open-Sesame9");
    HIDEALL();
    LOGIN->Show();
    LOGIN->FrameHasPW.setVisible(true);
    // With the setting changed, the former entry is refused like any wrong text and needs a reply
    // for its message.
    DialogScript::queueReply(MsgReply::OK);
    signIn("Quvo482");
    EXPECT_EQ(prompts(), std::vector<std::string>{kIncorrect});
    signIn("Open-Sesame9");
    EXPECT_TRUE(LOGIN->FrameMENU.isVisible());
}

// The teacher page opens for the stored member number 001, whatever the typed text ends in.
TEST_F(SignIn, TheTeacherRoleIsTheStoredMemberNumber)
{
    signIn("PD01001");
    EXPECT_TRUE(LOGIN->FrameMENU.isVisible());
    EXPECT_EQ(TeacherPW, "PD01001");
    EXPECT_FALSE(MENUFORM.isLoaded());

    // Jane's grade table under a password that ends in 001.
    platform::unloadAllForms();
    // SetUp closed the connection, and the catalog needs an open one to rename the table.
    reopenCnn();
    // The name now ends in 001 while the rows inside still carry Jane's 002, so the two sources of
    // the role disagree.
    platform::Catalog(cnn).renameTable("JS01002", "XY00001");
    cnn->Close();
    // The teacher's sign-in above filled this; left alone, it would spoil the check that Jane's
    // does not.
    TeacherPW = "";
    HIDEALL();
    LOGIN->Show();
    LOGIN->FrameHasPW.setVisible(true);
    signIn("XY00001");
    EXPECT_TRUE(MENUFORM->isVisible());
    EXPECT_EQ(TeacherPW, "");
    EXPECT_EQ(studentCODE, "002");
}

TEST_F(SignIn, AChangedPasswordFindsTheOldGradeTable)
{
    auto changes = rows("NewPasswords", {}, platform::LockType::Pessimistic);
    changes->AddNew();
    changes->setField("NewPassword", "Sunny7");
    changes->setField("OldPassword", "JS01002");
    changes->Update();
    signIn("SUNNY7");
    // The lookup ignores case, so SUNNY7 finds Sunny7, and StudentPW receives the old password
    // because the grade table still bears that name.
    EXPECT_EQ(StudentPW, "JS01002");
    EXPECT_TRUE(MENUFORM->isVisible());
    EXPECT_EQ(MENUFORM->NameLabel.caption(), "Jane Smith");
}

TEST_F(SignIn, EnterOnThePasswordPageSignsInAndQuitEnds)
{
    // Enter on an empty box must do nothing; no reply is queued, so a message would fail the test.
    LOGIN->txtPassWord.setText("");
    LOGIN->pressKey(13);
    EXPECT_FALSE(MENUFORM.isLoaded());
    LOGIN->txtPassWord.setText("JS01002");
    LOGIN->pressKey(13);
    platform::DoEvents();
    EXPECT_TRUE(MENUFORM->isVisible());

    platform::unloadAllForms();
    HIDEALL();
    LOGIN->Show();
    LOGIN->FrameHasPW.setVisible(true);
    LOGIN->cmdEXIT.click();
    EXPECT_EQ(ends, 1);
}

TEST_F(SignIn, ThePasswordIsMaskedAndNeverReported)
{
    LOGIN->txtPassWord.setText("JS01002");
    EXPECT_EQ(LOGIN->txtPassWord.passwordChar(), "\xB7");
    platform::FailureReport seen;
    // Captures the report for inspection, since the fixture's own action would turn it into a test
    // failure; that action is put back right after.
    const auto previous = platform::setFailureAction([&](const platform::FailureReport& report) { seen = report; });
    // Raises the error under the sign-in button's handler name while the password is still in the
    // box, the moment when a report could pick it up.
    platform::runHandler("LOGIN", "cmdHasPW_Click", [] { platform::raiseError(5); });
    platform::setFailureAction(previous);
    EXPECT_EQ(seen.text().find("JS01002"), std::string::npos) << seen.text();
}

}  // namespace
}  // namespace vovevez
