// Editing a database file by hand, as its engine's own tool would: one statement run straight on
// the file, past the tutor's database layer.
#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <string>

namespace vovevez::testing {

// Runs `statement` on the file; false when the file cannot be opened or the statement fails.
inline bool handEdit(const std::string& statement, const QString& path = QStringLiteral("dbVovevez.mdb"))
{
    const QString connection = QStringLiteral("hand-edit");
    bool done = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        done = db.open() && QSqlQuery(db).exec(QString::fromStdString(statement));
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return done;
}

}  // namespace vovevez::testing
