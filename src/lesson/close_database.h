// Closing the shared database objects before the program ends.
#pragma once

namespace vovevez {

// Closes the shared recordset `rs` when it is open and releases it, then closes the shared
// connection `cnn` when it is open and releases it; a closed or missing object is no failure.
void CLOSEdbVovevez();

// Releases every shared database object (the grids' recordsets and the textbook file too), so
// that nothing is left to close after the database driver has gone at the program's end.
void releaseAllDatabaseObjects();

}  // namespace vovevez
