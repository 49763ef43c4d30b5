// The roster tests' fixture: a fresh temporary folder as the current folder, the class
// database's names set as start-up sets them, plain name boxes, no windows; and recording
// stand-ins for the pictures, grid and grade sheet the roster draws in.
#pragma once

#include <functional>
#include <map>
#include <sstream>

#include <gtest/gtest.h>

#include "core/shared_state.h"
#include "platform/database.h"
#include "roster/class_database.h"
#include "roster/classes_members.h"
#include "roster/roster_views.h"
#include "support/failures.h"
#include "support/temporary_folder.h"

namespace vovevez::testing {

class RosterTest : public TemporaryFolderTest {
protected:
    void SetUp() override
    {
        TemporaryFolderTest::SetUp();
        dbNAME = "dbVovevez.mdb";
        strCNN = connectionTextFor(dbNAME);
        installNameBoxes(nullptr);
        rosterViews() = {};
    }

    void TearDown() override
    {
        rosterViews() = {};
        installNameBoxes(nullptr);
        TemporaryFolderTest::TearDown();
    }

    // A recordset of its own on the class database.
    std::unique_ptr<platform::Recordset> rows(const std::string& table, const platform::Where& where = {},
                                              platform::LockType lock = platform::LockType::ReadOnly)
    {
        auto connection = std::make_shared<platform::Connection>();
        connection->Open(strCNN);
        auto recordset = std::make_unique<platform::Recordset>();
        recordset->Open(connection, table, where, lock);
        return recordset;
    }
};

// A student registered into a class as the registering pages do it: member row, grade table and
// its zero rows.
inline void registerStudentIn(const std::string& table, const std::string& code, const std::string& first,
                              const std::string& last)
{
    TABLENAME = table;
    classCODE = code;
    nameBoxes().setText(NameBox::txtSTUDENTfirst, first);
    nameBoxes().setText(NameBox::txtSTUDENTlast, last);
    ADDstudenttoCLASSLIST();
    pwNAME = first + " " + last;
    createGRADEtable();
    createZEROgrades();
}

// The class Algebra (class 02 in a new class database) made as the create-a-class page makes it,
// with its teacher Sam Stone, and Sue Sun registered into it; returns her member ID.
inline std::string createAlgebraWithSue()
{
    nameBoxes().setText(NameBox::txtteacherTHECLASS, "Algebra");
    nameBoxes().setText(NameBox::txtTEACHERfirst, "Sam");
    nameBoxes().setText(NameBox::txtTeacherLast, "Stone");
    if (createClassWithTeacher() != ClassCreation::Created) return "";
    registerStudentIn("Algebra", "02", "Sue", "Sun");
    return StudentPW;
}

// A picture that records what is drawn on it, one line per operation.
class RecordingPicture : public GradePicture {
public:
    RecordingPicture(double width, double height) : width_(width), height_(height) {}
    void Cls() override { log.push_back("Cls"); }
    double ScaleWidth() const override { return width_; }
    double ScaleHeight() const override { return height_; }
    void setForeColor(std::int32_t colour) override { log.push_back("ForeColor " + std::to_string(colour)); }
    void setFillColor(std::int32_t colour) override { log.push_back("FillColor " + std::to_string(colour)); }
    void setCurrentXY(double x, double y) override { log.push_back("at " + text(x) + " " + text(y)); }
    void fillBox(double x1, double y1, double x2, double y2, std::int32_t colour) override
    {
        log.push_back("box " + text(x1) + " " + text(y1) + " " + text(x2) + " " + text(y2) + " " + std::to_string(colour));
    }
    void Circle(double x, double y, double radius) override
    {
        log.push_back("circle " + text(x) + " " + text(y) + " " + text(radius));
    }
    void Print(const std::string& t) override { log.push_back("print [" + t + "]"); }

    std::vector<std::string> log;

private:
    static std::string text(double x)
    {
        std::ostringstream out;
        out << x;
        return out.str();
    }
    double width_, height_;
};

class RecordingGradeSheet : public GradeSheet {
public:
    void Show() override { ++shown; }
    void clearCells() override
    {
        ++cleared;
        cells.clear();
        colours.clear();
    }
    void setCellText(int row, int col, const std::string& text) override { cells[{row, col}] = text; }
    void setCellBackColor(int row, int col, std::int32_t colour) override { colours[{row, col}] = colour; }
    double ColWidth(int col) const override { return 1000 + 10 * col; }
    void setWidth(double twips) override { width = twips; }
    void setCaptions(const std::string& s, const std::string& c, const std::string& t, const std::string& d) override
    {
        captions = {s, c, t, d};
    }

    int shown = 0, cleared = 0;
    std::map<std::pair<int, int>, std::string> cells;
    std::map<std::pair<int, int>, std::int32_t> colours;
    double width = 0;
    std::vector<std::string> captions;
};

class RecordingClassesGrid : public ClassesGrid {
public:
    void bind(std::shared_ptr<platform::Recordset> rows) override { bound = std::move(rows); }
    void setColumnWidth(int col, double twips) override { widths[col] = twips; }
    void Refresh() override { ++refreshed; }

    std::shared_ptr<platform::Recordset> bound;
    std::map<int, double> widths;
    int refreshed = 0;
};

}  // namespace vovevez::testing
