#include "roster/grades_form.h"

#include <QImage>
#include <algorithm>

#include "core/shared_state.h"
#include "platform/database.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "roster/class_database.h"
#include "roster/grade_summaries.h"
#include "roster/roster_views.h"

namespace vovevez {

using platform::CStr;

namespace {

const platform::FontSetting kLarge{"MS Sans Serif", 13.8, true};
const platform::FontSetting kSmall{"MS Sans Serif", 7.8, true};

class GradeSheetWindow : public GradeSheet {
public:
    void Show() override { grades->Show(); }
    void clearCells() override
    {
        platform::FlexGrid& grid = grades->FlexGRADES;
        for (int r = 0; r < grid.rows(); ++r) {
            for (int c = 0; c < grid.cols(); ++c) {
                grid.setRow(r);
                grid.setCol(c);
                grid.setText("");
                grid.setCellPicture({});
                grid.setCellBackColor(r < grid.fixedRows() || c < grid.fixedCols() ? grid.backColorFixed() : grid.backColor());
            }
        }
    }
    void setCellText(int row, int col, const std::string& text) override { grades->FlexGRADES.setTextMatrix(row, col, text); }
    void setCellBackColor(int row, int col, std::int32_t colour) override
    {
        grades->FlexGRADES.setRow(row);
        grades->FlexGRADES.setCol(col);
        grades->FlexGRADES.setCellBackColor(colour);
    }
    double ColWidth(int col) const override { return grades->FlexGRADES.colWidth(col); }
    void setWidth(double twips) override { grades->FlexGRADES.setWidth(twips); }
    void setCaptions(const std::string& student, const std::string& className, const std::string& teacher,
                     const std::string& date) override
    {
        grades->StudentName.setCaption(student);
        grades->ChapGrades.setCaption("Grades for Chapter " + CStr(CHapLIST));
        grades->Class.setCaption(className);
        grades->TeacherName.setCaption(teacher);
        grades->Today.setCaption(date);
    }
};


}  // namespace

void installGradeSheetWindow()
{
    static GradeSheetWindow window;
    rosterViews().gradeSheet = [] { return &window; };
    rosterViews().message = [](const std::string& text) { platform::MsgBox(text); };
}

GradesForm::GradesForm() : Form("grades")
{
    setCaption("Vovevez Grades");
    setClientSize(12036, 7212);
    const struct {
        platform::CommandButton& button;
        const char* caption;
        double left, top, width, height;
        const platform::FontSetting& font;
    } buttons[] = {
        {StudentName, "Student Name", 480, 600, 3975, 495, kLarge},
        {ChapGrades, "Chapter", 4800, 600, 4455, 495, kLarge},
        {GradesDone, "Done", 9600, 600, 1695, 495, kLarge},
        {Class, "Class Name", 480, 1440, 3975, 495, kSmall},
        {TeacherName, "Teacher Name", 4800, 1440, 4455, 495, kSmall},
        {Today, "Today", 9600, 1440, 1695, 495, kLarge},
        {cmdPrintGrades, "Print These Grades", 9240, 2160, 2175, 735, kLarge},
    };
    for (const auto& b : buttons) {
        b.button.move(b.left, b.top, b.width, b.height);
        b.button.setCaption(b.caption);
        b.button.setFont(b.font);
    }

    FlexGRADES.move(360, 2280, 8775, 4215);
    FlexGRADES.setFont({"MS Sans Serif", 7.8, false});
    FlexGRADES.setRows(17);
    FlexGRADES.setCols(9);
    FlexGRADES.setFixedRows(2);
    FlexGRADES.setFixedCols(1);
    for (int c = 0; c <= 8; ++c) FlexGRADES.setColWidth(c, 960);
    for (int i = 1; i <= 20; ++i) {
        const double left = i <= 10 ? 9240 : 10440;
        const double top = 3000 + 360 * ((i - 1) % 10);
        cmdchapter(i).move(left, top, 1000, 300);
        cmdchapter(i).setCaption("Chapter " + CStr(static_cast<std::int32_t>(i)));
    }
    cmdchapter.onClick("cmdchapter_Click", [this](int index) { cmdchapter_Click(index); });
    FlexGRADES.onClick("FlexGRADES_Click", [this] { FlexGRADES_Click(); });
    GradesDone.onClick("GradesDone_Click", [this] { GradesDone_Click(); });
    cmdPrintGrades.onClick("cmdPrintGrades_Click", [this] { cmdPrintGrades_Click(); });
}

void GradesForm::Form_Load()
{
    if (CHapLIST == 0) CHapLIST = 1;
    StudentName.setCaption(StudentFirstLast);
    ChapGrades.setCaption("Grades for Chapter " + CStr(CHapLIST));
}

void GradesForm::cmdchapter_Click(int index)
{
    const std::int16_t shownChapter = CHapLIST;
    CHapLIST = static_cast<std::int16_t>(index);
    ChapGrades.setCaption("Grades for Chapter " + CStr(CHapLIST));
    if (showGradesOf(gradeSheetSubject())) return;
    // Grades that cannot be read leave the sheet on the chapter it shows.
    CHapLIST = shownChapter;
    ChapGrades.setCaption("Grades for Chapter " + CStr(CHapLIST));
}

void GradesForm::FlexGRADES_Click()
{
    // A cell is reset by the default class's teacher, or by the single student of a stand-alone
    // installation.
    if (program == "network") {
        std::optional<std::string> teacher;
        if (!readClassDatabase([&teacher] { teacher = defaultTeacherID(); })) return;
        if (!teacher || TeacherPW != *teacher) return;
    }
    const int lesson = FlexGRADES.row() - 1;
    const int levelShown = FlexGRADES.col();
    // A heading cell names no grade row and no level. The running lesson's selection stays.
    if (lesson < 1 || lesson > 15 || levelShown < 1 || levelShown > 8) return;
    // A class database that cannot take the reset is told in plain words; the cell keeps its
    // grade.
    const bool written = withClassDatabase([&] {
        rs = std::make_shared<platform::Recordset>();
        // Only the member's own grade table is reset, under the name that his row gives it now: a
        // table that his row does not name as his is told, and nothing is reset.
        std::string member = gradeSheetSubject().member;
        if (const std::string notHis = followOwnGradeTable(gradeSheetSubject().row, member); !notHis.empty())
            raiseDamagedClassDatabase(notHis);
        TABLENAME = member;
        // A damaged table or row is told, and nothing is reset beside it.
        requireWholeGradeTable(TABLENAME);
        rs->Open(cnn, TABLENAME, gradeRowKey(CHapLIST, lesson), platform::LockType::Pessimistic);
        requireWholeGradeRow(TABLENAME, CHapLIST, lesson, *rs);
        rs->setField("L" + CStr(static_cast<std::int32_t>(levelShown)) + "R", 0);
        rs->setField("L" + CStr(static_cast<std::int32_t>(levelShown)) + "T", 0);
        rs->Update();
        if (rs->isOpen()) rs->Close();
    });
    if (written) FlexGRADES.setText("");
}

// The sheet on paper: its heading first (whose grades, the chapter, the class, the teacher and
// the date), then the grid below it, all inside the printable area; a grid wider or taller than
// the room left is printed smaller, never cut. A printer or folder that refuses the printout is
// told, naming the folder and the reason.
void GradesForm::cmdPrintGrades_Click()
{
    const std::string refusal = platform::printOrGiveReason([this] {
        platform::Printer& out = platform::printer();
        out.DocumentName = "Grades " + StudentName.caption() + " chapter " + CStr(CHapLIST);
        prevFONTsize = platform::CInt(out.FontSize);
        out.FontSize = 24;
        out.Print(StudentName.caption());
        // A number in a printed list stands between blanks.
        out.Print("Chapter #" + platform::Str(CHapLIST) + " " + "Grades");
        out.Print(Class.caption());
        out.Print(TeacherName.caption());
        out.Print(Today.caption());
        out.FontSize = prevFONTsize;
        out.Print();
        const QImage grid = platform::controlPicture(FlexGRADES);
        // The picture keeps its size on the screen, 15 twips a pixel, where the page has room.
        const double width = grid.width() * 15.0;
        const double height = grid.height() * 15.0;
        const double top = out.CurrentY;
        const double room = std::min({1.0, out.ScaleWidth() / width, (out.ScaleHeight() - top) / height});
        out.PaintPicture(grid, 0, top, width * room, height * room);
        out.EndDoc();
    });
    if (!refusal.empty())
        platform::MsgBox("The grades of " + StudentName.caption() + " could not be printed.\r\n" + refusal,
                         platform::MsgStyle::Exclamation);
}

void GradesForm::GradesDone_Click() { grades.unload(); }

}  // namespace vovevez
