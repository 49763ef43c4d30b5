// The level bar, the grade graph, the type display and the chapter, title and level labels are
// drawn again only when what they show changes, and what they show then is what drawing them
// afresh shows.
#include <QImage>
#include <map>

#include "core/shared_state.h"
#include "lesson/lesson_cycle.h"
#include "lesson/lesson_form.h"
#include "lesson_fixture.h"

namespace vovevez::testing {
namespace {

class ShownPicturesTest : public LessonTest {
protected:
    static std::map<std::string, platform::PictureBox*> pictures()
    {
        auto& lf = *LF;
        std::map<std::string, platform::PictureBox*> all = {{"GradeGraph", &lf.GradeGraph},
                                                            {"picCHAPless", &lf.picCHAPless},
                                                            {"TopicBOX", &lf.TopicBOX},
                                                            {"picLevelType", &lf.picLevelType}};
        for (int n = 1; n <= 8; ++n) all["PicLEVEL" + std::to_string(n)] = &lf.PicLEVEL(n);
        for (int n = 1; n <= 4; ++n) all["PicTYPE" + std::to_string(n)] = &lf.PicTYPE(n);
        return all;
    }
    static std::map<std::string, unsigned long long> generations()
    {
        std::map<std::string, unsigned long long> out;
        for (const auto& [name, picture] : pictures()) out[name] = picture->generation();
        return out;
    }
    static std::map<std::string, QImage> images()
    {
        std::map<std::string, QImage> out;
        for (const auto& [name, picture] : pictures()) out[name] = picture->image().copy();
        return out;
    }
    // The pictures as they look when everything is drawn on clean pictures.
    static std::map<std::string, QImage> drawnAfresh()
    {
        for (const auto& [name, picture] : pictures()) {
            picture->Line(0, 0, 1, 1);  // touched: nothing may count as shown any more
            picture->Cls();
        }
        const int tipe = TIPE;
        const std::string marks = TIPES;
        forceTIPE(tipe);
        LF->SetUpLessonForm();  // builds a problem of the same level and type
        TIPES = marks;
        SETUPgradegraph();
        printLEVELS();
        return images();
    }
};

TEST_F(ShownPicturesTest, UnchangedPicturesAreLeftAsTheyAreAndLookAsIfDrawnAfresh)
{
    level = 2;
    openLesson();
    STU = CPT;
    LF->OK_Click();  // a right answer: a green level picture and a bar
    ASSERT_TRUE(nextProblem());
    forceTIPE(TIPE);
    ASSERT_TRUE(nextProblem());

    // The same lesson, level and grades: nothing of the summaries is drawn again.
    const auto before = generations();
    forceTIPE(TIPE);
    ASSERT_TRUE(nextProblem());
    EXPECT_EQ(generations(), before);
    // The records still hold what the pictures show.
    EXPECT_EQ(printed(LF->picCHAPless), "Chapter #1Section #1");
    EXPECT_FALSE(LF->GradeGraph.drawRecord().empty());

    // A wrong answer changes the bar of level 2 and its picture's colour; the other levels stay.
    const auto right = generations();
    STU = "no such answer";
    LF->OK_Click();
    const auto wrong = generations();
    EXPECT_NE(wrong.at("GradeGraph"), right.at("GradeGraph"));
    EXPECT_EQ(wrong.at("PicLEVEL1"), right.at("PicLEVEL1"));
    EXPECT_EQ(wrong.at("PicLEVEL3"), right.at("PicLEVEL3"));

    const auto kept = images();
    const auto fresh = drawnAfresh();
    for (const auto& [name, image] : kept) EXPECT_TRUE(image == fresh.at(name)) << name;
}

}  // namespace
}  // namespace vovevez::testing
