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
};

// What an open connection keeps: its Qt connection, its prepared statements by their text, and
// the file's tables and columns as of one schema version.
struct ConnectionCache {
    static constexpr std::size_t maxStatements = 64;

    long long session = 0;  // one number per opening
    QSqlDatabase db;
    std::map<QString, std::unique_ptr<QSqlQuery>> statements;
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

// One run of a statement: its result rows, read forward. When the run ends the statement is
// reset, so it holds no read lock that would keep other connections from writing.
class StatementRun {
public:
    StatementRun(QSqlQuery* kept, int* runsActive) : query_(kept), runsActive_(runsActive) { ++*runsActive_; }
    explicit StatementRun(std::unique_ptr<QSqlQuery> own) : own_(std::move(own)), query_(own_.get()) {}
    StatementRun(StatementRun&& other) noexcept
        : own_(std::move(other.own_)), query_(std::exchange(other.query_, nullptr)),
          runsActive_(std::exchange(other.runsActive_, nullptr))
    {
    }
    StatementRun(const StatementRun&) = delete;
    StatementRun& operator=(const StatementRun&) = delete;
    StatementRun& operator=(StatementRun&&) = delete;
    ~StatementRun()
    {
        if (query_) query_->finish();
        if (runsActive_) --*runsActive_;
    }

    bool next() { return query_->next(); }
    QVariant value(int index) const { return query_->value(index); }
    QVariant lastInsertId() const { return query_->lastInsertId(); }
    QSqlQuery& query() { return *query_; }

private:
    std::unique_ptr<QSqlQuery> own_;
    QSqlQuery* query_ = nullptr;
    int* runsActive_ = nullptr;
};

QString quoteIdentifier(QString name);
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
