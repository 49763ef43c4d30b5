// The textbook choice window TextBookForm: the textbooks of the textbook database by name, one
// coloured line each; a click records the textbook's code in the member's row.
#pragma once

#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/timer.h"

namespace vovevez {

// The textbook tables of the textbook file (names beginning with "Text", letter case exact), the
// first five in the catalogue's order; `textbookConnection` is opened for it.
std::vector<std::string> textbookTables();

class TextBookChoiceForm : public platform::Form {
public:
    TextBookChoiceForm();

    platform::CommandButton cmdCHOOSE{*this, "cmdCHOOSE"};
    platform::ControlArray<platform::Label> TextBookName{*this, "TextBookName", 0, 4};
    platform::TimerControl Timer1{*this, "Timer1"};

    void TextBookName_MouseMove(int index);
    void TextBookName_Click(int index);
    void Timer1_Timer();

protected:
    void Form_Load() override;

private:
    int revealed_ = 0;
};

inline platform::FormHandle<TextBookChoiceForm> TextBookForm;

}  // namespace vovevez
