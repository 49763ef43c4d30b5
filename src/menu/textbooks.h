// The textbook database "Textbooks.mdb": an optional, read-only file in the program folder with
// one table per textbook, named "Text" and the textbook's 3-character code. The book's name is
// the description of the table's column "Description"; its rows map the book's chapters and
// sections (column `section`) to the system's chapter, lesson and level. The file has its own
// connection, `textbookConnection`, so the class database's `cnn` never points at it.
#pragma once

#include <optional>
#include <string>

namespace vovevez {

inline constexpr const char* kTextbookFile = "Textbooks.mdb";

// True when the file is in the current folder and can be read as a database. A file that is there
// but cannot be read is reported once, by name, and otherwise counts as absent: the menu works
// without textbook numbering.
bool textbookFileExists();
// Opens `textbookConnection` anew, read-only, on the textbook file.
void openDBtexts();
// The stored name of the member's textbook table `TextBookTable`, or nothing when the member
// has no textbook or the file holds no such table (the menu then works without a textbook).
// `textbookConnection` must be open.
std::optional<std::string> memberTextbookTable();
// The menu's start-up pass over the member's textbook: the lesson rows of chapters 1 to 20.
void getTEXTlessonTITLES();
// The textbook's name: the description of its column "Description".
std::string textbookName(const std::string& table);

}  // namespace vovevez
