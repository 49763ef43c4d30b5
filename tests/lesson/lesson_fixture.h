// The lesson tests' fixture: a temporary folder with a fresh class database, its teacher signed
// in, chapter 1 section 1 chosen, and the test section installed as every generator.
#pragma once

#include <memory>
#include <string>

#include "core/shared_state.h"
#include "lesson/lesson_form.h"
#include "platform/waits.h"
#include "lesson/lesson_cycle.h"
#include "platform/database.h"
#include "roster/class_database.h"
#include "support/fresh_lesson.h"
#include "support/temporary_folder.h"
#include "test_lesson.h"

namespace vovevez::testing {

class LessonTest : public TemporaryFolderTest {
protected:
    void SetUp() override
    {
        TemporaryFolderTest::SetUp();
        signInToAFreshLesson("1.1 Whole Numbers and Place Value");
        installed_ = std::make_unique<TestLessonInstalled>();
    }

    void TearDown() override
    {
        installed_.reset();
        forceTIPE(0);
        TemporaryFolderTest::TearDown();
    }

    // Shows the lesson window, which builds the first problem.
    static void openLesson()
    {
        LF->Show();
        platform::DoEvents();
    }

    // New Problem, as the student clicks it; false when no new problem was built.
    static bool nextProblem()
    {
        const int before = testLessonLog().generatorCalls;
        LF->NewPROBLEM_Click();
        platform::DoEvents();
        return testLessonLog().generatorCalls > before;
    }

    // The grade row (chapter, lesson) of the signed-in member, read afresh.
    static std::unique_ptr<platform::Recordset> gradeRow(int chapter = 1, int lesson = 1,
                                                         platform::LockType lock = platform::LockType::ReadOnly)
    {
        auto connection = std::make_shared<platform::Connection>();
        connection->Open(strCNN);
        auto row = std::make_unique<platform::Recordset>();
        row->Open(connection, StudentPW, gradeRowKey(chapter, lesson), lock);
        return row;
    }

    static double field(const std::string& column, int chapter = 1, int lesson = 1)
    {
        return gradeRow(chapter, lesson)->Fields(column).num();
    }

    // Writes counts into the grade row: pairs of (column, value).
    static void setFields(std::initializer_list<std::pair<const char*, int>> values)
    {
        auto row = gradeRow(CHAPter, lessonX, platform::LockType::Pessimistic);
        for (const auto& [column, value] : values) row->setField(column, platform::Variant(value));
        row->Update();
        row->Close();
    }

    // The text printed on a surface since its last clearing, runs joined.
    static std::string printed(const platform::DrawingSurface& surface)
    {
        std::string out;
        for (const platform::DrawOp& op : surface.drawRecord()) {
            if (op.kind == platform::DrawKind::Text) out += op.text;
        }
        return out;
    }

    std::unique_ptr<TestLessonInstalled> installed_;
};

}  // namespace vovevez::testing
