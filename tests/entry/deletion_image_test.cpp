// Deletion wipes glyphs by drawing them again in the background colour: after every Backspace the
// answer box must look exactly as if only what remains had been typed into a fresh box.
#include <QImage>
#include <gtest/gtest.h>

#include <vector>

#include "entry/answer_editor.h"
#include "entry_fixture.h"

namespace vovevez::testing {
namespace {

struct DeletionCase {
    const char* what;
    const char* cpt;
    const char* keys;
    // After the first, second ... Backspace: the keys that type what remains.
    std::vector<const char*> remains;
};

class DeletionImage : public AnswerEntryTest {
protected:
    // The answer box as it stands, the cursor mark wiped.
    static QImage boxImage()
    {
        ERASEcursor();
        return LF->SBOX.image().copy();
    }

    static QImage freshImage(const char* cpt, const char* keys)
    {
        expect(cpt);
        LF->SBOX.Cls();
        typeAnswerKeys(keys);
        return boxImage();
    }

    // Types the whole sequence again and deletes `count` times.
    static QImage afterDeleting(const DeletionCase& c, std::size_t count)
    {
        expect(c.cpt);
        LF->SBOX.Cls();
        typeAnswerKeys(c.keys);
        for (std::size_t n = 0; n < count; ++n) typeAnswerKeys("{bs}");
        return boxImage();
    }

    static int differingPixels(const QImage& a, const QImage& b)
    {
        if (a.size() != b.size()) return -1;
        int n = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y)) ++n;
        return n;
    }
};

TEST_F(DeletionImage, EachBackspaceLeavesAFreshDrawingOfWhatRemains)
{
    const DeletionCase cases[] = {
        {"plain characters", "x+2", "x+2", {"x+", "x", ""}},
        {"exponent", "x^{2}", "x{up}2{down}", {"x", ""}},
        {"two-digit exponent", "x^{23}", "x{up}23{down}", {"x{up}2", "x", ""}},
        {"baseline after an exponent", "x^{2}3", "x{up}2{down}3", {"x{up}2", "x"}},
        {"closed radical", "sqr[x]", "{sqrt}x{sqrt}", {"{sqrt}", ""}},
        {"open radical", "sqr[xy]", "{sqrt}xy", {"{sqrt}x", "{sqrt}", ""}},
        {"exponent under a radical", "sqr[x^{2}]", "{sqrt}x{up}2{down}{sqrt}", {"{sqrt}x", "{sqrt}", ""}},
        {"cube root index", "sqr[#27]", "{sqrt}2{sqrt}", {"{sqrt}", ""}},
        {"slash drawn, backslash stored", "3", "3/4", {"3/", "3", ""}},
        {"logarithm base", "log^{2}8", "log{down}2{up}8", {"log{down}2", "log", "lo"}},
        {"symbol-font characters", "x", "{pm}{pi}x", {"{pm}{pi}", "{pm}", ""}},
        {"symbol-font character under a radical", "x", "{sqrt}{pi}{sqrt}", {"{sqrt}", ""}},
        {"typed braces", "x", "a{{b}", {"a{{b", "a{{", "a", ""}},
        {"two-line fraction, denominator shortened", "\\12\\/\\5\\", "12{down}5678", {"12{down}567", "12{down}56", "12{down}5", "12{down}"}},
        // The radical key draws no bar, so the fresh drawing ends with a key that only redraws it.
        {"radical in the denominator", "\\1\\/\\sqr[2]\\", "1{down}{sqrt}2{sqrt}", {"1{down}{sqrt}{esc}", "1{down}{esc}"}},
        // A cube root's index is drawn only on the numerator line; nothing is wiped for it below.
        {"cube root in the denominator", "\\1\\/\\sqr[#8]\\", "1{down}{sqrt}8", {"1{down}{sqrt}{esc}", "1{down}{esc}"}},
        {"exponent in the denominator", "\\1\\/\\x^{2}\\", "1{down}x{up}2", {"1{down}x", "1{down}"}},
    };
    for (const DeletionCase& c : cases) {
        for (std::size_t n = 0; n < c.remains.size(); ++n) {
            SCOPED_TRACE(std::string(c.what) + ", Backspace " + std::to_string(n + 1));
            const QImage deleted = afterDeleting(c, n + 1);
            const QImage fresh = freshImage(c.cpt, c.remains[n]);
            EXPECT_EQ(differingPixels(deleted, fresh), 0);
        }
    }
}

}  // namespace
}  // namespace vovevez::testing

namespace vovevez::testing {
namespace {

// Blinking and taking a radical back draw over the answer too; they must leave no mark on it.
TEST_F(DeletionImage, BlinkingAndTakingBackLeaveNoTrace)
{
    struct Case {
        const char* cpt;
        const char* keys;
    } cases[] = {
        {"x", "x"},         {"x", "f"},         {"x", "x{up}2"},          {"x", "{sqrt}"},
        {"x", "{sqrt}xy"},  {"x", "{pi}"},      {"log^{2}8", "log{down}"}, {"\\1\\/\\2\\", "1{down}{sqrt}"},
        {"x", "j"},         {"x", "7/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        const QImage before = freshImage(c.cpt, c.keys);
        for (int n = 0; n < 3; ++n) {
            DRAWcursor();
            ERASEcursor();
        }
        EXPECT_EQ(differingPixels(LF->SBOX.image(), before), 0);
    }

    for (const char* cpt : {"sqr[#27]", "x", "\\1\\/\\2\\"}) {
        SCOPED_TRACE(cpt);
        const bool fraction = std::string(cpt).find('/') != std::string::npos;
        const QImage without = freshImage(cpt, fraction ? "1{down}{esc}" : "");
        const QImage takenBack = freshImage(cpt, fraction ? "1{down}{sqrt}{sqrt}{esc}" : "{sqrt}{sqrt}");
        EXPECT_EQ(differingPixels(takenBack, without), 0);
    }
}

}  // namespace
}  // namespace vovevez::testing
