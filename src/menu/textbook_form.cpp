/*
 * Lets the member pick a textbook from up to five coloured lines. Loading the form turns the
 * tables of the textbook file into labels and keeps each table's code at the same index in
 * `TextBookCode`, so a click on a line leads straight to its code. The click confirms the name,
 * closes the window and hands the code to `setTextBookCode` through the shared `v`.
 */
#include "menu/textbook_form.h"

#include "core/shared_state.h"
#include "menu/textbooks.h"
#include "platform/database.h"
#include "platform/dialogs.h"
#include "roster/textbook_code.h"

namespace vovevez {

namespace {

// Colours hold blue in the high byte and red in the low one, so 0x800000 is a dark blue and 65535
// (0x00FFFF) is red plus green.
constexpr platform::Color kNavy = 0x800000;
constexpr platform::Color kWhite = 0xFFFFFF;
constexpr platform::Color kRed = 255;
constexpr platform::Color kYellow = 65535;
// Must match the label array `TextBookName`, which runs from 0 to 4; a sixth table would have no
// label.
constexpr int kLabels = 5;

}  // namespace

std::vector<std::string> textbookTables()
{
    openDBtexts();
    std::vector<std::string> tables;
    for (const std::string& name : platform::Catalog(textbookConnection).tableNames()) {
        if (name.compare(0, 4, "Text") == 0 && static_cast<int>(tables.size()) < kLabels) tables.push_back(name);
    }
    return tables;
}

TextBookChoiceForm::TextBookChoiceForm() : Form("TextBookForm")
{
    setCaption("Select Your TextBook");
    setClientSize(11076, 5664);
    cmdCHOOSE.move(1560, 240, 7095, 495);
    cmdCHOOSE.setCaption("Click on the Book That You Are Using");
    cmdCHOOSE.setGraphical(true);
    cmdCHOOSE.setBackColor(0x0080FFFF);
    cmdCHOOSE.setFontBold(true);
    TextBookName.forEach([](platform::Label& label) {
        label.setBackColor(kNavy);
        label.setForeColor(kWhite);
        label.setFont({"Comic Sans MS", 12, true});
        label.setVisible(false);
        label.move(500, 1000, 10095, label.index() == 0 || label.index() == 4 ? 405 : 400);
    });
    TextBookName.onMouseMove("TextBookName_MouseMove",
                             [this](int index, int, int, double, double) { TextBookName_MouseMove(index); });
    TextBookName.onClick("TextBookName_Click", [this](int index) { TextBookName_Click(index); });
    Timer1.setInterval(0);
    Timer1.onTimer("Timer1_Timer", [this] { Timer1_Timer(); });
}

void TextBookChoiceForm::Form_Load()
{
    const std::vector<std::string> tables = textbookTables();
    // Holds the index of the last textbook, not their number: -1 means none, and three tables give
    // 2.
    AmtOfTexts = -1;
    for (std::size_t k = 0; k < tables.size(); ++k) {
        TextBookCode[static_cast<int>(k)] = platform::Right(tables[k], 3);
        TextBookName(static_cast<int>(k)).setCaption(tables[k]);
        AmtOfTexts = static_cast<std::int16_t>(k);
    }
    if (AmtOfTexts < 0) return;
    TextBookName(0).move(500, 1000);
    TextBookName(0).setVisible(true);
    for (int k = 1; k <= AmtOfTexts; ++k) {
        platform::Label& above = TextBookName(k - 1);
        TextBookName(k).setLeft(500);
        TextBookName(k).setWidth(above.width());
        TextBookName(k).setTop(above.top() + above.height());
        TextBookName(k).setVisible(true);
    }
    revealed_ = 0;
    Timer1.setInterval(100);
    Timer1.setEnabled(true);
    openDBtexts();
    // Until here each caption is the table's name, which `textbookName` needs for its lookup; the
    // book's name then replaces it.
    for (int k = 0; k <= AmtOfTexts; ++k) TextBookName(k).setCaption(textbookName(TextBookName(k).caption()));
}

void TextBookChoiceForm::TextBookName_MouseMove(int index)
{
    // All lines are reset first, since no event reports the pointer leaving one.
    for (int k = 0; k <= AmtOfTexts; ++k) {
        TextBookName(k).setBackColor(kNavy);
        TextBookName(k).setForeColor(kWhite);
    }
    TextBookName(index).setBackColor(kRed);
    TextBookName(index).setForeColor(kYellow);
}

void TextBookChoiceForm::TextBookName_Click(int index)
{
    const std::string name = TextBookName(index).caption();
    platform::MsgBox(name, platform::MsgStyle::Information, "Your Textbook Is:");
    // Copied before the form is unloaded; the steps after that use no member of the form.
    const std::string code = TextBookCode[index];
    TextBookForm.unload();
    v = code;
    setTextBookCode();
}

void TextBookChoiceForm::Timer1_Timer()
{
    ++revealed_;
    if (revealed_ <= AmtOfTexts) {
        platform::Label& above = TextBookName(revealed_ - 1);
        TextBookName(revealed_).setVisible(true);
        TextBookName(revealed_).setTop(above.top() + above.height());
    }
    // With three books, `AmtOfTexts` is 2 and the second tick stops the timer; with one book, the
    // first does.
    if (revealed_ >= AmtOfTexts) {
        Timer1.setEnabled(false);
        revealed_ = 0;
    }
}

}  // namespace vovevez
