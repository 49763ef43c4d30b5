// The section list of a chapter on the main menu, and the two ways it starts a lesson: a section
// button (at the grade row's last level) and a level bar (at the level pressed).
#include <cmath>

#include "core/shared_state.h"
#include "menu/lesson_window.h"
#include "menu/menu_form.h"
#include "roster/class_database.h"
#include "roster/grade_summaries.h"

namespace vovevez {

namespace {

constexpr platform::Color kYellow = 65535;
constexpr platform::Color kGreen = 65280;

// Draws the level marks of the chapter shown. Each bar is cleared first: its eight new marks
// cover the old ones exactly, and its record then holds only them, not every mark drawn since
// the menu was loaded.
void drawLevelMarks(MenuForm& menu)
{
    for (int n = 1; n <= 15; ++n) menu.grades(n).Cls();
    MINIgrade();
}

}  // namespace

int levelAtPosition(double x)
{
    // The position in tenths of a mark step (200 twips), rounded to one decimal half away from
    // zero. The rounded text has one decimal, except where rounding a half up makes it whole:
    // then its last character is the whole number's last digit.
    const double tenths = x / 20;
    const double rounded = tenths >= 0 ? std::floor(tenths + 0.5) : -std::floor(-tenths + 0.5);
    const long n = static_cast<long>(rounded);
    const bool halfUp = std::fabs(tenths - std::trunc(tenths)) == 0.5;
    const long lastDigit = std::labs(halfUp && n % 10 == 0 ? (n / 10) % 10 : n % 10);
    int level = 0;
    switch (lastDigit) {
    case 1: case 2: case 3: case 7: case 8: case 9: {
        // Rounded to a whole number, half away from zero.
        const double value = static_cast<double>(n) / 10;
        level = static_cast<int>(value >= 0 ? std::floor(value + 0.5) : -std::floor(-value + 0.5));
        break;
    }
    default:
        level = 0;
    }
    if (level == 5) level = 0;
    if (level > 4) level -= 1;
    return level;
}

void MenuForm::GETlessonTITLES()
{
    for (int j = 0; j <= 2; ++j)
        for (int section = 1; section <= 15; ++section) sectButtons(section)(j).setCaption("");
    for (int j = 0; j <= 2; ++j)
        for (int section = 1; section <= 15; ++section)
            sectButtons(section)(j).setCaption(sectionTITLE[CHapLIST][section][j]);
}

void MenuForm::seeALLsecs()
{
    ChapterLabel.setCaption("CHAPTER " + platform::Str(CHAPter) + " " + mVovevezContents[CHAPter]);
    GETlessonTITLES();
    for (int section = 1; section <= 15; ++section) {
        sec(section).setCaption("");
        sec(section).setVisible(true);
        sec(section).setZOrder(0);
    }
    for (int section = 1; section <= 15; ++section) {
        if (sectionTITLE[CHapLIST][section][0].empty()) {
            sec(section).setVisible(false);
            grades(section).setVisible(false);
        } else {
            sec(section).setCaption("Section " + platform::CStr(static_cast<std::int32_t>(section)));
            grades(section).setVisible(true);
            grades(section).setZOrder(0);
        }
    }
    sec(0).setWidth(tocbox(1).width());
    for (int j = 0; j <= 2; ++j) {
        for (int section = 1; section <= 15; ++section) {
            platform::OptionButton& button = sectButtons(section)(j);
            const bool thirds = section == 1 || section == 10 || section == 11;
            button.setWidth(0.95 * sec(0).width());
            button.setHeight(sec(0).height() / (thirds ? 3 : 2));
            button.setTop(300 + j * button.height() + 100 * j);
            button.setVisible(true);
            button.setValue(false);
            button.setBackColor(kYellow);
        }
        for (int section = 1; section <= 15; ++section) {
            platform::OptionButton& button = sectButtons(section)(j);
            if (button.caption().empty()) button.setVisible(false);
        }
    }
    drawLevelMarks(*this);
}

void MenuForm::refreshLevelBars()
{
    if (shownChapter_ == 0 || ContentS.isVisible()) return;
    CHapLIST = static_cast<std::int16_t>(shownChapter_);
    drawLevelMarks(*this);
}

void MenuForm::showLessonChapter()
{
    // A lesson found by the search may belong to another chapter than the one browsed last.
    const bool lessonChapterShown = shownChapter_ == CHAPter && !ContentS.isVisible();
    if (!lessonChapterShown && CHAPter >= 1 && CHAPter <= 12) TOCbox_Click(static_cast<int>(CHAPter));
    else refreshLevelBars();
}

void MenuForm::RESETsecCOLORS()
{
    for (int section = 1; section <= 15; ++section)
        for (int j = 0; j <= 2; ++j) sectButtons(section)(j).setBackColor(kYellow);
}

void MenuForm::sect_Click(int section, int index)
{
    // The lesson starts at the level last worked in it; a class database that cannot be read is
    // told, and the selection and the menu stay as they were.
    const auto chapter = CHAPter;
    const auto sect = SECT;
    const auto lesson = lessonX;
    CHAPter = shownChapter_;
    SECT = static_cast<std::int16_t>(section);
    lessonX = CHAPter == 12 ? index + 1 : section;
    if (!readClassDatabase(GETlastLEVEL)) {
        CHAPter = chapter;
        SECT = sect;
        lessonX = lesson;
        return;
    }
    lessonNAME = sectButtons(section)(index).caption();
    showLessonWindow();
    RESETsecCOLORS();
    sectButtons(section)(index).setBackColor(kGreen);
}

void MenuForm::grades_MouseDown(int index, int, int, double x, double)
{
    const int pressed = levelAtPosition(x);
    // Only a press on a level's mark starts a lesson, and only then does the level change.
    if (pressed < 1 || pressed > 8) return;
    if (textbookListShown()) return;
    CHAPter = shownChapter_;
    level = pressed;
    lessonX = index;
    SECT = static_cast<std::int16_t>(index);
    lessonNAME = sec(index).caption();
    showLessonWindow();
    RESETsecCOLORS();
    sec(index).setBackColor(kGreen);
}

void MenuForm::grades_MouseMove(int, int, int, double, double)
{
    // Pointing at a level bar leaves the selection and any running lesson's level alone.
}

}  // namespace vovevez
