/*
 * Creates the class database on disk and checks what it holds, how its tables are found and what
 * is left when creation fails. createFirstDatabase fills the file from the default class and
 * leaves the shared connection cnn open on it; the tests then read it back through rows() and
 * Catalog, or close cnn to look at the file itself. Results also arrive in shared variables such
 * as classCODE, TeacherPW and tableEXISTS, so a check has to follow the call that sets them.
 * Expected failures are compared by the error number that failureOf returns.
 */
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>

#include "roster/classes_members.h"
#include "roster_fixture.h"

namespace vovevez {
namespace {

using platform::Catalog;
using platform::LockType;
using platform::Where;
using testing::failureOf;

using ClassDatabase = testing::RosterTest;

// Gives an empty array when the file cannot be opened. A caller that compares two digests must
// first check that one is not empty, or two failed reads would count as equal files.
QByteArray fileDigest(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

TEST_F(ClassDatabase, FirstStartCreatesTheDefaultClassTeacherAndGradeTable)
{
    createFirstDatabase();

    EXPECT_TRUE(cnn->isOpen());
    EXPECT_EQ(classCODE, "01");
    EXPECT_EQ(TeacherPW, "PD01001");
    EXPECT_EQ(PW, "PD01001");
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("dbVovevez.mdb.partial")));

    auto classes = rows("Classes");
    ASSERT_EQ(classes->RecordCount(), 1);
    EXPECT_EQ(classes->Fields("ClassName").str(), "vovevez");
    EXPECT_EQ(classes->Fields("First").str(), "Professor ");
    EXPECT_EQ(classes->Fields("Last").str(), "Devuzudo");
    EXPECT_EQ(classes->Fields("NUMber").num(), 1);

    auto passwords = rows("NewPasswords");
    EXPECT_EQ(passwords->RecordCount(), 0);
    EXPECT_EQ(passwords->fieldName(0), "NewPassword");
    EXPECT_EQ(passwords->fieldName(3), "NUMber");

    auto members = rows("vovevez");
    ASSERT_EQ(members->RecordCount(), 1);
    EXPECT_EQ(members->Fields("password").str(), "PD01001");
    EXPECT_EQ(members->Fields("number").num(), 1);
    EXPECT_EQ(members->Fields("first").str(), "Professor ");
    EXPECT_EQ(members->Fields("Last").str(), "Devuzudo");
    EXPECT_TRUE(members->Fields("TextBook").isEmpty());

    auto grades = rows("PD01001");
    ASSERT_EQ(grades->RecordCount(), 300);
    ASSERT_EQ(grades->fieldCount(), 29);
    EXPECT_EQ(grades->fieldName(0), "Chapter");
    EXPECT_EQ(grades->fieldName(1), "Codes");
    // Each lesson level n takes three columns in a row after Chapter and Codes: level 1 has
    // columns 2, 3 and 4, level 8 has 23, 24 and 25, which puts LastLevel at 26.
    for (int n = 1; n <= 8; ++n) {
        EXPECT_EQ(grades->fieldName(3 * n - 1), "L" + std::to_string(n) + "done");
        EXPECT_EQ(grades->fieldName(3 * n), "L" + std::to_string(n) + "R");
        EXPECT_EQ(grades->fieldName(3 * n + 1), "L" + std::to_string(n) + "T");
    }
    EXPECT_EQ(grades->fieldName(26), "LastLevel");
    EXPECT_EQ(grades->fieldName(27), "Lesson");
    EXPECT_EQ(grades->fieldName(28), "Record");
    int record = 0;
    // The rows must come in this order without any sorting here: Record runs on across chapters,
    // so chapter 2, lesson 1 is record 16 and chapter 20, lesson 15 is record 300. MoveNext sits
    // in the inner loop's step, so it runs once per lesson and ends past the last row.
    for (int chapter = 1; chapter <= 20; ++chapter) {
        for (int lesson = 1; lesson <= 15; ++lesson, grades->MoveNext()) {
            ++record;
            ASSERT_EQ(grades->Fields("Chapter").num(), chapter);
            ASSERT_EQ(grades->Fields("Lesson").num(), lesson);
            ASSERT_EQ(grades->Fields("Record").num(), record);
            ASSERT_EQ(grades->Fields(26).num(), 1);
            ASSERT_TRUE(grades->Fields("Codes").isEmpty());
            for (int n = 1; n <= 8; ++n) {
                ASSERT_EQ(grades->Fields(3 * n - 1), platform::Variant(0));
                ASSERT_EQ(grades->Fields(3 * n), platform::Variant(0));
                ASSERT_EQ(grades->Fields(3 * n + 1), platform::Variant(0));
            }
        }
    }
    EXPECT_TRUE(grades->isEOF());

    Catalog catalog(cnn);
    EXPECT_EQ(catalog.columnDescription("PD01001", "Chapter"), "");
    EXPECT_EQ(catalog.columnDescription("PD01001", "Codes"), "PD01001");
    // Capitals sort before small letters, so vovevez comes last. The table that keeps the column
    // descriptions is left out of this list, although it is in the file.
    EXPECT_EQ(catalog.tableNames(), (std::vector<std::string>{"Classes", "NewPasswords", "PD01001", "vovevez"}));

    // What any reader of the file lists: the four tables, and the descriptions kept apart.
    QStringList raw;
    {
        // The connection and the query live in this inner block because Qt wants both gone before
        // removeDatabase is called for their name.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
        db.setDatabaseName(QStringLiteral("dbVovevez.mdb"));
        ASSERT_TRUE(db.open());
        // SQLite keeps tables of its own under names that begin with sqlite, and these are
        // filtered out. The byte order of ORDER BY puts the underscore after the capitals and
        // before the small letters.
        QSqlQuery query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                       "AND name NOT LIKE 'sqlite%' ORDER BY name"),
                        db);
        while (query.next()) raw << query.value(0).toString();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
    EXPECT_EQ(raw, (QStringList{"Classes", "NewPasswords", "PD01001", "_ColumnDescriptions", "vovevez"}));
}

TEST_F(ClassDatabase, AnExistingDatabaseIsNeverCreatedAgain)
{
    createFirstDatabase();
    // The file is read with the class connection closed, so both digests describe it in the same
    // state.
    cnn->Close();
    const QByteArray before = fileDigest(QStringLiteral("dbVovevez.mdb"));
    ASSERT_FALSE(before.isEmpty());

    EXPECT_EQ(failureOf(createDB), platform::errDatabase);
    EXPECT_EQ(failureOf(createFirstDatabase), platform::errDatabase);
    EXPECT_EQ(fileDigest(QStringLiteral("dbVovevez.mdb")), before);
}

TEST_F(ClassDatabase, ACreationThatFailsHalfWayLeavesNoFile)
{
    // A class-name box that turns the default class's name into one no table may have.
    class QuotingBoxes : public NameBoxes {
    public:
        // at() throws for a box that was never set, so a creation that read a box before filling
        // it would show up as a different failure.
        std::string text(NameBox box) const override { return texts_.at(box); }
        void setText(NameBox box, const std::string& text) override
        {
            // Only the class name is changed: vovevez becomes vovevez's, and the quote makes it
            // unusable as a table name. The teacher's names pass through as they are.
            texts_[box] = box == NameBox::txtteacherTHECLASS ? text + "'s" : text;
        }

    private:
        std::map<NameBox, std::string> texts_;
    } boxes;
    installNameBoxes(&boxes);
    EXPECT_EQ(failureOf(createFirstDatabase), platform::errDatabase);
    // Neither the final file nor the partial one may remain, since a leftover database file would
    // make the next creation refuse to run.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("dbVovevez.mdb")));
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("dbVovevez.mdb.partial")));

    // Takes the local boxes out before they go out of scope. The same creation then succeeds in
    // the same folder, which shows that the failed attempt left nothing in its way.
    installNameBoxes(nullptr);
    createFirstDatabase();
    EXPECT_EQ(rows("PD01001")->RecordCount(), 300);
}

TEST_F(ClassDatabase, TablesAreLookedUpByNameInAnyLetterCase)
{
    createFirstDatabase();
    // The names with an underscore or a percent sign would match vovevez or PD01001 if the lookup
    // treated them as LIKE patterns. Internal tables, the empty name and a name with a trailing
    // space must count as absent too.
    const std::pair<std::string, bool> cases[] = {
        {"vovevez", true},  {"VOVEVEZ", true},   {"PD01001", true},  {"pd01001", true},
        {"classes", true},  {"nosuch", false},   {"vovev_z", false}, {"%", false},
        {"PD0100%", false}, {"_ColumnDescriptions", false},          {"sqlite_sequence", false},
        {"", false},        {"PD01001 ", false},
    };
    for (const auto& [name, exists] : cases) {
        // Starts the flag at the wrong answer, so a call that leaves it untouched fails the check.
        tableEXISTS = !exists;
        checkFORtable(name);
        EXPECT_EQ(tableEXISTS, exists) << name;
    }
    cnn->Close();
    // With the connection closed the lookup raises an error instead of reporting the table as
    // absent.
    EXPECT_EQ(failureOf([] { checkFORtable("vovevez"); }), platform::errObjectClosed);
}

TEST_F(ClassDatabase, GradeRowsCoverEveryChapterAndLessonAndKeepTheirRanges)
{
    createFirstDatabase();
    EXPECT_EQ(rows("PD01001", gradeRowKey(12, 3))->RecordCount(), 1);
    EXPECT_EQ(rows("PD01001", gradeRowKey(20, 15))->RecordCount(), 1);
    // Lessons run from 1 to 15, so the keys just outside, 0 and 16, find no row.
    EXPECT_EQ(rows("PD01001", gradeRowKey(1, 0))->RecordCount(), 0);
    EXPECT_EQ(rows("PD01001", gradeRowKey(1, 16))->RecordCount(), 0);

    auto row = rows("pd01001", gradeRowKey(20, 15), LockType::Pessimistic);
    // L8T takes 40000, more than a signed 16-bit number can hold, while L7T is tried at exactly
    // that limit, 32767. One more, 32768, is refused in L1T below.
    row->setField("L8T", 40000);
    row->setField("L7T", 32767);
    row->Update();
    // Column 25 is L8T, from 3 * 8 + 1.
    EXPECT_EQ(row->Fields(25).num(), 40000);
    row->setField("L1T", 32768);
    // setField accepts the value that is too large; the refusal comes only when Update writes the
    // row.
    EXPECT_EQ(failureOf([&] { row->Update(); }), platform::errDatabase);
}

TEST_F(ClassDatabase, TheClassConnectionIsReopenedOnTheClassFile)
{
    createFirstDatabase();
    cnn->Close();
    {
        // A second database with one table stands in the same folder. The inner block drops its
        // connection before cnn is opened on that file.
        platform::Catalog::Create("Data Source=Textbooks.mdb");
        auto texts = std::make_shared<platform::Connection>();
        texts->Open("Data Source=Textbooks.mdb");
        platform::Table table;
        table.name = "Text001";
        table.columns = {{"section", platform::ColumnType::Text, 10}};
        Catalog(texts).Append(table);
    }
    cnn->Open(connectionTextFor("Textbooks.mdb"));
    // Holding on to the old connection keeps it alive, so a new one cannot reuse its address and
    // the comparison below is meaningful.
    const auto before = cnn;
    openDBVovevez();
    EXPECT_NE(cnn, before);
    EXPECT_EQ(cnn->fileName(), "dbVovevez.mdb");
    // The names listed are those of the class file, without Text001, so the connection has really
    // changed files.
    EXPECT_EQ(Catalog(cnn).tableNames(), (std::vector<std::string>{"Classes", "NewPasswords", "PD01001", "vovevez"}));
}

}  // namespace
}  // namespace vovevez
