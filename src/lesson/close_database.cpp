#include "lesson/close_database.h"

#include "core/shared_state.h"
#include "platform/database.h"

namespace vovevez {

void CLOSEdbVovevez()
{
    if (rs) {
        // A row being added or changed and not yet written is given up, not written half.
        if (rs->isOpen()) {
            rs->CancelUpdate();
            rs->Close();
        }
        rs.reset();
    }
    if (cnn) {
        if (cnn->isOpen()) cnn->Close();
        cnn.reset();
    }
}

}  // namespace vovevez

namespace vovevez {

void releaseAllDatabaseObjects()
{
    CLOSEdbVovevez();
    rsCLASSLIST.reset();
    rsCLASSES.reset();
    textbookConnection.reset();
}

}  // namespace vovevez
