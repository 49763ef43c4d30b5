// The failing disk is a file system layer of the engine's own kind, registered as the engine's
// default: it wraps the layer the engine would otherwise use and passes every call on, except
// where a fault is set.
#include "platform/storage_faults.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <utility>

namespace vovevez::platform {

namespace {

// One instance serves every file and connection that goes through the layer, so the counts run
// across all of them. setStorageFaults replaces it whole, which keeps the counts and `struck` in
// step with the faults they belong to.
struct State {
    StorageFaults faults;
    long writes = 0;
    long reads = 0;
    bool struck = false;
};

State& state()
{
    static State s;
    return s;
}

// Kept outside State, so that setting new faults starts the counts afresh but leaves the hook in
// place.
std::function<void(const StorageWrite&)>& writeHook()
{
    static std::function<void(const StorageWrite&)> hook;
    return hook;
}

std::function<void()>& waitHook()
{
    static std::function<void()> hook;
    return hook;
}

// Null until installOnce has run, which also makes it the mark that the layer is in place.
sqlite3_vfs* realVfs = nullptr;
// The engine keeps a pointer to this structure once it is registered, so it has to live as long as
// the program.
sqlite3_vfs layer;

// A file of the layer: its own header, then the wrapped layer's file in the same block.
struct LayerFile {
    // Must stay the first member: the engine hands back a pointer to this header, and the casts to
    // LayerFile rely on both having the same address.
    sqlite3_file base;
    // Points into the same block, just behind this header, so it is never freed on its own.
    sqlite3_file* real;
    // Borrowed from the engine, which keeps it valid until the file is closed. It is null for a
    // temporary file without a name, and writeFails then gives the hook an empty string.
    const char* name;
};

sqlite3_file* realOf(sqlite3_file* file) { return reinterpret_cast<LayerFile*>(file)->real; }

// Counts one write, hands it to the hook, and tells whether it fails with an I/O error.
bool writeFails(StorageWrite::Kind kind, const char* file)
{
    State& s = state();
    // Writes, syncs, truncations and deletions share this one numbering, and a write that is about
    // to fail takes a number too.
    const long number = ++s.writes;
    // The hook runs before the change reaches the disk, so a process ended here leaves this write
    // undone and all earlier ones handed on.
    if (writeHook()) writeHook()(StorageWrite{kind, file ? file : "", number});
    // With failingWrite 3, writes 1 and 2 pass and 3 fails; write 4 passes again unless `persists`
    // is set. DeleteFails ignores the numbers and looks only at the kind.
    const bool fails = s.faults.fault == StorageFault::DeleteFails
                           ? kind == StorageWrite::Kind::Delete
                           : s.faults.fault == StorageFault::WriteFails &&
                                 (s.faults.persists ? number >= s.faults.failingWrite : number == s.faults.failingWrite);
    if (fails) s.struck = true;
    return fails;
}

// Counts one read and tells whether it fails with an I/O error.
bool readFails()
{
    State& s = state();
    // Counted whatever fault is set, so a run without faults tells how many reads there are to
    // choose from.
    const long number = ++s.reads;
    if (s.faults.fault != StorageFault::ReadFails) return false;
    const bool fails = s.faults.persists ? number >= s.faults.failingRead : number == s.faults.failingRead;
    if (fails) s.struck = true;
    return fails;
}

const char* nameOf(sqlite3_file* file) { return reinterpret_cast<LayerFile*>(file)->name; }

int layerClose(sqlite3_file* file)
{
    sqlite3_file* real = realOf(file);
    // A file the wrapped layer did not open has no methods and nothing to close. The block itself
    // belongs to the engine and is not freed here.
    return real->pMethods ? real->pMethods->xClose(real) : SQLITE_OK;
}

int layerRead(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset)
{
    // As the operating system's layer answers a read that the disk fails with EIO: the engine then
    // reports the file as malformed, as it would on a real disk.
    if (readFails()) return SQLITE_IOERR_CORRUPTFS;
    return realOf(file)->pMethods->xRead(realOf(file), buffer, amount, offset);
}

int layerWrite(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset)
{
    if (writeFails(StorageWrite::Kind::Write, nameOf(file))) return SQLITE_IOERR_WRITE;
    // Tested after writeFails, so a write refused for want of room is still counted and shown to
    // the hook. Syncs, truncations and deletions go on working on a full disk.
    if (state().faults.fault == StorageFault::Full) {
        state().struck = true;
        return SQLITE_FULL;
    }
    return realOf(file)->pMethods->xWrite(realOf(file), buffer, amount, offset);
}

int layerTruncate(sqlite3_file* file, sqlite3_int64 size)
{
    if (writeFails(StorageWrite::Kind::Truncate, nameOf(file))) return SQLITE_IOERR_TRUNCATE;
    return realOf(file)->pMethods->xTruncate(realOf(file), size);
}

int layerSync(sqlite3_file* file, int flags)
{
    if (writeFails(StorageWrite::Kind::Sync, nameOf(file))) return SQLITE_IOERR_FSYNC;
    return realOf(file)->pMethods->xSync(realOf(file), flags);
}

// From here to layerUnfetch the calls are neither counted nor made to fail. Locks are taken on the
// real file, so connections that do not use the layer respect them as well.
int layerFileSize(sqlite3_file* file, sqlite3_int64* size) { return realOf(file)->pMethods->xFileSize(realOf(file), size); }
int layerLock(sqlite3_file* file, int lock) { return realOf(file)->pMethods->xLock(realOf(file), lock); }
int layerUnlock(sqlite3_file* file, int lock) { return realOf(file)->pMethods->xUnlock(realOf(file), lock); }
int layerCheckReservedLock(sqlite3_file* file, int* reserved)
{
    return realOf(file)->pMethods->xCheckReservedLock(realOf(file), reserved);
}
int layerFileControl(sqlite3_file* file, int op, void* argument)
{
    return realOf(file)->pMethods->xFileControl(realOf(file), op, argument);
}
int layerSectorSize(sqlite3_file* file) { return realOf(file)->pMethods->xSectorSize(realOf(file)); }
int layerDeviceCharacteristics(sqlite3_file* file) { return realOf(file)->pMethods->xDeviceCharacteristics(realOf(file)); }
int layerShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** mapped)
{
    return realOf(file)->pMethods->xShmMap(realOf(file), region, size, extend, mapped);
}
int layerShmLock(sqlite3_file* file, int offset, int n, int flags)
{
    return realOf(file)->pMethods->xShmLock(realOf(file), offset, n, flags);
}
void layerShmBarrier(sqlite3_file* file) { realOf(file)->pMethods->xShmBarrier(realOf(file)); }
int layerShmUnmap(sqlite3_file* file, int deleteFlag) { return realOf(file)->pMethods->xShmUnmap(realOf(file), deleteFlag); }
// Pages the engine reaches through a mapped pointer do not pass through layerRead, so they are not
// counted as reads.
int layerFetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** pointer)
{
    return realOf(file)->pMethods->xFetch(realOf(file), offset, amount, pointer);
}
int layerUnfetch(sqlite3_file* file, sqlite3_int64 offset, void* pointer)
{
    return realOf(file)->pMethods->xUnfetch(realOf(file), offset, pointer);
}

// One table per version of the file methods, so the engine never calls a method that the file
// beneath does not have.
const sqlite3_io_methods* methodsFor(int version)
{
    // Static, because every open file keeps a pointer into these tables.
    static const auto tables = [] {
        std::array<sqlite3_io_methods, 3> t{};
        for (int v = 1; v <= 3; ++v) {
            t[static_cast<std::size_t>(v - 1)] = sqlite3_io_methods{v,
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
        return t;
    }();
    // Version 2 gives index 1; a version above 3 gets the table for 3, the newest one filled in
    // here.
    return &tables[static_cast<std::size_t>(std::clamp(version, 1, 3) - 1)];
}

// Files that live beside the database and must be made there to change it.
constexpr int kFilesBesideTheDatabase = SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_WAL | SQLITE_OPEN_SUPER_JOURNAL;

int layerOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
{
    auto* own = reinterpret_cast<LayerFile*>(file);
    // One header further on is the first byte of the wrapped file. The room for it is there
    // because installOnce adds the header's size to szOsFile.
    own->real = reinterpret_cast<sqlite3_file*>(own + 1);
    own->name = name;
    // The engine closes a file whose methods are set even when opening it failed, so they are
    // cleared before the early return below.
    file->pMethods = nullptr;
    if (state().faults.fault == StorageFault::ReadOnly) {
        // As the operating system's layer does where it may not write: a database opens for
        // reading only, and a journal cannot be made at all.
        if (flags & kFilesBesideTheDatabase) {
            state().struck = true;
            return SQLITE_CANTOPEN;
        }
        if ((flags & SQLITE_OPEN_MAIN_DB) && (flags & SQLITE_OPEN_READWRITE)) {
            // Create goes together with read-write: a database that does not exist then fails to
            // open instead of being made.
            flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
            state().struck = true;
        }
    }
    const int rc = realVfs->xOpen(realVfs, name, own->real, flags, outFlags);
    // Decided by the wrapped file's methods and not by `rc`: if a failed open left methods set,
    // the engine must still reach the real close through layerClose.
    file->pMethods = own->real->pMethods ? methodsFor(own->real->pMethods->iVersion) : nullptr;
    return rc;
}

int layerDelete(sqlite3_vfs*, const char* name, int syncFolder)
{
    if (writeFails(StorageWrite::Kind::Delete, name)) return SQLITE_IOERR_DELETE;
    return realVfs->xDelete(realVfs, name, syncFolder);
}

int layerAccess(sqlite3_vfs*, const char* name, int flags, int* result)
{
    const int rc = realVfs->xAccess(realVfs, name, flags, result);
    // Only the question whether a file may be written is answered anew. Whether it exists is still
    // told truly, so a journal left behind is found.
    if (rc == SQLITE_OK && flags == SQLITE_ACCESS_READWRITE && state().faults.fault == StorageFault::ReadOnly) *result = 0;
    return rc;
}

int layerFullPathname(sqlite3_vfs*, const char* name, int size, char* out)
{
    return realVfs->xFullPathname(realVfs, name, size, out);
}
void* layerDlOpen(sqlite3_vfs*, const char* name) { return realVfs->xDlOpen(realVfs, name); }
void layerDlError(sqlite3_vfs*, int size, char* message) { realVfs->xDlError(realVfs, size, message); }
void (*layerDlSym(sqlite3_vfs*, void* library, const char* symbol))(void) { return realVfs->xDlSym(realVfs, library, symbol); }
void layerDlClose(sqlite3_vfs*, void* library) { realVfs->xDlClose(realVfs, library); }
int layerRandomness(sqlite3_vfs*, int size, char* out) { return realVfs->xRandomness(realVfs, size, out); }
int layerSleep(sqlite3_vfs*, int microseconds)
{
    // The engine pauses only while another connection holds a lock that this one waits for.
    if (waitHook()) waitHook()();
    // The hook has already run, so a lock it released is free when the engine tries again after
    // this pause.
    return realVfs->xSleep(realVfs, microseconds);
}
int layerCurrentTime(sqlite3_vfs*, double* now) { return realVfs->xCurrentTime(realVfs, now); }
int layerGetLastError(sqlite3_vfs*, int size, char* out) { return realVfs->xGetLastError(realVfs, size, out); }
int layerCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* now) { return realVfs->xCurrentTimeInt64(realVfs, now); }

// Puts the layer in front of the engine's own the first time it is needed.
void installOnce()
{
    // A second run would find the layer itself as the default, and every call would then pass to
    // itself without end.
    if (realVfs) return;
    realVfs = sqlite3_vfs_find(nullptr);
    // Starting from a copy keeps what is not set below, such as the longest path name allowed.
    layer = *realVfs;
    // Version 3 adds the methods that replace system calls, which the layer does not offer.
    layer.iVersion = std::min(realVfs->iVersion, 2);
    // The engine allocates this many bytes for each file: with a header of 24 bytes and a wrapped
    // file of 120, it is 144.
    layer.szOsFile = static_cast<int>(sizeof(LayerFile)) + realVfs->szOsFile;
    layer.pNext = nullptr;
    layer.zName = "vovevez-storage-layer";
    // The wrapped layer does not miss its own data here, since each call passed on gets realVfs
    // and not this structure.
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
    layer.xCurrentTimeInt64 = layerCurrentTimeInt64;
    // The 1 makes it the default for connections opened from now on; those already open stay with
    // the layer they have.
    sqlite3_vfs_register(&layer, 1);
}

}  // namespace

void setStorageFaults(const StorageFaults& faults)
{
    // Needed even when no fault is set, since the counting happens in the layer.
    installOnce();
    // Files already open through the layer meet the new faults at their next call, but ReadOnly
    // changes how a file is opened and so leaves their open mode as it was.
    state() = State{faults, 0, 0, false};
}

long storageWrites() { return state().writes; }

long storageReads() { return state().reads; }

// With ReadOnly this turns true as soon as a database asked for read-write is opened, before
// anything tries to write.
bool storageFaultStruck() { return state().struck; }

void setStorageWriteHook(std::function<void(const StorageWrite&)> hook)
{
    installOnce();
    // Takes effect at the next write, on open files too; the numbering goes on from where it
    // stood.
    writeHook() = std::move(hook);
}

void setStorageWaitHook(std::function<void()> hook)
{
    installOnce();
    waitHook() = std::move(hook);
}

}  // namespace vovevez::platform
