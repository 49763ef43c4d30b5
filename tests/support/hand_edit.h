// Editing a database file by hand, as its engine's own tool would: one statement run straight on
// the file, past the tutor's database layer.
#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <string>
#include <vector>

namespace vovevez::testing {

// Runs `statements` one after another on one opening of the file, as one session of the tool
// (a setting such as "PRAGMA ignore_check_constraints = ON" holds for the statements after it);
// false when the file cannot be opened or a statement fails, the statements after it not run.
inline bool handEdits(const std::vector<std::string>& statements, const QString& path = QStringLiteral("dbVovevez.mdb"))
{
    const QString connection = QStringLiteral("hand-edit");
    bool done = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        done = db.open();
        for (const std::string& statement : statements) done = done && QSqlQuery(db).exec(QString::fromStdString(statement));
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return done;
}

// Runs `statement` on the file; false when the file cannot be opened or the statement fails.
inline bool handEdit(const std::string& statement, const QString& path = QStringLiteral("dbVovevez.mdb"))
{
    return handEdits({statement}, path);
}

}  // namespace vovevez::testing
