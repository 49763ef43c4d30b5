// Every caption and label of every window fits its control as the windows are shown: the menu
// with each chapter's section list, the lesson window, the sign-in window with its teacher page
// and member panel, the grade sheet, and the textbook and search windows.
#include <QFontMetricsF>

#include "core/shared_state.h"
#include "lesson/lesson_form.h"
#include "menu/lesson_search.h"
#include "menu/menu_form.h"
#include "menu/textbook_fixture.h"
#include "menu/textbook_form.h"
#include "platform/caption_fit.h"
#include "platform/controls.h"
#include "platform/flex_grid.h"
#include "roster/grades_form.h"
#include "sign_in_fixture.h"

namespace vovevez {
namespace {

// Checks each captioned control of a window by measuring its caption, in the font it is drawn
// in, against its text area; returns how many captions were measured.
int expectCaptionsFit(platform::Form& form)
{
    int measured = 0;
    for (const std::string& name : form.controlNames()) {
        const auto* control = dynamic_cast<const platform::CaptionedControl*>(form.findControl(name));
        if (!control || control->caption().empty()) continue;
        ++measured;
        const platform::CaptionLayout layout = control->captionLayout();
        const QFontMetricsF metrics(control->captionFont(), control->widget());
        const QRectF needed = metrics.boundingRect(QRectF(layout.area),
                                                   Qt::AlignLeft | Qt::AlignTop | platform::captionTextFlags(layout),
                                                   control->shownCaption());
        const std::string where = form.name() + "." + name + " \"" + control->caption() + "\"";
        EXPECT_LE(needed.width(), layout.area.width() + 0.01) << where;
        if (needed.height() > 1.5 * metrics.lineSpacing()) {
            EXPECT_LE(needed.height(), layout.area.height() + 0.01) << where;
        }
    }
    // The headings of the grids are the labels of their columns.
    for (const std::string& name : form.controlNames()) {
        const auto* grid = dynamic_cast<const platform::FlexGrid*>(form.findControl(name));
        if (!grid) continue;
        for (int r = 0; r < grid->fixedRows(); ++r) {
            for (int c = 0; c < grid->cols(); ++c) {
                const std::string text = grid->textMatrix(r, c);
                if (text.empty() || grid->colWidth(c) == 0) continue;
                ++measured;
                const double width = QFontMetricsF(grid->cellFont(r, c), grid->widget()).horizontalAdvance(QString::fromStdString(text));
                EXPECT_LE(width, platform::pixelsFromTwips(grid->colWidth(c)) - 4) << form.name() << "." << name << " \"" << text << "\"";
            }
        }
    }
    return measured;
}

class CaptionsFit : public testing::SignInTest {
protected:
    void SetUp() override
    {
        SignInTest::SetUp();
        installGradeSheetWindow();
    }
};

TEST_F(CaptionsFit, EveryCaptionOfEveryWindowFitsItsControl)
{
    // The sign-in window: the teacher page after the master entry, a member chosen.
    signIn("Quvo482");
    ASSERT_TRUE(LOGIN->FrameMENU.isVisible());
    LOGIN->dgCLASSLIST.mouseDown(1, 0, 50, LOGIN->dgCLASSLIST.rowHeight(0) + LOGIN->dgCLASSLIST.rowHeight(1) * 1.5);
    EXPECT_GT(expectCaptionsFit(*LOGIN), 20);

    // The grade sheet of the member chosen.
    CHapLIST = 1;
    LOGIN->cmdSeeGrades.click();
    ASSERT_TRUE(grades.isLoaded());
    EXPECT_GT(expectCaptionsFit(*grades), 20);

    // The menu, with the section list of every chapter.
    StudentPW = "JS01002";
    classCODE = "01";
    studentCODE = "002";
    StudentFirstLast = "Jane Smith";
    MENUFORM->NameLabel.setCaption(StudentFirstLast);
    MENUFORM->Show();
    EXPECT_GT(expectCaptionsFit(*MENUFORM), 12);
    for (int chapter = 1; chapter <= 12; ++chapter) {
        SCOPED_TRACE(chapter);
        MENUFORM->TOCbox_Click(chapter);
        expectCaptionsFit(*MENUFORM);
    }

    // The lesson window with a problem of section 1.1.
    CHAPter = 1;
    SECT = 1;
    lessonX = 1;
    level = 1;
    lessonNAME = MENUFORM->sect1(0).caption();
    LF->Show();
    platform::DoEvents();
    EXPECT_GT(expectCaptionsFit(*LF), 20);

    testing::makeTextbookFile({{"Text001", "Algebra for Everyone, Second Edition",
                                {{"1.1", "Whole Numbers", "1", "1", "1"}, {"1.2", "Decimals", "1", "2", "1"}}}});
    EXPECT_GT(expectCaptionsFit(*TextBookForm), 0);
    EXPECT_GT(expectCaptionsFit(*SEARCHform), 0);
}

}  // namespace
}  // namespace vovevez
