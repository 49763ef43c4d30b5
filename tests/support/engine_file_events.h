// A test seam under the database engine (the platform's storage layer): once installed, every database connection opened by the
// process reaches its files through a thin layer that hands each change of a file (a write, a
// sync, a truncation, the deletion of a journal) and each pause while waiting for another
// connection's lock to a hook before passing it on. Tests use it to stop a writer at a chosen step
// of its own work, and to act at the moment a connection is waiting for a lock, instead of
// guessing either from the clock.
#pragma once

#include <functional>
#include <string>

namespace vovevez::testing {

struct EngineFileEvent {
    enum class Kind { Write, Sync, Truncate, Delete };
    Kind kind = Kind::Write;
    std::string file;  // the path as the engine names it ("...mdb", "...mdb-journal")
    long number = 0;   // counted from 1 since the layer was installed or the count was reset
};

// Makes the layer the engine's default for connections opened from now on; false when the
// engine that Qt's driver uses is not the one this program is linked with (the layer would then
// see nothing). Installing again does nothing.
bool installEngineFileLayer();

// Called before each change of a file; nullptr for none. The hook may end the process.
void setEngineFileHook(std::function<void(const EngineFileEvent&)> hook);
// The changes of files since installation or the last reset.
long engineFileEventCount();
void resetEngineFileEventCount();

// Ends this process with SIGKILL, as a power cut ends a program, just before the engine's nth
// change of a file counted from now; 0 never.
void killBeforeEngineFileEvent(long nth);

// Called each time a connection pauses while another connection holds the lock it needs;
// nullptr for none.
void setEngineLockWaitHook(std::function<void()> hook);

}  // namespace vovevez::testing
