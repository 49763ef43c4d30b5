// What the connection and catalogue code shares with the recordsets; not for use outside the
// database layer.
#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <string>
#include <vector>

#include "platform/database.h"

namespace vovevez::platform {

namespace detail {

struct TableColumn {
    QString name;
    QString type;  // as declared
};

// What an open connection keeps: its Qt connection, the prepared query behind dataStamp, and
// the file's tables and columns as of one schema version.
struct ConnectionCache {
    long long session = 0;  // one number per opening
    QSqlDatabase db;
    QSqlQuery stampQuery;
    bool stampPrepared = false;
    long long schemaVersion = -1;  // of the lists below; -1: nothing kept
    bool tablesKnown = false;
    QStringList tables;            // user tables, in order of name without regard to case
    QHash<QString, std::vector<TableColumn>> columns;  // by the stored table name

    void forgetSchema()
    {
        schemaVersion = -1;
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

QString quoteIdentifier(QString name);
// Prepares and runs a statement with bound values; a failure names `what` and never the tables
// in `hidden`.
QSqlQuery execute(const QSqlDatabase& db, const QString& sql, const QVariantList& params, const char* what,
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
