#include "roster/classes_members.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <vector>

#include "core/shared_state.h"
#include "platform/database.h"
#include "roster/class_database.h"
#include "roster/grade_table_owner.h"
#include "roster/roster_views.h"

namespace vovevez {

using platform::CLng;
using platform::CStr;
using platform::Left;
using platform::Len;
using platform::LockType;
using platform::Recordset;
using platform::Where;

namespace {

// The password a member row carried while an earlier version of the tutor added it; a row that
// still has it was left by an interrupted addition.
const char* const kTemporaryPassword = "vonaJX";

struct NewMember {
    std::string number;  // three digits
    std::string id;
};

// Adds a member row to the member table `TABLENAME` and gives it its member ID; `cnn` runs a unit
// of work, so no other copy of the tutor ever sees the row half made. The row is found again only
// by its own key.
NewMember addMemberRow(const std::string& first, const std::string& last, bool teacher)
{
    rs = std::make_shared<Recordset>();
    rs->Open(cnn, TABLENAME, Where::equals("password", kTemporaryPassword), LockType::Pessimistic);
    while (!rs->isEOF()) {
        rs->Delete();
        rs->MoveNext();
    }
    const auto addRow = [&] {
        rs->AddNew();
        rs->setField("First", first);
        rs->setField("Last", last);
        rs->Update();
        return CLng(rs->Fields("NUMber").num());
    };
    std::int32_t number = addRow();
    if (number == 1 && !teacher) {
        // Number 001 is the class teacher's, and with it the teacher page: a student never takes
        // it, even in a class that has no teacher row. The engine gives numbers only once, so the
        // row added again gets the next one.
        rs->Delete();
        number = addRow();
    }
    // A student's member ID names his grade table, which is made next: a number whose ID a password
    // changed on the teacher page gave to another member's table (or that names anything else in
    // the file) is passed over the same way, so that the new member's row never names a table that
    // is not his.
    for (std::string id = memberIDOf(first, last, classCODE, number);
         !teacher && !id.empty() && gradeTableOfRow({classCODE, number}, id).verdict != RowGradeTable::Verdict::Missing;
         id = memberIDOf(first, last, classCODE, number)) {
        rs->Delete();
        number = addRow();
    }

    v = CStr(number);
    while (Len(v) < 3) v = "0" + v;
    NewMember member{v, memberIDOf(first, last, classCODE, number)};
    if (member.id.empty()) {
        // A member ID has room for three digits: the row goes again and the member gets no ID.
        rs->Delete();
        rs->Close();
        return member;
    }
    rs->setField("Password", member.id);
    rs->Update();
    rs->Close();
    return member;
}

// Adds a member to the member table `TABLENAME` with his member ID, in a unit of work of its own
// or of the caller's.
NewMember addMember(const std::string& first, const std::string& last, bool teacher)
{
    reopenCnn();
    NewMember member;
    cnn->inTransaction([&] { member = addMemberRow(first, last, teacher); });
    return member;
}

// Ends a unit of work without keeping anything of it.
struct Refusal {
    int reason;
};

}  // namespace

void ADDCLASStoCLASSES()
{
    reopenCnn();
    // Kept only once written: the teacher page's grids show `rsCLASSES`.
    auto classes = std::make_shared<Recordset>();
    classes->Open(cnn, "Classes", {}, LockType::Pessimistic);
    classes->AddNew();
    classes->setField("ClassName", nameBoxes().text(NameBox::txtteacherTHECLASS));
    classes->setField("First", nameBoxes().text(NameBox::txtTEACHERfirst));
    classes->setField("Last", nameBoxes().text(NameBox::txtTeacherLast));
    classes->Update();
    rsCLASSES = classes;
    v = CStr(CLng(rsCLASSES->Fields("NUMber").num()));
    if (Len(v) == 1) v = "0" + v;
    classCODE = v;
}

void ADDteachertoCLASSLIST()
{
    TABLENAME = platform::RTrim(nameBoxes().text(NameBox::txtteacherTHECLASS));
    const NewMember teacher =
        addMember(nameBoxes().text(NameBox::txtTEACHERfirst), nameBoxes().text(NameBox::txtTeacherLast), true);
    TeacherPW = teacher.id;
    PW = teacher.id;
}

void ADDstudenttoCLASSLIST()
{
    const NewMember student =
        addMember(nameBoxes().text(NameBox::txtSTUDENTfirst), nameBoxes().text(NameBox::txtSTUDENTlast), false);
    studentCODE = student.number;
    StudentPW = student.id;
    PW = student.id;
}

ClassCreation createClassWithTeacher()
{
    const std::string first = nameBoxes().text(NameBox::txtTEACHERfirst);
    const std::string last = nameBoxes().text(NameBox::txtTeacherLast);
    try {
        const bool written = withClassDatabase([&] {
            ADDCLASStoCLASSES();
            // Class codes have two digits: a hundredth class cannot be given one.
            if (Len(classCODE) > 2) throw Refusal{static_cast<int>(ClassCreation::NoClassNumberLeft)};
            createCLASSlist();
            ADDteachertoCLASSLIST();
            pwNAME = first + " " + last;
            createGRADEtable();
            createZEROgrades();
        });
        return written ? ClassCreation::Created : ClassCreation::Failed;
    } catch (const Refusal& refusal) {
        return static_cast<ClassCreation>(refusal.reason);
    }
}

Enrolment registerStudentWithGrades(const std::string& first, const std::string& last, bool refuseDuplicate)
{
    // What the shared state held before: an enrolment that is not kept names nobody.
    const std::string studentPW = StudentPW, code = studentCODE, pw = PW;
    Enrolment result = Enrolment::Registered;
    try {
        const bool written = withClassDatabase([&] {
            if (refuseDuplicate) {
                // Read in the same unit as the writing, so two copies cannot both find the names new.
                Recordset same;
                same.Open(cnn, TABLENAME, Where::equals("First", first) && Where::equals("Last", last));
                const bool registered = !same.isEOF();
                same.Close();
                if (registered) throw Refusal{static_cast<int>(Enrolment::AlreadyRegistered)};
            }
            ADDstudenttoCLASSLIST();
            if (PW.empty()) throw Refusal{static_cast<int>(Enrolment::NoNumberLeft)};
            pwNAME = first + " " + last;
            createGRADEtable();
            createZEROgrades();
        });
        if (!written) result = Enrolment::Failed;
    } catch (const Refusal& refusal) {
        result = static_cast<Enrolment>(refusal.reason);
    }
    if (result != Enrolment::Registered) {
        StudentPW = studentPW;
        studentCODE = code;
        PW = pw;
    }
    return result;
}

namespace {

// The member of the current row of `row`, a recordset on the member table `table` of the class
// with the class code `classCode`.
ClassMember memberOfRow(const std::string& table, const std::string& classCode, const Recordset& row)
{
    // A member number that a hand edit put past the numbers the engine gives counts as none.
    const platform::Variant number = row.Fields("NUMber");
    const bool given = number.isNumber() && number.num() >= 0 && number.num() <= std::numeric_limits<std::int32_t>::max();
    const RowValues values = rowValues(row);
    return {table,
            classCode,
            row.Fields("Password").str(),
            row.Fields("First").str(),
            row.Fields("Last").str(),
            given ? static_cast<std::int32_t>(number.num()) : 0,
            memberRowDamage(table, values),
            memberOfRowWords(values)};
}

// A class number as a class code: two digits.
std::string classCodeOf(double number)
{
    std::string code = CStr(CLng(number));
    if (Len(code) == 1) code = "0" + code;
    return code;
}

// The members of the rows that `where` finds in the member table `table` (as memberTableOfClassRow
// opened it) of the class whose class code is `classCode`, in the table's order. Only the first is
// read when `firstOnly`.
std::vector<ClassMember> membersIn(const std::string& table, const std::string& classCode, const Where& where,
                                   bool firstOnly)
{
    std::vector<ClassMember> members;
    Recordset rows;
    rows.Open(cnn, table, where);
    for (; !rows.isEOF() && !(firstOnly && !members.empty()); rows.MoveNext())
        members.push_back(memberOfRow(table, classCode, rows));
    rows.Close();
    return members;
}

std::optional<ClassMember> memberIn(const std::string& table, const std::string& classCode, const Where& where)
{
    std::vector<ClassMember> members = membersIn(table, classCode, where, true);
    if (members.empty()) return std::nullopt;
    return std::move(members.front());
}

// The members whose password is `password`, class by class in the order of `Classes`. A class row
// that opens no member list (memberTableOfClassRow) is passed over.
std::vector<ClassMember> membersNamed(const std::string& password, bool firstOnly)
{
    if (password.empty()) return {};
    const std::vector<RowValues> classes = readClassRows();
    std::vector<ClassMember> members;
    for (const RowValues& row : classes) {
        const ClassMemberTable opened = memberTableOfClassRow(row, classes);
        if (!opened.opensMembers()) continue;
        for (ClassMember& member : membersIn(opened.table, opened.classCode, Where::equals("password", password), firstOnly)) {
            members.push_back(std::move(member));
            if (firstOnly) return members;
        }
    }
    return members;
}

}  // namespace

std::optional<ClassMember> memberWithPassword(const std::string& password)
{
    std::vector<ClassMember> members = membersNamed(password, true);
    if (members.empty()) return std::nullopt;
    return std::move(members.front());
}

std::vector<ClassMember> membersWithPassword(const std::string& password) { return membersNamed(password, false); }

std::optional<ClassMember> defaultClassMember(std::int32_t number, std::string* classDamage)
{
    const std::optional<ClassMemberTable> opened = memberTableOfClass(1);
    if (!opened) return std::nullopt;
    if (!opened->opensMembers()) {
        if (classDamage) *classDamage = opened->damage;
        return std::nullopt;
    }
    return memberIn(opened->table, kDefaultClassCode, Where::equals("NUMber", number));
}

std::optional<std::pair<int, int>> memberIDNumbers(const std::string& memberID)
{
    if (Len(memberID) != 7) return std::nullopt;
    const std::string digits = memberID.substr(2);
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    return std::pair{std::stoi(digits.substr(0, 2)), std::stoi(digits.substr(2))};
}

std::optional<ClassMember> memberByNumbers(int classNumber, int memberNumber)
{
    const std::optional<ClassMemberTable> opened = memberTableOfClass(classNumber);
    if (!opened || !opened->opensMembers()) return std::nullopt;
    return memberIn(opened->table, opened->classCode, Where::equals("NUMber", memberNumber));
}

namespace {

// The member table last found for a class number through the connection's opening of the file.
// A class row's member table never changes while the tutor runs (no class is renamed, dropped or
// given a number again; a new class takes a new number), so the lesson, which reads its member's
// row at every answer, finds the table once for each opening of the connection.
struct KnownMemberTable {
    long long session = 0;
    int classNumber = 0;
    std::string table;
};

std::optional<KnownMemberTable>& knownMemberTable()
{
    static std::optional<KnownMemberTable> known;
    return known;
}

std::optional<std::string> memberTableForMemberRow(int classNumber)
{
    const long long session = cnn->session();
    std::optional<KnownMemberTable>& known = knownMemberTable();
    if (known && known->session == session && known->classNumber == classNumber) return known->table;
    const std::optional<ClassMemberTable> opened = memberTableOfClass(classNumber);
    if (!opened || !opened->opensMembers()) return std::nullopt;
    known = KnownMemberTable{session, classNumber, opened->table};
    return opened->table;
}

}  // namespace

std::optional<std::string> passwordOfMemberRow(int classNumber, int memberNumber)
{
    const std::optional<std::string> table = memberTableForMemberRow(classNumber);
    if (!table) return std::nullopt;
    Recordset row;
    row.Open(cnn, *table, Where::equals("NUMber", memberNumber));
    std::optional<std::string> password;
    if (!row.isEOF()) password = row.Fields("Password").str();
    row.Close();
    if (password && platform::Trim(*password).empty()) password.reset();
    return password;
}

std::optional<ClassMember> memberByID(const std::string& memberID)
{
    const std::optional<std::pair<int, int>> numbers = memberIDNumbers(memberID);
    if (!numbers) return std::nullopt;
    return memberByNumbers(numbers->first, numbers->second);
}

std::string memberNumberCode(std::int32_t number)
{
    std::string digits = CStr(number);
    while (Len(digits) < 3) digits = "0" + digits;
    return Len(digits) > 3 ? "" : digits;
}

std::string memberIDOf(const std::string& first, const std::string& last, const std::string& classCode,
                       std::int32_t number)
{
    const std::string digits = memberNumberCode(number);
    if (digits.empty()) return "";
    return Left(first, 1) + Left(last, 1) + classCode + digits;
}

StandaloneStudent defaultClassStudent()
{
    StandaloneStudent found;
    const std::optional<std::string> table = platform::Catalog(cnn).findTable(kDefaultClassName);
    if (!table) return found;
    std::vector<ClassMember> members;
    {
        Recordset rows;
        rows.Open(cnn, *table);
        // The rows come in the order of their member numbers.
        for (; !rows.isEOF(); rows.MoveNext()) {
            ClassMember member = memberOfRow(*table, kDefaultClassCode, rows);
            const std::string& password = member.password;
            if (member.number <= 1 || platform::UCase(password) == platform::UCase(kTemporaryPassword)) continue;
            // A member row without a password names no grade table: it is passed over, and said.
            if (platform::Trim(password).empty()) {
                found.passedOver.push_back(memberRowWithoutPassword(*table, rowValues(rows)));
                continue;
            }
            members.push_back(std::move(member));
        }
        rows.Close();
    }
    for (ClassMember& member : members) {
        const RowGradeTable named = gradeTableOfRow({member.classCode, member.number}, member.password);
        if (named.refused()) {
            if (!named.idDamage.empty()) found.passedOver.push_back(named.idDamage);
            found.passedOver.push_back(rowNamesTableWords(member, named));
            found.refusedRow = true;
            continue;
        }
        found.student = std::move(member);
        break;
    }
    return found;
}

namespace {

// What `damageOf` finds wrong with each row of `rows`, in their order; `rows` ends at its first row.
std::vector<std::string> eachRowDamage(Recordset& rows, const std::function<std::string(const RowValues&)>& damageOf)
{
    std::vector<std::string> damages;
    for (rows.MoveFirst(); !rows.isEOF(); rows.MoveNext()) {
        std::string damage = damageOf(rowValues(rows));
        if (!damage.empty()) damages.push_back(std::move(damage));
    }
    rows.MoveFirst();
    return damages;
}

}  // namespace

std::vector<std::string> classRowDamages(Recordset& classes)
{
    const std::vector<RowValues> rows = everyRowValues(classes);
    std::vector<std::string> damages;
    for (const RowValues& row : rows) {
        std::string damage = memberTableOfClassRow(row, rows).damage;
        // Two rows that name one member table are one damage, told once.
        if (!damage.empty() && std::find(damages.begin(), damages.end(), damage) == damages.end())
            damages.push_back(std::move(damage));
    }
    return damages;
}

std::vector<RowValues> readClassRows()
{
    Recordset classes;
    classes.Open(cnn, "Classes");
    std::vector<RowValues> rows = everyRowValues(classes);
    classes.Close();
    return rows;
}

namespace {

// The class number of a row of Classes; nothing when it holds none.
std::optional<double> classNumberOf(const RowValues& row)
{
    const std::optional<platform::Variant> number = row.value("NUMber");
    if (!number || !number->isNumber()) return std::nullopt;
    return number->num();
}

std::string classNameOf(const RowValues& row)
{
    const std::optional<platform::Variant> name = row.value("ClassName");
    return name && name->isText() ? platform::RTrim(name->str()) : std::string();
}

// What keeps a name from naming a member table, in the words that follow "by a name that".
std::string tableNameFaultWords(platform::TableNameFault fault)
{
    switch (fault) {
    case platform::TableNameFault::Empty: return "is empty";
    case platform::TableNameFault::TooLong: return "is longer than a table name can be";
    case platform::TableNameFault::ControlCharacter: return "holds a control character";
    case platform::TableNameFault::Quote: return "holds a quote";
    case platform::TableNameFault::Reserved: return "the database keeps for itself";
    case platform::TableNameFault::None: break;
    }
    return {};
}

// "02 and 03", "02, 03 and 05".
std::string codesInWords(const std::vector<std::string>& codes)
{
    std::string words;
    for (std::size_t n = 0; n < codes.size(); ++n) {
        if (n > 0) words += n + 1 == codes.size() ? " and " : ", ";
        words += codes[n];
    }
    return words;
}

}  // namespace

ClassMemberTable memberTableOfClassRow(const RowValues& row, const std::vector<RowValues>& classes)
{
    ClassMemberTable opened;
    opened.damage = classRowDamage(row);
    if (!opened.damage.empty()) return opened;
    const std::optional<double> number = classNumberOf(row);
    opened.classCode = number ? classCodeOf(*number) : std::string();
    // A name that no table can have is never looked up, nor built into a statement.
    const std::string name = classNameOf(row);
    if (const platform::TableNameFault fault = platform::tableNameFault(name); fault != platform::TableNameFault::None) {
        opened.damage = "the table Classes names the member table of class " + opened.classCode + " by a name that " +
                        tableNameFaultWords(fault);
        return opened;
    }
    const std::optional<std::string> table = platform::Catalog(cnn).findTable(name);
    if (!table) {
        opened.damage = "the table Classes names the member table " + name + " for class " + opened.classCode +
                        ", and the class database holds no table of that name";
        return opened;
    }
    // A member list is one class's: another row that names the same table makes the members of
    // neither row certain. The row made first still leads to the members already in the table.
    std::vector<std::pair<double, std::string>> naming;
    for (const RowValues& other : classes) {
        const std::optional<double> otherNumber = classNumberOf(other);
        if (!otherNumber || !classRowDamage(other).empty() || !sameNameAnyCase(classNameOf(other), name)) continue;
        naming.emplace_back(*otherNumber, classCodeOf(*otherNumber));
    }
    if (naming.size() > 1) {
        std::sort(naming.begin(), naming.end());
        std::vector<std::string> codes;
        for (const auto& [n, code] : naming) codes.push_back(code);
        opened.damage = "the table Classes names the member table " + *table + " for the classes " + codesInWords(codes) +
                        ", and a member list belongs to one class only";
        opened.firstOfShared = number && naming.front().first == *number;
    }
    opened.table = *table;
    return opened;
}

std::optional<ClassMemberTable> memberTableOfClass(double number)
{
    const std::vector<RowValues> classes = readClassRows();
    for (const RowValues& row : classes)
        if (classNumberOf(row) == number) return memberTableOfClassRow(row, classes);
    return std::nullopt;
}

std::vector<std::string> memberRowDamages(const std::string& className, Recordset& members)
{
    return eachRowDamage(members, [&className](const RowValues& row) { return memberRowDamage(className, row); });
}

bool SHOWtheCLASSES()
{
    auto classes = std::make_shared<Recordset>();
    std::vector<std::string> damages;
    const bool read = readClassDatabase([&classes, &damages] {
        openDBVovevez();
        TABLENAME = "classes";
        classes->Open(cnn, TABLENAME);
        if (classes->RecordCount() >= 1) {
            classes->MoveFirst();
            classes->Requery();
        }
        // Looks the member tables up in the file.
        damages = classRowDamages(*classes);
    });
    if (!read) return false;
    rsCLASSES = classes;
    ClassesGrid* grid = rosterViews().classesGrid ? rosterViews().classesGrid() : nullptr;
    if (grid) grid->bind(rsCLASSES);
    if (rsCLASSES->RecordCount() >= 1) {
        if (grid) {
            grid->setColumnWidth(2, 1800);
            grid->Refresh();
        }
        rsCLASSES->MoveFirst();
    }
    tellClassDatabaseDamage(damages);
    return true;
}

}  // namespace vovevez
