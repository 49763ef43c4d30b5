// Section 1.1: reading and writing whole numbers. Odd levels show the numeral and ask for the
// words, even levels the other way round; at levels 7 and 8 the direction follows the type. The
// worked solution writes the number and its words as one line and points out the hyphen, the
// comma and the word "and" as far as the problem touches them.
#include <cstdint>
#include <string>

#include "chapters/ch01/ch01.h"
#include "chapters/ch01/common.h"
#include "lesson/lesson_cycle.h"
#include "core/number_format.h"
#include "core/number_words.h"
#include "core/redraw.h"
#include "core/text_edit.h"
#include "boxes/box_renderers.h"
#include "lesson/lesson_face.h"
#include "lesson/stepping.h"
#include "render/pbox_print.h"

namespace vovevez {

namespace {

// The number of the current level and type. Types that share a row of the level's table draw
// alike: a level asks a range as many times as its row has types.
std::int32_t drawWholeNumber()
{
    switch (level) {
    case 1:
    case 2: {
        static const std::int32_t lowest[] = {1, 11, 20, 40, 80, 90};
        const std::int32_t row = (TIPE - 1) % 6;
        return randomWhole(lowest[row], lowest[row] + 7);
    }
    case 3:
    case 4:
        switch ((TIPE - 1) % 3) {
        case 0: return randomWhole(100, 799);
        case 1: return randomWhole(1, 8) * 100;
        default: {
            const std::int32_t a = randomWhole(1, 8);
            return a * 100 + randomWhole(2, 8);
        }
        }
    case 5:
    case 6: {
        const std::int32_t a = (TIPE == 1) ? randomWhole(1, 6) : randomWhole(1, 8);
        switch (TIPE) {
        case 1: return a * 1000 + randomWhole(0, 699);
        case 2: return a * 1000;
        case 3: return a * 1000 + randomWhole(2, 8);
        case 4: {
            const std::int32_t b = randomWhole(2, 8);
            return a * 1000 + b * 10 + randomWhole(1, 6);
        }
        case 5: {
            const std::int32_t b = randomWhole(2, 8);
            return a * 1000 + b * 100 + randomWhole(1, 6);
        }
        case 6: return a * 1000 + randomWhole(2, 8) * 100;
        default: {
            const std::int32_t b = randomWhole(2, 8);
            return a * 1000 + b * 100 + randomWhole(1, 6) * 10;
        }
        }
    }
    case 7: {
        const std::int32_t a = randomWhole(1, 700);
        switch ((TIPE + 1) / 2) {
        case 1: return a * 1000 + randomWhole(1, 600);
        case 2: return a * 100 + randomWhole(1, 60);
        case 3: return a * 1000 + randomWhole(1, 8);
        default: return a * 1000;
        }
    }
    default: {  // level 8
        const std::int32_t m = randomWhole(1, 7) * 1000000;
        switch (TIPE) {
        case 1:
        case 2: {
            const std::int32_t a = randomWhole(1, 700);
            return m + a * 100 + randomWhole(1, 600);
        }
        case 3:
        case 4: {
            const std::int32_t a = randomWhole(1, 700);
            return m + a * 100 + randomWhole(1, 60);
        }
        case 5: {
            const std::int32_t a = randomWhole(1, 90);
            return m + a * 1000 + randomWhole(1, 8);
        }
        case 6: {
            const std::int32_t a = randomWhole(1, 700);
            return m + a * 1000 + randomWhole(0, 7) * 100 + 1;
        }
        case 7:
        case 8: return m + randomWhole(0, 699) * 1000;
        default: return m;
        }
    }
    }
}

std::int32_t typesOfLevel()
{
    static const std::int32_t types[] = {12, 12, 9, 9, 7, 7, 8, 10};
    return types[level - 1];
}

}  // namespace

void a101()
{
    ch01::setLevels(8);
    maxTIPE = typesOfLevel();
    getTIPE();

    WholePart = ch01::digitsText(drawWholeNumber());
    v1 = WholePart;
    v = v1;
    NumToText();
    v2 = v;
    v = v1;
    ADDcommas();
    v1 = v;

    const bool numberToWords = (level <= 6) ? (level % 2 == 1) : (TIPE % 2 == 1);
    if (numberToWords) {
        PROBLEM = v1;
        ANS = v2;
        v = v2;
        w = "`";
        delKHR();
        delBLANKS();
        CPT = v;
        INSTRUCTIONS = "Write the number in words.";
    } else {
        ANS = v1;
        v = v1;
        delBLANKS();
        CPT = v;
        PROBLEM = v2;
        INSTRUCTIONS = "Write the words as a numeral.";
    }
}

}  // namespace vovevez

namespace vovevez {

namespace {

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A note in the problem box, one blank line under the previous line, shown as a step of its own.
void noteStep(const std::string& note)
{
    v = DOT + note;
    BACKSKIP(1);
    PBOXprint();
    PAWS();
}

}  // namespace

void howtoa101()
{
    BACKSKIP(1);
    CENTER = "tab1";
    v = PROBLEM + "=" + ANS;
    PBOXprint();
    v = DOT + "Note the correct spelling of the numbers !!";
    MBOXprint();
    if (contains(ANS, "-") || contains(PROBLEM, "-")) noteStep(" Note the use of the HYPHEN between the words.");
    if (contains(ANS, ",") || contains(PROBLEM, ",")) noteStep(" Note the use of the COMMA in the number but not the words.");
    if (contains(STU, "and")) noteStep(" Note the word 'and' is used only for a decimal point.");
    LFface->SeeSOLUTION.setVisible(false);
}

}  // namespace vovevez
