// Pictures for the eye of the lesson window's layouts where something might cover what the student
// reads: the instructions beside the problem-type frame, the table of squares of a worked
// solution, and the side windows (calculator, area table) where they open on the screen. They are
// saved only when VOVEVEZ_SCREENSHOTS names a folder.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QString>

#include "chapters/ch12/areas_form.h"
#include "core/shared_state.h"
#include "lesson/lesson_form.h"
#include "platform/screenshot.h"
#include "platform/units.h"
#include "platform/waits.h"
#include "platform/window_placement.h"
#include "support/temporary_folder.h"
#include "sweep/answer_typing.h"
#include "sweep/real_pointer.h"
#include "sweep/sweep_engine.h"
#include "tools/calculator.h"

namespace vovevez {
namespace {

class LayoutScreenshots : public testing::TemporaryFolderTest {
protected:
    static void build(int chapter, int section, int level, int type, std::uint64_t seed = 3)
    {
        sweep::Options options;
        options.chapter = chapter;
        options.section = section;
        const auto sections = sweep::builtSections(options);
        ASSERT_FALSE(sections.empty());
        sweep::buildProblem(*sections[0], level, seed, type);
        platform::DoEvents();
    }

    // The free area of the screen with the lesson window and a side window where they stand
    // (each window's client area; the side window's frame drawn as a grey border).
    static QImage screenWith(const platform::Form& side)
    {
        const platform::ScreenRect screen = platform::availableScreenArea();
        const auto px = [](double twips) { return platform::pixelsFromTwips(twips); };
        QImage canvas(px(screen.width), px(screen.height), QImage::Format_RGB32);
        canvas.fill(QColor(0, 96, 128));
        QPainter p(&canvas);
        p.drawImage(px(LF->clientScreenLeft() - screen.left), px(LF->clientScreenTop() - screen.top),
                    platform::windowAsShown(*LF));
        const platform::ScreenRect outer = platform::screenRectOf(side);
        p.fillRect(px(outer.left - screen.left), px(outer.top - screen.top), px(outer.width), px(outer.height),
                   QColor(160, 160, 160));
        p.drawImage(px(side.clientScreenLeft() - screen.left), px(side.clientScreenTop() - screen.top),
                    platform::windowAsShown(side));
        return canvas;
    }
};

TEST_F(LayoutScreenshots, WindowsAndBoxesThatCouldCoverTheProblem)
{
    const QByteArray folder = qgetenv("VOVEVEZ_SCREENSHOTS");
    if (folder.isEmpty()) GTEST_SKIP() << "VOVEVEZ_SCREENSHOTS names no folder";
    const QString out = QString(folder) + "/";
    sweep::signIn();

    for (int level = 1; level <= 7; ++level) {
        build(7, 1, level, 0);
        platform::windowAsShown(*LF).save(out + QString("layout_7_1_level%1.png").arg(level));
    }
    // Level 1 after level 7, whose type frame is narrower: the instructions wrap beside the wider one.
    build(7, 1, 7, 0);
    build(7, 1, 1, 0, 12);
    platform::windowAsShown(*LF).save(out + "layout_7_1_level1_after_level7.png");

    build(6, 1, 1, 0);
    platform::setWaitAutoAdvance([] {
        paused = 2;
        return true;
    });
    sweep::playWorkedSolution();
    platform::setWaitAutoAdvance(nullptr);
    platform::DoEvents();
    platform::windowAsShown(*LF).save(out + "layout_6_1_level1_squares.png");

    build(9, 1, 1, 0);
    SHOWtheCALC();
    platform::DoEvents();
    screenWith(*Calculator).save(out + "layout_9_1_calculator.png");
    Calculator->OFF_Click();
    platform::DoEvents();

    build(12, 1, 3, 0);
    ASSERT_EQ(sweep::pointerClickOn(LF->ShowAreaTable), "");
    platform::DoEvents();
    screenWith(*AreasForm).save(out + "layout_12_1_area_table.png");
    ASSERT_EQ(sweep::pointerClickOn(AreasForm->CloseTable), "");
    platform::DoEvents();
}

}  // namespace
}  // namespace vovevez
