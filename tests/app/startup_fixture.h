// The start-up tests' fixture: a start in an empty temporary folder as Main runs it, the
// installation's settings in a file of their own, failures and program ends counted, and the
// readers of what the start left in the class database.
#pragma once

#include <QDir>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/startup.h"
#include "core/shared_state.h"
#include "lesson/close_database.h"
#include "menu/menu_form.h"
#include "platform/database.h"
#include "platform/dialogs.h"
#include "platform/handlers.h"
#include "platform/program_end.h"
#include "platform/settings.h"
#include "roster/class_database.h"
#include "roster/classes_members.h"
#include "roster/login_form.h"
#include "roster/roster_views.h"
#include "roster/roster_fixture.h"
#include "support/answer_in_lesson.h"
#include "support/temporary_folder.h"

namespace vovevez {
namespace {

using platform::FailureReport;

// A start in an empty temporary folder, with the installation's settings in a file of their own
// and the single-instance lock in a runtime folder of its own.
class Startup : public testing::TemporaryFolderTest {
protected:
    void SetUp() override
    {
        TemporaryFolderTest::SetUp();
        ASSERT_TRUE(settingsFolder_.isValid());
        platform::useSettingsFile(settingsFolder_.filePath("vovevez.ini").toStdString());
        previousFailure_ = platform::setFailureAction([this](const FailureReport& report) { failures.push_back(report); });
        previousEnd_ = platform::setEndAction([this] { ++ends; });
    }

    void TearDown() override
    {
        platform::setEndAction(previousEnd_);
        platform::setFailureAction(previousFailure_);
        platform::useSettingsFile("");
        TemporaryFolderTest::TearDown();
    }

    // As between two runs of the program: no window, the starting values.
    static void unloadAllFormsAndState()
    {
        platform::unloadAllForms();
        resetSharedState();
    }

    static void setMode(const std::string& mode) { platform::setSetting(platform::kSignInMode, mode); }

    // Runs start-up's database and first-window step as Main runs it.
    void startUp()
    {
        platform::runHandler("Startup", "Main", [] {
            HIDEALL();
            doPRELIMS();
        });
    }

    std::unique_ptr<platform::Recordset> rows(const std::string& table)
    {
        auto connection = std::make_shared<platform::Connection>();
        connection->Open(strCNN);
        auto recordset = std::make_unique<platform::Recordset>();
        recordset->Open(connection, table);
        return recordset;
    }

    // Every row of a table, every value in it, in the order the file holds them.
    std::vector<std::string> tableRows(const std::string& table)
    {
        std::vector<std::string> lines;
        for (auto all = rows(table); !all->isEOF(); all->MoveNext()) {
            std::string line;
            for (int n = 0; n < all->fieldCount(); ++n) line += all->fieldName(n) + "=" + all->Fields(n).str() + " ";
            lines.push_back(line);
        }
        return lines;
    }

    // The start asks for the stand-alone student's names: nobody is signed in.
    void expectTheNamesPage()
    {
        ASSERT_TRUE(failures.empty()) << failures.front().text();
        EXPECT_EQ(StudentPW, "");
        EXPECT_FALSE(MENUFORM.isLoaded());
        ASSERT_TRUE(LOGIN.isLoaded());
        EXPECT_TRUE(LOGIN->FrameStandalone.isVisible());
    }

    // The start has signed the stand-alone student in: the menu under his name, his class and
    // member codes those of his member ID.
    void expectSignedInDirectly(const std::string& memberID, const std::string& fullName)
    {
        ASSERT_TRUE(failures.empty()) << failures.front().text();
        EXPECT_EQ(StudentPW, memberID);
        EXPECT_EQ(StudentFirstLast, fullName);
        EXPECT_EQ(classCODE, memberID.substr(2, 2));
        EXPECT_EQ(studentCODE, memberID.substr(4, 3));
        ASSERT_TRUE(MENUFORM.isLoaded());
        EXPECT_TRUE(MENUFORM->isVisible());
        EXPECT_EQ(MENUFORM->NameLabel.caption(), fullName);
    }

    // Answers a problem of 1.1 right as the signed-in student, then finds it counted in the row of
    // 1.1 of the grade table `table`: `times` right answers in `times` tries.
    void answerRightAndExpectCounted(const std::string& table, int times)
    {
        EXPECT_EQ(testing::answerRightInLesson(1, 1, "1.1 Whole Numbers and Place Value"), "right");
        ASSERT_TRUE(failures.empty()) << failures.front().text();
        CLOSEdbVovevez();
        auto row = rows(table);
        ASSERT_EQ(row->Fields("Chapter").num(), 1);
        ASSERT_EQ(row->Fields("Lesson").num(), 1);
        EXPECT_EQ(row->Fields("L1R").num(), times);
        EXPECT_EQ(row->Fields("L1T").num(), times);
    }

    // A first start whose names page enrols Ann Lee (AL01002).
    void enrolAnn()
    {
        startUp();
        ASSERT_TRUE(LOGIN.isLoaded() && LOGIN->FrameStandalone.isVisible());
        LOGIN->txtStandaloneFirst.setText("Ann");
        LOGIN->txtStandaloneLast.setText("Lee");
        LOGIN->cmdStandalone.click();
        platform::DoEvents();
        ASSERT_EQ(StudentPW, "AL01002");
    }

    // A first start whose names page enrols Ann Lee (AL01002), then a classroom's class (class 02)
    // created beside the default class with its teacher.
    void enrolAnnBesideAClass(const std::string& className, const std::string& teacherFirst,
                              const std::string& teacherLast)
    {
        enrolAnn();
        if (HasFatalFailure()) return;
        nameBoxes().setText(NameBox::txtteacherTHECLASS, className);
        nameBoxes().setText(NameBox::txtTEACHERfirst, teacherFirst);
        nameBoxes().setText(NameBox::txtTeacherLast, teacherLast);
        ASSERT_EQ(createClassWithTeacher(), ClassCreation::Created);
    }

    // A start that tells `told` in one message, then ends without signing anybody in or asking for
    // a second student's names; the class database is closed afterwards.
    void expectStartEndsTelling(const std::string& told)
    {
        unloadAllFormsAndState();
        platform::DialogScript::clear();
        platform::DialogScript::queueReply(platform::MsgReply::OK);
        ends = 0;
        startUp();
        ASSERT_TRUE(failures.empty()) << failures.front().text();
        EXPECT_EQ(ends, 1);
        ASSERT_EQ(platform::DialogScript::shown().size(), 1u);
        EXPECT_EQ(platform::DialogScript::shown()[0].prompt,
                  told + "\r\nVovevez ends now and leaves the file as it is.");
        EXPECT_EQ(StudentPW, "");
        EXPECT_EQ(StudentFirstLast, "");
        EXPECT_FALSE(MENUFORM.isLoaded() && MENUFORM->isVisible());
        EXPECT_FALSE(LOGIN.isLoaded() && LOGIN->FrameStandalone.isVisible()) << "the names page, for a second student";
        CLOSEdbVovevez();
    }

    // Registers a student in the default class as the stand-alone page does.
    static void registerStudent(const std::string& first, const std::string& last)
    {
        testing::registerStudentIn("vovevez", "01", first, last);
    }

    QTemporaryDir settingsFolder_;
    platform::FailureAction previousFailure_;
    std::function<void()> previousEnd_;
    std::vector<FailureReport> failures;
    int ends = 0;
};

}  // namespace
}  // namespace vovevez
