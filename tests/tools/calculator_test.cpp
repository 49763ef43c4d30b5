// The calculator through its keys: key sequences against the readouts and messages they must
// give, each function against the C++ library to the digits shown, the state kept over OFF, and
// the key faces drawn without a file.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <numbers>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/shared_state.h"
#include "lesson/lesson_form.h"
#include "platform/dialogs.h"
#include "platform/runtime.h"
#include "platform/screenshot.h"
#include "support/temporary_folder.h"
#include "sweep/real_pointer.h"
#include "tools/calculator.h"

namespace vovevez {
namespace {

class CalculatorTest : public testing::TemporaryFolderTest {
protected:
    void SetUp() override
    {
        TemporaryFolderTest::SetUp();
        LessonForm::setNotationConstants();
        SHOWtheCALC();
    }

    // Presses the keys of a sequence: numbers digit by digit, operators, and the named keys.
    static void press(const std::string& sequence)
    {
        auto& calc = *Calculator;
        const std::map<std::string, std::function<void()>> named = {
            {"+", [&] { calc.Operator(1).click(); }},      {"-", [&] { calc.Operator(3).click(); }},
            {"X", [&] { calc.Operator(2).click(); }},      {"/", [&] { calc.Operator(0).click(); }},
            {"=", [&] { calc.Operator(4).click(); }},      {"pi", [&] { calc.number(10).click(); }},
            {"e", [&] { calc.number(11).click(); }},       {"C", [&] { calc.Cancel.click(); }},
            {"sin", [&] { calc.SINx.click(); }},           {"cos", [&] { calc.COSx.click(); }},
            {"tan", [&] { calc.TANx.click(); }},           {"asin", [&] { calc.INVsin.click(); }},
            {"acos", [&] { calc.invCOS.click(); }},        {"atan", [&] { calc.invTAN.click(); }},
            {"10x", [&] { calc.baseTEN.click(); }},        {"ex", [&] { calc.EXPonential.click(); }},
            {"log", [&] { calc.LogTEN.click(); }},         {"ln", [&] { calc.natLOG.click(); }},
            {"sqrt", [&] { calc.SQRoot.click(); }},        {"1/x", [&] { calc.RECIP.click(); }},
            {"area", [&] { calc.Command1.click(); }},
        };
        std::istringstream keys(sequence);
        std::string key;
        while (keys >> key) {
            if (named.count(key)) {
                named.at(key)();
                continue;
            }
            for (char c : key) {
                if (c == '.') ASSERT_TRUE(calc.Decimal.click());
                else ASSERT_TRUE(calc.number(c - '0').click()) << key;
            }
        }
    }

    static std::string readout() { return Calculator->Readout.caption(); }

    // Clicks the keys with the pointer on the calculator window, as a student does: "9*310"
    // clicks the 9 three hundred and ten times, "1.25" clicks 1, the point, 2 and 5.
    static void click(const std::string& keys)
    {
        auto& calc = *Calculator;
        const std::map<std::string, platform::Control*> named = {
            {"+", &calc.Operator(1)}, {"-", &calc.Operator(3)},   {"X", &calc.Operator(2)}, {"/", &calc.Operator(0)},
            {"=", &calc.Operator(4)}, {".", &calc.Decimal},       {"C", &calc.Cancel},      {"sqrt", &calc.SQRoot},
            {"area", &calc.Command1}, {"1/x", &calc.RECIP},       {"ln", &calc.natLOG},     {"log", &calc.LogTEN},
            {"sin", &calc.SINx},      {"10x", &calc.baseTEN},     {"ex", &calc.EXPonential}, {"atan", &calc.invTAN},
        };
        const auto clickOn = [](platform::Control& control, const std::string& key) {
            ASSERT_EQ(sweep::pointerClickOn(control), "") << key;
        };
        std::istringstream words(keys);
        std::string key;
        while (words >> key) {
            const auto times = key.find('*');
            const std::string face = key.substr(0, times);
            if (named.count(face) || times != std::string::npos) {
                const int count = times == std::string::npos ? 1 : std::stoi(key.substr(times + 1));
                platform::Control& control =
                    named.count(face) ? *named.at(face) : static_cast<platform::Control&>(calc.number(std::stoi(face)));
                for (int n = 0; n < count; ++n) clickOn(control, key);
                continue;
            }
            for (char c : key) {
                if (c == '.') clickOn(calc.Decimal, key);
                else clickOn(calc.number(c - '0'), key);
            }
        }
    }
};

TEST_F(CalculatorTest, KeySequences)
{
    const struct {
        const char* keys;
        const char* readout;
        const char* message;  // the one message the keys show, if any
        const char* title;
    } cases[] = {
        // Digits, the point and the pending-operation machine.
        {"5 3", "53.", "", ""},
        {"5 + 3 =", "8", "", ""},
        {"2 + 3 X", "5", "", ""},
        {"2 + 3 X 4 =", "20", "", ""},
        {"-", "-0.", "", ""},
        {"- 5 X 2 =", "-10", "", ""},
        {"5 X - 3 =", "-15", "", ""},
        {"5 - - 3 =", "8", "", ""},
        {"5 + 3 = - 2 =", "6", "", ""},
        {"5 / 0 =", "5.", "Can't divide by zero", "Calculator"},
        {"5 / 0 = + 1 =", "6", "Can't divide by zero", "Calculator"},
        {"5 / 0 = 1 =", "1", "Can't divide by zero", "Calculator"},
        {"5 + =", "5.", "", ""},
        {". 5", "0.5", "", ""},
        {"5.25", "5.25", "", ""},
        {"5.2.5", "5.25", "", ""},
        {"- .5", "-0.5", "", ""},
        {"pi", "3.1415926535", "", ""},
        {"C pi 2", "32.", "", ""},
        {"e", "2.7182818284", "", ""},
        {"1 / 3 =", "0.333333333333333", "", ""},
        // A function key replaces only the number shown.
        {"5 + 60 cos =", "5.5", "", ""},
        {"5 + 2 10x =", "105", "", ""},
        {"60 cos + 1 =", "1.5", "", ""},
        {"2 X 9 sqrt =", "6", "", ""},
        {"5 + 60 cos 7 =", "12", "", ""},
        {"5 + 3 = 16 sqrt + 1 =", "5", "", ""},
        {"60 cos cos", "0.999962", "", ""},
        // Trigonometry in degrees with exact pi, rounded to eight characters.
        {"60 cos", "0.5", "", ""},
        {"30 sin", "0.5", "", ""},
        {"45 tan", "1", "", ""},
        {"180 sin", "0", "", ""},
        {"90 cos", "0", "", ""},
        {"1 sin", "0.017452", "", ""},
        {"- 89 tan", "-57.29", "", ""},
        {"90 tan", "infinity", "", ""},
        {"270 tan", "infinity", "", ""},
        {"- 90 tan", "infinity", "", ""},
        {"450 tan", "infinity", "", ""},
        {"90 tan + 1 =", "1.", "Can't calculate with infinity. Press Clear, or key a new number.", "Calculator"},
        {"90 tan 2 + 1 =", "3", "", ""},
        {".5 asin", "30", "", ""},
        {"- .5 asin", "330", "", ""},
        {"1 asin", "90", "", ""},
        {"0 asin", "0", "", ""},
        {"2 asin", "2.", "Maximum value of sin=1", "Calculator"},
        {".5 acos", "60", "", ""},
        {"0 acos", "90", "", ""},
        {"- 1 acos", "180", "", ""},
        {"- 2 acos", "-2.", "Minimum value of sin=-1", "Calculator"},
        {"1 atan", "45", "", ""},
        {"- 1 atan", "315", "", ""},
        {"0 atan", "0", "", ""},
        {".01 atan", "0.572939", "", ""},
        // Powers, logarithms, roots and the reciprocal.
        {"2 10x", "100", "", ""},
        {"100 log", "2", "", ""},
        {"1 ln", "0", "", ""},
        {"0 ln", "0.", "Can't take log of zero", "Calculator"},
        {"- 4 log", "-4.", "Can't take log of negative", "Calculator"},
        {"2 sqrt", "1.4142135623731", "", ""},
        {"- 4 sqrt", "-4.", "Can't take square root of a negative number !", ""},
        {"4 1/x", "0.25", "", ""},
        {"0 1/x", "0.", "Can't divide by zero", "Calculator"},
        {"15 10x", "1000000000000000", "", ""},
        {"35 ex", "1586013452313430", "", ""},
        {"- 5 10x", "0.00001", "", ""},
        {"300 10x", "1E+300", "", ""},
        {"400 10x", "400.", "Error: overflow.", ""},
        {"710 ex", "710.", "Error: overflow.", ""},
        {"300 10x X 300 10x =", "1E+300", "Error: overflow.", ""},
        // The area under the normal curve.
        {"1 area", "0.3413", "", ""},
        {"1.96 area", "0.475", "", ""},
        {".5 area", "0.1915", "", ""},
        {"2.92 area", "0.4982", "", ""},
        {"0 area", "0", "", ""},
        {"3.99 area", "0.5", "", ""},
        {"4 area", "0.5", "", ""},
        {"5 area", "0.5", "", ""},
        {"- 1 area", "0.", "Entry must be positive.", ""},
        // A lone minus sign holds no number: the keys leave it.
        {"5 + - sqrt", "-", "", ""},
        {"5 + - 1/x", "-", "", ""},
        {"5 + - tan", "-", "", ""},
        {"5 + - area", "-", "", ""},
        {"5 + - 10x", "-", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        press("C");
        platform::DialogScript::clear();
        if (*c.message) platform::DialogScript::queueReply(platform::MsgReply::OK);
        press(c.keys);
        EXPECT_EQ(readout(), c.readout);
        const auto& shown = platform::DialogScript::shown();
        if (*c.message) {
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].prompt, c.message);
            EXPECT_EQ(shown[0].title, c.title);
        } else {
            EXPECT_TRUE(shown.empty());
        }
    }
}

// After a negative area the calculator is cleared.
TEST_F(CalculatorTest, ClearAfterANegativeArea)
{
    platform::DialogScript::queueReply(platform::MsgReply::OK);
    press("5 + - 1 area");
    EXPECT_EQ(Calculator->NumOps, 0);
    EXPECT_EQ(Calculator->OpFlag, " ");
    EXPECT_EQ(Calculator->Op1, "0");
}

// "infinity" is no number: every operation on it says that it cannot be done, as the other
// faults do, and leaves the readout and the pending operation as they were, as often as it is
// tried, until the entry is cleared or a new number is keyed. Before, "+ 1 =" after it showed 1
// and "X 0 =" showed 0, as if infinity were 0, and the root, logarithm, reciprocal and inverse
// keys left it without a word.
TEST_F(CalculatorTest, EveryOperationOnInfinitySaysItCannotBeDone)
{
    const std::string refused = "Can't calculate with infinity. Press Clear, or key a new number.";
    const char* operations[] = {"+", "-", "X", "/", "=", "sin", "cos", "tan", "asin", "acos", "atan",
                                "10x", "ex", "log", "ln", "sqrt", "1/x", "area"};
    // Alone, and with an operation pending on 5.
    for (const char* before : {"90 tan", "5 + 90 tan"}) {
        for (const char* operation : operations) {
            SCOPED_TRACE(std::string(before) + " " + operation);
            press("C");
            press(before);
            const std::string opFlag = Calculator->OpFlag;
            const std::string op1 = Calculator->Op1;
            const std::int16_t numOps = Calculator->NumOps;
            platform::DialogScript::clear();
            platform::DialogScript::queueReply(platform::MsgReply::OK);
            platform::DialogScript::queueReply(platform::MsgReply::OK);
            press(std::string(operation) + " " + operation);
            const auto& shown = platform::DialogScript::shown();
            ASSERT_EQ(shown.size(), 2u);
            for (const auto& message : shown) {
                EXPECT_EQ(message.prompt, refused);
                EXPECT_EQ(message.title, "Calculator");
                EXPECT_EQ(message.style, platform::MsgStyle::Exclamation);
            }
            EXPECT_EQ(readout(), "infinity");
            EXPECT_EQ(Calculator->OpFlag, opFlag);
            EXPECT_EQ(Calculator->Op1, op1);
            EXPECT_EQ(Calculator->NumOps, numOps);
        }
    }
    // A new number takes the place of "infinity" and the pending operation goes on with it;
    // Clear starts afresh.
    platform::DialogScript::clear();
    press("C 5 + 90 tan 2 =");
    EXPECT_EQ(readout(), "7");
    press("C 90 tan C 2 + 3 =");
    EXPECT_EQ(readout(), "5");
    EXPECT_TRUE(platform::DialogScript::shown().empty());
}

// A lone minus taken as the first operand stops nothing: the readout stays as it was and a later
// "=" goes on.
TEST_F(CalculatorTest, ALoneMinusLeavesTheReadout)
{
    press("5 + - = 3 =");
    EXPECT_EQ(readout(), "-3.");
    press("= 2 + 2 =");
    EXPECT_EQ(readout(), "4");
}

// Keys clicked with the pointer on the calculator window, long operands among them. Digits are
// keyed without limit, and a number of any length that a double holds is an operand like any
// other; a keyed number beyond the double range is refused with the overflow message by every
// key that would take it, so that no result is shown in its place. Before, such an operand made
// the next "=" show the number keyed after it ("0." after 310 nines, + 0 =) and Area and the
// square root did nothing without a word.
TEST_F(CalculatorTest, LongOperandsClickedWithThePointer)
{
    const std::string nines310(310, '9');
    const std::string nines400(400, '9');
    const struct {
        std::string keys;
        std::string readout;
        int overflows;  // "Error: overflow." messages, the only messages the keys may show
    } cases[] = {
        // Beyond the double range: refused wherever it would be taken, and kept as keyed.
        {"9*310 + 0 =", nines310 + "0.", 2},
        {"9*400 X 1 =", nines400 + "1.", 2},
        {"9*400 area sqrt 1/x ln sin atan 10x", nines400 + ".", 7},
        {"- 9*309 =", "-" + std::string(309, '9') + ".", 1},
        // Refused with an operation pending, then cleared: the calculator goes on.
        {"5 + 9*309 = C 7 X 6 =", "42", 1},
        // Long numbers that a double holds work as any other.
        {"9*308 + 0 =", "1E+308", 0},
        {"9*308 sqrt", "1E+154", 0},
        {"9*308 area", "0.5", 0},
        {"1*20 + 1 =", "1.11111111111111E+19", 0},
        {". 3*300 X 3 =", "1", 0},
        {"5 + . 0*330 1 =", "5", 0},
        {"2 X 1 0*20 =", "2E+20", 0},
        {". 0*300 1 X 1 =", "1E-301", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        click("C");
        platform::DialogScript::clear();
        for (int n = 0; n < c.overflows; ++n) platform::DialogScript::queueReply(platform::MsgReply::OK);
        click(c.keys);
        EXPECT_EQ(readout(), c.readout);
        const auto& shown = platform::DialogScript::shown();
        ASSERT_EQ(shown.size(), static_cast<std::size_t>(c.overflows));
        for (const auto& message : shown) EXPECT_EQ(message.prompt, "Error: overflow.");
    }
}

// Every result the readout shows is a number the next key takes. The readout rounds to 15
// significant digits, which would carry the largest doubles (above 1.797693134862315E+308 in size)
// to 1.79769313486232E+308, a number no double holds: they are shown cut after their 15th digit,
// 1.79769313486231E+308, within one unit of that digit of the result. Before, the readout showed
// 1.79769313486232E+308 and the next operator or function key answered "Error: overflow." for the
// calculator's own result. Next to them, results that round to a number a double holds keep the
// readout rule's rounding, and a result beyond the double range is still refused.
TEST_F(CalculatorTest, EveryResultShownIsTakenByTheNextKey)
{
    const double largest = std::numeric_limits<double>::max();
    const std::string cut = "1.79769313486231E+308";
    // The largest number that the readout shows (1797693134862310 and 293 zeros), keyed.
    const std::string keyedCut = "1797693134862310 0*293";
    const struct {
        std::string keys;
        double result;  // the result the keys compute, by plain arithmetic
        std::string shown;
        std::string next;  // the keys clicked next, on the readout as shown
        std::string after;
        int overflows;  // "Error: overflow." messages, the only messages the keys may show
    } cases[] = {
        // 10 to the 308th, times 1.7976931348623155: the largest double but one.
        {"308 10x X 1.7976931348623155 =", 1e308 * 1.7976931348623155, cut, "+ 0 =", cut, 0},
        {"308 10x X 1.7976931348623155 =", 1e308 * 1.7976931348623155, cut, "/ 2 =", "8.98846567431155E+307", 0},
        {"308 10x X 1.7976931348623155 =", 1e308 * 1.7976931348623155, cut, "sqrt", "1.34078079299426E+154", 0},
        {"308 10x X - 1.7976931348623155 =", -1e308 * 1.7976931348623155, "-" + cut, "X 1 =", "-" + cut, 0},
        {"308 10x X - 1.7976931348623155 =", -1e308 * 1.7976931348623155, "-" + cut, "- 1 =", "-" + cut, 0},
        // Keyed as the largest double (17976931348623157 and 292 zeros).
        {"17976931348623157 0*292 + 0 =", largest, cut, "X 1 =", cut, 0},
        {"- 17976931348623157 0*292 X 1 =", -largest, "-" + cut, "+ 0 =", "-" + cut, 0},
        // Sums that land above 1.797693134862315E+308, and one that rounds down to the largest
        // double.
        {keyedCut + " + 52 0*292 =", 1.79769313486231e308 + 5.2e293, cut, "+ 0 =", cut, 0},
        {keyedCut + " + 55 0*292 =", 1.79769313486231e308 + 5.5e293, cut, "+ 0 =", cut, 0},
        {keyedCut + " + 58 0*292 =", largest, cut, "X 1 =", cut, 0},
        // Results a double holds whose rounding stays within the range, as before.
        {keyedCut + " + 5 0*293 =", 1.797693134862315e308, cut, "+ 0 =", cut, 0},
        {"1797693134862314 0*293 + 0 =", 1.797693134862314e308, cut, "+ 0 =", cut, 0},
        {"17976931348623 0*295 + 0 =", 1.7976931348623e308, "1.7976931348623E+308", "+ 0 =", "1.7976931348623E+308", 0},
        {"9*308 + 0 =", 1e308, "1E+308", "sqrt", "1E+154", 0},
        {"2 0*307 X 1 =", 2e307, "2E+307", "X 8 =", "1.6E+308", 0},
        // Results too large for a double stay refused, the readout kept.
        {keyedCut + " + 0 =", 1.79769313486231e308, cut, "+ 59 0*292 =", cut, 1},
        {"308 10x X 1.7976931348623155 =", 1e308 * 1.7976931348623155, cut, "X 2 =", cut, 1},
        // The smallest numbers: the smallest subnormal and its negative, then halved to zero.
        {". 0*323 494065645841247 X 1 =", 4.94065645841247e-324, "4.94065645841247E-324", "/ 2 =", "0", 0},
        {"- . 0*323 494065645841247 X 1 =", -4.94065645841247e-324, "-4.94065645841247E-324", "X 1 =",
         "-4.94065645841247E-324", 0},
        {". 0*307 22250738585072014 X 1 =", 2.2250738585072014e-308, "2.2250738585072E-308", "X 1 =",
         "2.2250738585072E-308", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys + " | " + c.next);
        click("C");
        platform::DialogScript::clear();
        for (int n = 0; n < c.overflows; ++n) platform::DialogScript::queueReply(platform::MsgReply::OK);
        click(c.keys);
        const std::string shown = readout();
        EXPECT_EQ(shown, c.shown);
        // The readout reads back as a number within one unit of its 15th digit of the result.
        const std::optional<double> value = strictValue(shown);
        ASSERT_TRUE(value);
        EXPECT_LE(std::fabs(*value - c.result), std::fabs(c.result) * 1e-14);
        click(c.next);
        EXPECT_EQ(readout(), c.after);
        const auto& messages = platform::DialogScript::shown();
        ASSERT_EQ(messages.size(), static_cast<std::size_t>(c.overflows));
        for (const auto& message : messages) EXPECT_EQ(message.prompt, "Error: overflow.");
    }
    // The calculator as the student sees it with the largest result, for the eye.
    const QByteArray folder = qgetenv("VOVEVEZ_SCREENSHOTS");
    if (!folder.isEmpty()) {
        click("C 308 10x X 1.7976931348623155 =");
        platform::windowAsShown(*Calculator).save(QString(folder) + "/calculator_largest_result.png");
    }
}

// The readout rule over the doubles next to the ends of the range: each text reads back as a number
// within one unit of its 15th digit, and only the four largest doubles in size, which rounding
// would carry beyond the range, are written cut instead of rounded.
TEST_F(CalculatorTest, TheReadoutRuleWritesOnlyNumbersThatReadBack)
{
    const double largest = std::numeric_limits<double>::max();
    const double smallest = std::numeric_limits<double>::denorm_min();
    std::vector<std::pair<double, std::string>> cases;
    double below = largest;
    for (int step = 0; step < 6; ++step, below = std::nextafter(below, 0.0)) {
        cases.push_back({below, "1.79769313486231E+308"});
        cases.push_back({-below, "-1.79769313486231E+308"});
    }
    const std::pair<double, std::string> others[] = {
        {1.797693134862305e308, "1.7976931348623E+308"},   {9.9999999999999995e307, "1E+308"},
        {smallest, "4.94065645841247E-324"},               {-smallest, "-4.94065645841247E-324"},
        {3 * smallest, "1.48219693752374E-323"},           {std::numeric_limits<double>::min(), "2.2250738585072E-308"},
        {2.0 / 3, "0.666666666666667"},                    {-2.0 / 3, "-0.666666666666667"},
        {123456789012345678.0, "1.23456789012346E+17"},    {999999999999999.9, "1E+15"},
        {-0.0, "0"},                                       {0.00001, "1E-05"},
    };
    cases.insert(cases.end(), std::begin(others), std::end(others));
    for (const auto& [x, text] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(readoutText(x), text);
        const std::optional<double> value = strictValue(readoutText(x));
        ASSERT_TRUE(value);
        EXPECT_LE(std::fabs(*value - x), std::fabs(x) * 1e-14);
    }
}

// The readout is read along its text once, whatever its length: a number beyond the double range
// is told apart from a text with no number in it, and a number too small for a double reads as
// the nearest one. Before, the reading gave up on a subnormal number (its result shown as the
// number keyed after it) and ended the program on a readout of 200,000 digits.
TEST_F(CalculatorTest, AReadoutOfAnyLengthIsRead)
{
    const std::string many(200000, '9');
    const struct {
        std::string text;
        std::optional<double> value;
        bool beyond;
    } cases[] = {
        {many + ".", std::nullopt, true},
        {"-" + many + ".", std::nullopt, true},
        {std::string(309, '9') + ".", std::nullopt, true},
        {std::string(308, '9') + ".", 1e308, false},
        {"1." + std::string(200000, '0'), 1.0, false},
        {"0." + std::string(200000, '3'), 1.0 / 3, false},
        {"0." + std::string(200000, '0') + "5", 0.0, false},
        {"0." + std::string(309, '0') + "1", 1e-310, false},
        {"-0.", 0.0, false},
        {"-", std::nullopt, false},
        {"infinity", std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 12) + "... (" + std::to_string(c.text.size()) + " characters)");
        EXPECT_EQ(strictValue(c.text), c.value);
        EXPECT_EQ(beyondDoubleRange(c.text), c.beyond);
    }
}

// Each function against the C++ library, to the last digit the readout shows.
TEST_F(CalculatorTest, FunctionsAgreeWithTheLibrary)
{
    const double pi = std::numbers::pi;
    const struct {
        const char* key;
        std::function<double(double)> f;
        std::vector<double> inputs;
        bool eightCharacters;
    } functions[] = {
        {"sin", [&](double x) { return std::sin(x * pi / 180); }, {1, 17, 33.3, 123, 200, 271, 359.9}, true},
        {"cos", [&](double x) { return std::cos(x * pi / 180); }, {1, 17, 33.3, 123, 200, 271, 359.9}, true},
        {"tan", [&](double x) { return std::tan(x * pi / 180); }, {1, 17, 33.3, 89.5, 123, 200, 271}, true},
        {"asin", [&](double x) { double d = std::asin(x) * 180 / pi; return d < 0 ? d + 360 : d; }, {0.1, 0.25, 0.9, 0.999}, true},
        {"acos", [&](double x) { return std::acos(x) * 180 / pi; }, {0.1, 0.25, 0.9, 0.999}, true},
        {"atan", [&](double x) { return std::atan(x) * 180 / pi; }, {0.1, 2.5, 40, 1234}, true},
        {"10x", [](double x) { return std::pow(10, x); }, {0.5, 1.25, 3.7, 12.3}, false},
        {"ex", [](double x) { return std::exp(x); }, {0.5, 1, 3.7, 20.25}, false},
        {"log", [](double x) { return std::log10(x); }, {0.5, 2, 37, 12345}, false},
        {"ln", [](double x) { return std::log(x); }, {0.5, 2, 37, 12345}, false},
        {"sqrt", [](double x) { return std::sqrt(x); }, {0.5, 2, 37, 12345}, false},
        {"1/x", [](double x) { return 1 / x; }, {0.5, 3, 7, 12345}, false},
    };
    for (const auto& f : functions) {
        for (double x : f.inputs) {
            SCOPED_TRACE(std::string(f.key) + " " + platform::CStr(x));
            press("C " + platform::CStr(x) + " " + f.key);
            const std::string shown = readout();
            const double expected = f.f(x);
            if (f.eightCharacters) {
                ASSERT_LE(shown.size(), 8u);
                const auto point = shown.find('.');
                const int decimals = point == std::string::npos ? 0 : static_cast<int>(shown.size() - point - 1);
                EXPECT_LE(std::fabs(std::stod(shown) - expected), 0.5 * std::pow(10.0, -decimals) + 1e-12);
            } else {
                EXPECT_NEAR(std::stod(shown), expected, std::fabs(expected) * 1e-14);
            }
        }
    }
}

// OFF gives the lesson window back and resets the readout and the operands; the pending
// operation survives to the next opening.
TEST_F(CalculatorTest, ReopeningKeepsThePendingOperation)
{
    press("5 +");
    ASSERT_TRUE(Calculator->OFF.click());
    EXPECT_FALSE(Calculator->isVisible());
    EXPECT_TRUE(LF->isEnabled());
    EXPECT_EQ(calcOFF, "off");
    SHOWtheCALC();
    EXPECT_FALSE(LF->isEnabled());
    EXPECT_EQ(readout(), "0.");
    press("3 =");
    EXPECT_EQ(readout(), "3");
    press("+ 4");
    Calculator.unload();
    EXPECT_TRUE(LF->isEnabled());
    EXPECT_EQ(calcOFF, "off");
}

// Twelve faces, each drawn into its key from the right edge, the raised parts smaller on the
// same top line; opening again draws them afresh; no file is written.
TEST_F(CalculatorTest, KeyFacesAreDrawnInMemory)
{
    SHOWtheCALC();
    auto& calc = *Calculator;
    platform::PictureBox* keys[] = {&calc.baseTEN, &calc.EXPonential, &calc.LogTEN, &calc.natLOG,
                                    &calc.SQRoot,  &calc.RECIP,       &calc.INVsin, &calc.invCOS,
                                    &calc.invTAN,  &calc.SINx,        &calc.COSx,   &calc.TANx};
    const char* faces[] = {"10x", "ex", "log 10", "ln x", "\xD6", "1/x", "sin-1", "cos-1", "tan-1", "sin", "cos", "tan"};
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(faces[i]);
        std::string drawn;
        double right = 0;
        for (const auto& op : keys[i]->textRuns()) {
            drawn += op.text;
            right = op.x2;
        }
        while (!drawn.empty() && drawn.back() == ' ') drawn.pop_back();
        EXPECT_EQ(drawn, faces[i]);
        EXPECT_NEAR(right, keys[i]->ScaleWidth(), 5);
    }
    const auto runs = calc.baseTEN.textRuns();
    ASSERT_GE(runs.size(), 3u);
    EXPECT_EQ(runs[0].fontSize, 12);
    EXPECT_EQ(runs[2].text, "x");
    EXPECT_EQ(runs[2].fontSize, 8);
    EXPECT_EQ(runs[2].y, runs[0].y);
    EXPECT_EQ(calc.SQRoot.textRuns()[0].fontName, "symbol");
    EXPECT_EQ(calc.RECIP.textRuns()[0].fontName, "System");
    EXPECT_TRUE(QDir(".").entryList(QDir::Files).isEmpty());
}

}  // namespace
}  // namespace vovevez
