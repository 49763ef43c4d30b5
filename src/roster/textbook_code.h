// The member's textbook code: the 3-character code in the `TextBook` column of his row in his
// class's member table, naming the textbook table "Text" & code of the textbook database.
#pragma once

#include <string>

namespace vovevez {

// For the member `classCODE`/`studentCODE`: `TABLENAME` = his class's member table,
// `TextBookTable` = "Text" & his code when he has one (unchanged otherwise), `pwNAME` = his full
// name. A class database that a hand edit left without his class's row, its member table or his
// row in it gives no code: the result is then what is missing, in plain words for
// damagedClassDatabaseWords, and nothing is changed; "" otherwise.
std::string getTextBookCode();
// Writes the code in `v` (3 characters at most) into the member's row; `TABLENAME` = his class's
// member table. A row that is missing is told as a damaged class database, and nothing is written.
void setTextBookCode();

}  // namespace vovevez
