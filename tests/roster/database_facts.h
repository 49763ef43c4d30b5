// The class database file as the engine itself sees it, read past the tutor's own layer: whether
// the file is sound, the rows of each table, the numbers it will give next, and whether every
// class and member in it is whole.
#pragma once

#include <QFile>
#include <QSqlError>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <map>
#include <string>
#include <vector>

namespace vovevez::testing {

struct DatabaseFacts {
    std::string integrity;                          // "ok" when the file is sound
    std::map<std::string, long long> rows;          // rows of every table but the engine's own
    std::map<std::string, long long> lastNumbers;   // the last number given, by table
    std::vector<std::string> broken;                // classes and members that are not whole
};

namespace detail {

inline long long scalar(const QSqlDatabase& db, const QString& sql, const QVariantList& params = {})
{
    QSqlQuery query(db);
    query.prepare(sql);
    for (const QVariant& p : params) query.addBindValue(p);
    if (!query.exec() || !query.next()) return -1;
    return query.value(0).toLongLong();
}

inline QString quoted(QString name) { return '"' + name.replace('"', "\"\"") + '"'; }

}  // namespace detail

// Reads the facts of a database file; a file that is not there gives empty facts.
inline DatabaseFacts databaseFacts(const QString& path = QStringLiteral("dbVovevez.mdb"))
{
    DatabaseFacts facts;
    if (!QFile::exists(path)) return facts;
    const QString name = QStringLiteral("facts-of-") + path;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        // Opened for writing, as the tutor opens it: a journal left by a killed writer is rolled back.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
        if (!db.open()) {
            facts.integrity = "cannot open";
        } else {
            QSqlQuery check(db);
            facts.integrity = check.exec(QStringLiteral("PRAGMA integrity_check")) && check.next()
                                  ? check.value(0).toString().toStdString()
                                  : check.lastError().databaseText().toStdString();
            QStringList tables;
            QSqlQuery list(db);
            list.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
            while (list.next()) tables << list.value(0).toString();
            for (const QString& table : tables) {
                if (table.startsWith(QStringLiteral("sqlite_"))) continue;
                facts.rows[table.toStdString()] = detail::scalar(db, "SELECT count(*) FROM " + detail::quoted(table));
            }
            QSqlQuery numbers(db);
            numbers.exec(QStringLiteral("SELECT name, seq FROM sqlite_sequence"));
            while (numbers.next()) facts.lastNumbers[numbers.value(0).toString().toStdString()] = numbers.value(1).toLongLong();

            // Every class has its member table whose member 001 is its teacher; every member has
            // his grade table with its 300 rows, which keeps his member ID; no grade table is left
            // without its member.
            const auto description = [&](const QString& table, const char* column) {
                QSqlQuery query(db);
                query.prepare(QStringLiteral("SELECT Description FROM _ColumnDescriptions WHERE TableName = ? AND ColumnName = ?"));
                query.addBindValue(table);
                query.addBindValue(QString::fromLatin1(column));
                return query.exec() && query.next() ? query.value(0).toString() : QString();
            };
            QStringList members;
            QSqlQuery classes(db);
            classes.exec(QStringLiteral("SELECT ClassName, NUMber FROM Classes"));
            while (classes.next()) {
                const QString className = classes.value(0).toString().trimmed();
                const QString code = QString::number(classes.value(1).toInt()).rightJustified(2, '0');
                if (!tables.contains(className)) {
                    facts.broken.push_back("class " + className.toStdString() + " has no member table");
                    continue;
                }
                if (detail::scalar(db, "SELECT count(*) FROM " + detail::quoted(className) + " WHERE NUMber = 1") != 1)
                    facts.broken.push_back("class " + className.toStdString() + " has no teacher row");
                QSqlQuery rows(db);
                rows.exec("SELECT Password, NUMber FROM " + detail::quoted(className));
                while (rows.next()) {
                    const QString id = rows.value(0).toString();
                    const QString number = QString::number(rows.value(1).toInt()).rightJustified(3, '0');
                    members << id;
                    // The grade table keeps the member ID he was given, whatever his password is now.
                    const QString memberID = description(id, "Codes");
                    if (id.isEmpty() || !tables.contains(id) || detail::scalar(db, "SELECT count(*) FROM " + detail::quoted(id)) != 300)
                        facts.broken.push_back("member " + id.toStdString() + " of " + className.toStdString() + " has no whole grade table");
                    else if (memberID.size() != 7 || memberID.mid(2, 2) != code || memberID.mid(4, 3) != number)
                        facts.broken.push_back("grade table " + id.toStdString() + " names another member");
                }
            }
            for (const QString& table : tables) {
                if (!description(table, "Codes").isEmpty() && !members.contains(table))
                    facts.broken.push_back("grade table " + table.toStdString() + " belongs to no member");
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return facts;
}

}  // namespace vovevez::testing
