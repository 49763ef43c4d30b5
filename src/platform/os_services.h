// Operating-system services the tutor asks for: one running copy, the program file's own path
// and date, and the operating system's version record.
#pragma once

#include <optional>
#include <string>

namespace vovevez::platform {

// Takes the single-instance lock (a lock file in the user's runtime folder). The lock lasts until
// the process ends; a lock left by a copy that ended is taken over.
struct SingleInstance {
    enum class State { Acquired, HeldByRunningCopy, Unusable };
    State state = State::Acquired;
    // Unusable: why, in plain words, naming the lock file (a folder is in its place, it names
    // another computer, it cannot be made).
    std::string reason;
};
SingleInstance acquireSingleInstance(const std::string& name = "vovevez");

// Full path of the running program file.
std::string programPath();

// Last-modified date of a file as "mm-dd-yyyy"; a file that does not exist raises error 53
// "File not found".
std::string fileDateText(const std::string& path);

// The operating system's extended version record, as the version-text table reads it.
struct OsVersionRecord {
    int platformId = 0;  // 0 16-bit hosted, 1 the 95 family, 2 the NT family
    int major = 0;
    int minor = 0;
    std::string servicePack;
    int productType = 0;  // 1 workstation, 3 server
    int suiteMask = 0;
};

// The version record of this machine. This platform is none of the families the table knows,
// so the query has no answer.
std::optional<OsVersionRecord> queryOsVersion();

// The running system in words, for a person: the distribution's name from the OS release file
// (`osReleasePath`) and the kernel's release, "Debian GNU/Linux 12 (bookworm), kernel 6.1.0-18";
// whichever of the two is known, or "" when neither is.
std::string runningSystemName(const std::string& osReleasePath = "/etc/os-release");

}  // namespace vovevez::platform
