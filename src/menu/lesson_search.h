// The lesson search: a word of a lesson's title finds the lesson; the hits are listed in the
// search window SEARCHform, and a click on one starts that lesson at level 1.
#pragma once

#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/form.h"

namespace vovevez {

class SearchForm : public platform::Form {
public:
    SearchForm();

    // One line per lesson found, in the order of chapter, section and part: the section's number
    // and its title ("3.2  Solve Literal Equations and Formulas.").
    platform::ListBox SearchList{*this, "SearchList"};
    platform::CommandButton SearchCancel{*this, "SearchCancel"};

    void searchlist_Click();
    void SearchCancel_Click();

    // The lesson behind line `position` of the list: "title,chapter,section,part", the numbers
    // written without blanks.
    const std::string& entry(int position) const;
    // Adds a lesson found at the end of the list.
    void addEntry(const std::string& title, int chapter, int section, int part);
    // Empties the list.
    void clearEntries();

private:
    std::vector<std::string> entries_;
};

inline platform::FormHandle<SearchForm> SEARCHform;

}  // namespace vovevez
