// Writers of the class database that die or meet each other: real processes forked from the test,
// writing through the roster's own operations into one file. A writer killed at any point leaves
// each class and member whole or absent; two copies registering at once both keep their member.
#include <chrono>
#include <csignal>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>

#include "core/shared_state.h"
#include "database_facts.h"
#include "roster/class_database.h"
#include "roster/classes_members.h"
#include "roster_fixture.h"

namespace vovevez {
namespace {

using testing::DatabaseFacts;
using testing::databaseFacts;

class ConcurrentWriters : public testing::RosterTest {
protected:
    void SetUp() override
    {
        RosterTest::SetUp();
        createFirstDatabase();
        closeSharedObjects();
        ASSERT_TRUE(QFile::copy("dbVovevez.mdb", "fresh.mdb"));
    }

    // A forked writer must not share an open connection of this process.
    static void closeSharedObjects()
    {
        if (cnn && cnn->isOpen()) cnn->Close();
        cnn.reset();
        rs.reset();
        rsCLASSES.reset();
    }

    // The class database as start-up made it, without anything a writer left.
    static void freshDatabase()
    {
        for (const char* file : {"dbVovevez.mdb", "dbVovevez.mdb-journal"}) QFile::remove(file);
        ASSERT_TRUE(QFile::copy("fresh.mdb", "dbVovevez.mdb"));
    }

    // Forks a writer that waits for a byte on `go`, runs `work` and ends: exit code 0 when the
    // work was done, 1 when it was refused, 2 when it failed as the program would have ended.
    template <typename Work>
    static pid_t forkWriter(int go, Work work)
    {
        const pid_t pid = fork();
        if (pid != 0) return pid;
        char byte;
        if (read(go, &byte, 1) != 1) _exit(3);
        int code = 0;
        try {
            code = work() ? 0 : 1;
        } catch (...) {
            code = 2;
        }
        _exit(code);
    }

    static int exitCodeOf(pid_t pid)
    {
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }
};

// Creates classes K1, K2 ... each with its teacher and one student, until it is killed.
bool createClassesAndStudents()
{
    for (int n = 1; n <= 40; ++n) {
        const std::string name = "K" + std::to_string(n);
        nameBoxes().setText(NameBox::txtteacherTHECLASS, name);
        nameBoxes().setText(NameBox::txtTEACHERfirst, "Ann");
        nameBoxes().setText(NameBox::txtTeacherLast, "Lee");
        if (createClassWithTeacher() != ClassCreation::Created) return false;
        TABLENAME = name;
        nameBoxes().setText(NameBox::txtSTUDENTfirst, "Bo");
        nameBoxes().setText(NameBox::txtSTUDENTlast, "Diddley");
        if (registerStudentWithGrades("Bo", "Diddley", true) != Enrolment::Registered) return false;
    }
    return true;
}

TEST_F(ConcurrentWriters, AWriterKilledAnywhereLeavesEachClassAndMemberWholeOrAbsent)
{
    // How long one class and its student take on this machine: the kills fall within the first
    // one or two of them, wherever the writer is.
    freshDatabase();
    const auto started = std::chrono::steady_clock::now();
    nameBoxes().setText(NameBox::txtteacherTHECLASS, "Timed");
    nameBoxes().setText(NameBox::txtTEACHERfirst, "Ann");
    nameBoxes().setText(NameBox::txtTeacherLast, "Lee");
    ASSERT_EQ(createClassWithTeacher(), ClassCreation::Created);
    TABLENAME = "Timed";
    ASSERT_EQ(registerStudentWithGrades("Bo", "Diddley", false), Enrolment::Registered);
    const auto pair = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
    closeSharedObjects();

    std::mt19937 random(20);
    std::uniform_int_distribution<long long> killAfterMicroseconds(0, pair.count() * 3 / 2);
    long long classesWritten = 0;
    int roundsCut = 0;
    for (int round = 1; round <= 50; ++round) {
        freshDatabase();
        int go[2];
        ASSERT_EQ(pipe(go), 0);
        const pid_t writer = forkWriter(go[0], createClassesAndStudents);
        close(go[0]);
        ASSERT_EQ(write(go[1], "x", 1), 1);
        close(go[1]);
        usleep(static_cast<useconds_t>(killAfterMicroseconds(random)));
        kill(writer, SIGKILL);
        if (exitCodeOf(writer) == -SIGKILL) ++roundsCut;

        const DatabaseFacts facts = databaseFacts();
        ASSERT_EQ(facts.integrity, "ok") << "round " << round;
        EXPECT_TRUE(facts.broken.empty()) << "round " << round << ": " << facts.broken.front();
        EXPECT_EQ(classDatabaseProblem(), "") << "round " << round;
        classesWritten += facts.rows.at("Classes") - 1;
    }
    // The kills fell inside the writing, and some rounds kept what was written before the kill.
    EXPECT_GT(roundsCut, 40);
    EXPECT_GT(classesWritten, 0);
}

TEST_F(ConcurrentWriters, TwoCopiesRegisteringAtOnceBothKeepTheirMembers)
{
    for (int round = 1; round <= 30; ++round) {
        freshDatabase();
        int go[2];
        ASSERT_EQ(pipe(go), 0);
        pid_t copies[2];
        for (int c = 0; c < 2; ++c) {
            // Each copy registers a student into the default class, as the no-password page does.
            copies[c] = forkWriter(go[0], [c] {
                const std::string first = c == 0 ? "Ann" : "Bo";
                const std::string last = "Student";
                TABLENAME = "vovevez";
                classCODE = "01";
                nameBoxes().setText(NameBox::txtSTUDENTfirst, first);
                nameBoxes().setText(NameBox::txtSTUDENTlast, last);
                return registerStudentWithGrades(first, last, true) == Enrolment::Registered;
            });
        }
        close(go[0]);
        ASSERT_EQ(write(go[1], "xx", 2), 2);
        close(go[1]);
        for (const pid_t copy : copies) EXPECT_EQ(exitCodeOf(copy), 0) << "round " << round;

        const DatabaseFacts facts = databaseFacts();
        ASSERT_EQ(facts.integrity, "ok") << "round " << round;
        EXPECT_TRUE(facts.broken.empty()) << "round " << round << ": " << facts.broken.front();
        // The teacher and both students, none lost.
        EXPECT_EQ(facts.rows.at("vovevez"), 3) << "round " << round;
    }
}

}  // namespace
}  // namespace vovevez
