// A tutor killed while it records answers leaves a sound class database in which every answer
// is counted whole (its try, its right answer and the last level together) or not at all. The
// test starts this very test program again as the writer, which records answers as fast as it
// can, and kills it without warning at moments of the test's choosing.
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "core/shared_state.h"
#include "lesson/lesson_form.h"
#include "lesson_fixture.h"

extern char** environ;

namespace vovevez::testing {
namespace {

constexpr const char* kWriterFolder = "VOVEVEZ_GRADE_WRITER_FOLDER";

// Answer k (counted from 1 over the life of the grade row) is right unless k is a multiple of 3,
// and is given at level 1, 2 or 3, four answers at a time.
bool answerIsRight(long k) { return k % 3 != 0; }
int levelOf(long k) { return 1 + static_cast<int>(((k - 1) / 4) % 3); }

struct Counts {
    long tries[4] = {0, 0, 0, 0};   // by level
    long rights[4] = {0, 0, 0, 0};
    long lastLevel = -1;
    std::string integrity;
    long answers() const { return tries[1] + tries[2] + tries[3]; }
};

// The counts the first n answers make.
Counts expectedAfter(long n)
{
    Counts counts;
    for (long k = 1; k <= n; ++k) {
        ++counts.tries[levelOf(k)];
        if (answerIsRight(k)) ++counts.rights[levelOf(k)];
    }
    counts.lastLevel = n == 0 ? 1 : levelOf(n);
    return counts;
}

// The file as any reader finds it, through a connection of its own.
Counts readCounts(const QString& file)
{
    Counts counts;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("crash-check"));
        db.setDatabaseName(file);
        if (db.open()) {
            QSqlQuery check(db);
            if (check.exec(QStringLiteral("PRAGMA integrity_check")) && check.next())
                counts.integrity = check.value(0).toString().toStdString();
            QSqlQuery row(db);
            if (row.exec(QStringLiteral("SELECT L1T, L1R, L2T, L2R, L3T, L3R, LastLevel FROM PD01001 "
                                        "WHERE Chapter = 1 AND Lesson = 1")) &&
                row.next()) {
                for (int n = 1; n <= 3; ++n) {
                    counts.tries[n] = row.value(2 * n - 2).toLongLong();
                    counts.rights[n] = row.value(2 * n - 1).toLongLong();
                }
                counts.lastLevel = row.value(6).toLongLong();
            }
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("crash-check"));
    return counts;
}

// The writer: runs only when started by the test below, in its folder.
TEST(GradeWriter, RecordsAnswersUntilKilled)
{
    const char* folder = std::getenv(kWriterFolder);
    if (!folder) GTEST_SKIP() << "started only by the crash test";
    ASSERT_TRUE(QDir::setCurrent(QString::fromUtf8(folder)));
    dbNAME = "dbVovevez.mdb";
    strCNN = connectionTextFor(dbNAME);  // the tutor's own writes, each synced to the disk
    StudentPW = "PD01001";
    CHAPter = 1;
    SECT = 1;
    lessonX = 1;
    TOPlevel = 3;
    maxTIPE = 4;
    TIPES = "";
    const Counts start = readCounts(QStringLiteral("dbVovevez.mdb"));
    ASSERT_EQ(start.integrity, "ok");
    long answered = start.answers();
    for (;;) {
        ++answered;
        level = levelOf(answered);
        if (answerIsRight(answered)) LF->righton();
        else LF->wrong();
        std::printf("answered %ld\n", answered);
        std::fflush(stdout);
    }
}

class GradeWriteCrash : public LessonTest {};

TEST_F(GradeWriteCrash, AKilledWriterLeavesEveryAnswerCountedWholeOrNotAtAll)
{
    const std::string self = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().toStdString();
    const std::string folder = QDir::currentPath().toStdString();
    const QString file = QDir::current().absoluteFilePath(QStringLiteral("dbVovevez.mdb"));
    std::mt19937 chance(19);
    long confirmedBefore = 0;
    for (int round = 1; round <= 20; ++round) {
        SCOPED_TRACE(round);
        int out[2];
        ASSERT_EQ(pipe(out), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::vector<std::string> environment;
        for (char** e = environ; *e; ++e) environment.emplace_back(*e);
        environment.push_back(std::string(kWriterFolder) + "=" + folder);
        environment.push_back("QT_QPA_PLATFORM=offscreen");
        std::vector<char*> envp;
        for (std::string& entry : environment) envp.push_back(entry.data());
        envp.push_back(nullptr);
        std::string filter = "--gtest_filter=GradeWriter.RecordsAnswersUntilKilled";
        char* argv[] = {const_cast<char*>(self.c_str()), filter.data(), nullptr};
        pid_t writer = 0;
        ASSERT_EQ(posix_spawn(&writer, self.c_str(), &actions, nullptr, argv, envp.data()), 0);
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);

        // Let it record a few answers, then kill it at a moment that falls anywhere in a write.
        long confirmed = confirmedBefore;
        std::string pending;
        const int wanted = 3 + static_cast<int>(chance() % 5);
        int seen = 0;
        char buffer[256];
        while (seen < wanted) {
            const ssize_t n = read(out[0], buffer, sizeof buffer);
            if (n <= 0) break;
            pending.append(buffer, static_cast<std::size_t>(n));
            std::size_t end = 0;
            while ((end = pending.find('\n')) != std::string::npos) {
                const std::string line = pending.substr(0, end);
                pending.erase(0, end + 1);
                if (line.rfind("answered ", 0) == 0) {
                    confirmed = std::atol(line.c_str() + 9);
                    ++seen;
                }
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(chance() % 4000));
        kill(writer, SIGKILL);
        int status = 0;
        waitpid(writer, &status, 0);
        // What it said it had finished before it died.
        ssize_t n = 0;
        while ((n = read(out[0], buffer, sizeof buffer)) > 0) pending.append(buffer, static_cast<std::size_t>(n));
        close(out[0]);
        std::size_t at = 0;
        while ((at = pending.find("answered ", at)) != std::string::npos) confirmed = std::atol(pending.c_str() + (at += 9));
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself";
        ASSERT_GE(seen, 1) << "the writer recorded nothing";

        const Counts counts = readCounts(file);
        EXPECT_EQ(counts.integrity, "ok");
        // Every answer it confirmed is there; one more may have been written just before the kill.
        const long answers = counts.answers();
        EXPECT_GE(answers, confirmed);
        EXPECT_LE(answers, confirmed + 1);
        // Each answer counted whole: its try, its right answer and the level it was given at.
        const Counts expected = expectedAfter(answers);
        for (int n = 1; n <= 3; ++n) {
            EXPECT_EQ(counts.tries[n], expected.tries[n]) << "level " << n;
            EXPECT_EQ(counts.rights[n], expected.rights[n]) << "level " << n;
        }
        EXPECT_EQ(counts.lastLevel, expected.lastLevel);
        confirmedBefore = answers;
    }
    EXPECT_GT(confirmedBefore, 10);
}

}  // namespace
}  // namespace vovevez::testing
