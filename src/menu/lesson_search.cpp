/*
 * Asks for a word, finds it in the shared table of lesson titles and lists the lessons that match.
 * The menu's handler runs the search and fills the search form, which keeps a packed entry beside
 * each line on screen. A click on a line unpacks its entry into the shared lesson selection and
 * then opens the lesson window.
 */
#include "menu/lesson_search.h"

#include "core/shared_state.h"
#include "menu/lesson_window.h"
#include "menu/menu_form.h"
#include "platform/dialogs.h"

namespace vovevez {

using platform::CStr;
using platform::InStr;
using platform::LCase;

SearchForm::SearchForm() : Form("SEARCHform")
{
    setCaption("Search Results");
    setClientSize(11340, 7872);
    BackColor = 4210752;
    SearchList.move(1680, 1320, 6855, 4464);
    SearchList.setFontBold(true);
    SearchCancel.move(2520, 6720, 1215, 495);
    SearchCancel.setCaption("Cancel");
    SearchList.onClick("searchlist_Click", [this] { searchlist_Click(); });
    SearchCancel.onClick("SearchCancel_Click", [this] { SearchCancel_Click(); });
}

// A line shows the lesson as the student knows it, by its section's number and its title; the
// entry with the lesson's numbers stays beside the line and is read back when it is chosen.
void SearchForm::addEntry(const std::string& title, int chapter, int section, int part)
{
    const auto text = [](int n) { return CStr(static_cast<std::int32_t>(n)); };
    // The entry goes in together with its line, at the same position; adding only one of them
    // would make a click start the wrong lesson.
    entries_.push_back(title + "," + text(chapter) + "," + text(section) + "," + text(part));
    SearchList.addItem(text(chapter) + "." + text(section) + "  " + title);
}

void SearchForm::clearEntries()
{
    SearchList.clear();
    entries_.clear();
}

const std::string& SearchForm::entry(int position) const
{
    if (position < 0 || position >= static_cast<int>(entries_.size())) platform::raiseError(platform::errSubscript);
    return entries_[static_cast<std::size_t>(position)];
}

void MenuForm::cmdSearch_Click()
{
    // Emptied before the question, so an empty answer leaves no old hits, and hits below counts
    // from position 0.
    SEARCHform->clearEntries();
    v = platform::InputBox("Type a word.");
    // Only the first word counts.
    const auto blank = v.find(' ');
    // "solve equations" becomes "solve"; an answer that starts with a blank becomes empty and ends
    // the search.
    if (blank != std::string::npos) v = v.substr(0, blank);
    if (v.empty()) return;
    w = v;
    int hits = 0;
    for (int chapter = 1; chapter <= 15; ++chapter) {
        for (int section = 1; section <= 15; ++section) {
            for (int part = 0; part <= 2; ++part) {
                const std::string& title = sectionTITLE[chapter][section][part];
                if (title.empty() || InStr(LCase(title), LCase(w)) == 0) continue;
                SEARCHform->addEntry(title, chapter, section, part);
                v = SEARCHform->entry(hits);
                ++hits;
            }
        }
    }
    if (hits == 0) {
        platform::MsgBox("Sorry, No lesson found for:" + w);
        return;
    }
    setZOrder(1);
    SEARCHform->Show();
    SEARCHform->setZOrder(0);
}

void SearchForm::searchlist_Click()
{
    if (SearchList.listIndex() < 0) return;
    TIPE = 1;
    TIPES = "";
    const std::string entry = this->entry(SearchList.listIndex());
    // From the end: part, section and chapter; the title is everything before them, commas and
    // all.
    const auto partComma = entry.rfind(',');
    // Each search starts just left of the comma found before. In "A, B,3,2,1" the commas are at 8,
    // 6 and 4, giving part 1, section 2, chapter 3 and the title "A, B".
    const auto sectionComma = entry.rfind(',', partComma - 1);
    const auto chapterComma = entry.rfind(',', sectionComma - 1);
    const int part = static_cast<int>(platform::Val(entry.substr(partComma + 1)));
    const int section = static_cast<int>(platform::Val(entry.substr(sectionComma + 1, partComma - sectionComma - 1)));
    const int chapter = static_cast<int>(platform::Val(entry.substr(chapterComma + 1, sectionComma - chapterComma - 1)));
    lessonNAME = entry.substr(0, chapterComma);
    CHAPter = chapter;
    SECT = static_cast<std::int16_t>(section);
    // In chapter 12 the part decides, counted from 1: section 4, part 1 gives 2. Elsewhere it is
    // the section.
    lessonX = chapter == 12 ? part + 1 : section;
    level = 1;
    MENUFORM->RESETsecCOLORS();
    showLessonWindow();
}

void SearchForm::SearchCancel_Click()
{
    clearEntries();
    MENUFORM->setZOrder(0);
}

}  // namespace vovevez
