// Grade writes on a disk that refuses them, through the real lesson window with its dialogs
// scripted: the answer is still judged, the student is told once why his grades cannot be saved,
// the lesson goes on, the class database stays as it was, and the next answer tries again. Then,
// in the manner of the database engine's own tests, an I/O error at each write of one answer in
// turn: nothing ends, and every answer is counted whole or not at all.
#include <cstdio>
#include <string>

#include "grade_faults_fixture.h"

namespace vovevez::testing {
namespace {

using platform::DialogScript;
using platform::MsgReply;
using platform::StorageFault;
using platform::StorageFaults;

using GradeWriteFaults = GradeFaultsTest;

TEST_F(GradeWriteFaults, AWriteTheDiskRefusesIsToldOnceAndTheLessonGoesOn)
{
    const struct {
        const char* what;
        StorageFaults faults;
        const char* reason;
    } cases[] = {
        {"a read-only database file", {StorageFault::ReadOnly}, "cannot be written: the file or its folder is read-only."},
        {"a full disk", {StorageFault::Full}, "cannot be written: the disk is full."},
    };
    openLesson();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DialogScript::clear();
        const QByteArray before = fileBytes();
        const RowCounts counts = readCounts();
        ASSERT_EQ(counts.integrity, "ok");

        diskIs(c.faults);
        DialogScript::queueReply(MsgReply::OK);
        answer(true, 2);
        // Judged and shown as ever; the student is told why his grades cannot be saved.
        EXPECT_EQ(LF->lastVerdict(), "right");
        ASSERT_EQ(DialogScript::shown().size(), 1u);
        const std::string told = DialogScript::shown().back().prompt;
        EXPECT_NE(told.find(c.reason), std::string::npos) << told;
        EXPECT_NE(told.find("dbVovevez.mdb"), std::string::npos) << told;
        EXPECT_EQ(DialogScript::shown().back().style, platform::MsgStyle::Exclamation);
        // The lesson goes on: the next answers are judged, the wrong one shows the correct
        // answer, and nothing more is said while the disk stays as it is.
        answer(false, 2);
        EXPECT_EQ(LF->lastVerdict(), "wrong");
        answer(true, 3);
        EXPECT_EQ(LF->lastVerdict(), "right");
        EXPECT_EQ(timesTold(), 1);
        EXPECT_TRUE(LF->isVisible());
        EXPECT_TRUE(platform::storageFaultStruck());

        // Nothing of the file was touched.
        diskIs({});
        EXPECT_EQ(fileBytes(), before);
        EXPECT_EQ(readCounts(), counts);

        // The next answer tries again, and is counted whole.
        RowCounts counted = counts;
        answerCounted(true, counted, 2);
        EXPECT_EQ(timesTold(), 1);
    }
    // Each disk was told anew once writes had succeeded in between.
}

TEST_F(GradeWriteFaults, AnIoErrorAtEachWriteOfOneAnswerEndsNothingAndCountsItWholeOrNotAtAll)
{
    openLesson();
    RowCounts expected = readCounts();
    ASSERT_EQ(expected.integrity, "ok");
    long n = 1;
    int notCounted = 0;
    for (;; ++n) {
        SCOPED_TRACE("write " + std::to_string(n));
        // Each answer at its own level, so that its three changes can be told apart.
        const int atLevel = 1 + static_cast<int>(n % 3);
        DialogScript::clear();
        DialogScript::queueReply(MsgReply::OK);
        const bool struck = rightAnswerOn({StorageFault::WriteFails, n}, atLevel);

        const bool counted = countedWholeOrNotAtAll(expected, atLevel);
        // Told exactly when it was not counted.
        EXPECT_EQ(timesTold(), counted ? 0 : 1);
        if (!counted) ++notCounted;
        DialogScript::clear();
        if (!struck) break;

        // The next answer, on a sound disk, tries again and is counted whole.
        answerCounted(false, expected, atLevel);
        EXPECT_EQ(timesTold(), 0);
    }
    // One answer makes several writes (its journal, the page, the syncs, the journal's end), and
    // the early ones lose it.
    std::printf("One answer made %ld writes; an I/O error at the first %d lost it whole, at none did it count in part.\n",
                n - 1, notCounted);
    EXPECT_GT(n, 3);
    EXPECT_GT(notCounted, 0);
}

}  // namespace
}  // namespace vovevez::testing
