// Grade reads on a disk that fails them (a network share that dropped, a share on which the
// journal that ends each write cannot be removed), through the real lesson window with its
// dialogs scripted: every answer is still judged, the student is told once, nothing in the file
// changes, and the lesson goes on; back on a sound disk the next answer is counted and shown.
// Then an I/O error at each read of one problem and its answer in turn. And a count at the most
// its column holds: it stays there, and the answer is judged and its other changes written.
#include <cstdio>
#include <string>

#include "grade_faults_fixture.h"
#include "roster/grades_form.h"
#include "sweep/real_pointer.h"

namespace vovevez::testing {
namespace {

using platform::DialogScript;
using platform::MsgReply;
using platform::StorageFault;
using platform::StorageFaults;

using GradeReadFaults = GradeFaultsTest;

std::string lastSaid() { return DialogScript::shown().empty() ? "" : DialogScript::shown().back().prompt; }

std::string firstToldUnavailable()
{
    for (const auto& shown : DialogScript::shown())
        if (shown.prompt.rfind(kGradesUnavailable, 0) == 0) return shown.prompt;
    return "";
}

TEST_F(GradeReadFaults, AShareThatDropsIsToldOnceChangesNothingAndTheLessonGoesOn)
{
    installGradeSheetWindow();
    const struct {
        const char* what;
        StorageFaults faults;
        const char* firstTold;
    } cases[] = {
        // The new problem's grade bar is read first.
        {"every read failing", {StorageFault::ReadFails, 1, true, 1}, "Your grades cannot be read."},
        // Reads go through until the first answer's write leaves its journal behind; every read
        // after it must undo that write first.
        {"every journal delete failing", {StorageFault::DeleteFails}, "Your grades cannot be saved."},
    };
    openLesson();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DialogScript::clear();
        const RowCounts counts = readCounts();
        ASSERT_EQ(counts.integrity, "ok");

        diskIs(c.faults);
        DialogScript::queueReply(MsgReply::OK);
        // Shown again, as the menu shows it, the window reads the level bars and builds a problem.
        LF->Hide();
        openLesson();
        EXPECT_TRUE(LF->isVisible());
        answer(true, 2);
        EXPECT_EQ(LF->lastVerdict(), "right");
        answer(false, 2);
        EXPECT_EQ(LF->lastVerdict(), "wrong");
        answer(true, 3);
        EXPECT_EQ(LF->lastVerdict(), "right");
        // Told once, in plain words naming the file.
        EXPECT_EQ(timesTold(), 1);
        const std::string told = firstToldUnavailable();
        EXPECT_EQ(told.rfind(c.firstTold, 0), 0u) << told;
        EXPECT_NE(told.find("dbVovevez.mdb"), std::string::npos) << told;
        EXPECT_NE(told.find("the disk reported an error."), std::string::npos) << told;

        // The grade sheet cannot be read either: said so each time it is asked for, and not shown.
        DialogScript::queueReply(MsgReply::OK);
        ASSERT_EQ(sweep::pointerClickOn(LF->cmdGRADES), "");
        platform::DoEvents();
        EXPECT_NE(lastSaid().find("dbVovevez.mdb cannot be read: the disk reported an error."), std::string::npos)
            << lastSaid();
        EXPECT_FALSE(grades.isLoaded() && grades->isVisible());
        EXPECT_TRUE(LF->isVisible());
        EXPECT_TRUE(platform::storageFaultStruck());

        // Nothing of the file changed.
        diskIs({});
        EXPECT_EQ(readCounts(), counts);

        // Back on a sound disk, the next answer is counted whole and its grade shown.
        RowCounts counted = counts;
        answerCounted(true, counted, 2);
        EXPECT_EQ(printed(LF->CumulativeGRADE).find(std::to_string(counted.rights[2]) + "/" + std::to_string(counted.tries[2]) + "="),
                  5u)
            << printed(LF->CumulativeGRADE);
        EXPECT_EQ(timesTold(), 1);
        ASSERT_EQ(sweep::pointerClickOn(LF->cmdGRADES), "");
        platform::DoEvents();
        ASSERT_TRUE(grades.isLoaded());
        EXPECT_TRUE(grades->isVisible());
        EXPECT_EQ(grades->FlexGRADES.textMatrix(2, 2).rfind(std::to_string(counted.rights[2]) + "/", 0), 0u);
        grades.unload();
    }
}

// In the manner of the database engine's own tests: an I/O error at each read of one new problem
// and its answer in turn, from the first to the last. None ends the lesson; each is told; every
// answer is counted whole or not at all.
TEST_F(GradeReadFaults, AnIoErrorAtEachReadOfOneProblemAndItsAnswerEndsNothing)
{
    openLesson();
    // Any number of messages may come; each is looked at below.
    const auto previous = DialogScript::start([](const platform::ShownDialog&) {});
    RowCounts expected = readCounts();
    ASSERT_EQ(expected.integrity, "ok");
    long n = 1;
    int notCounted = 0;
    for (;; ++n) {
        SCOPED_TRACE("read " + std::to_string(n));
        const int atLevel = 1 + static_cast<int>(n % 3);
        DialogScript::clear();
        const bool struck = rightAnswerOn({StorageFault::ReadFails, 1, false, n}, atLevel);

        const bool counted = countedWholeOrNotAtAll(expected, atLevel);
        // Every failed read is told, once.
        EXPECT_EQ(timesTold(), struck ? 1 : 0);
        if (!counted) {
            ++notCounted;
            EXPECT_EQ(firstToldUnavailable().rfind("Your grades cannot be saved.", 0), 0u) << firstToldUnavailable();
        }
        if (!struck) break;

        // The next answer, on a sound disk, is counted whole and told nothing.
        DialogScript::clear();
        answerCounted(false, expected, atLevel);
        EXPECT_EQ(timesTold(), 0);
    }
    DialogScript::start(previous);
    std::printf("One problem and its answer made %ld reads; an I/O error at %d of them lost the answer whole, at none "
                "did it count in part.\n",
                n - 1, notCounted);
    EXPECT_GT(n, 3);
    EXPECT_GT(notCounted, 0);
}

// A count at the most its column holds (32,767; 2,147,483,647 for the tries at level 8) stays
// there: the answer is judged, its other count and the last level are written, and nothing is
// said.
TEST_F(GradeReadFaults, ACountAtTheMostItsColumnHoldsStaysThereAndTheAnswerIsJudged)
{
    const struct {
        const char* what;
        int level;
        bool right;
        int rights, tries;
        long long rightsAfter, triesAfter;
    } cases[] = {
        {"tries full, a right answer", 2, true, 100, 32767, 101, 32767},
        {"both counts full, a right answer", 3, true, 32767, 32767, 32767, 32767},
        {"tries full, a wrong answer", 1, false, 5, 32767, 5, 32767},
        {"the 32-bit tries of level 8 full, a right answer", 8, true, 7, 2147483647, 8, 2147483647},
    };
    openLesson();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string r = "L" + std::to_string(c.level) + "R";
        const std::string t = "L" + std::to_string(c.level) + "T";
        setFields({{r.c_str(), c.rights}, {t.c_str(), c.tries}});
        DialogScript::clear();
        answer(c.right, c.level);
        EXPECT_EQ(LF->lastVerdict(), c.right ? "right" : "wrong");
        EXPECT_TRUE(DialogScript::shown().empty()) << DialogScript::shown().front().prompt;
        const RowCounts found = readCounts();
        EXPECT_EQ(found.rights[static_cast<std::size_t>(c.level)], c.rightsAfter);
        EXPECT_EQ(found.tries[static_cast<std::size_t>(c.level)], c.triesAfter);
        EXPECT_EQ(found.lastLevel, c.level);
        EXPECT_EQ(printed(LF->CumulativeGRADE).find(std::to_string(c.rightsAfter) + "/" + std::to_string(c.triesAfter) + "="),
                  5u)
            << printed(LF->CumulativeGRADE);
    }
}

}  // namespace
}  // namespace vovevez::testing
