// Reads that the disk fails, at the engine's file layer. The engine reports a page that the disk
// failed to give (EIO) as a malformed file, as it reports a damaged page; the layer tells the two
// apart: a failed read, once at each read in turn or from some read on, is a failed read
// (errDiskWrite), never a damaged file, and the file is whole after it; a file whose pages were
// overwritten is damaged when a read meets them.
#include <QFile>

#include <gtest/gtest.h>

#include "platform/database.h"
#include "platform/storage_faults.h"
#include "support/failures.h"
#include "support/temporary_folder.h"

namespace vovevez::platform {
namespace {

using testing::failureOf;

class DatabaseReadFaults : public testing::TemporaryFolderTest {
protected:
    void TearDown() override
    {
        setStorageFaults({});
        TemporaryFolderTest::TearDown();
    }
};

constexpr int kRows = 600;

// A file of several pages: a table of numbered rows.
void makeFile()
{
    Catalog::Create("Data Source=test.mdb");
    auto connection = std::make_shared<Connection>();
    connection->Open("Data Source=test.mdb");
    Table numbers;
    numbers.name = "Numbers";
    numbers.columns = {{"Name", ColumnType::Text, 20}, {"Value", ColumnType::Long}};
    Catalog(connection).Append(numbers);
    connection->inTransaction([&] {
        Recordset rows;
        rows.Open(connection, "Numbers", {}, LockType::Pessimistic);
        for (int i = 0; i < kRows; ++i) {
            rows.AddNew();
            rows.setField("Name", "number " + std::to_string(i));
            rows.setField("Value", i);
            rows.Update();
        }
        rows.Close();
    });
}

// Opens the file, reads every row and checks the file; the failure number, 0 for none.
int readEverything()
{
    return failureOf([] {
        auto connection = std::make_shared<Connection>();
        connection->Open("Data Source=test.mdb");
        Recordset rows;
        rows.Open(connection, "Numbers");
        EXPECT_EQ(rows.RecordCount(), kRows);
        EXPECT_EQ(Catalog(connection).damage(), "");
    });
}

TEST_F(DatabaseReadFaults, AReadThatTheDiskFailsIsNoDamagedFile)
{
    makeFile();
    for (const bool persists : {false, true}) {
        long n = 1;
        int failedReads = 0;
        for (;; ++n) {
            SCOPED_TRACE(std::string(persists ? "from read " : "read ") + std::to_string(n));
            setStorageFaults({StorageFault::ReadFails, 1, persists, n});
            const int failure = readEverything();
            const bool struck = storageFaultStruck();
            setStorageFaults({});
            EXPECT_TRUE(failure == 0 || failure == errDiskWrite) << failure;
            failedReads += failure == errDiskWrite;
            EXPECT_EQ(readEverything(), 0);
            if (!struck) break;
        }
        EXPECT_GT(n, 5);
        EXPECT_GT(failedReads, 0);
    }

    // Every page of the table overwritten: a read that meets them finds the file damaged.
    {
        QFile file("test.mdb");
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        const qint64 pages = file.size() / 4096;
        ASSERT_GT(pages, 6);
        for (qint64 page = 3; page < pages; ++page) {
            file.seek(4096 * page + 8);
            file.write(QByteArray(4000, '\xFF'));
        }
    }
    EXPECT_EQ(readEverything(), errDatabaseDamaged);
}

}  // namespace
}  // namespace vovevez::platform
