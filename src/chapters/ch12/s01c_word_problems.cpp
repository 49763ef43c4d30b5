// Chapter 12 part 3: normal-curve applications. Level 1 translates a worded condition on x;
// level 2 reads a shaded area from the sketch; level 3 asks word problems in five stories; levels
// 4 and 5 find the area on one side of an x-value (two wording sets), level 6 between two
// x-values; level 7 finds a missing cut-off x-score of a sketched area and level 8 the missing
// cut-off z-score of a percentage. The numbers stay in the normal-curve state for the worked
// solution and the sketch.
#include <cmath>
#include <string>
#include <utility>

#include "chapters/ch12/ch12.h"
#include "chapters/ch12/normal_curve.h"
#include "chapters/ch12/percent_cutoff.h"
#include "chapters/ch12/word_problems.h"
#include "chapters/ch12/x_scores.h"
#include "chapters/ch12/z_texts.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "lesson/lesson_cycle.h"
#include "platform/runtime.h"

namespace vovevez {

namespace {

using ch12::fourPlaces;
using ch12::hundredths;
using ch12::plain;

double valueOf(const std::string& text) { return platform::Val(text); }
double whole(double x) { return platform::Int(x); }

using ch12::drawnZ;
using ch12::meanAndDeviation;

// The deviation from 1 up to `width`, drawn again while three deviations below the mean fall
// under 10.
void drawDeviation(double width, double first)
{
    redrawWhile(
        RedrawRule::keepAnswerRight, [&] { SIGMA = whole(platform::Rnd() * width) + first; },
        [] { return MU - 3 * SIGMA < 10; });
}

void setAreaAnswer(double value)
{
    ANS = fourPlaces(value);
    CPT = ANS;
}

// The two-place z of the whole x-value x.
double zOf(double x) { return valueOf(hundredths((x - MU) / SIGMA)); }

// The lower x of the story: XX1 from the two-place z n6, with its central area.
void lowerPoint()
{
    XX1 = whole(n6 * SIGMA + MU);
    n6 = zOf(XX1);
    z0 = std::fabs(n6);
    computeAREA();
    z1 = n6;
    Area1 = Area0;
    P1 = P0;
    P6 = P1;
}

// The upper x of the story: XX2 from the two-place z n8, with its central area.
void upperPoint()
{
    XX2 = whole(n8 * SIGMA + MU);
    n8 = zOf(XX2);
    z0 = n8;
    computeAREA();
    z2 = n8;
    Area2 = Area0;
    P2 = P0;
    P8 = P2;
}

// The hand-over of a one-sided word problem to the area steps: the named x's z, its texts, its
// table area and the condition words.
void handOverOneSide(double z, const std::string& words)
{
    n9 = (XX0 - MU) / SIGMA;
    P9 = plain(n9);
    n8 = z;
    z0 = z;
    computeAREA();
    P5 = words;
}

// The hand-over of a word problem between two x-values: the lower z in n6/P6/P7/Area1, the upper
// in n8/P8/P9/Area2.
void handOverBetween()
{
    if (n6 > n8) {
        std::swap(n6, n8);
        std::swap(Area1, Area2);
    }
    P6 = hundredths(n6);
    P7 = P6;
    P8 = hundredths(n8);
    P9 = P8;
}

// Level 3: a story, then a probability or percentage about one or two of its x-values.
bool wordProblem()
{
    static const double lowest[] = {0, 120, 60, 40, 200, 400};
    static const double widths[] = {0, 20, 20, 10, 10, 20};
    MU = whole(platform::Rnd() * widths[AMT1]) + lowest[AMT1];
    drawDeviation(widths[AMT1], 1);
    v9 = meanAndDeviation() + "\r";
    n6 = -valueOf(hundredths(n7));
    lowerPoint();
    n8 = valueOf(hundredths(n9));
    upperPoint();
    if (n8 * n6 == 0) return false;
    maxTIPE = 15;
    getTIPE();
    std::string wording;
    if (TIPE <= 2) {
        XX0 = TIPE == 1 ? XX2 : XX1;
        wording = "R betweenD " + plain(MU) + " and " + plain(XX0);
        ANS = TIPE == 1 ? P2 : P1;
        CPT = ANS;
    } else if (TIPE <= 12) {
        static const char* const words[] = {"",           "",           "",         "less than ", "less than ",
                                            "at most ",   "below ",     "less than ", "at least ", "above ",
                                            "more than ", "more than ", "more than "};
        const std::string word = words[TIPE];
        XX0 = TIPE % 2 == 1 ? XX2 : XX1;
        P5 = "R " + word + "D";
        wording = P5 + plain(XX0);
        const bool above = XX0 > MU;
        if (TIPE <= 7) setAreaAnswer(XX0 >= MU ? Area2 + .5 : .5 - Area1);
        else setAreaAnswer(above ? .5 - Area2 : Area1 + .5);
        handOverOneSide(XX0 == XX2 ? n8 : n6, word.substr(0, word.size() - 1));
    } else {
        if (TIPE == 14) {
            n6 = -n6;
            if (n6 > n8) return false;
            lowerPoint();
        } else if (TIPE == 15) {
            n8 = -n8;
            if (n6 < n8) return false;
            upperPoint();
        }
        if (std::fabs(n6 - n8) < 1 || n8 * n6 == 0) return false;
        wording = "R betweenD " + plain(XX1) + " and " + plain(XX2);
        setAreaAnswer(n8 * n6 < 0 ? Area2 + Area1 : std::fabs(Area2 - Area1));
        INSTRUCTIONS = "Write your answer as a four place decimal.";
        handOverBetween();
    }
    PROBLEM = ch12::wordStory(AMT1) + wording + " ?";
    Color = "yes";
    ShowNormal = "oooooooooo";
    return true;
}

// The z n9 reshaped as the one-sided types ask: whole, tenths, hundredths or thousandths, with
// the sign given; false when a whole z comes out 0.
bool reshaped(char form, int sign)
{
    double z = n9;
    switch (form) {
    case 'w': z = whole(n9); if (z == 0) return false; break;
    case 't': z = valueOf(ch12::tenths(n9)); break;
    case 'h': z = valueOf(hundredths(n9)); break;
    case 'k': z = valueOf(ch12::thousandths(n9)); break;
    case '0': z = 0; break;
    default: break;
    }
    n9 = sign * z;
    return true;
}

// Levels 4 and 5: the area on one side of one x-value.
bool oneSide()
{
    XX2 = whole(n9 * SIGMA + MU);
    n9 = (XX2 - MU) / SIGMA;
    maxTIPE = 8;
    getTIPE();
    struct Shape {
        char form;
        int sign;
        bool left;
        const char* phrase;
    };
    static const Shape first[] = {{' ', 1, true, ""},
                                  {'w', 1, true, "for x less than "},
                                  {'u', 1, true, "to the left of x="},
                                  {'t', 1, true, "for x at most= "},
                                  {'t', -1, true, "below x="},
                                  {'h', 1, false, "for x > "},
                                  {'h', -1, false, "for x at least= "},
                                  {'k', 1, false, "above x="},
                                  {'k', -1, true, "for x at most= "}};
    static const Shape second[] = {{' ', 1, true, ""},
                                   {'w', 1, false, "for x more than "},
                                   {'w', -1, false, "to the right of x="},
                                   {'t', 1, false, "for x at least= "},
                                   {'t', -1, false, "above x="},
                                   {'0', 1, true, "for x < "},
                                   {'h', -1, true, "for x at most= "},
                                   {'k', 1, true, "below x="},
                                   {'w', 1, true, "for x at most= "}};
    const Shape& shape = (level == 4 ? first : second)[TIPE];
    if (!reshaped(shape.form, shape.sign)) return false;
    XX2 = whole(n9 * SIGMA + MU);
    n9 = (XX2 - MU) / SIGMA;
    P5 = shape.phrase;
    P9 = plain(n9);
    P8 = hundredths(n9);
    n8 = valueOf(P8);
    z0 = n8;
    computeAREA();
    Area1 = valueOf(P0);
    // The side holds the mean when the z lies on the other side of it.
    const bool holdsHalf = shape.left ? n8 > 0 : n8 < 0;
    setAreaAnswer(holdsHalf ? Area1 + .5 : .5 - Area1);
    const std::string asked = "Find the area under the normal curve " + P5 + plain(XX2);
    PROBLEM = level == 4 ? v9 + asked : asked + meanAndDeviation();
    ShowNormal = "yes";
    return true;
}

// A drawn z shaped as level 6 asks: whole (0 draws again), tenths or hundredths, with its sign.
bool shapedPart(double& z, char form, bool negative)
{
    if (form == 'w') {
        z = whole(z);
        if (z == 0) return false;
    } else {
        z = valueOf(form == 't' ? ch12::tenths(z) : hundredths(z));
    }
    if (negative) z = -z;
    return true;
}

// Level 6: the area between two x-values.
bool between()
{
    maxTIPE = 8;
    getTIPE();
    static const char nine[] = {' ', 'w', 'w', 'w', 't', 't', 't', 'h', 'h'};
    static const char seven[] = {' ', 'w', 'w', 'w', 't', 't', 't', 't', 't'};
    static const bool nineNegative[] = {false, false, true, true, false, true, true, false, true};
    static const bool sevenNegative[] = {false, false, true, false, false, true, false, false, true};
    if (!shapedPart(n9, nine[TIPE], nineNegative[TIPE])) return false;
    if (!shapedPart(n7, seven[TIPE], sevenNegative[TIPE])) return false;
    XX1 = whole(n7 * SIGMA + MU);
    n7 = (XX1 - MU) / SIGMA;
    XX2 = whole(n9 * SIGMA + MU);
    n9 = (XX2 - MU) / SIGMA;
    // The z-scores in rising order; the x-values keep their places, so the problem may name the
    // larger first.
    if (n7 > n9) std::swap(n7, n9);
    P8 = hundredths(n9);
    P9 = P8;
    n8 = valueOf(P8);
    P6 = hundredths(n7);
    P7 = P6;
    n6 = valueOf(P6);
    if (std::fabs(n6 - n8) < 1 || n8 * n6 == 0) return false;
    z0 = n8;
    computeAREA();
    Area2 = valueOf(P0);
    z0 = n6;
    computeAREA();
    Area1 = valueOf(P0);
    setAreaAnswer(n7 * n9 < 0 ? Area2 + Area1 : std::fabs(Area2 - Area1));
    PROBLEM = "Find the area under the normal curve between x=" + plain(XX1) + " and x=" + plain(XX2) + meanAndDeviation();
    INSTRUCTIONS = "Write your answer as a four place decimal.";
    ShowNormal = "yes";
    return true;
}

bool levelProblem()
{
    switch (level) {
    case 1: maxTIPE = 12; getTIPE(); return ch12::xTranslation();
    case 2:
        maxTIPE = 13;
        getTIPE();
        if (!ch12::xShadedArea(false)) return false;
        // The question, and the mean and deviation that turn the sketch's x-values into z-scores.
        PROBLEM = "Find the shaded area under the Normal Curve.\r" + meanAndDeviation();
        return true;
    case 3: return wordProblem();
    case 4: case 5: return oneSide();
    case 6: return between();
    case 7: maxTIPE = 7; getPROGtipe(); return ch12::xExactCutoff();
    default: maxTIPE = 15; getPROGtipe(); return ch12::percentCutoffProblem(true);
    }
}

}  // namespace

std::string ch12::wordStory(int story)
{
    const std::string mean = plain(MU), deviation = plain(SIGMA);
    switch (story) {
    case 1:
        return "The systolic blood pressure for a group has a mean of " + mean + " and a standard deviation of " +
               deviation + ". Find the probability that a randomly selected member will have blood pressure ";
    case 2:
        return "The scores on an exam have a mean " + mean + " and a Standard deviation of " + deviation +
               ". What is the probability that a student selected at random has a score ";
    case 3:
        return "The average age of employees is " + mean + " and the standard deviation is " + deviation +
               ". What percent of employees are ";
    case 4:
        return "The average amount of calories burned in a brisk 2 hour walk is " + mean +
               " with a standard deviation of " + deviation +
               " What is the probability that  the number of calories burned by a random runner is ";
    default:
        return "The average cost of textbooks one semester for a group of students is $" + mean +
               " The standard deviation is " + deviation +
               ". A student is randomly selected. What is  the probbability that the amount of dollars the student "
               "spends is ";
    }
}

void a1201c()
{
    TOPlevel = 8;
    if (level == 3) {
        // The story is handed out once per problem, so the five come in turn even when a draw
        // is made again.
        MaxWordTipe = 5;
        GetWordTipe();
        AMT1 = WordTipe;
    }
    if (level >= 1 && level <= 8) {
        retryUntil(RedrawRule::keepAnswerRight, [] {
            MU = whole(platform::Rnd() * 50) + 50;
            drawDeviation(20, 5);
            v9 = meanAndDeviation() + "\r";
            n9 = drawnZ();
            n7 = drawnZ();
            return levelProblem();
        });
    }
    if (CPT.find(',') == std::string::npos) CPTval = "yes";
    if (level == 1) INSTRUCTIONS = "Translate choosing from these symbols: <,>," + LTE + "," + GTE;
    else if (level >= 2 && level <= 6) INSTRUCTIONS = "Write your answer as a four place decimal.";
    else if (level == 7) INSTRUCTIONS = "Express your answer to the nearest whole.";
    else if (level == 8) INSTRUCTIONS = "Express your answer to the nearest hundredth.";
}

}  // namespace vovevez
