// Operating-system services the tutor asks for: one running copy, the program file's own path
// and date, the operating system's version record, and a start that launches no session bus.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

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

// A desktop session without a message bus: the window system's accessibility bridge would have
// one launched just to find nobody listening, which costs the start a process and more. Made
// before the application object, the guard lets the bridge's connection fail at once; settle(),
// called after, lets the bridge make that attempt and gives the environment back to whatever the
// tutor starts later. With a bus, or with one it could reach, the guard does nothing.
class SessionBusGuard {
public:
    SessionBusGuard();
    ~SessionBusGuard();
    SessionBusGuard(const SessionBusGuard&) = delete;
    SessionBusGuard& operator=(const SessionBusGuard&) = delete;
    void settle();

private:
    bool changed_ = false;
};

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

// Asks the desktop to open a web address in the user's browser; false when it could not. Nothing
// is downloaded or run by the tutor itself.
bool openWebAddress(const std::string& address);
// Tests install an action that receives the address instead (nullptr: the desktop again); returns
// the action it replaces.
std::function<bool(const std::string&)> setOpenWebAddressAction(std::function<bool(const std::string&)> action);

// This computer's name on the network.
std::string machineHostName();

// The name servers that the resolver file lists ("nameserver" lines), in its order, each once.
std::vector<std::string> resolverNameServers(const std::string& path = "/etc/resolv.conf");

}  // namespace vovevez::platform
