#include "support/engine_file_events.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <utility>

#include <sqlite3.h>

namespace vovevez::testing {

namespace {

constexpr const char* kLayerName = "vovevez-test-file-layer";

sqlite3_vfs* realVfs = nullptr;
sqlite3_vfs layer;
bool installed = false;
long eventCount = 0;
long killAt = 0;
std::function<void(const EngineFileEvent&)> fileHook;
std::function<void()> lockWaitHook;

// A file of the layer: its own header, then the engine's file it passes everything on to.
struct LayerFile {
    sqlite3_file base;
    sqlite3_file* real;
    const char* name;
};

sqlite3_file* realOf(sqlite3_file* file) { return reinterpret_cast<LayerFile*>(file)->real; }

void announce(EngineFileEvent::Kind kind, const char* file)
{
    const long number = ++eventCount;
    if (killAt > 0 && number >= killAt) std::raise(SIGKILL);
    if (fileHook) fileHook(EngineFileEvent{kind, file ? file : "", number});
}

// The file methods: the changes are announced, everything is passed on.
int layerClose(sqlite3_file* file)
{
    sqlite3_file* real = realOf(file);
    return real->pMethods ? real->pMethods->xClose(real) : SQLITE_OK;
}
int layerRead(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset)
{
    return realOf(file)->pMethods->xRead(realOf(file), buffer, amount, offset);
}
int layerWrite(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset)
{
    announce(EngineFileEvent::Kind::Write, reinterpret_cast<LayerFile*>(file)->name);
    return realOf(file)->pMethods->xWrite(realOf(file), buffer, amount, offset);
}
int layerTruncate(sqlite3_file* file, sqlite3_int64 size)
{
    announce(EngineFileEvent::Kind::Truncate, reinterpret_cast<LayerFile*>(file)->name);
    return realOf(file)->pMethods->xTruncate(realOf(file), size);
}
int layerSync(sqlite3_file* file, int flags)
{
    announce(EngineFileEvent::Kind::Sync, reinterpret_cast<LayerFile*>(file)->name);
    return realOf(file)->pMethods->xSync(realOf(file), flags);
}
int layerFileSize(sqlite3_file* file, sqlite3_int64* size) { return realOf(file)->pMethods->xFileSize(realOf(file), size); }
int layerLock(sqlite3_file* file, int level) { return realOf(file)->pMethods->xLock(realOf(file), level); }
int layerUnlock(sqlite3_file* file, int level) { return realOf(file)->pMethods->xUnlock(realOf(file), level); }
int layerCheckReservedLock(sqlite3_file* file, int* out)
{
    return realOf(file)->pMethods->xCheckReservedLock(realOf(file), out);
}
int layerFileControl(sqlite3_file* file, int op, void* arg)
{
    return realOf(file)->pMethods->xFileControl(realOf(file), op, arg);
}
int layerSectorSize(sqlite3_file* file) { return realOf(file)->pMethods->xSectorSize(realOf(file)); }
int layerDeviceCharacteristics(sqlite3_file* file)
{
    return realOf(file)->pMethods->xDeviceCharacteristics(realOf(file));
}
int layerShmMap(sqlite3_file* file, int page, int size, int extend, void volatile** out)
{
    return realOf(file)->pMethods->xShmMap(realOf(file), page, size, extend, out);
}
int layerShmLock(sqlite3_file* file, int offset, int n, int flags)
{
    return realOf(file)->pMethods->xShmLock(realOf(file), offset, n, flags);
}
void layerShmBarrier(sqlite3_file* file) { realOf(file)->pMethods->xShmBarrier(realOf(file)); }
int layerShmUnmap(sqlite3_file* file, int deleteFlag) { return realOf(file)->pMethods->xShmUnmap(realOf(file), deleteFlag); }
int layerFetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** out)
{
    return realOf(file)->pMethods->xFetch(realOf(file), offset, amount, out);
}
int layerUnfetch(sqlite3_file* file, sqlite3_int64 offset, void* page)
{
    return realOf(file)->pMethods->xUnfetch(realOf(file), offset, page);
}

// One table per version of the engine's own methods, so the engine never calls a method that
// the file beneath does not have.
const sqlite3_io_methods* methodsFor(int version)
{
    static sqlite3_io_methods tables[3];
    static bool made = false;
    if (!made) {
        for (int v = 1; v <= 3; ++v) {
            sqlite3_io_methods& m = tables[v - 1];
            m = sqlite3_io_methods{v,
                                   layerClose,
                                   layerRead,
                                   layerWrite,
                                   layerTruncate,
                                   layerSync,
                                   layerFileSize,
                                   layerLock,
                                   layerUnlock,
                                   layerCheckReservedLock,
                                   layerFileControl,
                                   layerSectorSize,
                                   layerDeviceCharacteristics,
                                   v >= 2 ? layerShmMap : nullptr,
                                   v >= 2 ? layerShmLock : nullptr,
                                   v >= 2 ? layerShmBarrier : nullptr,
                                   v >= 2 ? layerShmUnmap : nullptr,
                                   v >= 3 ? layerFetch : nullptr,
                                   v >= 3 ? layerUnfetch : nullptr};
        }
        made = true;
    }
    return &tables[std::max(1, std::min(version, 3)) - 1];
}

// The methods of the layer itself, each passing on to the engine's own.
int layerOpen(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags)
{
    auto* own = reinterpret_cast<LayerFile*>(file);
    own->real = reinterpret_cast<sqlite3_file*>(own + 1);
    own->name = name;
    const int rc = realVfs->xOpen(realVfs, name, own->real, flags, outFlags);
    own->base.pMethods = own->real->pMethods ? methodsFor(own->real->pMethods->iVersion) : nullptr;
    return rc;
}
int layerDelete(sqlite3_vfs*, const char* name, int syncDirectory)
{
    announce(EngineFileEvent::Kind::Delete, name);
    return realVfs->xDelete(realVfs, name, syncDirectory);
}
int layerAccess(sqlite3_vfs*, const char* name, int flags, int* out) { return realVfs->xAccess(realVfs, name, flags, out); }
int layerFullPathname(sqlite3_vfs*, const char* name, int size, char* out)
{
    return realVfs->xFullPathname(realVfs, name, size, out);
}
void* layerDlOpen(sqlite3_vfs*, const char* name) { return realVfs->xDlOpen(realVfs, name); }
void layerDlError(sqlite3_vfs*, int size, char* out) { realVfs->xDlError(realVfs, size, out); }
void (*layerDlSym(sqlite3_vfs*, void* handle, const char* symbol))(void)
{
    return realVfs->xDlSym(realVfs, handle, symbol);
}
void layerDlClose(sqlite3_vfs*, void* handle) { realVfs->xDlClose(realVfs, handle); }
int layerRandomness(sqlite3_vfs*, int size, char* out) { return realVfs->xRandomness(realVfs, size, out); }
int layerSleep(sqlite3_vfs*, int microseconds)
{
    // The engine pauses only while another connection holds a lock that this one waits for.
    if (lockWaitHook) lockWaitHook();
    return realVfs->xSleep(realVfs, microseconds);
}
int layerCurrentTime(sqlite3_vfs*, double* out) { return realVfs->xCurrentTime(realVfs, out); }
int layerGetLastError(sqlite3_vfs*, int size, char* out) { return realVfs->xGetLastError(realVfs, size, out); }
int layerCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) { return realVfs->xCurrentTimeInt64(realVfs, out); }

}  // namespace

bool installEngineFileLayer()
{
    if (!installed) {
        realVfs = sqlite3_vfs_find(nullptr);
        if (!realVfs) return false;
        layer = *realVfs;
        layer.iVersion = std::min(realVfs->iVersion, 2);
        layer.szOsFile = static_cast<int>(sizeof(LayerFile)) + realVfs->szOsFile;
        layer.pNext = nullptr;
        layer.zName = kLayerName;
        layer.pAppData = nullptr;
        layer.xOpen = layerOpen;
        layer.xDelete = layerDelete;
        layer.xAccess = layerAccess;
        layer.xFullPathname = layerFullPathname;
        layer.xDlOpen = layerDlOpen;
        layer.xDlError = layerDlError;
        layer.xDlSym = layerDlSym;
        layer.xDlClose = layerDlClose;
        layer.xRandomness = layerRandomness;
        layer.xSleep = layerSleep;
        layer.xCurrentTime = layerCurrentTime;
        layer.xGetLastError = layerGetLastError;
        layer.xCurrentTimeInt64 = realVfs->iVersion >= 2 ? layerCurrentTimeInt64 : nullptr;
        if (sqlite3_vfs_register(&layer, 1) != SQLITE_OK) return false;
        installed = true;
    }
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

void setEngineFileHook(std::function<void(const EngineFileEvent&)> hook) { fileHook = std::move(hook); }

long engineFileEventCount() { return eventCount; }

void resetEngineFileEventCount() { eventCount = 0; }

void killBeforeEngineFileEvent(long nth) { killAt = nth > 0 ? eventCount + nth : 0; }

void setEngineLockWaitHook(std::function<void()> hook) { lockWaitHook = std::move(hook); }

}  // namespace vovevez::testing
