/*
 * Enrols new students through the sign-in window, both on the network page that hands out a
 * password and on the standalone page that asks for names alone. The tests type and click on the
 * live LOGIN form, then compare the recorded prompts, StudentPW, the menu and the database rows. A
 * reply has to be queued before the click or key that raises a message, since an unexpected dialog
 * fails the test. Jane Smith is already registered, so a newcomer becomes member 003 of class 01.
 */
#include "platform/database.h"
#include "sign_in_fixture.h"

namespace vovevez {
namespace {

using platform::DialogScript;
using platform::MsgReply;

using NoPasswordPage = testing::SignInTest;

TEST_F(NoPasswordPage, ANewStudentGetsHisPasswordAndTheMenu)
{
    LOGIN->cmdNOpw.click();
    LoginForm& login = *LOGIN;
    EXPECT_TRUE(login.FrameHASnoPW.isVisible());
    EXPECT_FALSE(login.FrameHasPW.isVisible());
    EXPECT_DOUBLE_EQ(login.FrameHASnoPW.top(), login.vovevezCD.top() + login.vovevezCD.height());
    EXPECT_DOUBLE_EQ(login.FrameHASnoPW.width(), login.vovevezCD.width());

    login.txtHASnoPWfirst.setText("ann");
    login.txtHASnoPWlast.setText("lee");
    // Enter capitalises the last name; leaving the first-name box capitalised that one.
    login.txtHASnoPWfirst.setFocus();
    // Gives the event loop a turn after each focus move, so that leaving a box has been handled
    // before its text is read or Enter is pressed.
    platform::DoEvents();
    login.txtHASnoPWlast.setFocus();
    platform::DoEvents();
    EXPECT_EQ(login.txtHASnoPWfirst.text(), "Ann");
    DialogScript::queueReply(MsgReply::OK);
    login.pressKey(13);
    EXPECT_EQ(prompts(), std::vector<std::string>{"Your password is:AL01003\rPlease write your password now in a safe location."});
    // Initials A and L, class 01, member 003; the teacher's PD01001 and Jane's JS01002 hold the
    // two numbers before it.
    EXPECT_EQ(StudentPW, "AL01003");
    EXPECT_EQ(StudentFirstLast, "Ann Lee");
    EXPECT_TRUE(MENUFORM->isVisible());
    EXPECT_EQ(MENUFORM->NameLabel.caption(), "Ann Lee");
    EXPECT_FALSE(login.isVisible());
    EXPECT_EQ(login.txtHASnoPWfirst.text(), "");
    // The password doubles as the name of the student's grade table.
    EXPECT_EQ(rows("AL01003")->RecordCount(), 300);
    auto member = rows("vovevez", platform::Where::equals("Password", "AL01003"));
    EXPECT_EQ(member->Fields("First").str(), "Ann");
    EXPECT_EQ(member->Fields("Last").str(), "Lee");
}

// A refused registration writes nothing and never shows the menu.
TEST_F(NoPasswordPage, MissingRefusedOrRegisteredNamesAreSaidSo)
{
    LOGIN->cmdNOpw.click();
    LoginForm& login = *LOGIN;
    struct Case {
        const char* first;
        const char* last;
        const char* message;
    };
    // The fourth row shows that the search for a registered name ignores letter case and the
    // trailing space, while the message repeats the text as typed, hence its two spaces before
    // "already". In the last row the dot passes and the tilde is the character named.
    const Case cases[] = {
        {"", "", "Please Enter a First Name"},
        {"Ann", "", "Please Enter a Last Name"},
        {"Jane", "Smith", "Jane Smith already is registered !!!"},
        {"jane", "SMITH ", "jane SMITH  already is registered !!!"},
        {"Ann", "O'Neil", "You typed an illegal character: '"},
        {"A.~nn", "Lee", "You typed an illegal character: ~"},
    };
    for (const Case& c : cases) {
        login.txtHASnoPWfirst.setText(c.first);
        login.txtHASnoPWlast.setText(c.last);
        DialogScript::queueReply(MsgReply::OK);
        login.cmdHASnoPWEnter.click();
        EXPECT_EQ(DialogScript::shown().back().prompt, c.message);
        EXPECT_FALSE(MENUFORM.isLoaded()) << c.message;
        EXPECT_TRUE(login.FrameHASnoPW.isVisible());
    }
    // The teacher and Jane; a row written by one of the refused cases would raise the count.
    EXPECT_EQ(rows("vovevez")->RecordCount(), 2);
}

TEST_F(NoPasswordPage, QuitEndsTheProgram)
{
    LOGIN->cmdNOpw.click();
    LOGIN->cmdHasNoPWcancel.click();
    EXPECT_EQ(ends, 1);
}

// SetUp runs after construction, so its call to mode() reaches this override and the start-up it
// performs shows the names page.
class StandalonePage : public testing::SignInTest {
protected:
    std::string mode() const override { return "standalone"; }
};

TEST_F(StandalonePage, TheSingleStudentIsEnrolledWithoutAPassword)
{
    // Jane was registered after the names page was shown; a fresh start would sign her in, so
    // here a second student uses the page.
    LoginForm& login = *LOGIN;
    EXPECT_TRUE(login.FrameStandalone.isVisible());
    login.txtStandaloneFirst.setText("bo");
    DialogScript::queueReply(MsgReply::OK);
    login.cmdStandalone.click();
    EXPECT_EQ(prompts(), std::vector<std::string>{"You must enter BOTH a First and Last name"});
    EXPECT_FALSE(MENUFORM.isLoaded());

    login.txtStandaloneFirst.setFocus();
    platform::DoEvents();
    login.txtStandaloneLast.setText("diddley");
    login.txtStandaloneLast.setFocus();
    platform::DoEvents();
    // Moving on to the button makes the last-name box lose the focus, which capitalises "diddley"
    // as leaving the first box did "bo".
    login.cmdStandalone.setFocus();
    platform::DoEvents();
    EXPECT_EQ(login.txtStandaloneFirst.text(), "Bo");
    EXPECT_EQ(login.txtStandaloneLast.text(), "Diddley");
    // No reply is queued for this click, so a password message here would be reported as
    // unexpected.
    login.cmdStandalone.click();
    EXPECT_EQ(DialogScript::shown().size(), 1u);  // no password is shown
    EXPECT_EQ(StudentPW, "BD01003");
    EXPECT_TRUE(MENUFORM->isVisible());
    EXPECT_EQ(MENUFORM->NameLabel.caption(), "Bo Diddley");
    EXPECT_FALSE(login.isVisible());
    EXPECT_EQ(rows("BD01003")->RecordCount(), 300);
}

TEST_F(StandalonePage, CancelClosesTheDatabaseAndEnds)
{
    LOGIN->cmdCANCEL.click();
    EXPECT_EQ(ends, 1);
    // Tests the pointer itself: cancelling has to let go of the connection, as a closed one would
    // still leave cnn set.
    EXPECT_FALSE(cnn);
}

}  // namespace
}  // namespace vovevez
