#include "roster/textbook_code.h"

#include "core/shared_state.h"
#include "platform/database.h"
#include "roster/class_database.h"

namespace vovevez {

using platform::LockType;
using platform::Recordset;
using platform::Where;

namespace {

// Opens `rs` on the member's row: the class by the number of `classCODE`, the member by the
// number of `studentCODE`.
void openMemberRow()
{
    openDBVovevez();
    rs = std::make_shared<Recordset>();
    TABLENAME = "Classes";
    rs->Open(cnn, TABLENAME, Where::equals("number", platform::Val(classCODE)));
    TABLENAME = rs->Fields("ClassName").str();
    rs->Close();
    openDBVovevez();
    rs->Open(cnn, TABLENAME, Where::equals("number", platform::Val(studentCODE)), LockType::Pessimistic);
}

}  // namespace

void getTextBookCode()
{
    openMemberRow();
    const platform::Variant code = rs->Fields("TextBook");
    if (!code.isEmpty() && code.str() != "Null") TextBookTable = "Text" + code.str();
    pwNAME = rs->Fields("First").str() + " " + rs->Fields("Last").str();
    if (rs->isOpen()) rs->Close();
}

void setTextBookCode()
{
    // A file that cannot take the change is said in words; the member keeps his code.
    withClassDatabase([] {
        openMemberRow();
        rs->setField("TextBook", v);
        rs->Update();
        if (rs->isOpen()) rs->Close();
    });
}

}  // namespace vovevez
