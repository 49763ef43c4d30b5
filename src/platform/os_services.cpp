#include "platform/os_services.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

#include <memory>

#include "platform/runtime.h"

namespace vovevez::platform {

bool acquireSingleInstance(const std::string& name)
{
    static std::unique_ptr<QLockFile> lock;
    if (lock) return true;
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    QDir().mkpath(folder);
    auto candidate = std::make_unique<QLockFile>(folder + "/" + QString::fromStdString(name) + ".lock");
    candidate->setStaleLockTime(0);  // a lock left by a crashed copy is taken over
    if (!candidate->tryLock(0)) return false;
    lock = std::move(candidate);
    return true;
}

namespace {

constexpr const char* kBusAddress = "DBUS_SESSION_BUS_ADDRESS";

}  // namespace

SessionBusGuard::SessionBusGuard()
{
    if (!qEnvironmentVariableIsEmpty(kBusAddress)) return;
    // The bus of the user's session is found there even when the address is not set.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"))) return;
    // An address of no known kind: a connection fails at once and launches nothing.
    qputenv(kBusAddress, "disabled:");
    changed_ = true;
}

SessionBusGuard::~SessionBusGuard()
{
    if (changed_) qunsetenv(kBusAddress);
}

void SessionBusGuard::settle()
{
    if (!changed_) return;
    // The first question about accessibility makes the bridge connect, while the address
    // still keeps it from launching a bus.
    if (QGuiApplication::instance()) QAccessible::isActive();
    qunsetenv(kBusAddress);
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
    return info.lastModified().toString("MM-dd-yyyy").toStdString();
}

std::optional<OsVersionRecord> queryOsVersion() { return std::nullopt; }

}  // namespace vovevez::platform
