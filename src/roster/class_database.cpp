#include "roster/class_database.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <limits>
#include <source_location>

#include "core/shared_state.h"
#include "platform/database.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "roster/classes_members.h"
#include "roster/roster_views.h"

namespace vovevez {

using platform::Catalog;
using platform::fromCp1252;
using platform::toCp1252;
using platform::Column;
using platform::ColumnType;
using platform::Table;

namespace {

Column text(const char* name, int size, std::optional<bool> nullable = std::nullopt)
{
    Column column;
    column.name = name;
    column.type = ColumnType::Text;
    column.size = size;
    column.nullable = nullable;
    return column;
}

Column number(const std::string& name, ColumnType type, std::optional<bool> nullable = std::nullopt)
{
    Column column;
    column.name = name;
    column.type = type;
    column.nullable = nullable;
    return column;
}

Column autoNumber(const char* name, std::optional<bool> nullable = std::nullopt)
{
    Column column = number(name, ColumnType::Long, nullable);
    column.autoIncrement = true;
    return column;
}

platform::Index primaryKey(const char* column) { return {"PrimaryKey", column, true, true}; }

Table classesTable()
{
    Table table;
    table.name = "Classes";
    table.columns = {text("ClassName", 50, false), text("First", 25), text("Last", 25), autoNumber("NUMber")};
    table.indexes = {primaryKey("NUMber")};
    return table;
}

Table newPasswordsTable()
{
    Table table;
    table.name = "NewPasswords";
    table.columns = {text("NewPassword", 20, false), text("OldPassword", 7), text("Comments", 25), autoNumber("NUMber")};
    table.indexes = {primaryKey("NUMber")};
    return table;
}

// The class name is also kept in `Classes`.ClassName, so it must fit there.
Table memberTable(const std::string& className)
{
    Table table;
    table.name = className;
    table.maxNameLength = 50;
    table.columns = {text("Password", 7), autoNumber("NUMber", false), text("First", 25, false),
                     text("Last", 25, false), text("TextBook", 3, true)};
    table.indexes = {{"ClassID", "Password", false, true}, primaryKey("NUMber")};
    return table;
}

// The column type of a grade row's count (see gradeCountLimit).
ColumnType gradeCountType(int level, char count) { return level == 8 && count == 'T' ? ColumnType::Long : ColumnType::Short; }

// The member ID is also kept in the member's Password, so it must fit there.
Table gradeTable(const std::string& memberID, const std::string& fullName)
{
    Table table;
    table.name = memberID;
    table.maxNameLength = 7;
    Column chapter = number("Chapter", ColumnType::Short);
    chapter.description = fullName;
    Column codes = text("Codes", 50);
    codes.description = memberID;
    table.columns = {chapter, codes};
    for (int n = 1; n <= 8; ++n) {
        const std::string level = "L" + std::to_string(n);
        table.columns.push_back(number(level + "done", ColumnType::YesNo, n == 1 ? std::nullopt : std::optional<bool>(false)));
        table.columns.push_back(number(level + "R", gradeCountType(n, 'R')));
        table.columns.push_back(number(level + "T", gradeCountType(n, 'T')));
    }
    table.columns.push_back(number("LastLevel", ColumnType::Short));
    table.columns.push_back(number("Lesson", ColumnType::Short));
    table.columns.push_back(autoNumber("Record"));
    table.indexes = {primaryKey("Record")};
    return table;
}

}  // namespace

std::string connectionTextFor(const std::string& fileName) { return "Data Source=" + fileName; }

platform::Where gradeRowKey(long chapter, long lesson)
{
    return platform::Where::equals("chapter", chapter) && platform::Where::equals("lesson", lesson);
}

std::int32_t gradeCountLimit(int level, char count)
{
    return gradeCountType(level, count) == ColumnType::Long ? std::numeric_limits<std::int32_t>::max()
                                                            : std::numeric_limits<std::int16_t>::max();
}

void reopenCnn()
{
    // Closing would undo the unit of work that runs on it.
    if (cnn && cnn->isOpen() && (cnn->inUnitOfWork() || cnn->isOpenOn(strCNN))) return;
    if (!cnn) cnn = std::make_shared<platform::Connection>();
    if (cnn->isOpen()) cnn->Close();
    cnn->Open(strCNN);
}

namespace {

void appendRosterTables()
{
    Catalog(cnn).Append(classesTable());
    Catalog(cnn).Append(newPasswordsTable());
}

}  // namespace

void createDB()
{
    Catalog::Create(strCNN);
    reopenCnn();
    cnn->inTransaction(appendRosterTables);
}

void createCLASSlist()
{
    reopenCnn();
    Catalog(cnn).Append(memberTable(platform::RTrim(nameBoxes().text(NameBox::txtteacherTHECLASS))));
}

void createGRADEtable()
{
    reopenCnn();
    Catalog(cnn).Append(gradeTable(PW, pwNAME));
}

void createZEROgrades()
{
    reopenCnn();
    TABLENAME = PW;
    if (!rs) rs = std::make_shared<platform::Recordset>();
    rs->Open(cnn, TABLENAME, {}, platform::LockType::Pessimistic);
    // One unit of work: a member never keeps a grade table with only some of its rows.
    cnn->inTransaction([] {
        for (chapterNUMBER = 1; chapterNUMBER <= 20; ++chapterNUMBER) {
            for (lessonNUMBER = 1; lessonNUMBER <= 15; ++lessonNUMBER) {
                rs->AddNew();
                for (int n = 1; n <= 8; ++n) {
                    rs->setField("L" + std::to_string(n) + "R", 0);
                    rs->setField("L" + std::to_string(n) + "T", 0);
                }
                rs->setField("LastLevel", 1);
                rs->setField("Chapter", chapterNUMBER);
                rs->setField("Lesson", lessonNUMBER);
                rs->Update();
            }
        }
    });
    if (rs->isOpen()) rs->Close();
}

void checkFORtable(const std::string& name)
{
    if (!cnn || !cnn->isOpen()) platform::raiseError(platform::errObjectClosed, "Operation is not allowed when the object is closed.");
    tableEXISTS = Catalog(cnn).findTable(name).has_value();
}

bool isGradeTable(const std::string& name)
{
    // The columns alone tell; the grade rows are not read.
    int found = 0;
    for (const std::string& column : Catalog(cnn).columnNames(name)) {
        const std::string field = platform::UCase(column);
        if (field == "CHAPTER" || field == "CODES" || field == "LESSON" || field == "LASTLEVEL") ++found;
    }
    return found == 4;
}

std::optional<std::string> gradeTableDescription(const std::string& table, const std::string& column)
{
    try {
        return Catalog(cnn).columnDescription(table, column);
    } catch (const platform::RuntimeFailure& failure) {
        // A description that the file failed to give is the file's failure, which is told as
        // such, never taken for a table that stores none.
        if (platform::storageProblemOf(failure) != platform::StorageProblem::None) throw;
        return std::nullopt;
    }
}

namespace {

// A grade table that is not whole: a failure of the class database's file, told like a damaged
// file in the words that say what is wrong.
class DamagedGradeTable : public platform::RuntimeFailure {
public:
    DamagedGradeTable(const std::string& words, std::source_location where = std::source_location::current())
        : RuntimeFailure(platform::errDatabaseDamaged, words, where)
    {
    }
};

// The member whose grade table it is, as the table's description of Chapter names him.
std::string gradeTableMember(const std::string& table)
{
    const std::optional<std::string> name = gradeTableDescription(table, "Chapter");
    if (name && !platform::Trim(*name).empty()) return "the grade table of " + platform::Trim(*name);
    return "a member's grade table";
}

}  // namespace

std::string gradeTableDamage(const std::string& table)
{
    const std::vector<std::string> found = Catalog(cnn).columnNames(table);
    const std::vector<Column>& layout = gradeTable(table, "").columns;
    for (std::size_t ordinal = 0; ordinal < layout.size(); ++ordinal) {
        const std::string wanted = platform::UCase(layout[ordinal].name);
        if (ordinal < found.size() && platform::UCase(found[ordinal]) == wanted) continue;
        const bool elsewhere = std::any_of(found.begin(), found.end(),
                                           [&wanted](const std::string& name) { return platform::UCase(name) == wanted; });
        return gradeTableMember(table) + (elsewhere ? " has its column " + layout[ordinal].name + " out of its place"
                                                    : " has no column " + layout[ordinal].name);
    }
    return {};
}

void requireWholeGradeTable(const std::string& table)
{
    const std::string damage = gradeTableDamage(table);
    if (!damage.empty()) raiseDamagedGradeTable(damage);
}

void raiseDamagedGradeTable(const std::string& damage) { throw DamagedGradeTable(damage); }

std::optional<std::string> defaultTeacherID()
{
    openDBVovevez();
    platform::Recordset row;
    row.Open(cnn, "Classes", platform::Where::equals("NUMber", 1));
    if (row.isEOF()) return std::nullopt;
    const std::string className = platform::RTrim(row.Fields("ClassName").str());
    row.Close();
    if (!Catalog(cnn).findTable(className)) return std::nullopt;
    row.Open(cnn, className, platform::Where::equals("NUMber", 1));
    if (row.isEOF()) return std::nullopt;
    const std::string id = row.Fields("Password").str();
    row.Close();
    if (id.empty()) return std::nullopt;
    return id;
}

void openDBVovevez()
{
    // Replacing the connection would undo the unit of work that runs on it.
    if (cnn && cnn->isOpen() && cnn->inUnitOfWork()) return;
    if (cnn && cnn->isOpen()) cnn->Close();
    cnn = std::make_shared<platform::Connection>();
    cnn->Open(connectionTextFor(dbNAME));
}

std::vector<std::string> createFirstDatabase()
{
    platform::NewDatabaseFile file(dbNAME);
    try {
        Catalog::Create(strCNN);
        reopenCnn();
        // One unit of work goes to the disk once, rather than once for every table and row set.
        cnn->inTransaction([] {
            appendRosterTables();
            nameBoxes().setText(NameBox::txtteacherTHECLASS, "vovevez");
            nameBoxes().setText(NameBox::txtTEACHERfirst, "Professor ");
            nameBoxes().setText(NameBox::txtTeacherLast, "Devuzudo");
            ADDCLASStoCLASSES();
            createCLASSlist();
            ADDteachertoCLASSLIST();
            createGRADEtable();
            createZEROgrades();
        });
    } catch (const platform::RuntimeFailure&) {
        // The scratch file goes with `file`; no connection stays open on it.
        if (cnn && cnn->isOpen()) cnn->Close();
        throw;
    }
    // The finished file goes into place closed; the shared connection then opens it there.
    cnn->Close();
    std::vector<std::string> movedAside = file.commit();
    cnn->Open(strCNN);
    return movedAside;
}

namespace {

std::string classDatabasePath() { return toCp1252(QDir::toNativeSeparators(QFileInfo(fromCp1252(dbNAME)).absoluteFilePath())); }

}  // namespace

std::string classDatabaseProblem(std::shared_ptr<platform::Connection>* checked)
{
    const std::string file = classDatabasePath();
    if (QFileInfo(fromCp1252(dbNAME)).isDir()) return "The class database " + file + " is a folder, not a file.";
    try {
        auto connection = std::make_shared<platform::Connection>();
        connection->Open(strCNN);
        const Catalog catalog(connection);
        const std::string damage = catalog.damage();
        if (!damage.empty()) return "The class database " + file + " is damaged: " + damage + ".";
        for (const char* table : {"Classes", "NewPasswords"}) {
            if (!catalog.findTable(table))
                return "The class database " + file + " has no table " + table + ", which every class database has.";
        }
        if (checked) *checked = connection;
    } catch (const platform::RuntimeFailure& failure) {
        const std::string words = storageProblemInWords(failure, ClassDatabaseUse::Read);
        if (!words.empty()) return words;
        return "The class database " + file + " cannot be read (" + failure.description() + ").";
    }
    return {};
}

std::string storageProblemInWords(const platform::RuntimeFailure& failure, ClassDatabaseUse use)
{
    const std::string file = "The class database " + classDatabasePath();
    const bool reading = use == ClassDatabaseUse::Read;
    // A grade table that is not whole says what is wrong with it.
    if (const auto* damaged = dynamic_cast<const DamagedGradeTable*>(&failure))
        return file + " is damaged: " + damaged->description() + ".";
    switch (platform::storageProblemOf(failure)) {
    case platform::StorageProblem::None: return {};
    case platform::StorageProblem::Busy:
        return "The class database is busy, try again in a moment: another copy of Vovevez is writing to " +
               classDatabasePath() + ".";
    case platform::StorageProblem::ReadOnly: return file + " cannot be written: the file or its folder is read-only.";
    case platform::StorageProblem::DiskFull: return file + " cannot be written: the disk is full.";
    case platform::StorageProblem::DiskError:
        return file + (reading ? " cannot be read" : " cannot be written") + ": the disk reported an error.";
    case platform::StorageProblem::NotADatabase: return file + " is not a database file.";
    case platform::StorageProblem::Damaged: return file + " is damaged.";
    case platform::StorageProblem::CannotOpen:
        // A journal that cannot be made beside the file fails the same way as the file itself.
        return file + " cannot be opened or written: check that it is a file that can be read and written, in a "
                      "folder that can be written.";
    }
    return {};
}

std::string classDatabaseTrouble(const std::function<void()>& work, ClassDatabaseUse use)
{
    try {
        work();
        return {};
    } catch (const platform::RuntimeFailure& failure) {
        std::string words = storageProblemInWords(failure, use);
        if (words.empty()) throw;
        // A row the work was writing is given up with the rest.
        if (rs && rs->isOpen()) {
            rs->CancelUpdate();
            rs->Close();
        }
        return words;
    }
}

bool withClassDatabase(const std::function<void()>& work)
{
    const std::string words = classDatabaseTrouble(
        [&work] {
            reopenCnn();
            cnn->inTransaction(work);
        },
        ClassDatabaseUse::Write);
    if (words.empty()) return true;
    platform::MsgBox(words + "\r\n" + "Nothing was changed.");
    return false;
}

bool readClassDatabase(const std::function<void()>& read)
{
    // The unit of work must see the failure to undo what it wrote.
    if (cnn && cnn->isOpen() && cnn->inUnitOfWork()) {
        read();
        return true;
    }
    const std::string words = classDatabaseTrouble(read, ClassDatabaseUse::Read);
    if (words.empty()) return true;
    platform::MsgBox(words);
    return false;
}

}  // namespace vovevez
