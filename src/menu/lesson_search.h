// The lesson search: a word of a lesson's title finds the lesson; the hits are listed in the
// search window SEARCHform, and a click on one starts that lesson at level 1.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace vovevez {

class SearchForm : public platform::Form {
public:
    SearchForm();

    // Entries "title,chapter,section,part", in the order of chapter, section and part.
    platform::ListBox SearchList{*this, "SearchList"};
    platform::CommandButton SearchCancel{*this, "SearchCancel"};

    void searchlist_Click();
    void SearchCancel_Click();
};

inline platform::FormHandle<SearchForm> SEARCHform;

}  // namespace vovevez
