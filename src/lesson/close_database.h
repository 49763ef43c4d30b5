// Closing the shared database objects before the program ends.
#pragma once

namespace vovevez {

// Closes the shared recordset `rs` when it is open and releases it, then closes the shared
// connection `cnn` when it is open and releases it; a closed or missing object is no failure.
void CLOSEdbVovevez();

}  // namespace vovevez
