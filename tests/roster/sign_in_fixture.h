// The sign-in window's tests: a network installation's first start in a fresh folder (the
// password page showing), the student Jane Smith (JS01002) registered in the default class,
// dialogs scripted, the program's end and failure reports recorded.
#pragma once

#include <QTemporaryDir>

#include "app/startup.h"
#include "menu/lesson_window.h"
#include "menu/menu_form.h"
#include "platform/dialogs.h"
#include "platform/handlers.h"
#include "platform/program_end.h"
#include "platform/settings.h"
#include "platform/waits.h"
#include "roster/classes_members.h"
#include "roster/login_form.h"
#include "roster_fixture.h"

namespace vovevez::testing {

// SetUp replaces the process-wide settings file, failure action, end action and dialog script, and
// TearDown undoes this. A derived fixture that overrides either one must call the version here.
class SignInTest : public RosterTest {
protected:
    void SetUp() override
    {
        RosterTest::SetUp();
        ASSERT_TRUE(settingsFolder_.isValid());
        platform::useSettingsFile(settingsFolder_.filePath("vovevez.ini").toStdString());
        // Must be stored before the start-up handler below runs, because the first page shown
        // depends on it.
        platform::setSetting(platform::kSignInMode, mode());
        previousFailure_ = platform::setFailureAction([](const platform::FailureReport& report) {
            ADD_FAILURE() << report.text();
        });
        // Counts the requests to end the program in place of carrying them out, so a test can
        // click Quit and go on checking.
        previousEnd_ = platform::setEndAction([this] { ++ends; });
        platform::DialogScript::start([](const platform::ShownDialog& d) { ADD_FAILURE() << "unexpected " << d.prompt; });
        platform::runHandler("Startup", "Main", [] {
            HIDEALL();
            doPRELIMS();
        });
        // Comes after start-up, which makes the class database that Jane is added to.
        registerStudent("Jane", "Smith");
        // Blanks the signed-in member, so that a value found later was put there by the test's own
        // sign-in.
        StudentPW = "";
        classCODE = "";
        studentCODE = "";
        if (cnn) cnn->Close();
    }

    // Forms go first, while the scripted dialogs and recording actions can still catch what
    // unloading raises. The end action holds a pointer to this fixture, so it must be replaced
    // before the fixture is destroyed.
    void TearDown() override
    {
        platform::unloadAllForms();
        platform::DialogScript::stop();
        platform::setEndAction(previousEnd_);
        platform::setFailureAction(previousFailure_);
        platform::useSettingsFile("");
        RosterTest::TearDown();
    }

    virtual std::string mode() const { return "network"; }

    static void registerStudent(const std::string& first, const std::string& last)
    {
        registerStudentIn("vovevez", "01", first, last);
        // Empties the name boxes so that Jane's names do not linger into a later registration.
        nameBoxes().setText(NameBox::txtSTUDENTfirst, "");
        nameBoxes().setText(NameBox::txtSTUDENTlast, "");
    }

    // Types a password and clicks OK.
    void signIn(const std::string& password)
    {
        LOGIN->txtPassWord.setText(password);
        LOGIN->cmdHasPW.click();
        platform::DoEvents();
    }

    static std::vector<std::string> prompts()
    {
        std::vector<std::string> shown;
        for (const auto& d : platform::DialogScript::shown()) shown.push_back(d.prompt);
        return shown;
    }

    QTemporaryDir settingsFolder_;
    platform::FailureAction previousFailure_;
    std::function<void()> previousEnd_;
    int ends = 0;
};

inline const std::string kIncorrect = "The password that you entered\r\nis INCORRECT. ";

}  // namespace vovevez::testing
