// What the connection and catalogue code shares with the recordsets; not for use outside the
// database layer.
#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <string>
#include <vector>

#include "platform/database.h"

namespace vovevez::platform {

// The Qt connection behind a Connection object.
struct ConnectionAccess {
    static QSqlDatabase database(const Connection& connection)
    {
        if (!connection.open_) raiseError(errObjectClosed, "Operation is not allowed when the object is closed.");
        return QSqlDatabase::database(QString::fromStdString(connection.qtName_), false);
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

struct TableColumn {
    QString name;
    QString type;  // as declared
};
std::vector<TableColumn> tableColumns(const QSqlDatabase& db, const QString& table);

// The regular expressions behind Where::like and the text form of Where::equals.
QString likeRegex(const QString& pattern);
QString textEqualsRegex(const std::string& value);
// A number as a bound value: whole numbers as integers.
QVariant numberParameter(const Variant& value);
// A stored value as the tutor sees it: null is the empty Variant, text in the code page.
Variant fromStored(const QVariant& value);

}  // namespace detail
}  // namespace vovevez::platform
