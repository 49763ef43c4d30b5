/*
 * Checks how a member's textbook code is stored with setTextBookCode() and turned into the name in
 * TextBookTable by getTextBookCode(). Both find the member through the shared classCODE and
 * studentCODE, so these are set before each call.
 */
#include "roster/classes_members.h"
#include "roster/textbook_code.h"
#include "roster_fixture.h"

namespace vovevez {
namespace {

class TextbookCode : public testing::RosterTest {
protected:
    void SetUp() override
    {
        RosterTest::SetUp();
        createFirstDatabase();
        // ADDstudenttoCLASSLIST() takes the class from these two variables and the name from the
        // boxes; the new member becomes number 002.
        TABLENAME = "vovevez";
        classCODE = "01";
        nameBoxes().setText(NameBox::txtSTUDENTfirst, "Ann");
        nameBoxes().setText(NameBox::txtSTUDENTlast, "O'Neil");
        ADDstudenttoCLASSLIST();
        cnn->Close();
    }
};

TEST_F(TextbookCode, AMemberWithoutACodeKeepsTheTextbookTable)
{
    // A value set beforehand, so that leaving it alone can be told from clearing it.
    TextBookTable = "Text007";
    classCODE = "01";
    studentCODE = "002";
    getTextBookCode();
    EXPECT_EQ(TextBookTable, "Text007");
    EXPECT_EQ(pwNAME, "Ann O'Neil");
    EXPECT_EQ(TABLENAME, "vovevez");
}

TEST_F(TextbookCode, AChosenCodeIsReadAtTheNextSignIn)
{
    classCODE = "01";
    studentCODE = "002";
    v = "003";
    setTextBookCode();
    EXPECT_EQ(TABLENAME, "vovevez");
    EXPECT_EQ(TextBookTable, "");  // takes effect at the next sign-in
    auto member = rows("vovevez", platform::Where::equals("Password", "AO01002"));
    EXPECT_EQ(member->Fields("TextBook").str(), "003");
    getTextBookCode();
    EXPECT_EQ(TextBookTable, "Text003");
    // The teacher's row is untouched.
    auto teacher = rows("vovevez", platform::Where::equals("NUMber", 1));
    EXPECT_TRUE(teacher->Fields("TextBook").isEmpty());
}

}  // namespace
}  // namespace vovevez
