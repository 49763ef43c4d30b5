/*
 * Checks two ways of naming an operating system: looking up a version record among Windows
 * releases, and describing the running system by its release file and kernel. The record cases are
 * plain comparisons. The running-system cases write small release files to a temporary directory
 * and expect texts built from the kernel release that uname reports. A last test reads the program
 * mode and file name from shared state.
 */
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/utsname.h>

#include "core/os_version.h"
#include "core/shared_state.h"
#include "support/fixture.h"

namespace vovevez {
namespace {

using platform::OsVersionRecord;

OsVersionRecord record(int platformId, int major, int minor, const char* sp = "", int type = 0, int suite = 0)
{
    OsVersionRecord r;
    r.platformId = platformId;
    r.major = major;
    r.minor = minor;
    r.servicePack = sp;
    r.productType = type;
    r.suiteMask = suite;
    return r;
}

TEST(OsVersionText, TableOfKnownSystems)
{
    struct Case {
        OsVersionRecord r;
        const char* text;
    };
    // In these cases product type 1 selects the workstation names and 3 the server names. The
    // suite mask is compared as a whole: 130 is 128 + 2, yet it gives the plain server name and
    // neither of the special ones.
    const Case cases[] = {
        {record(0, 3, 11), "Windows 3.x"},
        {record(1, 4, 0, " C"), "Windows 95 OSR2"},
        {record(1, 4, 0, " B"), "Windows 95"},
        {record(1, 4, 10, " a"), "Windows 98 SE"},  // the service-pack text is upper-cased first
        {record(1, 4, 10), "Windows 98"},
        {record(1, 4, 90), "Windows Me"},
        {record(2, 3, 51), "Windows NT 3.51"},
        {record(2, 3, 2), ""},
        {record(2, 4, 0), "Windows NT 4"},
        {record(2, 5, 0, "", 1), "Windows 2000 Professional"},
        {record(2, 5, 0, "", 3, 2), "Windows 2000 Advanced Server"},
        {record(2, 5, 0, "", 3, 128), "Windows 2000 DataCenter Server"},
        {record(2, 5, 0, "", 3, 130), "Windows 2000 Server"},
        {record(2, 5, 1, "", 1, 512), "Windows XP Home Edition"},
        {record(2, 5, 1, "", 1, 768), "Windows XP Professional"},  // equality, not a bit test
        {record(2, 5, 1, "", 3, 2), "Windows .NET Enterprise Server"},
        {record(2, 5, 1, "", 3, 0), "Windows .NET Server"},
        {record(2, 6, 0), ""},
        {record(3, 1, 0), ""},
    };
    for (const auto& c : cases) EXPECT_EQ(GetOSVer(c.r), c.text) << c.r.platformId << " " << c.r.major << "." << c.r.minor;
    // An absent record gives the same empty text as an unknown version.
    EXPECT_EQ(GetOSVer(std::nullopt), "");
}

// This system is none of the table's families: it is named by its release file and its kernel.
TEST(RunningSystem, NamedByItsReleaseFileAndKernel)
{
    struct utsname names {};
    // An assertion that stops the test, because every expected text below ends with the release
    // read from names.
    ASSERT_EQ(uname(&names), 0);
    const std::string kernel = names.release;
    // The directory is deleted with this object, so it has to outlive the loop that reads the
    // files.
    QTemporaryDir dir;
    const auto write = [&](const char* name, const char* text) {
        const QString path = dir.filePath(name);
        // The file is local to the lambda, so it is closed and its contents flushed on return,
        // before runningSystemName reads the path.
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return path.toStdString();
    };
    // PRETTY_NAME wins over NAME and loses its quotes, NAME alone is the fallback, and a missing
    // file leaves just the kernel part, without a comma.
    const struct {
        std::string file;
        std::string text;
    } cases[] = {
        {write("pretty", "NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nID=debian\n"),
         "Debian GNU/Linux 12 (bookworm), kernel " + kernel},
        {write("plain", "NAME=Alpine\n"), "Alpine, kernel " + kernel},
        {dir.filePath("missing").toStdString(), "kernel " + kernel},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::runningSystemName(c.file), c.text) << c.file;
    // Calling without an argument describes the running system, unlike passing std::nullopt, which
    // is a lookup without a record.
    EXPECT_EQ(GetOSVer(), platform::runningSystemName());
    EXPECT_NE(GetOSVer().find(kernel), std::string::npos);
}

using ProgramMode = testing::SharedStateTest;

TEST_F(ProgramMode, FinishedProgramKnowsItsFileName)
{
    EXPECT_TRUE(vbcompiled());
    EXPECT_EQ(thisFILE, "test_core");
}

}  // namespace
}  // namespace vovevez
