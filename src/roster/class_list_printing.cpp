// The teacher page's printouts: the list of classes and the list of a class's members, in one
// fixed-pitch layout, 82 rows on the first page and 83 on every further one.
#include "core/shared_state.h"
#include "platform/database.h"
#include "platform/printer.h"
#include "roster/class_database.h"
#include "roster/login_form.h"

namespace vovevez {

using platform::Space;

namespace {

constexpr int kRowsPerPage = 82;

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
    if (!cnn || !cnn->isOpen()) openDBVovevez();
    auto list = std::make_shared<platform::Recordset>();
    list->Open(cnn, table);
    grid.bind(list);

    std::vector<int> widths;
    std::string title;
    for (int c = 0; c < grid.columnCount() && c < 20; ++c) {
        widths.push_back(static_cast<int>(grid.dataField(c).size()) + 10);
        title += Space(10) + grid.dataField(c);
    }
    const std::string heading = Space(40);
    platform::Printer& out = platform::printer();
    out.DocumentName = &grid == &DGclasses ? std::string("List of classes") : "Class list " + table;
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
}

}  // namespace vovevez
