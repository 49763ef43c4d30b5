// Editing a database file by hand, as its engine's own tool would: one statement run straight on
// the file, past the tutor's database layer.
#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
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

// Runs `statements` on the file as handEdits does, with the rule that a column of `table` requires
// a value lifted for them, as the engine's tool can be made to do by rewriting the table's stored
// definition; the definition is put back afterwards, so that a null left in such a column stays
// where the file says none can be. False when the file cannot be opened, the table is not found or
// a statement fails.
inline bool handEditsPastRequiredValues(const std::string& table, const std::vector<std::string>& statements,
                                        const QString& path = QStringLiteral("dbVovevez.mdb"))
{
    const QString connection = QStringLiteral("hand-edit-definition");
    bool done = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        done = db.open();
        QSqlQuery query(db);
        const auto run = [&](const QString& sql, const QVariantList& values = {}) {
            if (!done) return;
            done = query.prepare(sql);
            for (const QVariant& value : values) query.addBindValue(value);
            done = done && query.exec();
        };
        run(QStringLiteral("SELECT sql FROM sqlite_schema WHERE name = ?"), {QString::fromStdString(table)});
        const QString definition = done && query.next() ? query.value(0).toString() : QString();
        done = done && !definition.isEmpty();
        // The engine reads a table's definition again once the schema's version number changes.
        const auto define = [&](const QString& sql) {
            run(QStringLiteral("PRAGMA schema_version"));
            const qlonglong version = done && query.next() ? query.value(0).toLongLong() : 0;
            run(QStringLiteral("PRAGMA writable_schema = ON"));
            run(QStringLiteral("UPDATE sqlite_schema SET sql = ? WHERE name = ?"), {sql, QString::fromStdString(table)});
            run(QStringLiteral("PRAGMA schema_version = %1").arg(version + 1));
            run(QStringLiteral("PRAGMA writable_schema = OFF"));
        };
        define(QString(definition).remove(QStringLiteral(" NOT NULL")));
        const bool lifted = done;
        for (const std::string& statement : statements) run(QString::fromStdString(statement));
        // The definition goes back even after a statement that failed.
        const bool edited = done;
        done = lifted;
        define(definition);
        done = done && edited;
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
