// An angle typed with a keyboard's own degree sign (U+00B0) into a real section's lesson, through
// the window system's key events: the editor enters the sign as the degree mark of its on-screen
// key, so the answer is the key's, judged right and counted right in the grade row.
#include <QGuiApplication>
#include <QString>
#include <QTest>
#include <QWindow>
#include <string>

#include "core/shared_state.h"
#include "lesson/lesson_form.h"
#include "platform/encoding.h"
#include "platform/runtime.h"
#include "platform/screenshot.h"
#include "platform/waits.h"
#include "support/keyboard.h"
#include "lesson_fixture.h"

namespace vovevez::testing {
namespace {

constexpr char kDegreeMark = '\xBA';

class KeyboardDegreeSign : public LessonTest {
protected:
    void SetUp() override
    {
        LessonTest::SetUp();
        // The real sections build the problems.
        installed_.reset();
        exe = "yes";
    }

    static void settle()
    {
        for (int n = 0; n < 3; ++n) platform::DoEvents();
    }
};

TEST_F(KeyboardDegreeSign, AnAngleTypedWithItIsRightAndCountsRight)
{
    struct Case {
        int chapter, section, lvl, type;
        std::uint64_t seed;
    };
    // An angle in degrees, and a complex number in trigonometric form with two of them.
    const Case cases[] = {{10, 1, 6, 0, 5}, {10, 13, 4, 2, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.chapter << "." << c.section << " level " << c.lvl);
        CHAPter = c.chapter;
        SECT = static_cast<std::int16_t>(c.section);
        lessonX = c.section;
        level = c.lvl;
        forceTIPE(c.type);
        platform::forceSeed(c.seed);
        openLesson();
        settle();
        ASSERT_NE(CPT.find(kDegreeMark), std::string::npos) << CPT;
        const std::string key = CPT;
        const std::string rightColumn = "L" + std::to_string(c.lvl) + "R";
        const double right = field(rightColumn, c.chapter, c.section);

        // The key as a student types it on a keyboard with a degree sign of its own.
        QString typed = platform::fromCp1252(key);
        typed.replace(QChar(0xBA), QChar(0xB0));
        ASSERT_TRUE(typed.contains(QChar(0xB0)));
        typeCharactersOnTheKeyboard(typed);
        settle();
        EXPECT_EQ(STU, key) << "the keyboard's degree sign entered as the degree mark";
        EXPECT_EQ(v1, key) << "drawn as the degree mark";
        ASSERT_TRUE(platform::saveScreenshot(LF->SboxFrame, "/tmp/keyboard_degree_sign_" + std::to_string(c.chapter) +
                                                                "_" + std::to_string(c.section) + ".png"));

        const int checks = LF->checksJudged();
        QWindow* window = QGuiApplication::focusWindow();
        ASSERT_NE(window, nullptr);
        QTest::keyClick(window, Qt::Key_Return);
        settle();
        ASSERT_EQ(LF->checksJudged(), checks + 1);
        EXPECT_EQ(LF->verdictOfLastCheck(), "right") << "typed " << STU << " against " << key;
        EXPECT_EQ(field(rightColumn, c.chapter, c.section), right + 1);
        LF.unload();
    }
    platform::forceSeed(std::nullopt);
}

}  // namespace
}  // namespace vovevez::testing
