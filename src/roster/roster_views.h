// What the roster's database operations need of windows that are not theirs: the sign-in
// window's name boxes, the pictures the grade summaries draw in, the grade sheet, the classes
// grid and the message box. Each window installs itself here when it loads; until then the name
// boxes are plain texts and every view is absent, so nothing is drawn or shown.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace vovevez {

namespace platform {
class PictureBox;
}

namespace platform {
class Recordset;
}

// The name boxes of the sign-in window that the class and member operations read.
enum class NameBox { txtteacherTHECLASS, txtTEACHERfirst, txtTeacherLast, txtSTUDENTfirst, txtSTUDENTlast };

class NameBoxes {
public:
    virtual ~NameBoxes() = default;
    virtual std::string text(NameBox box) const = 0;
    virtual void setText(NameBox box, const std::string& text) = 0;
};

// The boxes in use: the sign-in window's once it installed them, else plain texts.
NameBoxes& nameBoxes();
// nullptr returns to the plain texts (which are then empty).
void installNameBoxes(NameBoxes* boxes);

// A picture that a grade summary draws in, in the picture's own scale: a menu level bar or the
// lesson window's grade bar.
class GradePicture {
public:
    virtual ~GradePicture() = default;
    virtual void Cls() = 0;
    virtual double ScaleWidth() const = 0;
    virtual double ScaleHeight() const = 0;
    virtual void setForeColor(std::int32_t colour) = 0;
    virtual void setFillColor(std::int32_t colour) = 0;
    virtual void setCurrentXY(double x, double y) = 0;
    // A box between two corners, filled with `colour`.
    virtual void fillBox(double x1, double y1, double x2, double y2, std::int32_t colour) = 0;
    // A circle in the pen colour, filled with the fill colour.
    virtual void Circle(double x, double y, double radius) = 0;
    virtual void Print(const std::string& text) = 0;
};

// A grade picture drawn on a picture box of a window (the menu's level bars, the lesson window's
// grade bar).
class PictureBoxGradePicture final : public GradePicture {
public:
    explicit PictureBoxGradePicture(platform::PictureBox& box) : box_(box) {}
    void Cls() override;
    double ScaleWidth() const override;
    double ScaleHeight() const override;
    void setForeColor(std::int32_t colour) override;
    void setFillColor(std::int32_t colour) override;
    void setCurrentXY(double x, double y) override;
    void fillBox(double x1, double y1, double x2, double y2, std::int32_t colour) override;
    void Circle(double x, double y, double radius) override;
    void Print(const std::string& text) override;

private:
    platform::PictureBox& box_;
};

// The grade sheet window and its grid.
class GradeSheet {
public:
    virtual ~GradeSheet() = default;
    // Shows the window without waiting, loading it first when it is not loaded.
    virtual void Show() = 0;
    // Empties every cell's text, picture and colours; rows and columns stay.
    virtual void clearCells() = 0;
    virtual void setCellText(int row, int col, const std::string& text) = 0;
    virtual void setCellBackColor(int row, int col, std::int32_t colour) = 0;
    virtual double ColWidth(int col) const = 0;
    virtual void setWidth(double twips) = 0;
    virtual void setCaptions(const std::string& student, const std::string& className, const std::string& teacher,
                             const std::string& date) = 0;
};

// The classes grid of the teacher page.
class ClassesGrid {
public:
    virtual ~ClassesGrid() = default;
    virtual void bind(std::shared_ptr<platform::Recordset> rows) = 0;
    virtual void setColumnWidth(int col, double twips) = 0;
    virtual void Refresh() = 0;
};

struct RosterViews {
    std::function<GradePicture*(int lesson)> levelBar;   // the menu's level bar of lesson 1 to 15
    std::function<GradePicture*()> gradeBar;            // the lesson window's grade bar
    std::function<GradeSheet*()> gradeSheet;            // the grade sheet window
    std::function<ClassesGrid*()> classesGrid;          // the teacher page's classes grid
    std::function<void(const std::string&)> message;    // a message box with an OK button
};

RosterViews& rosterViews();

}  // namespace vovevez
