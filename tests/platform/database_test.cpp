#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <algorithm>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "platform/database.h"
#include "platform/storage_faults.h"
#include "support/failures.h"
#include "support/hand_edit.h"
#include "support/temporary_folder.h"

namespace vovevez::platform {
namespace {

using testing::failureOf;

// Every test works in a fresh temporary folder.
class Database : public testing::TemporaryFolderTest {
protected:
    std::shared_ptr<Connection> open(const std::string& text = "Data Source=test.mdb")
    {
        auto connection = std::make_shared<Connection>();
        connection->Open(text);
        return connection;
    }

    std::shared_ptr<Connection> newDatabase()
    {
        Catalog::Create("Provider=any;Data Source=test.mdb;Persist Security Info=False");
        return open();
    }

    // A table "People" (Name text(10), Age short, Big long, Done yes/no, Id autonumber key).
    static Table people()
    {
        Table table;
        table.name = "People";
        Column name{"Name", ColumnType::Text, 10};
        name.description = "the person's name";
        table.columns = {name, {"Age", ColumnType::Short}, {"Big", ColumnType::Long}, {"Done", ColumnType::YesNo},
                         {"Id", ColumnType::Long}};
        table.columns.back().autoIncrement = true;
        table.indexes = {{"PrimaryKey", "Id", true, true}};
        return table;
    }

    // Adds a row to People and returns its Id.
    static double addPerson(const std::shared_ptr<Connection>& connection, const Variant& name, const Variant& age = 0,
                            const std::string& table = "People")
    {
        Recordset rows;
        rows.Open(connection, table, {}, LockType::Pessimistic);
        rows.AddNew();
        rows.setField("Name", name);
        rows.setField("Age", age);
        rows.Update();
        const double id = rows.Fields("Id").num();
        rows.Close();
        return id;
    }

    // The table names as any reader of the file sees them, hidden ones included.
    static QStringList rawTables(const QString& file)
    {
        QStringList names;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
            db.setDatabaseName(file);
            db.open();
            QSqlQuery query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"), db);
            while (query.next()) names << query.value(0).toString();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("raw"));
        return names;
    }
};

TEST_F(Database, OpeningNeverCreatesAFileAndCreatingNeverOverwrites)
{
    auto connection = std::make_shared<Connection>();
    EXPECT_EQ(failureOf([&] { connection->Open("Data Source=missing.mdb"); }), errDatabase);
    EXPECT_FALSE(connection->isOpen());
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("missing.mdb")));

    newDatabase();
    EXPECT_EQ(failureOf([] { Catalog::Create("Data Source=test.mdb"); }), errDatabase);

    // A file of another kind is refused when opened, not at its first use.
    QFile other(QStringLiteral("other.mdb"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write(QByteArray(4096, '\x01'));
    other.close();
    EXPECT_EQ(failureOf([&] { connection->Open("Data Source=other.mdb"); }), errNotADatabase);
    EXPECT_FALSE(connection->isOpen());
}

TEST_F(Database, TableListHidesTheMetadataTableAndLooksNamesUpLiterally)
{
    auto connection = newDatabase();
    Catalog catalog(connection);
    catalog.Append(people());
    Table other = people();
    other.name = "apples";
    catalog.Append(other);
    Table accented = people();
    accented.name = "\xC9tude";  // Etude with an acute accent, in the tutor's code page
    catalog.Append(accented);

    EXPECT_EQ(catalog.tableNames(), (std::vector<std::string>{"apples", "People", "\xC9tude"}));
    EXPECT_TRUE(rawTables(QStringLiteral("test.mdb")).contains(QString::fromLatin1(kDescriptionsTable)));

    struct Case {
        std::string name;
        std::optional<std::string> found;
    };
    const Case cases[] = {
        {"people", "People"},    {"PEOPLE", "People"},   {"\xE9TUDE", "\xC9tude"}, {"Peopl_", std::nullopt},
        {"%", std::nullopt},     {"[p]eople", std::nullopt}, {"", std::nullopt},   {kDescriptionsTable, std::nullopt},
        {"sqlite_master", std::nullopt}, {"sqlite_sequence", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(catalog.findTable(c.name), c.found) << c.name;
}

TEST_F(Database, AutomaticNumbersAreNeverGivenTwice)
{
    auto connection = newDatabase();
    Catalog(connection).Append(people());
    EXPECT_EQ(addPerson(connection, "a"), 1);
    EXPECT_EQ(addPerson(connection, "b"), 2);
    Recordset rows;
    rows.Open(connection, "People", Where::equals("Id", 2), LockType::Pessimistic);
    rows.Delete();
    rows.Close();
    EXPECT_EQ(addPerson(connection, "c"), 3);
}

TEST_F(Database, DescriptionsFollowTheirTableThroughRenameAndDrop)
{
    auto connection = newDatabase();
    Catalog catalog(connection);
    catalog.Append(people());
    EXPECT_EQ(catalog.columnDescription("PEOPLE", "name"), "the person's name");
    EXPECT_EQ(failureOf([&] { catalog.columnDescription("People", "Age"); }), errItemNotFound);
    EXPECT_EQ(failureOf([&] { catalog.columnDescription("People", "Nope"); }), errItemNotFound);
    EXPECT_EQ(failureOf([&] { catalog.columnDescription("Nobody", "Name"); }), errItemNotFound);

    catalog.setColumnDescription("people", "AGE", "");
    EXPECT_EQ(catalog.columnDescription("People", "Age"), "");

    catalog.renameTable("people", "Persons");
    EXPECT_EQ(catalog.tableNames(), std::vector<std::string>{"Persons"});
    EXPECT_EQ(catalog.columnDescription("Persons", "Name"), "the person's name");

    catalog.dropTable("PERSONS");
    EXPECT_TRUE(catalog.tableNames().empty());
    // A new table of an old name starts without the old table's descriptions.
    Table fresh = people();
    fresh.name = "Persons";
    fresh.columns[0].description.reset();
    catalog.Append(fresh);
    EXPECT_EQ(failureOf([&] { catalog.columnDescription("Persons", "Name"); }), errItemNotFound);
    EXPECT_EQ(failureOf([&] { catalog.columnDescription("Persons", "Age"); }), errItemNotFound);
}

// A table's columns are listed in their order whatever the letter case of the table's name, and
// follow the table through a rename; a table that is not there is a failure.
TEST_F(Database, ColumnNamesFollowTheTable)
{
    auto connection = newDatabase();
    Catalog catalog(connection);
    catalog.Append(people());
    addPerson(connection, "a");
    const std::vector<std::string> columns{"Name", "Age", "Big", "Done", "Id"};
    EXPECT_EQ(catalog.columnNames("people"), columns);
    EXPECT_EQ(catalog.columnNames("PEOPLE"), columns);
    catalog.renameTable("People", "Persons");
    EXPECT_EQ(catalog.columnNames("persons"), columns);
    EXPECT_EQ(failureOf([&] { catalog.columnNames("People"); }), errItemNotFound);
}

// In either journal mode: a journal kept in memory undoes a failed unit as the file does.
TEST_F(Database, AUnitOfWorkKeepsAllOrNothing)
{
    for (const std::string text : {"Data Source=test.mdb", "Data Source=test.mdb;Synchronous=Off;Journal=Memory"}) {
        SCOPED_TRACE(text);
        QFile::remove(QStringLiteral("test.mdb"));
        newDatabase()->Close();
        auto connection = open(text);
        Catalog(connection).Append(people());
        bool journalOnDisk = false;
        EXPECT_THROW(connection->inTransaction([&] {
            addPerson(connection, "kept?");
            connection->inTransaction([&] { addPerson(connection, "inner"); });
            journalOnDisk = QFileInfo::exists(QStringLiteral("test.mdb-journal"));
            throw RuntimeFailure(5, "stop");
        }),
                     RuntimeFailure);
        EXPECT_EQ(journalOnDisk, text.find("Memory") == std::string::npos);
        connection->inTransaction([&] { addPerson(connection, "kept"); });
        EXPECT_THROW(connection->inTransaction([&] {
            Recordset rows;
            rows.Open(connection, "People", {}, LockType::Pessimistic);
            rows.setField("Name", "changed");
            rows.Update();
            rows.Close();
            throw RuntimeFailure(5, "stop");
        }),
                     RuntimeFailure);

        Recordset rows;
        rows.Open(connection, "People");
        ASSERT_EQ(rows.RecordCount(), 1);
        EXPECT_EQ(rows.Fields("Name").str(), "kept");
    }
}

// A connection keeps the table list and the columns; a change of the tables by any connection,
// or one undone by a failed unit of work, is seen at the next lookup.
TEST_F(Database, KeptTablesAndColumnsFollowEveryChangeOfTheTables)
{
    auto mine = newDatabase();
    auto other = open();
    Catalog(mine).Append(people());
    EXPECT_TRUE(Catalog(mine).findTable("people"));

    Table pets;
    pets.name = "Pets";
    pets.columns = {{"Name", ColumnType::Text, 10}};
    Catalog(other).Append(pets);
    EXPECT_EQ(Catalog(mine).tableNames(), (std::vector<std::string>{"People", "Pets"}));
    Catalog(other).dropTable("Pets");
    EXPECT_FALSE(Catalog(mine).findTable("Pets"));

    // A table seen inside a unit of work that then fails is gone, even when the next change
    // brings the file back to the same schema version with another table.
    Table ghost = pets;
    ghost.name = "Ghost";
    EXPECT_THROW(mine->inTransaction([&] {
        Catalog(mine).Append(ghost);
        EXPECT_TRUE(Catalog(mine).findTable("Ghost"));
        throw RuntimeFailure(5, "stop");
    }),
                 RuntimeFailure);
    Catalog(mine).Append(pets);
    EXPECT_FALSE(Catalog(mine).findTable("Ghost"));
    EXPECT_TRUE(Catalog(mine).findTable("Pets"));

    // Columns: a table dropped and made again with other columns reads with the new ones.
    Recordset rows;
    rows.Open(mine, "Pets");
    EXPECT_EQ(rows.fieldCount(), 1);
    rows.Close();
    Catalog(other).dropTable("Pets");
    pets.columns.push_back({"Legs", ColumnType::Short});
    Catalog(other).Append(pets);
    rows.Open(mine, "Pets");
    EXPECT_EQ(rows.fieldCount(), 2);
    EXPECT_EQ(rows.fieldName(1), "Legs");
}

// The stamp changes with every write by this connection or a commit by another, and not with a
// read; the statements a connection keeps prepared hold no lock between runs, so another
// connection can write at once.
TEST_F(Database, TheDataStampChangesWithEveryWriteAndKeptStatementsHoldNoLock)
{
    auto mine = newDatabase();
    Catalog(mine).Append(people());
    auto other = open();
    addPerson(mine, "Ann");
    Connection::DataStamp stamp = mine->dataStamp();

    Recordset rows;
    rows.Open(mine, "People", {}, LockType::Pessimistic);
    rows.setField("Age", 30);
    rows.Update();  // a write, then a read of the one row written
    EXPECT_FALSE(mine->dataStamp() == stamp);
    stamp = mine->dataStamp();
    rows.Requery();
    EXPECT_EQ(mine->dataStamp(), stamp);

    addPerson(other, "Bob");  // fails with a locked file if a statement of `mine` still reads
    EXPECT_FALSE(mine->dataStamp() == stamp);
    stamp = mine->dataStamp();
    rows.Close();

    // Reopening starts another session, whose stamps never equal the old one's.
    mine->Close();
    mine->Open("Data Source=test.mdb");
    EXPECT_FALSE(mine->dataStamp() == stamp);
}

// A connection is open on a connection text while the text names its file: another current
// folder or a file being created under that name makes it another file, and asking again gives
// the same answer until either changes back.
TEST_F(Database, AConnectionIsOpenOnTheFileItsTextNamesNow)
{
    auto connection = newDatabase();
    const std::string text = "Data Source=test.mdb";
    const QString here = QDir::currentPath();
    ASSERT_TRUE(QDir(here).mkdir(QStringLiteral("elsewhere")));
    const struct {
        const char* when;
        std::function<void()> step;
        bool openOn;
    } steps[] = {
        {"opened", [] {}, true},
        {"in another folder", [&] { ASSERT_TRUE(QDir::setCurrent(here + QStringLiteral("/elsewhere"))); }, false},
        {"back in its folder", [&] { ASSERT_TRUE(QDir::setCurrent(here)); }, true},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.when);
        step.step();
        for (int ask = 0; ask < 2; ++ask) EXPECT_EQ(connection->isOpenOn(text), step.openOn);
        EXPECT_FALSE(connection->isOpenOn("Data Source=other.mdb"));
    }
    {
        NewDatabaseFile replacement("test.mdb");
        for (int ask = 0; ask < 2; ++ask) EXPECT_FALSE(connection->isOpenOn(text)) << "while a file of that name is made";
    }
    EXPECT_TRUE(connection->isOpenOn(text));
    connection->Close();
    EXPECT_FALSE(connection->isOpenOn(text));
}

TEST_F(Database, TheSyncLevelAndTheJournalAreOptionsOfTheConnectionText)
{
    newDatabase()->Close();
    const struct {
        std::string text;
        int sync;
        QString journal;
    } cases[] = {
        {"Data Source=test.mdb", 2, "delete"},
        {"Data Source=test.mdb;Synchronous=Off", 0, "delete"},
        {"Data Source=test.mdb; synchronous = full", 2, "delete"},
        {"Data Source=test.mdb;Synchronous=Off;Journal=Memory", 0, "memory"},
        {"Data Source=test.mdb; journal = memory ;Mode=Read", 2, "memory"},
        {"Data Source=test.mdb;Journal=Delete", 2, "delete"},
    };
    // The engine's setting, read through the one Qt connection of the layer that is open.
    auto setting = [](const QString& pragma) {
        for (const QString& name : QSqlDatabase::connectionNames()) {
            if (!name.startsWith(QStringLiteral("vovevez-connection-"))) continue;
            QSqlQuery query(QSqlDatabase::database(name, false));
            query.exec(QStringLiteral("PRAGMA ") + pragma);
            return query.next() ? query.value(0).toString() : QString();
        }
        return QString();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto connection = open(c.text);
        EXPECT_EQ(setting(QStringLiteral("synchronous")), QString::number(c.sync));
        EXPECT_EQ(setting(QStringLiteral("journal_mode")), c.journal);
    }
    // Modes that keep no rollback journal (or change the file's format) are refused with the
    // unknown ones.
    for (const char* text : {"Data Source=test.mdb;Synchronous=Sometimes", "Data Source=test.mdb;Journal=Off",
                             "Data Source=test.mdb;Journal=WAL", "Data Source=test.mdb;Journal="}) {
        EXPECT_EQ(failureOf([&] { open(text); }), errDatabase) << text;
    }
}

TEST_F(Database, TableNamesFromUserTextAreCheckedAndQuoted)
{
    auto connection = newDatabase();
    Catalog catalog(connection);
    catalog.Append(people());

    const std::string refused[] = {
        "", std::string(51, 'x'), "tab\tname", "new\nline", "O'Neil", "say \"hi\"", "back`tick",
        "sqlite_things", "SQLITE_x", "_columndescriptions", "PEOPLE",
    };
    for (const std::string& name : refused) {
        Table table = people();
        table.name = name;
        table.maxNameLength = 50;
        EXPECT_NE(failureOf([&] { catalog.Append(table); }), 0) << name;
    }
    EXPECT_EQ(catalog.tableNames(), std::vector<std::string>{"People"});

    // Brackets, semicolons, comment marks and accented letters make ordinary names.
    const std::string accepted[] = {"Caf\xE9];--", "a;DROP TABLE People", "x]y[z", "7 up"};
    for (const std::string& name : accepted) {
        Table table = people();
        table.name = name;
        catalog.Append(table);
        addPerson(connection, name.substr(0, 10), 0, name);
        Recordset rows;
        rows.Open(connection, name);
        EXPECT_EQ(rows.Fields("Name").str(), name.substr(0, 10));
    }
    EXPECT_EQ(catalog.tableNames().size(), 5u);
    EXPECT_EQ(quotedTableName(*connection, "CAF\xC9];--", TableNameUse::Existing), "\"Caf\xE9];--\"");
    EXPECT_EQ(failureOf([&] { quotedTableName(*connection, "caf\xE9];--", TableNameUse::New); }), errDatabase);
    EXPECT_EQ(failureOf([&] { quotedTableName(*connection, "Nobody", TableNameUse::Existing); }), errItemNotFound);
    EXPECT_EQ(failureOf([&] { quotedTableName(*connection, "1234567", TableNameUse::New, 6); }), errDatabase);
}

TEST_F(Database, TextConditionsIgnoreLetterCaseAndTrailingBlanks)
{
    auto connection = newDatabase();
    Catalog(connection).Append(people());
    addPerson(connection, "Devuzudo");
    addPerson(connection, "Professor ");
    addPerson(connection, "Zo\xEB");  // Zoe with diaeresis
    addPerson(connection, Variant());
    addPerson(connection, "a.c");

    struct Case {
        std::string searched;
        std::vector<std::string> found;
    };
    const Case cases[] = {
        {"Devuzudo ", {"Devuzudo"}}, {"DEVUZUDO", {"Devuzudo"}}, {"Professor", {"Professor "}},
        {"professor   ", {"Professor "}}, {"ZO\xCB", {"Zo\xEB"}}, {" Devuzudo", {}},
        {"Devu", {}}, {"abc", {}}, {"a.c", {"a.c"}}, {"", {}}, {"x' OR '1'='1", {}},
    };
    for (const Case& c : cases) {
        Recordset rows;
        rows.Open(connection, "People", Where::equals("name", c.searched));
        std::vector<std::string> found;
        for (; !rows.isEOF(); rows.MoveNext()) found.push_back(rows.Fields("Name").str());
        EXPECT_EQ(found, c.found) << "searched: " << c.searched;
    }
}

TEST_F(Database, LikePatternsWorkAsTheEngineMatchedThem)
{
    auto connection = newDatabase();
    Table table;
    table.name = "Text001";
    table.columns = {{"section", ColumnType::Text, 20}};
    Catalog(connection).Append(table);
    const std::vector<std::string> sections = {"3",  "3.1",  "3.10", "3.1a", "3.1 ", "3.0x", "10", "1H",
                                               "1A", "1a",   "1",    "1%x",  "1*",   "1_",   "33.12"};
    {
        Recordset rows;
        rows.Open(connection, "text001", {}, LockType::Pessimistic);
        for (const std::string& s : sections) {
            rows.AddNew();
            rows.setField("section", s);
            rows.Update();
        }
    }
    struct Case {
        std::string pattern;
        std::vector<std::string> found;
    };
    const Case cases[] = {
        {"3.[123456789][! ]%", {"3.10", "3.1a"}},
        {"1[!ABCDEFG]%", {"10", "1H", "1%x", "1*", "1_"}},
        {"3.1_", {"3.10", "3.1a", "3.1 "}},
        {"1[%]%", {"1%x"}},
        {"1[_]", {"1_"}},
        {"1*", {"1*"}},
        {"[0-2]%", {"10", "1H", "1A", "1a", "1", "1%x", "1*", "1_"}},
        {"3.1[]0", {"3.10"}},
        {"%.12", {"33.12"}},
        {"1h", {"1H"}},
    };
    for (const Case& c : cases) {
        Recordset rows;
        rows.Open(connection, "Text001", Where::like("section", c.pattern));
        std::vector<std::string> found;
        for (; !rows.isEOF(); rows.MoveNext()) found.push_back(rows.Fields(0).str());
        EXPECT_EQ(found, c.found) << "pattern: " << c.pattern;
    }
    EXPECT_EQ(failureOf([] { Where::like("section", "3.[12"); }), errDatabase);
}

TEST_F(Database, ValuesAreStoredAndReadBackLiterally)
{
    auto connection = newDatabase();
    Table table = people();
    table.columns[0].size = 40;
    Catalog(connection).Append(table);
    const std::string names[] = {
        "O'Neil", "say \"hi\"", "x];--", "a;DROP TABLE People;--", "\xC9lodie \xD8ster", "\x80 and \x9C",
        "tab\there",
    };
    for (const std::string& name : names) addPerson(connection, name);

    Recordset rows;
    rows.Open(connection, "People");
    ASSERT_EQ(rows.RecordCount(), static_cast<std::int32_t>(std::size(names)));
    for (const std::string& name : names) {
        EXPECT_EQ(rows.Fields("Name").str(), name);
        Recordset match;
        match.Open(connection, "People", Where::equals("Name", name));
        EXPECT_EQ(match.RecordCount(), 1) << name;
        rows.MoveNext();
    }
    EXPECT_EQ(Catalog(connection).tableNames(), std::vector<std::string>{"People"});
}

TEST_F(Database, EveryKindOfStoredValueReadsBackAsTheFileHoldsIt)
{
    // Values that another program wrote, of every kind the engine stores, read through a
    // recordset and found again by a condition on them.
    newDatabase()->Close();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
        db.setDatabaseName(QStringLiteral("test.mdb"));
        ASSERT_TRUE(db.open());
        QSqlQuery make(db);
        ASSERT_TRUE(make.exec(QStringLiteral("CREATE TABLE Kinds (Id INTEGER PRIMARY KEY, Value)")));
        ASSERT_TRUE(make.exec(QString::fromUtf8("INSERT INTO Kinds (Value) VALUES (NULL), (''), (12), (-9007199254740993), "
                                                "(2.5), ('\u00c9lodie \u20ac'), (X'41420043'), ('12')")));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
    auto connection = open();

    struct Case {
        Variant value;
        bool text;
    };
    const Case cases[] = {
        {Variant(), false},
        {Variant(std::string()), true},
        {Variant(12.0), false},
        {Variant(-9007199254740993.0), false},
        {Variant(2.5), false},
        {Variant(std::string("\xC9lodie \x80")), true},
        {Variant(std::string("AB\0C", 4)), true},
        {Variant(std::string("12")), true},
    };
    Recordset rows;
    rows.Open(connection, "Kinds");
    ASSERT_EQ(rows.RecordCount(), static_cast<std::int32_t>(std::size(cases)));
    for (const Case& c : cases) {
        const Variant read = rows.Fields("Value");
        EXPECT_EQ(read.isEmpty(), c.value.isEmpty()) << rows.Fields("Id").num();
        EXPECT_EQ(read.isText(), c.text) << rows.Fields("Id").num();
        EXPECT_EQ(read, c.value) << rows.Fields("Id").num();
        rows.MoveNext();
    }
    // A number is found by its value, a text by its letters.
    Recordset found;
    found.Open(connection, "Kinds", Where::equals("Value", 2.5));
    ASSERT_EQ(found.RecordCount(), 1);
    EXPECT_EQ(found.Fields("Id").num(), 5);
    found.Close();
    found.Open(connection, "Kinds", Where::equals("Value", std::string("\xE9LODIE \x80  ")));
    ASSERT_EQ(found.RecordCount(), 1);
    EXPECT_EQ(found.Fields("Id").num(), 6);
}

TEST_F(Database, ColumnsKeepTheirTypesAndSizes)
{
    auto connection = newDatabase();
    Catalog(connection).Append(people());
    Recordset rows;
    rows.Open(connection, "People", {}, LockType::Pessimistic);

    struct Case {
        const char* column;
        Variant value;
        int failure;          // 0: stored
        Variant stored = {};  // what is read back when stored
    };
    const Case cases[] = {
        {"Name", "1234567890", 0, "1234567890"},
        {"Name", "12345678901", errDatabase},
        {"Name", 42, 0, "42"},
        {"Age", 32767, 0, 32767},
        {"Age", -32768, 0, -32768},
        {"Age", 32768, errDatabase},
        {"Age", 2.5, 0, 2},
        {"Age", "7", 0, 7},
        {"Age", "seven", errTypeMismatch},
        {"Big", 40000, 0, 40000},
        {"Big", 2147483648.0, errDatabase},
        {"Done", 1, 0, -1},
        {"Done", Variant(), errDatabase},
    };
    for (const Case& c : cases) {
        rows.AddNew();
        const int failure = failureOf([&] {
            rows.setField(c.column, c.value);
            rows.Update();
        });
        EXPECT_EQ(failure, c.failure) << c.column << " " << c.value.str();
        if (failure) {
            rows.CancelUpdate();
            continue;
        }
        EXPECT_EQ(rows.Fields(c.column), c.stored) << c.column;
        EXPECT_EQ(rows.Fields("Done").num(), c.column == std::string("Done") ? -1 : 0);
        // A change of a stored row reads back the same.
        rows.setField(c.column, c.value);
        rows.Update();
        EXPECT_EQ(rows.Fields(c.column), c.stored) << c.column << " changed";
        EXPECT_EQ(rows.Fields("Name"), c.column == std::string("Name") ? c.stored : Variant()) << c.column << " changed";
        Recordset fresh;
        fresh.Open(connection, "People", Where::equals("Id", rows.Fields("Id")));
        for (int n = 0; n < rows.fieldCount(); ++n) EXPECT_EQ(fresh.Fields(n), rows.Fields(n)) << c.column << " in the file";
    }
    EXPECT_EQ(rows.RecordCount(), 8);
}

// What a column takes, as readers judge a value that a hand edit left, is what the file's own
// check of the column takes: each value is offered to the file straight, past the layer.
TEST_F(Database, AColumnTakesWhatTheFileTakesInIt)
{
    Table table = people();
    Column required{"Need", ColumnType::Text, 5};
    required.nullable = false;
    table.columns.insert(table.columns.begin() + 1, required);
    Catalog(newDatabase()).Append(table);
    const auto column = [&table](const std::string& name) {
        return *std::find_if(table.columns.begin(), table.columns.end(), [&name](const Column& c) { return c.name == name; });
    };

    const struct {
        const char* column;
        const char* literal;  // the value as the file's tool writes it
        Variant value;        // the same as a reader has it
        bool takes;
    } cases[] = {
        {"Name", "'abcdefghij'", "abcdefghij", true},   {"Name", "'abcdefghijk'", "abcdefghijk", false},
        {"Name", "NULL", Variant(), true},              {"Need", "NULL", Variant(), false},
        {"Need", "''", "", true},                       {"Need", "'abcdef'", "abcdef", false},
        {"Age", "32767", 32767, true},                  {"Age", "-32768", -32768, true},
        {"Age", "32768", 32768, false},                 {"Age", "'abc'", "abc", false},
        {"Age", "NULL", Variant(), true},               {"Big", "2147483647", 2147483647.0, true},
        {"Big", "2147483648", 2147483648.0, false},     {"Big", "-2147483649", -2147483649.0, false},
        {"Done", "0", 0, true},                         {"Done", "-1", -1, true},
        {"Done", "1", 1, false},                        {"Done", "NULL", Variant(), false},
        {"Done", "'yes'", "yes", false},                {"Id", "7", 7, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " = " + c.literal);
        // Need takes a value in every row.
        const bool need = c.column == std::string("Need");
        const std::string insert = need ? std::string("INSERT INTO People (Need) VALUES (") + c.literal + ")"
                                        : std::string("INSERT INTO People (Need, ") + c.column + ") VALUES ('n', " + c.literal + ")";
        const bool stored = testing::handEdit(insert, QStringLiteral("test.mdb"));
        EXPECT_EQ(stored, c.takes);
        EXPECT_EQ(columnTakes(column(c.column), c.value), c.takes);
        if (stored) {
            ASSERT_TRUE(testing::handEdit("DELETE FROM People", QStringLiteral("test.mdb")));
        }
    }
}

// A row added or changed through a recordset reads there as the file holds it, also in tables
// that another program made, with defaults, keys and column types of its own.
TEST_F(Database, WrittenRowsReadAsTheFileHoldsThem)
{
    newDatabase()->Close();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
        db.setDatabaseName(QStringLiteral("test.mdb"));
        ASSERT_TRUE(db.open());
        QSqlQuery make(db);
        ASSERT_TRUE(make.exec(QStringLiteral("CREATE TABLE Odd (Id INTEGER PRIMARY KEY, Label TEXT DEFAULT 7, Amount NUMERIC, "
                                             "Flag INTEGER DEFAULT -1, Note VARCHAR(9) DEFAULT 'none', Count SMALLINT)")));
        ASSERT_TRUE(make.exec(QStringLiteral("CREATE TABLE Pairs (A INTEGER, B INTEGER, C TEXT, PRIMARY KEY (A, B))")));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
    auto connection = open();

    const struct {
        const char* table;
        std::vector<std::pair<const char*, Variant>> added;
        std::vector<std::pair<const char*, Variant>> changed;
    } cases[] = {
        {"Odd", {}, {{"Amount", "12"}, {"Label", 3}}},
        {"Odd", {{"Amount", "12"}, {"Count", 2.5}}, {{"Flag", Variant()}}},
        {"Odd", {{"Id", 40}, {"Note", "x"}}, {{"Count", "7"}, {"Note", Variant()}}},
        {"Odd", {{"Id", Variant()}, {"Label", "y"}}, {}},
        {"Pairs", {{"A", 1}, {"B", 2}}, {{"C", 5}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        Recordset rows;
        rows.Open(connection, c.table, {}, LockType::Pessimistic);
        rows.AddNew();
        for (const auto& [column, value] : c.added) rows.setField(column, value);
        rows.Update();
        for (int step = 0; step < 2; ++step) {
            Recordset fresh;
            fresh.Open(open(), c.table);
            fresh.MoveLast();
            for (int n = 0; n < rows.fieldCount(); ++n)
                EXPECT_EQ(rows.Fields(n), fresh.Fields(n)) << rows.fieldName(n) << (step ? " changed" : " added");
            for (const auto& [column, value] : c.changed) rows.setField(column, value);
            rows.Update();
        }
    }
}

TEST_F(Database, RecordsetsMoveReadAndWriteAsTheRosterExpects)
{
    auto connection = newDatabase();
    Catalog(connection).Append(people());
    for (const char* name : {"a", "b", "c"}) addPerson(connection, name);

    Recordset rows;
    rows.Open(connection, "people", {}, LockType::Pessimistic);
    EXPECT_EQ(rows.RecordCount(), 3);
    EXPECT_EQ(rows.fieldCount(), 5);
    EXPECT_EQ(rows.fieldName(4), "Id");
    EXPECT_FALSE(rows.isBOF());
    EXPECT_EQ(rows.AbsolutePosition(), 1);

    // A change is written when the row is left.
    rows.setField("Age", 30);
    EXPECT_EQ(rows.Fields("age").num(), 30);
    rows.MoveNext();
    // Deleting keeps the deleted row current and unreadable until a move.
    rows.Delete();
    EXPECT_EQ(failureOf([&] { rows.Fields(0); }), errNoCurrentRecord);
    rows.MoveNext();
    EXPECT_EQ(rows.Fields("Name").str(), "c");
    EXPECT_EQ(rows.AbsolutePosition(), 2);
    rows.MoveNext();
    EXPECT_TRUE(rows.isEOF());
    EXPECT_EQ(failureOf([&] { rows.Fields(0); }), errNoCurrentRecord);
    EXPECT_EQ(failureOf([&] { rows.MoveNext(); }), errNoCurrentRecord);
    EXPECT_EQ(failureOf([&] { rows.Fields("nothing"); }), errItemNotFound);
    EXPECT_EQ(failureOf([&] { rows.Fields(5); }), errItemNotFound);

    // Another connection's new row shows after a requery.
    addPerson(open(), "d");
    rows.Requery();
    EXPECT_EQ(rows.RecordCount(), 3);
    EXPECT_EQ(rows.Fields("Age").num(), 30);
    rows.MoveLast();
    EXPECT_EQ(rows.Fields("Name").str(), "d");

    rows.AddNew();
    rows.setField("Name", "e");
    EXPECT_EQ(failureOf([&] { rows.Close(); }), errNotAllowedNow);
    rows.Update();
    EXPECT_EQ(rows.Fields("Id").num(), 5);
    rows.Close();
    EXPECT_EQ(failureOf([&] { rows.MoveFirst(); }), errObjectClosed);

    // A row that another connection deleted meanwhile takes no change: the write fails and
    // leaves nothing unsaved.
    Recordset mine;
    mine.Open(connection, "People", Where::equals("Name", "c"), LockType::Pessimistic);
    Recordset theirs;
    theirs.Open(open(), "People", Where::equals("Name", "c"), LockType::Pessimistic);
    theirs.Delete();
    mine.setField("Age", 9);
    EXPECT_EQ(failureOf([&] { mine.Update(); }), errNoCurrentRecord);
    mine.Close();

    Recordset readOnly;
    readOnly.Open(connection, "People", Where::equals("Name", "none"));
    EXPECT_TRUE(readOnly.isBOF());
    EXPECT_TRUE(readOnly.isEOF());
    readOnly.Close();
    readOnly.Open(connection, "People");
    EXPECT_EQ(failureOf([&] { readOnly.setField("Age", 1); }), errReadOnlyRecordset);
    EXPECT_EQ(failureOf([&] { readOnly.AddNew(); }), errReadOnlyRecordset);
    EXPECT_EQ(failureOf([&] { readOnly.Delete(); }), errReadOnlyRecordset);
}

TEST_F(Database, AReadOnlyConnectionNeverWrites)
{
    {
        auto connection = newDatabase();
        Catalog(connection).Append(people());
        addPerson(connection, "a");
    }
    auto readOnly = open("Data Source=test.mdb;Mode=Read");
    EXPECT_TRUE(readOnly->isReadOnly());
    EXPECT_EQ(failureOf([&] { addPerson(readOnly, "b"); }), errDatabaseReadOnly);
    Recordset rows;
    rows.Open(open(), "People");
    EXPECT_EQ(rows.RecordCount(), 1);
}

TEST_F(Database, ANewFileAppearsWholeOrNotAtAll)
{
    {
        NewDatabaseFile file("new.mdb");
        Catalog::Create("Data Source=new.mdb");
        auto connection = open("Data Source=new.mdb");
        Catalog(connection).Append(people());
        EXPECT_FALSE(QFileInfo::exists(QStringLiteral("new.mdb")));
        EXPECT_EQ(failureOf([&] { file.commit(); }), errDatabase);  // still open
        connection->Close();
        file.commit();
    }
    EXPECT_TRUE(QFileInfo::exists(QStringLiteral("new.mdb")));
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("new.mdb.partial")));
    EXPECT_EQ(Catalog(open("Data Source=new.mdb")).tableNames(), std::vector<std::string>{"People"});

    // A creation that stops half-way, or is left by a crash, leaves no database.
    QFile leftover(QStringLiteral("other.mdb.partial"));
    ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
    leftover.close();
    {
        NewDatabaseFile file("other.mdb");
        EXPECT_FALSE(QFileInfo::exists(QStringLiteral("other.mdb.partial")));
        Catalog::Create("Data Source=other.mdb");
        Catalog(open("Data Source=other.mdb")).Append(people());
    }
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("other.mdb")));
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("other.mdb.partial")));
}

// Tables and indexes share their names in the engine: a new table may take neither, and an index
// takes a name that no table has.
TEST_F(Database, TablesAndIndexesShareTheirNames)
{
    auto connection = newDatabase();
    Table indexed = people();
    indexed.indexes.push_back({"ByName", "Name", false, true});
    Catalog(connection).Append(indexed);
    const Catalog catalog(connection);
    for (const char* taken : {"People", "people", "ByName", "BYNAME", kDescriptionsTable, "sqlite_master"})
        EXPECT_TRUE(catalog.nameInUse(taken)) << taken;
    EXPECT_FALSE(catalog.nameInUse("ByAge"));

    Table clash = people();
    clash.name = "byname";
    EXPECT_EQ(failureOf([&] { Catalog(connection).Append(clash); }), errDatabase);
    // A table named as the next index would be: the index takes another name.
    clash.name = "ByName_2";
    Catalog(connection).Append(clash);
    Table more = indexed;
    more.name = "More";
    Catalog(connection).Append(more);
    EXPECT_TRUE(catalog.nameInUse("ByName_3"));
    addPerson(connection, "a", 1, "More");
}

// A failure of the file itself has a number of its own, for a message in plain words; a sound file
// shows no damage and a damaged one does.
TEST_F(Database, FailuresOfTheFileAreToldApart)
{
    {
        auto connection = newDatabase();
        Catalog(connection).Append(people());
        connection->inTransaction([&] {
            for (int i = 0; i < 300; ++i) addPerson(connection, "p" + std::to_string(i), i);
        });
        EXPECT_EQ(Catalog(connection).damage(), "");
    }
    // Another connection holds the write lock past the wait.
    setBusyWait(50);
    auto holder = open();
    auto waiting = open();
    int busy = 0;
    holder->inTransaction([&] { busy = failureOf([&] { addPerson(waiting, "b"); }); });
    setBusyWait(kDefaultBusyWaitMs);
    EXPECT_EQ(busy, errDatabaseBusy);
    EXPECT_EQ(storageProblemOf(RuntimeFailure(errDatabaseBusy, "")), StorageProblem::Busy);
    EXPECT_EQ(storageProblemOf(RuntimeFailure(errDiskFull, "")), StorageProblem::DiskFull);
    EXPECT_EQ(storageProblemOf(RuntimeFailure(errDatabase, "")), StorageProblem::None);
    holder->Close();
    waiting->Close();

    // Pages of the table overwritten.
    {
        QFile file("test.mdb");
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_GT(file.size(), 4096 * 6);
        file.seek(4096 * 3);
        file.write(QByteArray(4096, '\xFF'));
    }
    auto damaged = open();
    const int failure = failureOf([&] { EXPECT_NE(Catalog(damaged).damage(), ""); });
    EXPECT_TRUE(failure == 0 || failure == errDatabaseDamaged) << failure;
}

// A value that its column does not allow, left by the engine's own tool told to pass over the
// columns' checks, is damage of the file unless the caller names its table as one whose readers
// tell such values; a damaged page is damage whatever the caller names, even after such values.
TEST_F(Database, AValueItsColumnDoesNotAllowIsDamageUnlessItsReadersTellIt)
{
    {
        auto connection = newDatabase();
        Catalog(connection).Append(people());
        Table other = people();
        other.name = "Others";
        Catalog(connection).Append(other);
        connection->inTransaction([&] {
            for (int i = 0; i < 300; ++i) addPerson(connection, "p" + std::to_string(i), i);
        });
        addPerson(connection, "o", 1, "Others");
    }
    ASSERT_TRUE(testing::handEdits({"PRAGMA ignore_check_constraints = ON", "UPDATE People SET Age = 'old' WHERE Id = 7",
                                    "UPDATE People SET Done = 5 WHERE Id = 9"},
                                   QStringLiteral("test.mdb")));
    const auto damageWhenTold = [this](const std::vector<std::string>& toldTables) {
        return Catalog(open()).damage([&toldTables](const std::string& table) {
            return std::find(toldTables.begin(), toldTables.end(), table) != toldTables.end();
        });
    };
    EXPECT_EQ(Catalog(open()).damage(), "CHECK constraint failed in People");
    EXPECT_EQ(damageWhenTold({"Others"}), "CHECK constraint failed in People");
    EXPECT_EQ(damageWhenTold({"People"}), "");
    // The same in the other table: the first finding that is damage is told.
    ASSERT_TRUE(testing::handEdits({"PRAGMA ignore_check_constraints = ON", "UPDATE Others SET Name = 'far too long a name'"},
                                   QStringLiteral("test.mdb")));
    EXPECT_EQ(damageWhenTold({"People"}), "CHECK constraint failed in Others");
    EXPECT_EQ(damageWhenTold({"People", "Others"}), "");

    // Pages of the file overwritten behind those values.
    {
        QFile file("test.mdb");
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_GT(file.size(), 4096 * 6);
        file.seek(file.size() - 4096 * 2);
        file.write(QByteArray(4096, '\xFF'));
    }
    const int failure = failureOf([&] { EXPECT_NE(damageWhenTold({"People", "Others"}), ""); });
    EXPECT_TRUE(failure == 0 || failure == errDatabaseDamaged) << failure;
}

// The failing disk reaches the layer as the failures of a real one: a read-only file, a full
// disk and a write that fails, each told apart, each leaving the rows as they were; a unit of
// work that fails at any of its writes keeps all of its changes or none.
TEST_F(Database, AFailingDiskGivesTheFailuresOfARealOne)
{
    {
        auto connection = newDatabase();
        Catalog(connection).Append(people());
        for (int i = 0; i < 50; ++i) addPerson(connection, "p" + std::to_string(i), i);
    }
    const auto ages = [this] {
        setStorageFaults({});
        auto reader = open();
        Recordset rows;
        rows.Open(reader, "People");
        double sum = 0;
        for (; !rows.isEOF(); rows.MoveNext()) sum += rows.Fields("Age").num();
        EXPECT_EQ(Catalog(reader).damage(), "");
        return std::pair{rows.RecordCount(), sum};
    };
    const auto before = ages();
    const struct {
        StorageFaults faults;
        StorageProblem problem;
    } cases[] = {
        {{StorageFault::ReadOnly}, StorageProblem::ReadOnly},
        {{StorageFault::Full}, StorageProblem::DiskFull},
        {{StorageFault::WriteFails, 1}, StorageProblem::DiskError},
        {{StorageFault::WriteFails, 3, true}, StorageProblem::DiskError},
    };
    for (const auto& c : cases) {
        setStorageFaults(c.faults);
        auto connection = open();
        int failure = 0;
        try {
            Recordset rows;
            rows.Open(connection, "People", Where::equals("Name", "p7"), LockType::Pessimistic);
            rows.setField("Age", 70);
            rows.Update();
        } catch (const RuntimeFailure& f) {
            failure = f.number();
            EXPECT_EQ(storageProblemOf(f), c.problem) << f.description();
        }
        EXPECT_NE(failure, 0);
        EXPECT_TRUE(storageFaultStruck());
        connection->Close();
        EXPECT_EQ(ages(), before);
    }

    // What one change asks of the disk, in order: the journal written and synced, the database
    // written and synced, the journal deleted, which is the moment the change is made.
    std::vector<std::string> asked;
    setStorageFaults({});
    setStorageWriteHook([&](const StorageWrite& write) {
        const bool journal = write.file.size() > 8 && write.file.substr(write.file.size() - 8) == "-journal";
        const char* kinds[] = {"write", "sync", "truncate", "delete"};
        asked.push_back(std::string(kinds[static_cast<int>(write.kind)]) + (journal ? " journal" : " database"));
        EXPECT_EQ(write.number, static_cast<long>(asked.size()));
    });
    {
        auto connection = open();
        addPerson(connection, "r", 1);
    }
    setStorageWriteHook(nullptr);
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.front(), "write journal");
    EXPECT_EQ(asked.back(), "delete journal");
    EXPECT_NE(std::find(asked.begin(), asked.end(), "sync journal"), asked.end());
    EXPECT_NE(std::find(asked.begin(), asked.end(), "write database"), asked.end());
    EXPECT_NE(std::find(asked.begin(), asked.end(), "sync database"), asked.end());
    const auto withOneMore = ages();

    // A unit of work of many rows, failed at each of its writes in turn.
    long n = 1;
    for (;; ++n) {
        SCOPED_TRACE(n);
        setStorageFaults({StorageFault::WriteFails, n});
        auto connection = open();
        const int failure = failureOf([&] {
            connection->inTransaction([&] {
                for (int i = 0; i < 40; ++i) addPerson(connection, "q", 1000);
            });
        });
        const bool struck = storageFaultStruck();
        connection->Close();
        const auto after = ages();
        if (!struck) {
            EXPECT_EQ(failure, 0);
            EXPECT_EQ(after.first, withOneMore.first + 40);
            break;
        }
        EXPECT_EQ(failure, errDiskWrite);
        EXPECT_EQ(after, withOneMore);
    }
    EXPECT_GT(n, 4);

    // One row's change outside a unit of work, failed at each of its writes in turn: the change
    // hands its row back before it is committed, and a commit that fails is a failure too.
    const auto withTheUnit = ages();
    for (n = 1;; ++n) {
        SCOPED_TRACE(n);
        setStorageFaults({StorageFault::WriteFails, n});
        auto connection = open();
        Recordset rows;
        rows.Open(connection, "People", Where::equals("Name", "p7"), LockType::Pessimistic);
        const int failure = failureOf([&] {
            rows.setField("Age", 70);
            rows.Update();
        });
        const bool struck = storageFaultStruck();
        if (failure != 0) rows.CancelUpdate();
        rows.Close();
        connection->Close();
        const auto after = ages();
        if (!struck) {
            EXPECT_EQ(failure, 0);
            EXPECT_EQ(after, std::pair(withTheUnit.first, withTheUnit.second + 63));
            break;
        }
        EXPECT_EQ(failure, errDiskWrite);
        EXPECT_EQ(after, withTheUnit);
    }
    EXPECT_GT(n, 4);
    setStorageFaults({});
}

TEST_F(Database, FailureTextsNeverNameTheTable)
{
    auto connection = newDatabase();
    Table table = people();
    table.name = "PD01002";
    Catalog(connection).Append(table);
    Recordset rows;
    rows.Open(connection, "PD01002", {}, LockType::Pessimistic);
    rows.AddNew();
    rows.setField("Done", Variant());
    try {
        rows.Update();
        FAIL() << "a null truth value was stored";
    } catch (const RuntimeFailure& failure) {
        EXPECT_EQ(failure.description().find("PD01002"), std::string::npos);
    }
    EXPECT_EQ(failureOf([] { Where::like("x", "["); }), errDatabase);
    try {
        quotedTableName(*connection, "PD01003", TableNameUse::Existing);
        FAIL() << "a missing table was found";
    } catch (const RuntimeFailure& failure) {
        EXPECT_EQ(failure.description().find("PD01003"), std::string::npos);
    }
}

}  // namespace
}  // namespace vovevez::platform
