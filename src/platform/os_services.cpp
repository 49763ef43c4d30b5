/*
 * Answers questions about the machine and the process with Qt, the process environment and small
 * system text files. Most functions stand alone and read afresh on each call, and several give an
 * empty result when a source cannot be read. Three things outlast a call: the held instance lock,
 * the replaced web-address action and the session bus variable. The last ties calls together: the
 * guard must be built before the application object and settled after it.
 */
#include "platform/os_services.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSysInfo>
#include <QUrl>

#include <algorithm>
#include <memory>

#include <sys/utsname.h>

#include "platform/runtime.h"

namespace vovevez::platform {

namespace {

// The host a lock file names: its third line (process, program, host, ...).
QString lockFileHost(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    // A file with fewer than three lines yields an empty host, which the caller takes as no
    // evidence of another computer.
    const QList<QByteArray> lines = file.read(4096).split('\n');
    return lines.size() > 2 ? QString::fromUtf8(lines[2]).trimmed() : QString();
}

}  // namespace

SingleInstance acquireSingleInstance(const std::string& name)
{
    // Being static, the lock object lives until the process ends; a local one would release the
    // lock on return. A repeated call finds it set and reports Acquired again, whatever name it
    // passes.
    static std::unique_ptr<QLockFile> lock;
    if (lock) return {};
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    QDir().mkpath(folder);
    const QString path = folder + "/" + QString::fromStdString(name) + ".lock";
    const std::string shown = QDir::toNativeSeparators(path).toStdString();
    const auto unusable = [](std::string reason) { return SingleInstance{SingleInstance::State::Unusable, std::move(reason)}; };
    if (QFileInfo(path).isDir())
        return unusable("Vovevez keeps a lock file at " + shown +
                        " so that only one copy runs, but a folder of that name is in its place. Remove the folder and start Vovevez again.");
    auto candidate = std::make_unique<QLockFile>(path);
    // Zero also switches off expiry by age, so a copy that has run for days keeps its lock.
    candidate->setStaleLockTime(0);  // a lock left by a crashed copy is taken over
    // Zero waiting time: a held lock gives its answer at once instead of delaying the start.
    if (candidate->tryLock(0)) {
        lock = std::move(candidate);
        return {};
    }
    if (candidate->error() == QLockFile::LockFailedError) {
        // Whether the copy that holds it still runs can only be told on this computer.
        const QString host = lockFileHost(path);
        if (!host.isEmpty() && host != QSysInfo::machineHostName())
            return unusable("The lock file " + shown + " says that Vovevez runs on the computer \"" + host.toStdString() +
                            "\". If it no longer runs there, delete the file and start Vovevez again.");
        return {SingleInstance::State::HeldByRunningCopy, {}};
    }
    return unusable("Vovevez cannot make its lock file " + shown +
                    ", which keeps a second copy from running. Check that the folder can be written.");
}

namespace {

constexpr const char* kBusAddress = "DBUS_SESSION_BUS_ADDRESS";

}  // namespace

// Acts only when the address is unset or empty and the runtime folder has no bus entry either.
SessionBusGuard::SessionBusGuard()
{
    if (!qEnvironmentVariableIsEmpty(kBusAddress)) return;
    // The bus of the user's session is found there even when the address is not set.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"))) return;
    // An address of no known kind: a connection fails at once and launches nothing.
    qputenv(kBusAddress, "disabled:");
    // Marks the variable as the guard's own, so that an address which was there before is never
    // removed.
    changed_ = true;
}

SessionBusGuard::~SessionBusGuard()
{
    // Covers a guard that goes away before settle() was called.
    if (changed_) qunsetenv(kBusAddress);
}

void SessionBusGuard::settle()
{
    if (!changed_) return;
    // The first question about accessibility makes the bridge connect, while the address
    // still keeps it from launching a bus.
    if (QGuiApplication::instance()) QAccessible::isActive();
    qunsetenv(kBusAddress);
    // The destructor then leaves alone an address that was set after this point.
    changed_ = false;
}

std::string programPath()
{
    QString path = QCoreApplication::applicationFilePath();
    if (path.isEmpty()) path = QFileInfo("/proc/self/exe").canonicalFilePath();
    return path.toStdString();
}

std::string fileDateText(const std::string& path)
{
    const QFileInfo info(QString::fromStdString(path));
    if (!info.exists()) raiseError(53);
    // In Qt's format MM is the month and mm would be minutes; 14 December 2026 gives "12-14-2026".
    return info.lastModified().toString("MM-dd-yyyy").toStdString();
}

std::optional<OsVersionRecord> queryOsVersion() { return std::nullopt; }

namespace {

// PRETTY_NAME of an OS release file (NAME when it has none), without its quotes.
QString distributionName(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    QString pretty, name;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        const auto equals = line.indexOf('=');
        // Skips lines without "=" and lines with nothing before it.
        if (equals <= 0) continue;
        const QString key = line.left(equals);
        QString value = line.mid(equals + 1).trimmed();
        // Strips one matching pair of quotes: "Debian" in quotes has 8 characters and keeps the
        // middle 6. The size test leaves a lone quote as it is.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
            value = value.mid(1, value.size() - 2);
        if (key == "PRETTY_NAME") pretty = value;
        if (key == "NAME") name = value;
    }
    // Chosen only after the whole file is read, so the order of the two keys does not matter.
    return pretty.isEmpty() ? name : pretty;
}

}  // namespace

std::string runningSystemName(const std::string& osReleasePath)
{
    const QString distribution = distributionName(osReleasePath);
    QString kernel;
    struct utsname names {};
    if (uname(&names) == 0) kernel = QString::fromLocal8Bit(names.release);
    if (distribution.isEmpty()) return kernel.isEmpty() ? std::string() : ("kernel " + kernel).toStdString();
    if (kernel.isEmpty()) return distribution.toStdString();
    return (distribution + ", kernel " + kernel).toStdString();
}

namespace {

// One shared slot, created on first use; an empty function means that the desktop opens the
// address.
std::function<bool(const std::string&)>& openWebAddressAction()
{
    static std::function<bool(const std::string&)> action;
    return action;
}

}  // namespace

bool openWebAddress(const std::string& address)
{
    if (openWebAddressAction()) return openWebAddressAction()(address);
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(address)));
}

std::function<bool(const std::string&)> setOpenWebAddressAction(std::function<bool(const std::string&)> action)
{
    std::function<bool(const std::string&)> previous = std::move(openWebAddressAction());
    // A moved-from function has no specified content, so the slot must be assigned even when the
    // new action is empty.
    openWebAddressAction() = std::move(action);
    return previous;
}

std::string machineHostName() { return QSysInfo::machineHostName().toStdString(); }

std::vector<std::string> resolverNameServers(const std::string& path)
{
    std::vector<std::string> servers;
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return servers;
    // A line "nameserver ADDRESS", blanks or tabs between; "#" and ";" start comments.
    while (!file.atEnd()) {
        // Comments are cut before the split, so "nameserver ADDRESS # office" leaves just the two
        // words, and a line that is all comment leaves none.
        const QString line = QString::fromUtf8(file.readLine(4096)).section('#', 0, 0).section(';', 0, 0);
        const QStringList words = line.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
        if (words.size() < 2 || words[0] != "nameserver") continue;
        const std::string server = words[1].toStdString();
        // A linear search keeps the file's order, with a repeated server staying at its first
        // place.
        if (std::find(servers.begin(), servers.end(), server) == servers.end()) servers.push_back(server);
    }
    return servers;
}

}  // namespace vovevez::platform
