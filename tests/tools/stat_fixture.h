// The statistics workbench's tests: the window opened as the menu opens it, data typed or drawn
// through its controls, and the lines of its step box and the runs of its pictures read back
// from the drawing record.
#pragma once

#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "platform/program_end.h"
#include "support/fixture.h"
#include "tools/stat_form.h"

namespace vovevez::testing {

class StatWorkbenchTest : public SharedStateTest {
protected:
    void SetUp() override
    {
        SharedStateTest::SetUp();
        previousEnd_ = platform::setEndAction([this] { ++ends; });
        ShowZideZovovez();
    }

    void TearDown() override
    {
        platform::setEndAction(previousEnd_);
        SharedStateTest::TearDown();
    }

    static StatForm& form() { return *StatForm1; }

    // Types the terms as the student's data and presses OK.
    static void typeData(const std::string& text)
    {
        form().STUDENT.click();
        form().TERMS.setText(text);
        form().OK.click();
    }

    // Asks the computer for terms and presses OK.
    static void askComputer(const std::string& count)
    {
        form().COMPUTER.click();
        form().AmtOfData.setText(count);
        form().OK.click();
    }

    // Every step from `first` to `last`, in order.
    static void steps(int first, int last)
    {
        for (int k = first; k <= last; ++k) ASSERT_TRUE(form().RAW(k).click()) << "step " << k;
    }

    // The texts drawn on a picture since it was last cleared, in order, one per line or run.
    static std::vector<std::string> texts(const platform::PictureBox& picture)
    {
        std::vector<std::string> found;
        for (const platform::DrawOp& op : picture.drawRecord()) {
            if (op.kind == platform::DrawKind::Text && !op.text.empty()) found.push_back(op.text);
        }
        return found;
    }

    // The text runs of one colour.
    static std::vector<platform::DrawOp> runs(const platform::PictureBox& picture, platform::Color color)
    {
        std::vector<platform::DrawOp> found;
        for (const platform::DrawOp& op : picture.drawRecord()) {
            if (op.kind == platform::DrawKind::Text && !op.text.empty() && op.color == color) found.push_back(op);
        }
        return found;
    }

    int ends = 0;

private:
    std::function<void()> previousEnd_;
};

}  // namespace vovevez::testing
