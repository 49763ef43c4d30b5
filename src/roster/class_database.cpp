#include "roster/class_database.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <limits>
#include <source_location>

#include "core/shared_state.h"
#include "platform/database.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "roster/classes_members.h"
#include "roster/roster_views.h"

namespace vovevez {

bool sameNameAnyCase(const std::string& a, const std::string& b) { return platform::UCase(a) == platform::UCase(b); }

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

namespace {

// The columns of a grade table's layout, in their order.
const std::vector<Column>& gradeLayout()
{
    static const std::vector<Column> layout = gradeTable("", "").columns;
    return layout;
}

const std::vector<Column>& memberLayout()
{
    static const std::vector<Column> layout = memberTable("").columns;
    return layout;
}

const std::vector<Column>& classesLayout()
{
    static const std::vector<Column> layout = classesTable().columns;
    return layout;
}

const std::vector<Column>& newPasswordsLayout()
{
    static const std::vector<Column> layout = newPasswordsTable().columns;
    return layout;
}

// The column of that name (in any letter case) in a layout; nothing when the layout has none.
const Column* layoutColumn(const std::vector<Column>& layout, const std::string& name)
{
    const auto found =
        std::find_if(layout.begin(), layout.end(), [&name](const Column& c) { return sameNameAnyCase(c.name, name); });
    return found == layout.end() ? nullptr : &*found;
}

bool inLayout(const std::string& column) { return layoutColumn(gradeLayout(), column) != nullptr; }

bool hasGradeColumns(const Catalog& catalog, const std::string& name)
{
    // The columns alone tell; the grade rows are not read.
    const std::vector<std::string> columns = catalog.columnNames(name);
    return std::any_of(columns.begin(), columns.end(), inLayout);
}

// A class's member table: its columns are those of the layout, in their order.
bool hasMemberColumns(const Catalog& catalog, const std::string& name)
{
    const std::vector<std::string> columns = catalog.columnNames(name);
    const std::vector<Column>& layout = memberLayout();
    return std::equal(columns.begin(), columns.end(), layout.begin(), layout.end(),
                      [](const std::string& found, const Column& wanted) {
                          return sameNameAnyCase(found, wanted.name);
                      });
}

// The tables whose rows' readers tell a value that its column cannot hold, and keep it from what
// needs that row only: grade tables, member tables, Classes, the records of password changes and
// the table of column descriptions, where the members' names and IDs are kept.
bool valuesToldByReaders(const Catalog& catalog, const std::string& table)
{
    return sameNameAnyCase(table, "Classes") || sameNameAnyCase(table, "NewPasswords") ||
           sameNameAnyCase(table, platform::kDescriptionsTable) ||
           hasGradeColumns(catalog, table) || hasMemberColumns(catalog, table);
}

}  // namespace

bool isGradeTable(const std::string& name) { return hasGradeColumns(Catalog(cnn), name); }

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

// A class database that a hand edit damaged: a failure of its file, told like a damaged file in
// the words that say what is wrong.
class DamagedClassDatabase : public platform::RuntimeFailure {
public:
    DamagedClassDatabase(const std::string& words, std::source_location where = std::source_location::current())
        : RuntimeFailure(platform::errDatabaseDamaged, words, where)
    {
    }
};

}  // namespace

std::string gradeTableMember(const std::string& table)
{
    std::optional<std::string> name;
    const bool found = Catalog(cnn).findTable(table).has_value();
    if (found) name = gradeTableDescription(table, "Chapter");
    if (!name || platform::Trim(*name).empty()) {
        // His row in his class, found by the password that names the table, or else by the member
        // ID that the table keeps (a record of a password change may lead to a table that kept
        // its first name).
        std::optional<ClassMember> member = memberWithPassword(table);
        if (!member && found) {
            if (const std::optional<std::string> memberID = gradeTableDescription(table, "Codes")) member = memberByID(*memberID);
        }
        if (member) name = member->first + " " + member->last;
    }
    if (name && !platform::Trim(*name).empty()) return "the grade table of " + platform::Trim(*name);
    return "a member's grade table";
}

namespace {

bool isCountColumn(const std::string& field, int& level, char& count)
{
    if (field.size() != 3 || field[0] != 'L' || field[1] < '1' || field[1] > '8' || (field[2] != 'R' && field[2] != 'T'))
        return false;
    level = field[1] - '0';
    count = field[2];
    return true;
}

}  // namespace

bool holdsItsKind(const std::string& column, const platform::Variant& value)
{
    const Column* layout = layoutColumn(gradeLayout(), column);
    if (!layout) return true;
    if (!platform::columnTakes(*layout, value)) return false;
    const std::string field = platform::UCase(column);
    int level = 0;
    char count = 0;
    const bool isCount = isCountColumn(field, level, count);
    const bool isWhole16 = field == "CHAPTER" || field == "LESSON" || field == "LASTLEVEL";
    if (!isCount && !isWhole16) return true;
    if (!value.isNumber()) return false;
    const double x = value.num();
    if (x != std::floor(x)) return false;
    if (isCount) return x >= 0 && x <= gradeCountLimit(level, count);
    return x >= std::numeric_limits<std::int16_t>::min() && x <= std::numeric_limits<std::int16_t>::max();
}

std::string gradeTableDamage(const std::string& table)
{
    if (!Catalog(cnn).findTable(table)) return gradeTableMember(table) + " is missing";
    const std::vector<std::string> found = Catalog(cnn).columnNames(table);
    const std::vector<Column>& layout = gradeLayout();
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
    if (!damage.empty()) raiseDamagedClassDatabase(damage);
}

bool gradeRowsCanBeFound(const std::string& table)
{
    if (!Catalog(cnn).findTable(table)) return false;
    int key = 0;
    for (const std::string& column : Catalog(cnn).columnNames(table)) {
        const std::string field = platform::UCase(column);
        key += field == "CHAPTER" || field == "LESSON";
    }
    return key == 2;
}

void RowValues::set(const std::string& column, const platform::Variant& value)
{
    for (std::size_t n = 0; n < names.size() && n < values.size(); ++n)
        if (sameNameAnyCase(names[n], column)) values[n] = value;
}

std::optional<platform::Variant> RowValues::value(const std::string& column) const
{
    for (std::size_t n = 0; n < names.size() && n < values.size(); ++n)
        if (sameNameAnyCase(names[n], column)) return values[n];
    return std::nullopt;
}

std::vector<RowValues> everyRowValues(platform::Recordset& rows)
{
    std::vector<RowValues> all;
    for (rows.MoveFirst(); !rows.isEOF(); rows.MoveNext()) all.push_back(rowValues(rows));
    rows.MoveFirst();
    return all;
}

RowValues rowValues(const platform::Recordset& row)
{
    RowValues values;
    for (int n = 0; n < row.fieldCount(); ++n) {
        values.names.push_back(row.fieldName(n));
        values.values.push_back(row.Fields(n));
    }
    return values;
}

std::string gradeRowDamage(const std::string& table, long chapter, long lesson, const std::vector<RowValues>& found)
{
    const std::string row = "chapter " + std::to_string(chapter) + ", lesson " + std::to_string(lesson);
    if (found.empty()) return gradeTableMember(table) + " has no row for " + row;
    if (found.size() > 1) return gradeTableMember(table) + " has " + std::to_string(found.size()) + " rows for " + row;
    const RowValues& values = found.front();
    for (std::size_t n = 0; n < values.names.size() && n < values.values.size(); ++n) {
        if (holdsItsKind(values.names[n], values.values[n])) continue;
        if (values.values[n].isEmpty()) return gradeTableMember(table) + " has no value in column " + values.names[n] + " for " + row;
        return gradeTableMember(table) + " has a value that column " + values.names[n] + " cannot hold for " + row;
    }
    return {};
}

void requireWholeGradeRow(const std::string& table, long chapter, long lesson, platform::Recordset& rows)
{
    std::vector<RowValues> found;
    for (; !rows.isEOF(); rows.MoveNext()) found.push_back(rowValues(rows));
    if (!found.empty()) rows.MoveFirst();
    const std::string damage = gradeRowDamage(table, chapter, lesson, found);
    if (!damage.empty()) raiseDamagedClassDatabase(damage);
}

namespace {

// The value of a row's column (in any letter case); nothing when the row has no such column.
// What is wrong with the first value of a row that its column in `layout` cannot hold, in words
// that go after the table's name ("" for none): " has no value in column First".
std::string refusedValueWords(const std::vector<Column>& layout, const RowValues& row)
{
    for (std::size_t n = 0; n < row.names.size() && n < row.values.size(); ++n) {
        const Column* column = layoutColumn(layout, row.names[n]);
        if (!column || platform::columnTakes(*column, row.values[n])) continue;
        if (row.values[n].isEmpty()) return " has no value in column " + column->name;
        return " has a value that column " + column->name + " cannot hold";
    }
    return {};
}

// A text value of a row's column that its column takes and that is not blank.
std::optional<std::string> wholeText(const std::vector<Column>& layout, const RowValues& row, const std::string& column)
{
    const std::optional<platform::Variant> value = row.value(column);
    const Column* kept = layoutColumn(layout, column);
    if (!value || !value->isText() || !kept || !platform::columnTakes(*kept, *value)) return std::nullopt;
    const std::string text = platform::Trim(value->str());
    if (text.empty()) return std::nullopt;
    return text;
}

// The row's number (NUMber) with zeros in front up to `digits` characters; "" when it has none.
std::string rowNumberText(const RowValues& row, int digits)
{
    const std::optional<platform::Variant> number = row.value("NUMber");
    if (!number || !number->isNumber()) return {};
    std::string text = platform::CStr(number->num());
    while (static_cast<int>(text.size()) < digits) text = "0" + text;
    return text;
}

}  // namespace

std::string memberOfRowWords(const RowValues& row)
{
    const std::optional<std::string> first = wholeText(memberLayout(), row, "First");
    const std::optional<std::string> last = wholeText(memberLayout(), row, "Last");
    return first && last ? *first + " " + *last : "member " + rowNumberText(row, 3);
}

namespace {

// What is wrong with the member row `judged`, naming the member as the row `named` names him.
std::string memberRowWords(const std::string& className, const RowValues& judged, const RowValues& named)
{
    const std::string words = refusedValueWords(memberLayout(), judged);
    if (words.empty()) return {};
    return "the class " + platform::RTrim(className) + words + " for " + memberOfRowWords(named);
}

}  // namespace

std::string memberRowDamage(const std::string& className, const RowValues& row)
{
    return memberRowWords(className, row, row);
}

std::string memberRowWithoutPassword(const std::string& className, const RowValues& row)
{
    return "the class " + platform::RTrim(className) + " has no value in column Password for " + memberOfRowWords(row);
}

std::string passwordChangeRowDamage(const RowValues& row, const std::string& member)
{
    const std::string words = refusedValueWords(newPasswordsLayout(), row);
    if (words.empty()) return {};
    const std::string number = rowNumberText(row, 1);
    return "the table NewPasswords" + words + " for change " + (number.empty() ? std::string("?") : number) + " of " +
           (member.empty() ? std::string("a member's password") : "the password of " + member);
}

void requireWholeMemberRow(const std::string& className, const platform::Recordset& row,
                           const std::vector<std::pair<std::string, platform::Variant>>& written)
{
    // The member is named as he is before the change.
    const RowValues read = rowValues(row);
    RowValues values = read;
    for (const auto& [column, value] : written) values.set(column, value);
    const std::string damage = memberRowWords(className, values, read);
    if (!damage.empty()) raiseDamagedClassDatabase(damage);
}

std::string classRowDamage(const RowValues& row)
{
    const std::string words = refusedValueWords(classesLayout(), row);
    if (words.empty()) return {};
    const std::optional<std::string> name = wholeText(classesLayout(), row, "ClassName");
    return "the table Classes" + words + " for " + (name ? "the class " + *name : "class " + rowNumberText(row, 2));
}

void raiseDamagedClassDatabase(const std::string& damage) { throw DamagedClassDatabase(damage); }

std::optional<std::string> defaultTeacherID()
{
    openDBVovevez();
    const std::optional<ClassMember> teacher = defaultClassMember(1);
    if (!teacher || teacher->password.empty()) return std::nullopt;
    return teacher->password;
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
            nameBoxes().setText(NameBox::txtteacherTHECLASS, kDefaultClassName);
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
        // A value that its column cannot hold in a grade row, a member row or a class row is told
        // by the readers of that row when they come to it; it does not keep anyone from the others.
        const std::string damage =
            catalog.damage([&catalog](const std::string& table) { return valuesToldByReaders(catalog, table); });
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

std::string damagedClassDatabaseWords(const std::string& damage)
{
    return "The class database " + classDatabasePath() + " is damaged: " + damage + ".";
}

std::string damagedClassDatabaseText(const std::vector<std::string>& damages)
{
    std::string words;
    for (const std::string& damage : damages) {
        if (damage.empty()) continue;
        if (!words.empty()) words += "\r\n";
        words += damagedClassDatabaseWords(damage);
    }
    return words;
}

void tellClassDatabaseDamage(const std::vector<std::string>& damages)
{
    const std::string words = damagedClassDatabaseText(damages);
    if (!words.empty()) platform::MsgBox(words);
}

std::string storageProblemInWords(const platform::RuntimeFailure& failure, ClassDatabaseUse use)
{
    const std::string file = "The class database " + classDatabasePath();
    const bool reading = use == ClassDatabaseUse::Read;
    // A damaged table or row says what is wrong with it.
    if (const auto* damaged = dynamic_cast<const DamagedClassDatabase*>(&failure))
        return damagedClassDatabaseWords(damaged->description());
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
