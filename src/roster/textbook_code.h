// The member's textbook code: the 3-character code in the `TextBook` column of his row in his
// class's member table, naming the textbook table "Text" & code of the textbook database.
#pragma once

#include <string>

namespace vovevez {

// What kept getTextBookCode from reading a member's code, in plain words for
// damagedClassDatabaseWords; "" when it was read.
struct TextBookReading {
    std::string damage;
    // The damage is a value in his own member row that its column cannot hold: the sign-in that
    // reads the row does not let him in with it.
    bool memberRowDamaged = false;
};

// For the member `classCODE`/`studentCODE`: `TABLENAME` = his class's member table,
// `TextBookTable` = "Text" & his code when he has one (unchanged otherwise), `pwNAME` = his full
// name. A class database that a hand edit left without his class's row, its member table or his
// row in it, or whose class row or member row holds a value its column cannot hold, gives no
// code: the result then says what is wrong, and nothing is changed.
TextBookReading getTextBookCode();
// Writes the code in `v` (3 characters at most) into the member's row; `TABLENAME` = his class's
// member table. A row that is missing, or that would still hold a value its column cannot hold, is
// told as a damaged class database, and nothing is written.
void setTextBookCode();

}  // namespace vovevez
