// The instructions in the message box stand clear of the problem-type frame, which sits over the
// box's top right corner: every run printed beside the frame ends left of it. Real sections,
// built by the lesson cycle, level after level over a range of seeds.
#include <gtest/gtest.h>

#include "core/shared_state.h"
#include "lesson/lesson_form.h"
#include "platform/waits.h"
#include "support/temporary_folder.h"
#include "sweep/sweep_engine.h"

namespace vovevez::testing {
namespace {

class InstructionsBesideTypes : public TemporaryFolderTest {};

TEST_F(InstructionsBesideTypes, NoInstructionRunsUnderTheTypeFrame)
{
    sweep::signIn();
    const struct {
        int chapter, section;
    } sections[] = {{7, 1}, {7, 2}, {7, 4}, {3, 9}, {1, 1}};
    int besideTheFrame = 0;
    for (const auto& s : sections) {
        sweep::Options options;
        options.chapter = s.chapter;
        options.section = s.section;
        const auto built = sweep::builtSections(options);
        ASSERT_EQ(built.size(), 1u);
        // Every problem follows one of another level, whose type frame may have been narrower.
        for (std::uint64_t seed = 1; seed <= 12; ++seed) {
            for (std::int32_t lvl = 1; lvl <= 8; ++lvl) {
                sweep::buildProblem(*built[0], lvl, seed, 0);
                if (level != lvl) break;  // the section has fewer levels
                if (!LF->TypesFrame.isVisible()) continue;
                // The frame's place in the message box's own units.
                const double frameLeft = LF->TypesFrame.left() - LF->Mbox.left();
                const double frameBottom = LF->TypesFrame.top() + LF->TypesFrame.height() - LF->Mbox.top();
                for (const platform::DrawOp& op : LF->Mbox.drawRecord()) {
                    if (op.kind != platform::DrawKind::Text || op.text.find_first_not_of(' ') == std::string::npos)
                        continue;
                    if (op.y >= frameBottom) continue;
                    ++besideTheFrame;
                    EXPECT_LE(op.x + op.width, frameLeft)
                        << s.chapter << "." << s.section << " level " << lvl << " seed " << seed << ": \"" << op.text
                        << "\" of \"" << INSTRUCTIONS << "\"";
                }
            }
        }
    }
    EXPECT_GT(besideTheFrame, 0);
}

}  // namespace
}  // namespace vovevez::testing
