/*
 * Gives Basic-style number text, text slicing, rounding, clock and random numbers on plain C++
 * strings and doubles. Doubles and singles become text through signedText and magnitudeText, and
 * text becomes a number through scanNumber, which Val and IsNumeric share and on which Variant
 * builds. Arguments outside a function's range end in raiseError, which throws a RuntimeFailure.
 * The clock and the random source keep their state in file-level variables, so setFixedClock,
 * forceSeed and queueRnd affect only later calls of Now, Randomize and Rnd.
 */
#include <deque>
#include "platform/runtime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>
#include <map>

namespace vovevez::platform {

// ---------------------------------------------------------------------------------------------
RuntimeFailure::RuntimeFailure(int number, const std::string& description, std::source_location where)
    : std::runtime_error(description), number_(number), description_(description), where_(where)
{
}

std::string errorText(int number)
{
    static const std::map<int, std::string> texts = {
        {3, "Return without GoSub"},
        {5, "Invalid procedure call or argument"},
        {6, "Overflow"},
        {7, "Out of memory"},
        {9, "Subscript out of range"},
        {11, "Division by zero"},
        {13, "Type mismatch"},
        {28, "Out of stack space"},
        {53, "File not found"},
        {91, "Object variable or With block variable not set"},
        {94, "Invalid use of Null"},
    };
    auto it = texts.find(number);
    // A number that is not in the table still gets a text, so raiseError can be called with any
    // number.
    return it == texts.end() ? "Application-defined or object-defined error" : it->second;
}

// The default for `where` is filled in at the call, so it names the line that called raiseError. A
// wrapper has to pass its own `where` on, as List does, or the failure names the wrapper's line.
void raiseError(int number, std::source_location where) { throw RuntimeFailure(number, errorText(number), where); }
void raiseError(int number, const std::string& description, std::source_location where)
{
    throw RuntimeFailure(number, description, where);
}

// ---------------------------------------------------------------------------------------------
namespace {

// The number written with at most `digits` significant digits, plain from 1E-04 up to below
// 10^digits, otherwise in E notation; no sign, no zero before the point.
std::string magnitudeText(double x, int digits)
{
    // Infinity and NaN have no digits to print, and the exponent parsing below relies on finding
    // an 'e'.
    if (!std::isfinite(x)) raiseError(errOverflow);
    x = std::fabs(x);
    if (x == 0) return "0";
    char buf[64];
    // One digit stands before the point, so digits - 1 after it gives `digits` significant ones.
    // Rounding happens here, before the form is chosen: 999999999999999.9 at 15 digits becomes
    // 1.00000000000000e+15 and is then written 1E+15.
    std::snprintf(buf, sizeof buf, "%.*e", digits - 1, x);
    std::string text(buf);
    const auto ePos = text.find('e');
    std::string mantissa = text.substr(0, ePos);
    const int exponent = std::stoi(text.substr(ePos + 1));
    // Dropping the point and the trailing zeros leaves bare digits, and `exponent` alone tells
    // where the point belongs.
    mantissa.erase(std::remove(mantissa.begin(), mantissa.end(), '.'), mantissa.end());
    while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();

    if (exponent > -5 && exponent < digits) {
        // For 0.00015 the digits are 15 and the exponent is -4, so three zeros go between the
        // point and the digits: .00015.
        if (exponent < 0) return "." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + mantissa;
        const auto intDigits = static_cast<std::size_t>(exponent + 1);
        // Zeros dropped above are put back for whole numbers: 1200 has digits 12 and exponent 3,
        // so two zeros fill the four places. With 12.5 the digits 125 are split after two places
        // instead.
        if (mantissa.size() <= intDigits) return mantissa + std::string(intDigits - mantissa.size(), '0');
        return mantissa.substr(0, intDigits) + "." + mantissa.substr(intDigits);
    }
    std::string result = mantissa.substr(0, 1);
    if (mantissa.size() > 1) result += "." + mantissa.substr(1);
    // The exponent has its sign and at least two digits, as in 1.5E-05.
    std::snprintf(buf, sizeof buf, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return result + buf;
}

std::string signedText(double x, int digits, bool leadingBlank)
{
    const std::string magnitude = magnitudeText(x, digits);
    // Negative zero is not below 0, so it is written like plain zero.
    if (x < 0 && magnitude != "0") return "-" + magnitude;
    return leadingBlank ? " " + magnitude : magnitude;
}

}  // namespace

std::string Str(double x) { return signedText(x, 15, true); }
// Seven digits hide the error of widening a float: 0.1f gives .1, where 15 digits would show
// .100000001490116.
std::string StrSingle(float x) { return signedText(static_cast<double>(x), 7, true); }
std::string Str(std::int32_t n) { return n < 0 ? std::to_string(n) : " " + std::to_string(n); }
std::string Str(std::int16_t n) { return Str(static_cast<std::int32_t>(n)); }
std::string CStr(double x) { return signedText(x, 15, false); }
std::string CStrSingle(float x) { return signedText(static_cast<double>(x), 7, false); }
std::string CStr(std::int32_t n) { return std::to_string(n); }
std::string CStr(std::int16_t n) { return std::to_string(n); }

namespace {

// Val drops all four of these characters, while the Trim functions remove only the space.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Parses a number at the start of `t` (no blanks in it); returns the characters used.
std::size_t scanNumber(const std::string& t, double& value)
{
    std::size_t pos = 0;
    std::string literal;
    if (pos < t.size() && (t[pos] == '-' || t[pos] == '+')) literal += t[pos++];
    std::size_t digits = 0;
    while (pos < t.size() && std::isdigit(static_cast<unsigned char>(t[pos]))) {
        literal += t[pos++];
        ++digits;
    }
    if (pos < t.size() && t[pos] == '.') {
        literal += t[pos++];
        while (pos < t.size() && std::isdigit(static_cast<unsigned char>(t[pos]))) {
            literal += t[pos++];
            ++digits;
        }
    }
    // A sign or a point without digits is no number. The 0 returned makes IsNumeric answer false,
    // and Val gives 0.
    if (digits == 0) {
        value = 0;
        return 0;
    }
    // A 'd' exponent is rewritten with 'e' because strtod does not read 'd': 1D3 gives 1000.
    if (pos < t.size() && (t[pos] == 'e' || t[pos] == 'E' || t[pos] == 'd' || t[pos] == 'D')) {
        std::size_t p = pos + 1;
        std::string exponent = "e";
        if (p < t.size() && (t[p] == '-' || t[p] == '+')) exponent += t[p++];
        std::size_t expDigits = 0;
        while (p < t.size() && std::isdigit(static_cast<unsigned char>(t[p]))) {
            exponent += t[p++];
            ++expDigits;
        }
        // The exponent counts only when it has digits. For "5E" the value is 5 and one character
        // is used, so Val gives 5 and IsNumeric false.
        if (expDigits > 0) {
            literal += exponent;
            pos = p;
        }
    }
    if (literal == "-." || literal == "+." || literal == ".") literal += "0";
    value = std::strtod(literal.c_str(), nullptr);
    // A number too large for a double, such as 1E999, raises Overflow through whichever function
    // called.
    if (!std::isfinite(value)) raiseError(errOverflow);
    return pos;
}

}  // namespace

// Blanks go first, even those between digits, so "12 34" gives 1234. Reading then stops at the
// first character that does not fit, and "12abc" gives 12.
double Val(const std::string& text)
{
    std::string t;
    t.reserve(text.size());
    for (char c : text)
        if (!isBlank(c)) t += c;
    // &H starts a hexadecimal number and &O an octal one: "&HFF" gives 255. A prefix with nothing
    // after it falls through to scanNumber and gives 0.
    if (t.size() > 2 && t[0] == '&' && (t[1] == 'H' || t[1] == 'h' || t[1] == 'O' || t[1] == 'o')) {
        const int base = (t[1] == 'H' || t[1] == 'h') ? 16 : 8;
        long long n = 0;
        for (std::size_t p = 2; p < t.size(); ++p) {
            const int d = std::isdigit(static_cast<unsigned char>(t[p])) ? t[p] - '0'
                          : (base == 16 && std::isxdigit(static_cast<unsigned char>(t[p])))
                              ? std::tolower(static_cast<unsigned char>(t[p])) - 'a' + 10
                              : -1;
            if (d < 0 || d >= base) break;
            n = n * base + d;
            // Checking after each digit keeps n within 32 bits before the next multiplication, so
            // the long long cannot overflow however long the text is.
            if (n > 0xFFFFFFFFLL) raiseError(errOverflow);
        }
        return static_cast<double>(n);
    }
    double value = 0;
    scanNumber(t, value);
    return value;
}

// Only outer spaces are removed, so a blank inside the number stops the scan early and gives
// false. The &H and &O forms are not numeric here, although Val reads them.
bool IsNumeric(const std::string& text)
{
    const std::string t = Trim(text);
    if (t.empty()) return false;
    double value = 0;
    return scanNumber(t, value) == t.size();
}

// ---------------------------------------------------------------------------------------------
double roundHalfEven(double x) { return std::nearbyint(x); }  // the default mode rounds halves to even

std::int16_t CInt(double x)
{
    const double r = roundHalfEven(x);
    // The range is tested after rounding: 32767.4 passes as 32767, while 32767.5 rounds to 32768
    // and fails. The negated test also catches NaN, for which both comparisons are false.
    if (!(r >= -32768.0 && r <= 32767.0)) raiseError(errOverflow);
    return static_cast<std::int16_t>(r);
}

std::int32_t CLng(double x)
{
    const double r = roundHalfEven(x);
    // A double holds both limits exactly, so the comparison is exact and the cast below stays in
    // range.
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) raiseError(errOverflow);
    return static_cast<std::int32_t>(r);
}

// Int(-2.5) is -3 and Fix(-2.5) is -2. Both stay doubles, so no range check is needed.
double Int(double x) { return std::floor(x); }
double Fix(double x) { return std::trunc(x); }

double Round(double x, int decimals)
{
    if (decimals < 0) raiseError(errInvalidCall);
    const double scale = std::pow(10.0, decimals);
    // Round(0.125, 2) scales to 12.5, rounds to the even 12 and gives 0.12.
    return roundHalfEven(x * scale) / scale;
}

int Sgn(double x) { return x > 0 ? 1 : (x < 0 ? -1 : 0); }

// ---------------------------------------------------------------------------------------------
std::int32_t Len(const std::string& s) { return static_cast<std::int32_t>(s.size()); }

std::string Mid(const std::string& s, std::int32_t start)
{
    if (start < 1) raiseError(errInvalidCall);
    // A start past the end gives empty text, not a failure; only a start below 1 is an error.
    if (static_cast<std::size_t>(start) > s.size()) return {};
    return s.substr(static_cast<std::size_t>(start - 1));
}

std::string Mid(const std::string& s, std::int32_t start, std::int32_t length)
{
    if (start < 1 || length < 0) raiseError(errInvalidCall);
    if (static_cast<std::size_t>(start) > s.size()) return {};
    // substr cuts a length that runs past the end, so the caller need not limit it.
    return s.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(length));
}

void MidAssign(std::string& s, std::int32_t start, std::int32_t length, const std::string& replacement)
{
    // Unlike Mid, a start past the end fails here, and so an empty s fails for every start.
    if (start < 1 || length < 0 || static_cast<std::size_t>(start) > s.size()) raiseError(errInvalidCall);
    // The smallest of the three counts wins, so s keeps its size. Writing "XYZ" into "abcdef" at 5
    // with length 4 replaces two characters and gives "abcdXY".
    std::size_t count = std::min<std::size_t>({static_cast<std::size_t>(length), replacement.size(),
                                               s.size() - static_cast<std::size_t>(start - 1)});
    s.replace(static_cast<std::size_t>(start - 1), count, replacement.substr(0, count));
}

std::string Left(const std::string& s, std::int32_t length)
{
    if (length < 0) raiseError(errInvalidCall);
    return s.substr(0, static_cast<std::size_t>(length));
}

std::string Right(const std::string& s, std::int32_t length)
{
    if (length < 0) raiseError(errInvalidCall);
    // Without this test the subtraction below would wrap around for a length greater than the
    // text.
    if (static_cast<std::size_t>(length) >= s.size()) return s;
    return s.substr(s.size() - static_cast<std::size_t>(length));
}

std::int32_t InStr(const std::string& s, const std::string& find) { return InStr(1, s, find); }

std::int32_t InStr(std::int32_t start, const std::string& s, const std::string& find)
{
    if (start < 1) raiseError(errInvalidCall);
    // This comes before the test for an empty `find`, so searching an empty s gives 0 even then.
    if (static_cast<std::size_t>(start) > s.size()) return 0;
    if (find.empty()) return start;
    const auto pos = s.find(find, static_cast<std::size_t>(start - 1));
    // The position counts from the beginning of s, not from `start`: InStr(3, "abcabc", "a") is 4.
    return pos == std::string::npos ? 0 : static_cast<std::int32_t>(pos + 1);
}

std::int32_t InStrRev(const std::string& s, const std::string& find)
{
    if (find.empty()) return Len(s);
    const auto pos = s.rfind(find);
    return pos == std::string::npos ? 0 : static_cast<std::int32_t>(pos + 1);
}

std::string Chr(int code)
{
    if (code < 0 || code > 255) raiseError(errInvalidCall);
    return std::string(1, static_cast<char>(static_cast<unsigned char>(code)));
}

int Asc(const std::string& s)
{
    if (s.empty()) raiseError(errInvalidCall);
    // Going through unsigned char keeps codes 128 to 255 positive, so Asc(Chr(200)) is 200.
    return static_cast<unsigned char>(s[0]);
}

std::string UCase(const std::string& s)
{
    std::string r = s;
    // Only a to z change; accented letters and other bytes above 127 stay as they are, and LCase
    // does the same.
    for (char& c : r)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return r;
}

std::string LCase(const std::string& s)
{
    std::string r = s;
    for (char& c : r)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return r;
}

std::string LTrim(const std::string& s)
{
    const auto p = s.find_first_not_of(' ');
    return p == std::string::npos ? std::string() : s.substr(p);
}

std::string RTrim(const std::string& s)
{
    const auto p = s.find_last_not_of(' ');
    return p == std::string::npos ? std::string() : s.substr(0, p + 1);
}

std::string Trim(const std::string& s) { return LTrim(RTrim(s)); }

std::string Space(std::int32_t count)
{
    // A negative count must be stopped before the cast, which would turn it into a huge size.
    if (count < 0) raiseError(errInvalidCall);
    return std::string(static_cast<std::size_t>(count), ' ');
}

std::string String(std::int32_t count, char c)
{
    if (count < 0) raiseError(errInvalidCall);
    return std::string(static_cast<std::size_t>(count), c);
}

// ---------------------------------------------------------------------------------------------
double Variant::num() const
{
    if (isEmpty()) return 0;
    if (isNumber()) return std::get<double>(value_);
    const std::string& s = std::get<std::string>(value_);
    // The whole text must be a number, since Val alone would accept "12abc" as 12. Empty text is a
    // mismatch, while an empty Variant is 0.
    if (Trim(s).empty() || !IsNumeric(s)) raiseError(errTypeMismatch);
    return Val(s);
}

std::string Variant::str() const
{
    if (isEmpty()) return {};
    if (isNumber()) return CStr(std::get<double>(value_));
    return std::get<std::string>(value_);
}

// ---------------------------------------------------------------------------------------------
namespace {
std::optional<DateTime> fixedClock;
std::optional<std::uint64_t> forcedSeed;
// Kept apart from randomState, which moves on with each draw, so lastSeed still gives the starting
// value.
std::uint64_t seedUsed = 0;
// Until something calls Randomize, every run draws the same sequence from this state.
std::uint64_t randomState = 0x853c49e6748fea9bULL;
std::uint64_t randomizeCount = 0;

// One SplitMix64 step: the state moves on by a fixed amount and the result is a mixed copy of it,
// so equal states give equal sequences.
std::uint64_t splitmix(std::uint64_t& state)
{
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
}  // namespace

DateTime Now()
{
    if (fixedClock) return *fixedClock;
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    DateTime d;
    d.year = local.tm_year + 1900;
    d.month = local.tm_mon + 1;
    d.day = local.tm_mday;
    d.hour = local.tm_hour;
    d.minute = local.tm_min;
    d.second = local.tm_sec;
    // Taken from the same reading as the seconds, so the two parts belong to one moment.
    d.millisecond = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
    return d;
}

double Timer()
{
    const DateTime d = Now();
    // 01:02:03.500 gives 3723.5. The value falls back to 0 at midnight, so a difference taken
    // across it is negative.
    return d.hour * 3600.0 + d.minute * 60.0 + d.second + d.millisecond / 1000.0;
}

std::string DateText(const DateTime& t)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", t.month, t.day, t.year);
    return buf;
}

std::string TimeText(const DateTime& t)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", t.hour, t.minute, t.second);
    return buf;
}

void setFixedClock(std::optional<DateTime> fixed) { fixedClock = fixed; }

void Randomize()
{
    // With a forced seed each call restarts the same sequence.
    if (forcedSeed) {
        Randomize(*forcedSeed);
        return;
    }
    // The clock alone would repeat a problem built twice within one tick; the call count keeps
    // successive problems apart.
    std::uint64_t seed;
    if (fixedClock) {
        // A fixed clock makes the seeds repeatable: at one second past midnight the first counted
        // call gives 1000 + 1 = 1001.
        seed = static_cast<std::uint64_t>(Timer() * 1000.0) + (++randomizeCount);
    } else {
        // The count goes into the top 16 bits, so calls within one tick still differ.
        seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
               (++randomizeCount << 48);
    }
    Randomize(seed);
}

void Randomize(std::uint64_t seed)
{
    seedUsed = seed;
    randomState = seed;
}

namespace {
std::deque<double> queuedFractions;
}

// Replaces what is still queued. The values are not checked, so the caller keeps them in [0, 1).
void queueRnd(const std::vector<double>& fractions) { queuedFractions.assign(fractions.begin(), fractions.end()); }

double Rnd()
{
    // A queued fraction leaves randomState alone, so the seeded sequence later goes on where it
    // stopped.
    if (!queuedFractions.empty()) {
        const double next = queuedFractions.front();
        queuedFractions.pop_front();
        return next;
    }
    // The top 53 bits, as many as a double holds exactly, are divided by 2^53, so the largest
    // result stays just below 1.
    return static_cast<double>(splitmix(randomState) >> 11) * (1.0 / 9007199254740992.0);
}

std::uint64_t lastSeed() { return seedUsed; }
void forceSeed(std::optional<std::uint64_t> seed) { forcedSeed = seed; }

}  // namespace vovevez::platform
