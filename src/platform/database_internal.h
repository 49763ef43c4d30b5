// What the connection and catalogue code shares with the recordsets; not for use outside the
// database layer.
#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/database.h"

struct sqlite3;
struct sqlite3_stmt;

namespace vovevez::platform {

namespace detail {

struct TableColumn {
    QString name;
    QString type;  // as declared
    // What a new row holds in the column when the insert names no value for it: the row's own
    // number (the table's single integer key), the whole number of a numeric default, or null;
    // unknown for any other default, and the row is then read back from the file.
    enum class Fill { Null, RowNumber, Number, Unknown };
    Fill fill = Fill::Null;
    long long fillNumber = 0;
    // What a recordset needs of the column, worked out once per schema version: its name in the
    // code page, whether that name is plain ASCII, and the kind of value its declared type holds.
    enum class Kind { Text, Integer, YesNo, Other };
    std::string nameCp1252;
    bool asciiName = false;
    Kind kind = Kind::Other;
};

// A statement prepared by the engine, finalised with its owner.
class PreparedStatement {
public:
    explicit PreparedStatement(sqlite3_stmt* statement) : statement_(statement) {}
    ~PreparedStatement();
    PreparedStatement(const PreparedStatement&) = delete;
    PreparedStatement& operator=(const PreparedStatement&) = delete;

    sqlite3_stmt* get() const { return statement_; }
    bool running = false;  // between the start of a run and its end

private:
    sqlite3_stmt* statement_;
};

// What an open connection keeps: its Qt connection and the engine's handle behind it, its
// prepared statements by their text, and the file's tables and columns as of one schema version.
struct ConnectionCache {
    static constexpr std::size_t maxStatements = 64;

    long long session = 0;  // one number per opening
    QSqlDatabase db;
    sqlite3* handle = nullptr;
    std::map<QString, std::unique_ptr<PreparedStatement>> statements;
    int runsActive = 0;            // statement runs not yet ended
    long long runsStarted = 0;     // statement runs started, counted to tell whether any ran since
    long long schemaVersion = -1;  // of the lists below; -1: nothing kept
    long long schemaCheckedAt = -1;  // runsStarted just after the version was last read
    long long schemaCheckedIn = 0;   // the unit of work it was read in; 0 none
    long long unit = 0;              // the outermost unit of work running; 0 none
    long long unitsStarted = 0;
    bool tablesKnown = false;
    QStringList tables;            // user tables, in order of name without regard to case
    QHash<QString, std::vector<TableColumn>> columns;  // by the stored table name

    void forgetStatements()
    {
        // A statement in the middle of a run stays until its run ends.
        if (runsActive == 0) statements.clear();
    }

    void forgetSchema()
    {
        schemaVersion = -1;
        schemaCheckedAt = -1;
        tablesKnown = false;
        tables.clear();
        columns.clear();
    }
};

}  // namespace detail

// The Qt connection behind a Connection object, and what it keeps.
struct ConnectionAccess {
    static const QSqlDatabase& database(const Connection& connection)
    {
        return cache(connection).db;
    }
    static detail::ConnectionCache& cache(const Connection& connection)
    {
        if (!connection.open_ || !connection.cache_)
            raiseError(errObjectClosed, "Operation is not allowed when the object is closed.");
        return *connection.cache_;
    }
};

namespace detail {

// One run of a statement: its result rows, read forward. The statement runs straight on the
// engine's handle of the Qt connection, which spares every run the copies that the Qt layer
// makes of each bound value and of the result's column list. When the run ends the statement is
// reset, so it holds no read lock that would keep other connections from writing.
class StatementRun {
public:
    // A run of a kept statement, which stays prepared after the run.
    StatementRun(sqlite3* handle, PreparedStatement* kept, int* runsActive);
    // A run of a statement of its own, finalised after the run.
    StatementRun(sqlite3* handle, std::unique_ptr<PreparedStatement> own);
    StatementRun(StatementRun&& other) noexcept;
    StatementRun(const StatementRun&) = delete;
    StatementRun& operator=(const StatementRun&) = delete;
    StatementRun& operator=(StatementRun&&) = delete;
    ~StatementRun();

    // Binds the values and takes the first step; a failure names `what` and never the tables in
    // `hidden`, and so does a failure of a later step.
    void start(const QVariantList& params, const char* what, const QStringList& hidden);
    // The next row; false after the last. A step that fails is a failure, never the end of the
    // rows: a disk that fails in the middle of a read must not pass for a table that ends there.
    bool next();
    // A value of the current row: null, a whole number (qlonglong), a double, a text or bytes.
    QVariant value(int index) const;
    // The row number the run gave the row it added, and how many rows it changed.
    long long lastInsertId() const { return lastInsertId_; }
    long long rowsChanged() const { return rowsChanged_; }

private:
    std::unique_ptr<PreparedStatement> own_;
    PreparedStatement* statement_ = nullptr;
    sqlite3* handle_ = nullptr;
    int* runsActive_ = nullptr;
    bool firstRowWaiting_ = false;  // the first step found a row that next() has not handed out
    bool ended_ = false;            // no further rows
    const char* what_ = "";         // what start() was told the run does, for a later failure
    QStringList hidden_;
    long long lastInsertId_ = 0;
    long long rowsChanged_ = 0;
};

QString quoteIdentifier(QString name);
// The engine reports a page that the disk failed to give (an EIO of a dropped share, say) as a
// malformed file, as it reports a damaged page. For such a result code, what it was is found out
// at once on the handle: the engine's check of the file and, where that cannot run, a read of the
// whole file through the engine's file layer. A file that checks whole (the read has passed) or
// that the disk does not give is a failed read (SQLITE_IOERR_READ is returned); only a file that
// reads and is found damaged keeps the code. Any other code is returned as it is.
int damagedOrFailedRead(sqlite3* handle, int resultCode);
// True when a verdict of the engine's check of a file says that it could not read a page (it names
// the I/O error it met, or the page it failed to get), rather than what it found wrong in a page.
bool checkMetAFailedRead(const QString& verdict);
// The failure of an engine's result code and message, naming `what` and never the tables in
// `hidden`.
[[noreturn]] void engineFailure(const char* what, int resultCode, const QString& message, const QStringList& hidden);
// The engine's handle behind an open Qt connection.
sqlite3* engineHandle(const QSqlDatabase& db);
// Runs a statement with bound values through the connection's kept prepared statements (it is
// prepared the first time its text is run); a failure names `what` and never the tables in
// `hidden`.
StatementRun execute(const Connection& connection, const QString& sql, const QVariantList& params, const char* what,
                     const QStringList& hidden = {});
// The same on a Qt connection of no Connection object, prepared afresh.
StatementRun execute(const QSqlDatabase& db, const QString& sql, const QVariantList& params, const char* what,
                     const QStringList& hidden = {});
// The checks of quotedTableName; returns the name unquoted (an existing one as stored).
QString checkedTableName(const Connection& connection, const std::string& name, TableNameUse use, int maxLength);

// The columns of a stored table, in ordinal order, as the connection keeps them.
const std::vector<TableColumn>& tableColumns(const Connection& connection, const QString& table);

// The regular expressions behind Where::like and the text form of Where::equals.
QString likeRegex(const QString& pattern);
QString textEqualsRegex(const std::string& value);
// A number as a bound value: whole numbers as integers.
QVariant numberParameter(const Variant& value);
// A stored value as the tutor sees it: null is the empty Variant, text in the code page.
Variant fromStored(const QVariant& value);

}  // namespace detail
}  // namespace vovevez::platform
