#include "platform/os_services.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

#include <memory>

#include <sys/utsname.h>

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
        if (equals <= 0) continue;
        const QString key = line.left(equals);
        QString value = line.mid(equals + 1).trimmed();
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
            value = value.mid(1, value.size() - 2);
        if (key == "PRETTY_NAME") pretty = value;
        if (key == "NAME") name = value;
    }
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

}  // namespace vovevez::platform
