/*
 * Checks the settings store, file dates and the lock that keeps a second copy of the program from
 * running. The settings and file tests work in temporary directories. The lock test needs a real
 * second process, so it forks and uses a pipe to fix which of the two asks first.
 */
#include <QCoreApplication>
#include <QDir>
#include <sys/wait.h>
#include <unistd.h>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "platform/os_services.h"
#include "platform/runtime.h"
#include "platform/settings.h"

namespace vovevez::platform {
namespace {

TEST(Settings, DefaultsUntilTheInstallationSetsAValue)
{
    QTemporaryDir dir;
    useSettingsFile((dir.path() + "/vovevez.ini").toStdString());
    EXPECT_EQ(setting(kSignInMode), "standalone");
    setSetting(kSignInMode, "network");
    EXPECT_EQ(setting(kSignInMode), "network");
    clearSettings();
    EXPECT_EQ(setting(kSignInMode), "standalone");
    EXPECT_EQ(setting("no/such/key"), "");
    useSettingsFile("");
}

TEST(OsServices, FileDateAndProgramPath)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/f.txt";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // setFileTime works only on an open file, so the file just created is opened again.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Day 7 and month 3 differ, so a date written day first would show up as 07-03-2024.
    file.setFileTime(QDateTime(QDate(2024, 3, 7), QTime(10, 0)), QFileDevice::FileModificationTime);
    file.close();
    EXPECT_EQ(fileDateText(path.toStdString()), "03-07-2024");
    EXPECT_THROW(fileDateText((dir.path() + "/missing").toStdString()), RuntimeFailure);
    EXPECT_FALSE(programPath().empty());
    EXPECT_FALSE(queryOsVersion().has_value());
}

TEST(OsServices, SecondCopyIsRefusedWhileTheFirstRuns)
{
    // The process id keeps test runs going on at the same time from refusing each other.
    const std::string name = "vovevez-test-" + std::to_string(QCoreApplication::applicationPid());
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    // The second copy starts before the first takes the lock and asks once the first holds it.
    const pid_t child = fork();
    // The child waits in read until the parent holds the lock. Its exit code carries the answer: 1
    // when it was refused as expected, 0 when it was not, 2 when the read failed. _exit skips the
    // exit handlers and buffered output inherited from the parent.
    if (child == 0) {
        char byte;
        if (read(ready[0], &byte, 1) != 1) _exit(2);
        _exit(acquireSingleInstance(name).state == SingleInstance::State::HeldByRunningCopy ? 1 : 0);
    }
    EXPECT_EQ(acquireSingleInstance(name).state, SingleInstance::State::Acquired);
    // The holder asks again: still the only copy.
    EXPECT_EQ(acquireSingleInstance(name).state, SingleInstance::State::Acquired);
    // Sent only once the lock is held; any earlier, the child could take the lock first.
    ASSERT_EQ(write(ready[1], "x", 1), 1);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
}

}  // namespace
}  // namespace vovevez::platform
