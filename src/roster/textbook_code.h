// The member's textbook code: the 3-character code in the `TextBook` column of his row in his
// class's member table, naming the textbook table "Text" & code of the textbook database.
#pragma once

namespace vovevez {

// For the member `classCODE`/`studentCODE`: `TABLENAME` = his class's member table,
// `TextBookTable` = "Text" & his code when he has one (unchanged otherwise), `pwNAME` = his full
// name.
void getTextBookCode();
// Writes the code in `v` (3 characters at most) into the member's row; `TABLENAME` = his class's
// member table.
void setTextBookCode();

}  // namespace vovevez
