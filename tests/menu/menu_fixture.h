// The menu tests' fixture: a class database with the student Jane Smith (JS01002) signed in,
// some of her grades in chapters 3 and 12, a recorded way into the lesson window, and the end of
// the program and failure reports recorded instead of acted on.
#pragma once

#include <QTemporaryDir>

#include "core/shared_state.h"
#include "menu/lesson_window.h"
#include "menu/menu_form.h"
#include "platform/handlers.h"
#include "platform/program_end.h"
#include "platform/settings.h"
#include "roster/classes_members.h"
#include "roster/roster_fixture.h"

namespace vovevez::testing {

// The selection as it stood when the lesson window was shown.
struct LessonStart {
    std::int32_t chapter;
    std::int16_t section;
    std::int32_t lesson;
    std::string name;
    std::int32_t level;
};

class MenuTest : public RosterTest {
protected:
    void SetUp() override
    {
        RosterTest::SetUp();
        ASSERT_TRUE(settingsFolder_.isValid());
        platform::useSettingsFile(settingsFolder_.filePath("vovevez.ini").toStdString());
        previousFailure_ = platform::setFailureAction([](const platform::FailureReport& report) {
            ADD_FAILURE() << report.text();
        });
        previousEnd_ = platform::setEndAction([this] { ++ends; });
        previousShower_ = setLessonWindowShower([this] {
            starts.push_back({CHAPter, SECT, lessonX, lessonNAME, level});
        });

        createFirstDatabase();
        registerStudentIn("vovevez", "01", "Jane", "Smith");
        // Chapter 3, lesson 1: level 1 5/8 (62 %), level 2 7/10 (70 %), level 3 tried never.
        setLevels(3, 1, {{5, 8}, {7, 10}}, 2);
        setLevels(3, 7, {}, 4);
        setLevels(12, 2, {{1, 1}}, 3);
        cnn->Close();
        cnn.reset();
        StudentPW = "JS01002";
        classCODE = "01";
        studentCODE = "002";
        StudentFirstLast = "Jane Smith";
        exe = "yes";
    }

    void TearDown() override
    {
        platform::unloadAllForms();
        setLessonWindowShower(previousShower_);
        platform::setEndAction(previousEnd_);
        platform::setFailureAction(previousFailure_);
        platform::useSettingsFile("");
        RosterTest::TearDown();
    }

    void setLevels(int chapter, int lesson, const std::vector<std::pair<int, int>>& levels, int lastLevel)
    {
        auto row = rows("JS01002", gradeRowKey(chapter, lesson), platform::LockType::Pessimistic);
        for (std::size_t k = 1; k <= levels.size(); ++k) {
            row->setField(static_cast<int>(3 * k), levels[k - 1].first);
            row->setField(static_cast<int>(3 * k + 1), levels[k - 1].second);
        }
        row->setField("LastLevel", lastLevel);
        row->Update();
    }

    QTemporaryDir settingsFolder_;
    platform::FailureAction previousFailure_;
    std::function<void()> previousEnd_;
    std::function<void()> previousShower_;
    std::vector<LessonStart> starts;
    int ends = 0;
};

}  // namespace vovevez::testing
