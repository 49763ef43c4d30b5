// A folder that refuses new files while the object lives, made so in the strongest way the
// machine allows: its permissions for a user who is not root, else the file system's immutable
// mark (which binds root too, where the file system and the user's rights allow it). Whether it
// worked is found by trying: holds() is false when nothing here can make the folder refuse a new
// file, and reason() is the system's own words for the refusal ("Permission denied").
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vovevez::testing {

class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& path) : path_(QFile::encodeName(QDir(path).absolutePath()))
    {
        ::chmod(path_.constData(), 0555);
        if (refusesNewFiles()) return;
        setImmutable(true);
        immutable_ = refusesNewFiles();
        if (!immutable_) setImmutable(false);
    }
    ~ReadOnlyFolder()
    {
        if (immutable_) setImmutable(false);
        ::chmod(path_.constData(), 0755);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    bool holds() const { return refusal_ != 0; }
    std::string reason() const { return std::strerror(refusal_); }

private:
    bool refusesNewFiles()
    {
        const QByteArray probe = path_ + "/.probe-of-a-read-only-folder";
        const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd < 0) {
            refusal_ = errno;
            return true;
        }
        ::close(fd);
        ::unlink(probe.constData());
        refusal_ = 0;
        return false;
    }

    void setImmutable(bool on)
    {
        const int fd = ::open(path_.constData(), O_RDONLY | O_DIRECTORY);
        if (fd < 0) return;
        int flags = 0;
        if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
        }
        ::close(fd);
    }

    QByteArray path_;
    bool immutable_ = false;
    int refusal_ = 0;
};

}  // namespace vovevez::testing
