// A tutor killed while it records answers leaves a sound class database in which every answer
// is counted whole (its try, its right answer and the last level together) or not at all. The
// test starts this very test program again as the writer, which records answers as fast as it
// can and is killed without warning just before a chosen change of a file by the database
// engine: the kills fall at every step of recording an answer, on a fast machine or a slow one.
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/shared_state.h"
#include "lesson/lesson_form.h"
#include "lesson_fixture.h"
#include "support/engine_file_events.h"

extern char** environ;

namespace vovevez::testing {
namespace {

constexpr const char* kWriterFolder = "VOVEVEZ_GRADE_WRITER_FOLDER";
constexpr const char* kWriterKill = "VOVEVEZ_GRADE_WRITER_KILL";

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
    // The default teacher, member 001 of class 01.
    StudentPW = "PD01001";
    classCODE = "01";
    studentCODE = "001";
    CHAPter = 1;
    SECT = 1;
    lessonX = 1;
    TOPlevel = 3;
    maxTIPE = 4;
    TIPES = "";
    const Counts start = readCounts(QStringLiteral("dbVovevez.mdb"));
    ASSERT_EQ(start.integrity, "ok");
    // The engine's changes of files are counted from here; the test names the one to die before.
    ASSERT_TRUE(installEngineFileLayer());
    resetEngineFileEventCount();
    if (const char* kill = std::getenv(kWriterKill)) killBeforeEngineFileEvent(std::atol(kill));
    long answered = start.answers();
    for (;;) {
        ++answered;
        level = levelOf(answered);
        if (answerIsRight(answered)) LF->righton();
        else LF->wrong();
        std::printf("answered %ld after %ld\n", answered, engineFileEventCount());
        std::fflush(stdout);
    }
}

class GradeWriteCrash : public LessonTest {
protected:
    // The writer's lines: each answer it recorded, with the engine's changes of files so far.
    struct Confirmed {
        long answer = 0;
        long changes = 0;
    };

    // Starts the writer, to be killed before its `killBefore`th change of a file (0: never).
    static pid_t startWriter(long killBefore, int& output)
    {
        const std::string self = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().toStdString();
        int out[2];
        if (pipe(out) != 0) return -1;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::vector<std::string> environment;
        for (char** e = environ; *e; ++e) environment.emplace_back(*e);
        environment.push_back(std::string(kWriterFolder) + "=" + QDir::currentPath().toStdString());
        environment.push_back(std::string(kWriterKill) + "=" + std::to_string(killBefore));
        environment.push_back("QT_QPA_PLATFORM=offscreen");
        std::vector<char*> envp;
        for (std::string& entry : environment) envp.push_back(entry.data());
        envp.push_back(nullptr);
        std::string filter = "--gtest_filter=GradeWriter.RecordsAnswersUntilKilled";
        char* argv[] = {const_cast<char*>(self.c_str()), filter.data(), nullptr};
        pid_t writer = 0;
        const int spawned = posix_spawn(&writer, self.c_str(), &actions, nullptr, argv, envp.data());
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        if (spawned != 0) {
            close(out[0]);
            return -1;
        }
        output = out[0];
        return writer;
    }

    // Reads the writer's lines until `wanted` answers were confirmed or the writer's output ended.
    static void readConfirmed(int output, std::string& pending, std::vector<Confirmed>& confirmed, std::size_t wanted)
    {
        char buffer[256];
        while (confirmed.size() < wanted) {
            const ssize_t n = read(output, buffer, sizeof buffer);
            if (n <= 0) return;
            pending.append(buffer, static_cast<std::size_t>(n));
            std::size_t end = 0;
            while ((end = pending.find('\n')) != std::string::npos) {
                Confirmed line;
                if (std::sscanf(pending.substr(0, end).c_str(), "answered %ld after %ld", &line.answer, &line.changes) == 2)
                    confirmed.push_back(line);
                pending.erase(0, end + 1);
            }
        }
    }

    // Checks the file after a writer died, whose last confirmed answer was `confirmed`; gives the
    // answers the file counts.
    static long checkFile(long confirmed)
    {
        const Counts counts = readCounts(QDir::current().absoluteFilePath(QStringLiteral("dbVovevez.mdb")));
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
        return answers;
    }
};

TEST_F(GradeWriteCrash, AKilledWriterLeavesEveryAnswerCountedWholeOrNotAtAll)
{
    ASSERT_TRUE(installEngineFileLayer());
    // A writer that is not killed by itself: how many changes of files an answer takes.
    int output = -1;
    std::string pending;
    std::vector<Confirmed> measured;
    pid_t writer = startWriter(0, output);
    ASSERT_GT(writer, 0);
    readConfirmed(output, pending, measured, 4);
    kill(writer, SIGKILL);
    int status = 0;
    waitpid(writer, &status, 0);
    // What it said it had finished before it died.
    readConfirmed(output, pending, measured, static_cast<std::size_t>(-1));
    close(output);
    ASSERT_GE(measured.size(), 4u) << "the writer recorded too little";
    const long perAnswer = std::max(measured[3].changes - measured[2].changes, measured[2].changes - measured[1].changes);
    ASSERT_GT(perAnswer, 0);
    long answers = checkFile(measured.back().answer);

    // Each later writer dies before another change of its second answer, so that over the rounds
    // the kills fall at every step of recording an answer: before its unit of work writes, while
    // the journal and then the file are written, and once the journal is gone.
    const long first = measured[0].changes + 1;
    for (long step = first; step <= first + perAnswer; ++step) {
        SCOPED_TRACE("killed before change " + std::to_string(step));
        pending.clear();
        std::vector<Confirmed> confirmed;
        writer = startWriter(step, output);
        ASSERT_GT(writer, 0);
        readConfirmed(output, pending, confirmed, static_cast<std::size_t>(-1));
        close(output);
        waitpid(writer, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer was not killed";
        ASSERT_GE(confirmed.size(), 1u) << "the writer died before its first answer was recorded";
        EXPECT_LT(confirmed.back().changes, step);
        answers = checkFile(confirmed.back().answer);
    }
    EXPECT_GT(answers, 10);
}

}  // namespace
}  // namespace vovevez::testing
