// The disk under the database files, made to fail on purpose: the one seam through which tests
// put the tutor on a read-only disk, on a full disk, on a disk that fails one write in the
// middle of a unit of work, or on one that fails its reads (a network share that dropped). It
// sits between the database engine and the operating system, so the engine meets each failure
// exactly where it would meet it on a real disk (a journal that cannot be made, a page that
// cannot be read or written, a sync or a deletion that fails) and handles it with its own
// rollback. It acts on connections opened after it is set; with no fault set every call
// passes straight through.
#pragma once

#include <functional>
#include <string>

namespace vovevez::platform {

enum class StorageFault {
    None,
    // Database files open read-only and no journal can be made beside them, as on a read-only
    // file system or with a file the user may not write.
    ReadOnly,
    // Every write of a page fails for want of room.
    Full,
    // The write numbered `failingWrite` fails with an I/O error; with `persists`, so does every
    // write after it.
    WriteFails,
    // The read numbered `failingRead` fails with an I/O error, as a disk that answers EIO; with
    // `persists`, so does every read after it.
    ReadFails,
    // Every deletion of a file fails with an I/O error: the journal that ends each unit of work
    // stays, and every reader after it must undo it first.
    DeleteFails,
};

struct StorageFaults {
    StorageFault fault = StorageFault::None;
    long failingWrite = 1;
    bool persists = false;
    long failingRead = 1;
};

// Sets the faults and counts the writes and the reads afresh from 0. A write is any change the
// engine asks of the disk: writing, syncing, truncating or deleting a file; a read is a read of
// a file's bytes.
void setStorageFaults(const StorageFaults& faults);
// The writes and the reads the engine asked for since the faults were last set.
long storageWrites();
long storageReads();
// True when a write or a read has failed (or a file was opened read-only) because of the faults
// since they were last set.
bool storageFaultStruck();

// One change the engine asks of the disk, numbered from 1 since the faults were last set.
struct StorageWrite {
    enum class Kind { Write, Sync, Truncate, Delete };
    Kind kind = Kind::Write;
    std::string file;  // as the engine names it ("...dbVovevez.mdb", "...dbVovevez.mdb-journal")
    long number = 0;
};
// Called before each write, on connections opened once the layer is in place (the first call of
// setStorageFaults or of this); the hook may end the process, as a power cut would. nullptr for
// none.
void setStorageWriteHook(std::function<void(const StorageWrite&)> hook);
// Called each time a connection pauses because another connection holds the lock it needs;
// nullptr for none.
void setStorageWaitHook(std::function<void()> hook);

}  // namespace vovevez::platform
