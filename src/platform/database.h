// The database layer: single-file databases (SQLite files under the system's own file names)
// reached through connections, recordsets and a catalogue, the way the roster, the menu and the
// lesson window use them.
//
// Rules that hold for everything here:
// - Values reach a statement only as bound parameters; a table name that came from user text
//   passes quotedTableName, the one check-and-quote function for names.
// - Table and column names are compared without regard to letter case; text conditions ignore
//   letter case and trailing blanks (Where::equals), as the original engine compared them.
// - Text is the tutor's Windows-1252 bytes outside and UTF-8 inside the file.
// - Column descriptions live in a metadata table of the file that no table list shows.
// - A failure is a RuntimeFailure; its text never carries a value or a table name, since a
//   member's first password is the name of his grade table.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QString>

#include "platform/runtime.h"

namespace vovevez::platform {

// Failure numbers of the layer.
inline constexpr int errDatabase = -2147467259;        // the engine refused the work
inline constexpr int errNoCurrentRecord = 3021;        // at BOF or EOF, or the row was deleted
inline constexpr int errReadOnlyRecordset = 3251;      // a change through a read-only recordset
inline constexpr int errItemNotFound = 3265;           // no such table, column or description
inline constexpr int errObjectClosed = 3704;           // the connection or recordset is closed
inline constexpr int errObjectOpen = 3705;             // opening what is already open
inline constexpr int errNotAllowedNow = 3219;          // closing a recordset with unsaved changes
// Failures of the file itself, which a user can act on.
inline constexpr int errDatabaseBusy = 3218;           // another connection kept the file locked too long
inline constexpr int errDatabaseReadOnly = 3027;       // the file or its folder cannot be written
inline constexpr int errDiskFull = 61;                 // the disk is full
inline constexpr int errDiskWrite = 57;                // the disk refused a write or a read
inline constexpr int errNotADatabase = 3343;           // the file is no database of this engine
inline constexpr int errDatabaseDamaged = 3049;        // the file is a damaged database
inline constexpr int errDatabaseUnopenable = 3051;     // the file cannot be opened (permissions, a folder)

// What kind of trouble with the file a failure of this layer was, for a message in plain words.
enum class StorageProblem { None, Busy, ReadOnly, DiskFull, DiskError, NotADatabase, Damaged, CannotOpen };
StorageProblem storageProblemOf(const RuntimeFailure& failure);

// How long a statement waits for a file that another connection (another copy of the program)
// has locked, before it fails with errDatabaseBusy. Applies to connections opened afterwards.
inline constexpr int kDefaultBusyWaitMs = 8000;
void setBusyWait(int milliseconds);
int busyWait();

// Makes the engine's lasting objects that closing a connection uses (its list of connections,
// the count of connections per file), so that code registered afterwards to run at the
// process's end still finds them.
void prepareDatabaseEngineForTheEnd();

// The metadata table that holds column descriptions; reserved, and hidden from table lists.
inline constexpr const char* kDescriptionsTable = "_ColumnDescriptions";

class Connection;
namespace detail {
struct ConnectionCache;
}

// ---------------------------------------------------------------------------------------------
// The one check for table names built from user text (class names, member IDs). The name must
// be non-empty, at most `maxLength` characters, free of control characters and quotes, and not
// reserved (the metadata table, the engine's "sqlite_" names), in any letter case. An Existing
// name is looked up without regard to case and returned as the file stores it; a New name must
// not be taken by any table in any letter case. Returns the name quoted for a statement.
enum class TableNameUse { Existing, New };
// What of those keeps `name` from naming a table, without looking at the file: the first fault
// found, in the order above; None when the name may name one.
enum class TableNameFault { None, Empty, TooLong, ControlCharacter, Quote, Reserved };
TableNameFault tableNameFault(const std::string& name, int maxLength = 64);
std::string quotedTableName(const Connection& connection, const std::string& name, TableNameUse use,
                            int maxLength = 64);

// ---------------------------------------------------------------------------------------------
// A connection to one database file. The connection text names the file with "Data Source="
// (relative to the current folder); "Mode=Read" opens it read-only; "Synchronous=Off" lets the
// engine hand writes to the operating system without waiting for the disk (for throw-away files
// only: a crash of the machine may lose or damage what was written); "Journal=Memory" keeps the
// journal that undoes a failed unit of work in memory rather than in a file beside the database
// (for throw-away files too: a crash in the middle of a write may leave the file damaged), where
// "Journal=Delete", the default, keeps it in a file removed at the end of each unit; other keys
// (the provider, security settings) are accepted and ignored. Opening never creates a file: a missing file is
// a failure (Catalog::Create makes new files).
//
// A connection keeps the file's table list and each table's columns, read once and read again
// only after a change of the tables by any connection.
class Connection {
public:
    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void Open(const std::string& connectionText);
    void Close();
    bool isOpen() const { return open_; }
    // 0 closed, 1 open.
    int State() const { return open_ ? 1 : 0; }
    bool isReadOnly() const { return readOnly_; }
    // The file as the connection text named it, and the whole connection text.
    const std::string& fileName() const { return fileName_; }
    const std::string& connectionText() const { return connectionText_; }
    // True when the connection is open with this very connection text on the file that the
    // text names now (a file being created under a scratch name is another file once in place).
    bool isOpenOn(const std::string& connectionText) const;

    // A value that changes whenever the file may have changed since it was last taken: a row
    // written through this connection, a commit by any other connection, a change of the tables.
    // A reader keeps it beside a copy of what it read, to know when that copy is stale.
    struct DataStamp {
        long long session = -1;  // one number per opening of any connection
        long long schema = -1;
        long long data = -1;
        long long changes = -1;
        bool operator==(const DataStamp&) const = default;
    };
    DataStamp dataStamp() const;
    // The number of this opening of the connection (DataStamp::session), known without asking the
    // file; 0 while it is closed.
    long long session() const;

    // Runs `work` as one unit: every change it makes through this connection is kept, or none
    // is when it throws. Units may nest. The outermost unit takes the file's write lock when it
    // starts (waiting while another connection holds it), so two copies of the program never
    // both read and then both try to write; nothing of a unit shows to other connections before
    // it ends.
    void inTransaction(const std::function<void()>& work);
    // True while a unit of work runs on the connection.
    bool inUnitOfWork() const { return savepointDepth_ > 0; }

private:
    friend struct ConnectionAccess;
    std::string qtName_;    // the Qt connection behind this object
    std::string fileName_;
    std::string connectionText_;
    std::unique_ptr<detail::ConnectionCache> cache_;
    std::string physicalPath_;
    // What isOpenOn last worked out, and the current folder and creations it held for.
    mutable std::string checkedFolder_;
    mutable long long checkedCreations_ = -1;
    mutable bool checkedOpenOn_ = false;
    bool open_ = false;
    bool readOnly_ = false;
    int savepointDepth_ = 0;
};

// A database file being created under a scratch name beside its final place. Connections opened
// on the final name meanwhile reach the scratch file; commit() moves the finished file into
// place in one step, so after a crash there is either no file or a whole one. Dropping the
// object without commit removes the scratch file. A journal (or write-ahead log) left under the
// final name by an earlier file belongs to no file now: the engine would replay it into the new
// one, so commit() first moves it aside and returns where each went.
class NewDatabaseFile {
public:
    explicit NewDatabaseFile(const std::string& fileName);
    ~NewDatabaseFile();
    NewDatabaseFile(const NewDatabaseFile&) = delete;
    NewDatabaseFile& operator=(const NewDatabaseFile&) = delete;

    // Every connection on the new file must be closed first. Returns the paths that orphaned
    // journals were moved to (none, as a rule).
    std::vector<std::string> commit();

private:
    std::string finalPath_;
    std::string scratchPath_;
    bool committed_ = false;
};

// ---------------------------------------------------------------------------------------------
// The catalogue: tables, columns, indexes and column descriptions of the connection's file.
enum class ColumnType {
    Text = 202,   // text of at most `size` characters
    Short = 2,    // 16-bit integer
    Long = 3,     // 32-bit integer
    YesNo = 11,   // truth value: 0 false, -1 true; never null, false unless written
};

struct Column {
    std::string name;
    ColumnType type = ColumnType::Text;
    int size = 0;                              // text only
    std::optional<bool> nullable;              // unset: null allowed
    bool autoIncrement = false;                // numbers 1, 2, ... never given twice
    std::optional<std::string> description;
};

// Whether a column as Catalog::Append makes it takes the value: the check that the file keeps with
// the column (a text no longer than its size, a number in the range of its type, a truth value 0
// or -1, a value where one is required). A file edited past those checks can hold a value that
// fails it; its readers tell such a value with this.
bool columnTakes(const Column& column, const Variant& value);

struct Index {
    std::string name;
    std::string column;
    bool primaryKey = false;
    bool unique = false;  // a unique index allows any number of null values
};

struct Table {
    std::string name;
    // The longest name allowed, that of the column where the roster keeps the name.
    int maxNameLength = 64;
    std::vector<Column> columns;  // in ordinal order
    std::vector<Index> indexes;
};

// A row of the table of column descriptions as the file holds it; a value missing is nothing.
struct DescriptionRow {
    std::optional<std::string> table;
    std::optional<std::string> column;
    std::optional<std::string> description;
};

class Catalog {
public:
    explicit Catalog(std::shared_ptr<Connection> connection);

    // Creates the database file named by the connection text; an existing file is a failure.
    static void Create(const std::string& connectionText);

    // Appends a table with its columns, descriptions and indexes, all or nothing.
    void Append(const Table& table);
    // The user tables in order of name (letter case ignored); the metadata table and the
    // engine's own tables are never listed.
    std::vector<std::string> tableNames() const;
    // The stored name of the table with that name in any letter case. The name is compared
    // literally: "%", "_" and brackets are plain characters.
    std::optional<std::string> findTable(const std::string& name) const;
    // True when a table, an index or any other object of the file has that name in any letter
    // case (tables and indexes share their names in the engine), or the name is reserved.
    bool nameInUse(const std::string& name) const;
    // What is wrong with the file as a database of this layer, in a few words: the engine's quick
    // check of its pages, indexes and the values its columns allow, and the layer's own table of
    // descriptions; "" when sound. A page that the disk fails to give is no damage: the check is
    // made again, and a disk that fails it again is a failed read (errDiskWrite), not a damaged file.
    // `valuesToldByReaders`, when given, names the tables whose readers tell a value that its
    // column does not allow, row by row: such a value in one of them is no damage of the file.
    // The table of column descriptions is asked about under its own name (kDescriptionsTable).
    std::string damage(const std::function<bool(const std::string& table)>& valuesToldByReaders = {}) const;
    // The names of a table's columns in their order, without reading its rows; no table of that
    // name (in any letter case) is a failure.
    std::vector<std::string> columnNames(const std::string& table) const;
    // A column's description; a column without one (or no such table or column) is a failure.
    std::string columnDescription(const std::string& table, const std::string& column) const;
    // The rows of the table of column descriptions that describe `table` (named in any letter
    // case), and the rows that name no table at all, as the file holds them: a hand edit past the
    // table's rules can leave a row without a value where every row has one.
    std::vector<DescriptionRow> descriptionRowsOf(const std::string& table) const;
    void setColumnDescription(const std::string& table, const std::string& column,
                              const std::string& description);
    // Renaming and dropping take the table's descriptions along in the same unit of work.
    void renameTable(const std::string& from, const std::string& to);
    void dropTable(const std::string& name);

private:
    std::shared_ptr<Connection> connection_;
};

// ---------------------------------------------------------------------------------------------
// A row condition for Recordset::Open: every part must hold. Values are bound, never written
// into the statement.
class Where {
public:
    Where() = default;  // every row

    // Equal to a number; or, for a text value, equal as the original engine compared texts:
    // without regard to letter case and to trailing blanks. A null column equals nothing.
    static Where equals(const std::string& column, const Variant& value);
    // The engine's LIKE: "%" any run of characters, "_" one character, "[abc]" one of the
    // listed characters, "[a-z]" one of a range, "[!abc]" one character not listed; letter case
    // ignored; every other character stands for itself. A bracket left open is a failure.
    static Where like(const std::string& column, const std::string& pattern);

    Where operator&&(const Where& other) const;

    enum class Kind { NumberEquals, TextEquals, Like };
    struct Condition {
        Kind kind;
        std::string column;
        Variant value;
    };
    const std::vector<Condition>& conditions() const { return conditions_; }

private:
    std::vector<Condition> conditions_;
};

// The regular expression (Qt's syntax) that does a LIKE pattern's work on a whole text; the one
// translation of the engine's patterns.
std::string likePatternToRegex(const std::string& pattern);

// ---------------------------------------------------------------------------------------------
// The rows of one table, read when opened (in the order they were added) and kept by the
// recordset; a recordset opened for change writes each row back through its connection.
enum class LockType { ReadOnly = 1, Pessimistic = 2 };

class Recordset {
public:
    Recordset() = default;
    ~Recordset();
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    // The table is looked up by name (any letter case) through quotedTableName.
    void Open(std::shared_ptr<Connection> connection, const std::string& table, const Where& where = {},
              LockType lock = LockType::ReadOnly);
    // Closing with a change not yet written is a failure; Update or CancelUpdate first.
    void Close();
    bool isOpen() const { return open_; }
    int State() const { return open_ ? 1 : 0; }

    bool isBOF() const;
    bool isEOF() const;
    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();
    std::int32_t RecordCount() const;
    // 1-based position of the current row among the rows; 0 at BOF or EOF.
    std::int32_t AbsolutePosition() const;
    void setAbsolutePosition(std::int32_t position);

    std::int32_t fieldCount() const;
    std::string fieldName(int ordinal) const;
    // A null value is the empty Variant. Fields are found by ordinal or by name in any case.
    Variant Fields(int ordinal) const;
    Variant Fields(const std::string& name) const;
    void setField(int ordinal, const Variant& value);
    void setField(const std::string& name, const Variant& value);

    // A new row: its fields are set, then Update writes it and makes it the current row, with
    // the numbers the engine gave it (an automatic number) readable at once.
    void AddNew();
    // Writes the new row or the changed fields. Moving to another row writes them too.
    void Update();
    void CancelUpdate();
    // Deletes the current row from the table; it stays current, unreadable, until a move.
    void Delete();
    // Reads the rows again and makes the first one current.
    void Requery();

private:
    enum class ColumnKind { Text, Integer, YesNo, Other };
    struct ColumnInfo {
        std::string name;
        QString storedName;  // as the file stores it, for lookups by name
        ColumnKind kind = ColumnKind::Other;
        bool asciiName = false;  // the name is plain ASCII, so letter case is the ASCII one
        // What a new row holds when no value is written (see detail::TableColumn); unset when
        // only the file can tell.
        std::optional<Variant> fill;
        bool rowNumber = false;  // the column is the row's own number
    };
    struct Row {
        long long rowid = 0;
        std::vector<Variant> values;
        bool deleted = false;
    };
    enum class EditMode { None, Editing, Adding };

    void requireOpen() const;
    void requireWritable() const;
    const Row& currentRow() const;
    int ordinalOf(const std::string& name) const;
    void load();
    Row readRow(long long rowid) const;
    void saveBeforeMove();
    void skipDeletedForward();
    void skipDeletedBackward();

    std::shared_ptr<Connection> connection_;
    std::string table_;  // as the file stores the name, in UTF-8
    Where where_;
    LockType lock_ = LockType::ReadOnly;
    bool open_ = false;
    std::vector<ColumnInfo> columns_;
    std::vector<Row> rows_;
    long position_ = -1;
    EditMode edit_ = EditMode::None;
    std::vector<std::optional<Variant>> pending_;
};

}  // namespace vovevez::platform
