/*
 * Runs handlers that fail on purpose and checks what the failure report says about them, what it
 * hides, and how the program ends. In the fixture tests the report goes to an action that stores
 * it, so a test calls runHandler and then reads the stored copy. The death tests remove that
 * action inside a child process, where the failure ends the program with exit code 1. The failure
 * and end actions and the sample values outlive a single test, so whatever a test changes there it
 * puts back.
 */
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/handlers.h"
#include "platform/program_end.h"
#include "support/fixture.h"

namespace vovevez::platform {
namespace {

// Collects the reports of failing handlers for the duration of a test.
class ReportTest : public testing::SharedStateTest {
protected:
    void SetUp() override
    {
        SharedStateTest::SetUp();
        // The action captures this, so it must be gone before the fixture is destroyed; TearDown
        // puts the earlier one back.
        previous_ = setFailureAction([this](const FailureReport& report) { report_ = report; });
    }
    void TearDown() override
    {
        setFailureAction(previous_);
        SharedStateTest::TearDown();
    }
    // Stays empty until a handler fails, so has_value() also tells whether there was a report.
    std::optional<FailureReport> report_;

private:
    FailureAction previous_;
};

std::string v = "x+1";
std::int16_t level = 3;
double TEMP = 0.5;

void PBOXprint()
{
    const FailureScope scope("PBOXprint", {{"v", v}, {"TEMP", TEMP}});
    raiseError(errSubscript);
}

TEST_F(ReportTest, ReportNamesWindowOperationsLineErrorAndValues)
{
    int line = 0;
    runHandler("LF", "OK_Click", [&] {
        const FailureScope scope("OK_Click", {{"level", level}});
        // __LINE__ + 1 is the line of the raiseError call below, so the two lines must stay next
        // to each other.
        line = __LINE__ + 1;
        raiseError(errDivisionByZero);
    });
    ASSERT_TRUE(report_.has_value());
    EXPECT_EQ(report_->window, "LF");
    EXPECT_EQ(report_->handler, "OK_Click");
    EXPECT_EQ(report_->operations, (std::vector<std::string>{"OK_Click"}));
    EXPECT_EQ(report_->sourceFile, "tests/platform/handlers_test.cpp");
    EXPECT_EQ(report_->sourceLine, line);
    EXPECT_EQ(report_->number, 11);
    EXPECT_EQ(report_->description, "Division by zero");
    EXPECT_EQ(report_->values, (std::vector<std::pair<std::string, std::string>>{{"level", "3"}}));

    // A failure deep inside names every operation it passed through, innermost first, with the
    // values as they stood when it failed.
    report_.reset();
    // The handler opens a scope named howtoa101, changes v, then fails inside the scope of
    // PBOXprint. Both scopes list v, and both must show "changed", although the outer one was
    // opened while v was still "x+1": values are read at the failure, not when the scope opens.
    runHandler("LF", "SEEsolution_Click", [] {
        const FailureScope scope("howtoa101", {{"v", v}});
        v = "changed";
        PBOXprint();
    });
    ASSERT_TRUE(report_.has_value());
    EXPECT_EQ(report_->operations, (std::vector<std::string>{"PBOXprint", "howtoa101"}));
    // The inner scope's v and TEMP come first, then the outer scope's v. Texts stand in quotes,
    // and 0.5 is written without its leading zero.
    EXPECT_EQ(report_->values,
              (std::vector<std::pair<std::string, std::string>>{{"v", "\"changed\""}, {"TEMP", ".5"}, {"v", "\"changed\""}}));
    const std::string text = report_->text();
    EXPECT_NE(text.find("Run-time error in LF.SEEsolution_Click"), std::string::npos) << text;
    EXPECT_NE(text.find("Error 9: Subscript out of range"), std::string::npos) << text;
    // v is shared by the tests of this process, so it gets its first value back.
    v = "x+1";
}

TEST_F(ReportTest, ReportNeverShowsAPassword)
{
    std::string PW = "AB01001";
    std::string StudentPW = "CD02002";
    std::string secretWord = "opensesame";
    runHandler("LOGIN", "cmdHasPW_Click", [&] {
        // PW and StudentPW are passed as ordinary values and must be hidden all the same, while
        // "answer" is hidden because it is marked secret. The error message repeats two of the
        // three, so masking the value list alone would not be enough.
        const FailureScope scope("cmdHasPW_Click", {{"PW", PW}, {"StudentPW", StudentPW}, ReportedValue::secret("answer", secretWord)});
        raiseError(3265, "Item not found: AB01001 / opensesame");
    });
    ASSERT_TRUE(report_.has_value());
    const std::string text = report_->text();
    for (const std::string& secret : {PW, StudentPW, secretWord}) EXPECT_EQ(text.find(secret), std::string::npos) << text;
    EXPECT_NE(text.find("PW = ********"), std::string::npos) << text;
    EXPECT_NE(text.find("Item not found"), std::string::npos) << text;
}

// The handler puts the box's text into its error message without listing it in a FailureScope, so
// the report has no listed value from which to learn what to hide.
class LoginForm : public Form {
public:
    LoginForm() : Form("LOGIN")
    {
        txtPassWord.setPasswordChar("*");
        cmdHasPW.onClick("cmdHasPW_Click", [this] { raiseError(3078, "table " + txtPassWord.text() + " NOT found"); });
    }
    // Both controls are built after the Form base and before the constructor's body runs, so the
    // body can already set them up.
    TextBox txtPassWord{*this, "txtPassWord"};
    CommandButton cmdHasPW{*this, "cmdHasPW"};
};

TEST_F(ReportTest, PasswordBoxContentsAreScrubbedFromReports)
{
    LoginForm login;
    login.Show();
    login.txtPassWord.setText("zq9secret");
    ASSERT_TRUE(login.cmdHasPW.click());
    ASSERT_TRUE(report_.has_value());
    EXPECT_EQ(report_->window, "LOGIN");
    EXPECT_EQ(report_->handler, "cmdHasPW_Click");
    EXPECT_EQ(report_->description, "table ******** NOT found");
}

TEST_F(ReportTest, StandardLibraryFaultIsReportedLikeARunTimeFailure)
{
    // A standard exception carries no run-time error number; it is reported as 51, with its what()
    // text inside the description.
    runHandler("MENUFORM", "Form_Load", [] { throw std::out_of_range("vector index"); });
    ASSERT_TRUE(report_.has_value());
    EXPECT_EQ(report_->number, 51);
    EXPECT_NE(report_->description.find("vector index"), std::string::npos);
}

TEST(FailureDeathTest, FailingHandlerShowsTheReportAndEndsTheProgram)
{
    // This style starts the test program afresh for the child instead of carrying on from a bare
    // fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The statement runs in the child only, so removing the action there leaves this process as it
    // was. The (.|\n)* gaps let other report lines stand between the parts that are checked.
    EXPECT_EXIT(
        {
            setFailureAction(nullptr);
            runHandler("LF", "OK_Click", [] {
                const FailureScope scope("OK_Click", {{"v", v}});
                raiseError(errSubscript);
            });
        },
        ::testing::ExitedWithCode(1),
        "Run-time error in LF\\.OK_Click(.|\n)*Line: tests/platform/handlers_test\\.cpp:[0-9]+(.|\n)*"
        "Error 9: Subscript out of range(.|\n)*v = \"x\\+1\"");
}

TEST(FailureDeathTest, CodeAfterTheFailureNeverRuns)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Were runHandler to return, the child would leave with code 0 and without the expected
    // message, and the test would fail on both counts.
    EXPECT_EXIT(
        {
            setFailureAction(nullptr);
            runHandler("LF", "NewPROBLEM_Click", [] { raiseError(errOverflow); });
            std::fprintf(stderr, "still running\n");
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(1), "Error 6: Overflow");
}

// A quit button's End stops its handler at once and is no failure.
TEST_F(ReportTest, EndStopsTheHandlerQuietly)
{
    int ends = 0;
    // The action only counts and returns, so it is End itself that has to keep the rest of the
    // handler from running.
    const auto previous = setEndAction([&] { ++ends; });
    bool after = false;
    runHandler("MENUFORM", "Quit_Click", [&] {
        End();
        after = true;
    });
    setEndAction(previous);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(after);
    EXPECT_FALSE(report_.has_value());
}

}  // namespace
}  // namespace vovevez::platform
