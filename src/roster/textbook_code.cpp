#include "roster/textbook_code.h"

#include "core/shared_state.h"
#include "platform/database.h"
#include "roster/class_database.h"
#include "roster/classes_members.h"

namespace vovevez {

using platform::LockType;
using platform::Recordset;
using platform::Where;

namespace {

// The signed-in member as a message names him: by his name, or by his member number.
std::string memberNamed()
{
    const std::string name = platform::Trim(StudentFirstLast);
    return name.empty() ? "member " + studentCODE : name;
}

// Opens `rs` on the member's row: the class by the number of `classCODE`, the member by the
// number of `studentCODE`. What a hand edit left missing on the way, or a class row that opens no
// member list (memberTableOfClassRow), is returned in plain words, with `rs` closed; "" when the
// row is open.
std::string openMemberRow()
{
    openDBVovevez();
    rs = std::make_shared<Recordset>();
    TABLENAME = "Classes";
    const std::optional<ClassMemberTable> opened = memberTableOfClass(platform::Val(classCODE));
    if (!opened) return "the table Classes has no row for the class of " + memberNamed();
    if (!opened->opensMembers()) return opened->damage;
    TABLENAME = opened->table;
    const std::string className = TABLENAME;
    rs->Open(cnn, TABLENAME, Where::equals("number", platform::Val(studentCODE)), LockType::Pessimistic);
    if (rs->isEOF()) {
        rs->Close();
        return "the class " + className + " has no member row for " + memberNamed();
    }
    return {};
}

}  // namespace

TextBookReading getTextBookCode()
{
    const std::string missing = openMemberRow();
    if (!missing.empty()) return {missing};
    const std::string damage = memberRowDamage(TABLENAME, rowValues(*rs));
    if (!damage.empty()) {
        rs->Close();
        return {damage, true};
    }
    const platform::Variant code = rs->Fields("TextBook");
    if (!code.isEmpty() && code.str() != "Null") TextBookTable = "Text" + code.str();
    pwNAME = rs->Fields("First").str() + " " + rs->Fields("Last").str();
    if (rs->isOpen()) rs->Close();
    return {};
}

void setTextBookCode()
{
    // A file that cannot take the change is said in words; the member keeps his code.
    withClassDatabase([] {
        const std::string missing = openMemberRow();
        if (!missing.empty()) raiseDamagedClassDatabase(missing);
        requireWholeMemberRow(TABLENAME, *rs, {{"TextBook", v}});
        rs->setField("TextBook", v);
        rs->Update();
        if (rs->isOpen()) rs->Close();
    });
}

}  // namespace vovevez
