// The teacher page's printouts: the list of classes and the list of a class's members, in one
// fixed-pitch layout, 82 rows on the first page and 83 on every further one. Each page is headed
// by what it lists (the class and its teacher, or all classes) and the date; a printer or folder
// that refuses the printout is told, naming the folder and the reason, and the page goes on.
#include "core/shared_state.h"
#include "platform/database.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "roster/class_database.h"
#include "roster/login_form.h"

namespace vovevez {

using platform::Space;

namespace {

constexpr int kRowsPerPage = 82;

// The teacher of a class as the list of classes names him; "" when the class has no row there.
std::string teacherOf(const std::string& className)
{
    platform::Recordset row;
    row.Open(cnn, "Classes", platform::Where::equals("ClassName", className));
    const std::string teacher =
        row.isEOF() ? std::string() : platform::Trim(row.Fields("First").str()) + " " + platform::Trim(row.Fields("Last").str());
    row.Close();
    return teacher;
}

}  // namespace

void LoginForm::cmdPrintClasses_Click()
{
    TABLENAME = "Classes";
    printList(DGclasses, TABLENAME);
}

void LoginForm::cmdPrintdgClassList_Click()
{
    // The class chosen on the page, whatever table was read last.
    printList(dgCLASSLIST, platform::RTrim(txtteacherTHECLASS.text()));
}

void LoginForm::printList(platform::DataGrid& grid, const std::string& table)
{
    StudentDecision.setVisible(false);
    const bool classes = &grid == &DGclasses;
    // What is printed is read first; a class database that cannot be read prints nothing.
    auto list = std::make_shared<platform::Recordset>();
    std::string teacher;
    const bool read = readClassDatabase([&] {
        if (!cnn || !cnn->isOpen()) openDBVovevez();
        list->Open(cnn, table);
        if (!classes) teacher = teacherOf(table);
    });
    if (!read) return;
    grid.bind(list);

    std::vector<int> widths;
    std::string title;
    for (int c = 0; c < grid.columnCount() && c < 20; ++c) {
        widths.push_back(static_cast<int>(grid.dataField(c).size()) + 10);
        title += Space(10) + grid.dataField(c);
    }
    const std::string date = "Date: " + platform::DateText(platform::Now());
    std::string heading = Space(10);
    if (classes) {
        heading += "List of classes" + Space(4) + date;
    } else {
        heading += "Class list: " + table;
        if (!teacher.empty()) heading += Space(4) + "Teacher: " + teacher;
        heading += Space(4) + date;
    }
    const std::string what = classes ? std::string("The list of classes") : "The class list of " + table;

    const std::string refusal = platform::printOrGiveReason([&] {
        platform::Printer& out = platform::printer();
        out.DocumentName = classes ? std::string("List of classes") : "Class list " + table;
        out.FontSize = 8;
        out.FontBold = true;
        out.FontName = "Courier New";
        out.Orientation = platform::printerPortrait;
        const auto printHeadings = [&] {
            out.Print(heading);
            out.Print(" - Page: " + platform::Str(static_cast<std::int32_t>(out.Page())) + " ");
            out.Print(title);
        };
        printHeadings();
        out.FontBold = false;
        grid.Refresh();

        int counter = 0;
        for (int r = 0; r < grid.dataRowCount(); ++r) {
            std::string line = Space(10);
            for (std::size_t c = 0; c < widths.size(); ++c) {
                const std::string cell = grid.cellText(r, static_cast<int>(c));
                // A cell wider than its field keeps its whole text and one blank after it.
                const int pad = widths[c] - static_cast<int>(cell.size());
                line += cell + Space(pad > 0 ? pad : 1);
            }
            ++counter;
            if (counter <= kRowsPerPage) {
                out.Print(line);
            } else {
                out.NewPage();
                printHeadings();
                out.Print(line);
                counter = 0;
            }
        }
        out.Print(" ");
        out.EndDoc();
    });
    if (!refusal.empty()) platform::MsgBox(what + " could not be printed.\r\n" + refusal, platform::MsgStyle::Exclamation);
}

}  // namespace vovevez
