// A class database whose member rows or class rows hold a value that their column cannot hold, as
// the engine's own tool leaves it when told to pass over the columns' checks (or past the rule that
// a column requires a value). The start goes on; the member whose row it is, or the class, is told
// by name (never by a password) wherever the row is read; only what needs the row is refused: that
// member's sign-in, that class's list of members, a change written into the row beside the value.
#include <string>
#include <vector>

#include "core/shared_state.h"
#include "menu/menu_form.h"
#include "roster/class_database.h"
#include "roster/classes_members.h"
#include "damaged_sign_in_fixture.h"
#include "teacher_page_fixture.h"
#include "support/hand_edit.h"

namespace vovevez {
namespace {

using platform::DialogScript;
using platform::MsgReply;
using testing::DamagedSignIn;
using testing::DamagedStandaloneStart;
using testing::BadValue;
using testing::kDamaged;
using testing::kIgnoreChecks;

// Beside Jane Smith (JS01002) of the default class: Bob Roe (BR01003) there, and the class Algebra
// (class 02) with its teacher Sam Stone (SS02001) and Sue Sun (SS02002).
void addBobAndAlgebra()
{
    testing::registerStudentIn("vovevez", "01", "Bob", "Roe");
    DamagedSignIn::addAlgebraWithSue();
}

class DamagedMemberRows : public DamagedSignIn {
protected:
    void SetUp() override
    {
        DamagedSignIn::SetUp();
        addBobAndAlgebra();
        keepAsWhole();
    }
};

const std::string k26 = std::string(26, 'x');

// A value in a member's row keeps him out, told by his class and name (or his member number when
// his name is what is wrong); every other member signs in, told nothing.
TEST_F(DamagedMemberRows, ABadMemberRowTurnsAwayThatMemberOnly)
{
    const struct {
        BadValue bad;
        std::vector<std::string> refused;  // typed passwords that lead to him
        std::string told;
        std::string admitted;  // another member's password
    } cases[] = {
        {{{kIgnoreChecks, "UPDATE vovevez SET TextBook = 'ABCD' WHERE NUMber = 2"}},
         {"JS01002"},
         "the class vovevez has a value that column TextBook cannot hold for Jane Smith",
         "BR01003"},
        {{{kIgnoreChecks, "UPDATE vovevez SET Password = 'JS010022' WHERE NUMber = 2"}},
         {"JS01002"},
         "the class vovevez has a value that column Password cannot hold for Jane Smith",
         "BR01003"},
        {{{kIgnoreChecks, "UPDATE vovevez SET First = '" + k26 + "' WHERE NUMber = 3"}},
         {"BR01003"},
         "the class vovevez has a value that column First cannot hold for member 003",
         "JS01002"},
        {{{"UPDATE vovevez SET Last = NULL WHERE NUMber = 2"}, "vovevez"},
         {"JS01002"},
         "the class vovevez has no value in column Last for member 002",
         "BR01003"},
        // The default teacher.
        {{{"UPDATE vovevez SET First = NULL WHERE NUMber = 1"}, "vovevez"},
         {"PD01001"},
         "the class vovevez has no value in column First for member 001",
         "JS01002"},
        {{{kIgnoreChecks, "UPDATE Algebra SET Last = '" + k26 + "' WHERE NUMber = 1"}},
         {"SS02001"},
         "the class Algebra has a value that column Last cannot hold for member 001",
         "SS02002"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.told);
        damage(c.bad.edits, c.bad.requiredIn);
        start();
        expectThePasswordPage();
        for (const std::string& typed : c.refused) {
            SCOPED_TRACE(typed);
            DialogScript::clear();
            DialogScript::queueReply(MsgReply::OK);
            signIn(typed);
            ASSERT_EQ(prompts().size(), 1u);
            EXPECT_NE(prompts()[0].find(kDamaged + c.told + "."), std::string::npos) << prompts()[0];
            EXPECT_EQ(prompts()[0].find(typed), std::string::npos) << "a password shown: " << prompts()[0];
            ASSERT_TRUE(LOGIN.isLoaded());
            EXPECT_TRUE(LOGIN->FrameHasPW.isVisible());
            EXPECT_FALSE(LOGIN->FrameMENU.isVisible());
            EXPECT_EQ(LOGIN->txtPassWord.text(), "");
            EXPECT_FALSE(MENUFORM.isLoaded() && MENUFORM->isVisible());
            EXPECT_EQ(StudentPW, "");
            EXPECT_EQ(TeacherPW, "");
        }
        DialogScript::clear();
        signIn(c.admitted);
        EXPECT_EQ(prompts(), std::vector<std::string>{});
        EXPECT_EQ(StudentPW, c.admitted);
        ASSERT_TRUE(MENUFORM.isLoaded());
        EXPECT_TRUE(MENUFORM->isVisible());
        EXPECT_EQ(ends, 0);
    }
}

// The master entry opens the teacher page, where the default teacher's row can be mended: a bad
// value in his row is told and the page opens, unless the row no longer names his grade table.
TEST_F(DamagedMemberRows, TheMasterEntryTellsABadDefaultTeacherRowAndOpensTheTeacherPage)
{
    const struct {
        BadValue bad;
        std::string told;
        bool opens;
    } cases[] = {
        {{{"UPDATE vovevez SET First = NULL WHERE NUMber = 1"}, "vovevez"},
         "the class vovevez has no value in column First for member 001",
         true},
        {{{kIgnoreChecks, "UPDATE vovevez SET TextBook = 'ABCD' WHERE NUMber = 1"}},
         "the class vovevez has a value that column TextBook cannot hold for Professor Devuzudo",
         true},
        {{{kIgnoreChecks, "UPDATE vovevez SET Password = 'PD010011' WHERE NUMber = 1"}},
         "the class vovevez has a value that column Password cannot hold for Professor Devuzudo",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.told);
        damage(c.bad.edits, c.bad.requiredIn);
        start();
        expectThePasswordPage();
        DialogScript::clear();
        // Told by the entry, and again by the page as it lists the class.
        DialogScript::queueReply(MsgReply::OK);
        if (c.opens) DialogScript::queueReply(MsgReply::OK);
        signIn("Quvo482");
        ASSERT_EQ(prompts().size(), c.opens ? 2u : 1u);
        for (const std::string& prompt : prompts()) EXPECT_NE(prompt.find(kDamaged + c.told + "."), std::string::npos) << prompt;
        ASSERT_TRUE(LOGIN.isLoaded());
        EXPECT_EQ(LOGIN->FrameMENU.isVisible(), c.opens);
        EXPECT_EQ(TeacherPW, c.opens ? "PD01001" : "");
        EXPECT_EQ(StudentPW, "");
        EXPECT_EQ(ends, 0);
        TeacherPW = "";
    }
}

// The stand-alone start needs of its student's row only the name of his grade table: a value
// elsewhere in it is told and he is signed in; a row that no longer names his grade table ends the
// start, naming the row, rather than enrol a second student in his place. Rows the start does not
// read are not told.
TEST_F(DamagedStandaloneStart, ABadValueInTheStudentsRowIsToldAndOnlyHisGradeTablesNameIsNeeded)
{
    const struct {
        BadValue bad;
        std::string told;  // "" nothing
        bool signedIn;
    } cases[] = {
        {{{kIgnoreChecks, "UPDATE vovevez SET TextBook = 'ABCD' WHERE NUMber = 2"}},
         "the class vovevez has a value that column TextBook cannot hold for Jane Smith",
         true},
        {{{"UPDATE vovevez SET First = NULL WHERE NUMber = 2"}, "vovevez"},
         "the class vovevez has no value in column First for member 002",
         true},
        {{{kIgnoreChecks, "UPDATE vovevez SET Last = '" + k26 + "' WHERE NUMber = 1"}}, "", true},
        {{{"UPDATE Classes SET ClassName = NULL WHERE NUMber = 1"}, "Classes"}, "", true},
        {{{kIgnoreChecks, "UPDATE vovevez SET Password = 'JS010022' WHERE NUMber = 2"}},
         "the class vovevez has a value that column Password cannot hold for Jane Smith",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bad.edits.back());
        damage(c.bad.edits, c.bad.requiredIn);
        if (!c.told.empty()) DialogScript::queueReply(MsgReply::OK);
        start();
        EXPECT_FALSE(LOGIN.isLoaded() && LOGIN->FrameStandalone.isVisible()) << "the names page, for a second member";
        if (c.signedIn) {
            expectJaneSignedIn(c.told, 2);
            continue;
        }
        ASSERT_EQ(prompts().size(), 1u);
        EXPECT_NE(prompts()[0].find(kDamaged + c.told + ".\r\nVovevez ends now and leaves the file as it is."),
                  std::string::npos)
            << prompts()[0];
        EXPECT_EQ(ends, 1);
        ends = 0;
        EXPECT_FALSE(MENUFORM.isLoaded() && MENUFORM->isVisible());
        if (cnn && cnn->isOpen()) cnn->Close();
        EXPECT_EQ(rows("vovevez")->RecordCount(), 2);
    }
}

// A member signed in chooses a textbook: a value in his row beside the code's own column is told
// and nothing is written; a bad code of his own is what the choice writes over.
TEST_F(DamagedSignIn, ATextbookChoiceMendsItsOwnColumnOnly)
{
    signIn("JS01002");
    ASSERT_TRUE(MENUFORM->isVisible());
    const auto textbook = [this] {
        if (cnn && cnn->isOpen()) cnn->Close();
        return rows("vovevez", platform::Where::equals("NUMber", 2))->Fields("TextBook");
    };
    if (cnn && cnn->isOpen()) cnn->Close();
    ASSERT_TRUE(testing::handEditsPastRequiredValues("vovevez", {"UPDATE vovevez SET Last = NULL WHERE NUMber = 2"}));
    expectTextbookChoiceRefused("the class vovevez has no value in column Last for member 002");
    EXPECT_TRUE(textbook().isEmpty());

    if (cnn && cnn->isOpen()) cnn->Close();
    ASSERT_TRUE(testing::handEdits({kIgnoreChecks, "UPDATE vovevez SET Last = 'Smith', TextBook = 'ABCD' WHERE NUMber = 2"}));
    DialogScript::clear();
    setTextBookCode();
    EXPECT_EQ(prompts(), std::vector<std::string>{});
    EXPECT_EQ(textbook().str(), "003");
    EXPECT_EQ(ends, 0);
}

// The teacher page with the classes vovevez and Algebra; the class database as the page found it
// is kept, so that each case starts from it again.
class DamagedClassRows : public testing::TeacherPage {
protected:
    void SetUp() override
    {
        TeacherPage::SetUp();
        addBobAndAlgebra();
        DamagedSignIn::keepAsWhole();
    }
};

// A value in a class's row: the start goes on; the members of that class sign in, told; the
// teacher page lists every class, tells the row, and lists the members of every other class, while
// that class's members are not listed.
TEST_F(DamagedClassRows, ABadClassRowIsToldAndKeepsOnlyThatClassUnlisted)
{
    const struct {
        BadValue bad;
        std::string told;
    } cases[] = {
        {{{"UPDATE Classes SET ClassName = NULL WHERE NUMber = 2"}, "Classes"},
         "the table Classes has no value in column ClassName for class 02"},
        {{{kIgnoreChecks, "UPDATE Classes SET ClassName = '" + std::string(51, 'A') + "' WHERE NUMber = 2"}},
         "the table Classes has a value that column ClassName cannot hold for class 02"},
        {{{kIgnoreChecks, "UPDATE Classes SET First = '" + k26 + "' WHERE NUMber = 2"}},
         "the table Classes has a value that column First cannot hold for the class Algebra"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.told);
        DamagedSignIn::damage(c.bad.edits, c.bad.requiredIn);
        DamagedSignIn::start();
        EXPECT_TRUE(DialogScript::shown().empty()) << said();
        ASSERT_TRUE(LOGIN->FrameHasPW.isVisible());

        // Sue, of that class, is in; her class's row is told.
        DialogScript::queueReply(MsgReply::OK);
        signIn("SS02002");
        ASSERT_EQ(DialogScript::shown().size(), 1u);
        EXPECT_NE(said().find(kDamaged + c.told + "."), std::string::npos) << said();
        EXPECT_EQ(StudentPW, "SS02002");
        ASSERT_TRUE(MENUFORM.isLoaded());
        EXPECT_TRUE(MENUFORM->isVisible());

        // The teacher page tells the row once and chooses the class beside it.
        platform::unloadAllForms();
        installGradeSheetWindow();
        HIDEALL();
        LOGIN->Show();
        LOGIN->FrameHasPW.setVisible(true);
        DialogScript::clear();
        DialogScript::queueReply(MsgReply::OK);
        signIn("Quvo482");
        LoginForm& login = *LOGIN;
        ASSERT_TRUE(login.FrameMENU.isVisible());
        ASSERT_EQ(DialogScript::shown().size(), 1u);
        EXPECT_NE(said().find(kDamaged + c.told + "."), std::string::npos) << said();
        EXPECT_EQ(login.DGclasses.dataRowCount(), 2);
        EXPECT_EQ(login.txtteacherTHECLASS.text(), "vovevez");
        const std::vector<std::string> vovevezMembers = {"PD01001", "JS01002", "BR01003"};
        EXPECT_EQ(column(login.dgCLASSLIST, 0), vovevezMembers);

        // Choosing it tells it again and lists nobody of it.
        DialogScript::clear();
        DialogScript::queueReply(MsgReply::OK);
        clickClass(1);
        ASSERT_EQ(DialogScript::shown().size(), 1u);
        EXPECT_NE(said().find(kDamaged + c.told + "."), std::string::npos) << said();
        EXPECT_EQ(login.txtteacherTHECLASS.text(), "vovevez");
        EXPECT_EQ(column(login.dgCLASSLIST, 0), vovevezMembers);
        EXPECT_EQ(ends, 0);
    }
}

// A member row made bad while the teacher page is open is told when the class's members are read
// again, and listed with the others. A change of the row that leaves a bad value beside what it
// writes is refused and changes nothing; one that writes over the bad value mends it.
TEST_F(DamagedClassRows, ARowMadeBadWhileThePageIsOpenIsToldWhenItIsRead)
{
    LoginForm& login = *LOGIN;
    const auto janesRow = [this] {
        if (cnn && cnn->isOpen()) cnn->Close();
        auto row = rows("vovevez", platform::Where::equals("NUMber", 2));
        return row->Fields("Password").str() + " " + row->Fields("First").str() + " " + row->Fields("Last").str() + " " +
               row->Fields("TextBook").str();
    };
    // The class listed again after `edit`: the row is told once, and listed with the others.
    const auto listAfter = [&](const std::string& edit, const std::string& told) {
        if (cnn && cnn->isOpen()) cnn->Close();
        ASSERT_TRUE(testing::handEdits({kIgnoreChecks, edit}));
        DialogScript::clear();
        DialogScript::queueReply(MsgReply::OK);
        clickClass(0);
        ASSERT_EQ(DialogScript::shown().size(), 1u);
        EXPECT_NE(said().find(told), std::string::npos) << said();
        EXPECT_EQ(column(login.dgCLASSLIST, 0), (std::vector<std::string>{"PD01001", "JS01002", "BR01003"}));
        clickMember(1);
        ASSERT_TRUE(login.StudentDecision.isVisible());
        DialogScript::clear();
    };

    std::string told = kDamaged + "the class vovevez has a value that column TextBook cannot hold for Jane Smith.";
    listAfter("UPDATE vovevez SET TextBook = 'ABCD' WHERE NUMber = 2", told);
    DialogScript::queueInput("JS77777");
    DialogScript::queueReply(MsgReply::Yes);
    DialogScript::queueReply(MsgReply::OK);
    login.ChangePW.click();
    EXPECT_NE(said().find(told + "\r\nNothing was changed."), std::string::npos) << said();
    EXPECT_EQ(rows("NewPasswords")->RecordCount(), 0);
    EXPECT_EQ(rows("JS01002")->RecordCount(), 300);
    EXPECT_EQ(janesRow(), "JS01002 Jane Smith ABCD");
    clickMember(1);
    DialogScript::clear();
    DialogScript::queueInput("Smythe");
    DialogScript::queueReply(MsgReply::OK);
    login.ChangeLastName.click();
    EXPECT_NE(said().find(told + "\r\nNothing was changed."), std::string::npos) << said();
    EXPECT_EQ(janesRow(), "JS01002 Jane Smith ABCD");

    told = kDamaged + "the class vovevez has a value that column First cannot hold for member 002.";
    listAfter("UPDATE vovevez SET TextBook = NULL, First = '" + k26 + "' WHERE NUMber = 2", told);
    DialogScript::queueInput("Jane");
    DialogScript::queueReply(MsgReply::OK);
    login.ChangeFirstName.click();
    EXPECT_EQ(said(), "First Name has been changed to Jane");
    EXPECT_EQ(janesRow(), "JS01002 Jane Smith ");
    // Listed again, the class says nothing more.
    DialogScript::clear();
    clickClass(0);
    EXPECT_TRUE(DialogScript::shown().empty()) << said();
    EXPECT_EQ(ends, 0);
}

}  // namespace
}  // namespace vovevez
