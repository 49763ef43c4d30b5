// The test-side view of the storage layer under the database engine: the layer itself is the
// platform's (it also plays failing disks); this file counts the changes it reports, kills the
// process at a chosen one and passes lock waits on.
#include "support/engine_file_events.h"

#include "platform/storage_faults.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <csignal>
#include <utility>

namespace vovevez::testing {

namespace {

long eventCount = 0;
long killAt = 0;
std::function<void(const EngineFileEvent&)> fileHook;
std::function<void()> lockWaitHook;

EngineFileEvent::Kind kindOf(platform::StorageWrite::Kind kind)
{
    switch (kind) {
    case platform::StorageWrite::Kind::Write: return EngineFileEvent::Kind::Write;
    case platform::StorageWrite::Kind::Sync: return EngineFileEvent::Kind::Sync;
    case platform::StorageWrite::Kind::Truncate: return EngineFileEvent::Kind::Truncate;
    case platform::StorageWrite::Kind::Delete: return EngineFileEvent::Kind::Delete;
    }
    return EngineFileEvent::Kind::Write;
}

// (Re)takes the storage layer's hooks: a test of failing disks in the same program may have set
// others meanwhile.
void takeTheHooks()
{
    platform::setStorageWriteHook([](const platform::StorageWrite& write) {
        const long number = ++eventCount;
        if (killAt > 0 && number >= killAt) std::raise(SIGKILL);
        if (fileHook) fileHook(EngineFileEvent{kindOf(write.kind), write.file, number});
    });
    platform::setStorageWaitHook([] {
        if (lockWaitHook) lockWaitHook();
    });
}

}  // namespace

bool installEngineFileLayer()
{
    takeTheHooks();
    // The layer must see what a connection of Qt's driver writes.
    const long before = eventCount;
    QTemporaryDir folder;
    const QString connection = QStringLiteral("engine-file-layer-check");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(folder.filePath(QStringLiteral("check.db")));
        if (db.open()) QSqlQuery(db).exec(QStringLiteral("CREATE TABLE t (x)"));
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    const bool seen = eventCount > before;
    eventCount = before;
    return seen;
}

void setEngineFileHook(std::function<void(const EngineFileEvent&)> hook)
{
    fileHook = std::move(hook);
    takeTheHooks();
}

long engineFileEventCount() { return eventCount; }

void resetEngineFileEventCount() { eventCount = 0; }

void killBeforeEngineFileEvent(long nth)
{
    killAt = nth > 0 ? eventCount + nth : 0;
    takeTheHooks();
}

void setEngineLockWaitHook(std::function<void()> hook)
{
    lockWaitHook = std::move(hook);
    takeTheHooks();
}

}  // namespace vovevez::testing
