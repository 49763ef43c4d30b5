// Language-runtime behaviours that the tutor's logic relies on: the run-time failure, number
// text and number value, 1-based text slicing, rounding, bounds-checked lists, the "any" value,
// the random source and the clock. Nothing here includes Qt, so the math-text toolkit can use it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <source_location>
#include <stdexcept>
#include <string>
#include <vector>
#include <variant>

namespace vovevez::platform {

// ---------------------------------------------------------------------------------------------
// Run-time failure: an error number, its text and the source line that raised it. Handlers report
// it and end the program.
class RuntimeFailure : public std::runtime_error {
public:
    RuntimeFailure(int number, const std::string& description,
                   std::source_location where = std::source_location::current());
    int number() const { return number_; }
    const std::string& description() const { return description_; }
    const std::source_location& where() const { return where_; }

private:
    int number_;
    std::string description_;
    std::source_location where_;
};

// The standard text of a run-time error number ("Subscript out of range" for 9, ...).
std::string errorText(int number);
[[noreturn]] void raiseError(int number, std::source_location where = std::source_location::current());
[[noreturn]] void raiseError(int number, const std::string& description,
                             std::source_location where = std::source_location::current());

inline constexpr int errInvalidCall = 5;
inline constexpr int errOverflow = 6;
inline constexpr int errSubscript = 9;
inline constexpr int errDivisionByZero = 11;
inline constexpr int errTypeMismatch = 13;

// ---------------------------------------------------------------------------------------------
// Number text. Str writes a leading blank for zero and positive values and "-" for negative
// ones, no zero before the decimal point, at most 15 significant digits (7 for a single), and
// E notation (1.5E-05, 1E+15) outside the plain range. CStr is the same without the leading
// blank, as numbers are written when joined into text.
std::string Str(double x);
std::string StrSingle(float x);
std::string Str(std::int32_t n);
std::string Str(std::int16_t n);
std::string CStr(double x);
std::string CStrSingle(float x);
std::string CStr(std::int32_t n);
std::string CStr(std::int16_t n);

// Number value of a text: the number at its start, blanks ignored, 0 when there is none.
double Val(const std::string& text);

// True when the whole text (blanks around it allowed) is one number: sign, digits, one point,
// an optional exponent.
bool IsNumeric(const std::string& text);

// ---------------------------------------------------------------------------------------------
// Rounding. Whole numbers are made by rounding halves to the even neighbour; Int rounds down,
// Fix towards zero. CInt and CLng fail with Overflow outside their range.
double roundHalfEven(double x);
std::int16_t CInt(double x);
std::int32_t CLng(double x);
double Int(double x);
double Fix(double x);
// Round to a number of decimals, halves to even (as the runtime's Round does).
double Round(double x, int decimals = 0);
// Sign: -1, 0 or 1.
int Sgn(double x);

// ---------------------------------------------------------------------------------------------
// Text, counted in characters from 1. Text is bytes in the Windows-1252 code page.
std::int32_t Len(const std::string& s);
std::string Mid(const std::string& s, std::int32_t start);
std::string Mid(const std::string& s, std::int32_t start, std::int32_t length);
// The Mid statement: overwrite up to `length` characters of s from `start` with `replacement`.
void MidAssign(std::string& s, std::int32_t start, std::int32_t length, const std::string& replacement);
std::string Left(const std::string& s, std::int32_t length);
std::string Right(const std::string& s, std::int32_t length);
// Position of `find` in `s` from `start` (1-based), 0 when absent; an empty `find` gives start.
std::int32_t InStr(const std::string& s, const std::string& find);
std::int32_t InStr(std::int32_t start, const std::string& s, const std::string& find);
std::int32_t InStrRev(const std::string& s, const std::string& find);
std::string Chr(int code);
int Asc(const std::string& s);
std::string UCase(const std::string& s);
std::string LCase(const std::string& s);
std::string LTrim(const std::string& s);
std::string RTrim(const std::string& s);
std::string Trim(const std::string& s);
std::string Space(std::int32_t count);
std::string String(std::int32_t count, char c);

// ---------------------------------------------------------------------------------------------
// A list with fixed index bounds lo..hi. An index outside them raises "Subscript out of range".
template <typename T, int Lo, int Hi>
class List {
    static_assert(Hi >= Lo, "a list needs at least one element");

public:
    static constexpr int lower = Lo;
    static constexpr int upper = Hi;

    T& operator[](long long index) { return data_[offset(index)]; }
    const T& operator[](long long index) const { return data_[offset(index)]; }
    // The call form also names the caller's line in a failure report.
    T& operator()(long long index, std::source_location where = std::source_location::current())
    {
        return data_[offset(index, where)];
    }
    const T& operator()(long long index, std::source_location where = std::source_location::current()) const
    {
        return data_[offset(index, where)];
    }

    static constexpr int LBound() { return Lo; }
    static constexpr int UBound() { return Hi; }
    void clear() { data_.fill(T{}); }

private:
    static std::size_t offset(long long index, std::source_location where = std::source_location::current())
    {
        if (index < Lo || index > Hi) raiseError(errSubscript, where);
        return static_cast<std::size_t>(index - Lo);
    }
    std::array<T, Hi - Lo + 1> data_{};
};

// ---------------------------------------------------------------------------------------------
// The type "any": empty, a number or a text, as the writer puts it.
class Variant {
public:
    Variant() = default;
    Variant(double x) : value_(x) {}
    Variant(int x) : value_(static_cast<double>(x)) {}
    Variant(long x) : value_(static_cast<double>(x)) {}
    Variant(long long x) : value_(static_cast<double>(x)) {}
    Variant(std::string s) : value_(std::move(s)) {}
    Variant(const char* s) : value_(std::string(s)) {}

    bool isEmpty() const { return std::holds_alternative<std::monostate>(value_); }
    bool isNumber() const { return std::holds_alternative<double>(value_); }
    bool isText() const { return std::holds_alternative<std::string>(value_); }

    // Numeric value: empty is 0, a number is itself, a numeric text its value; any other text is
    // a type mismatch.
    double num() const;
    // Text: empty is "", a number its text without leading blank, a text itself.
    std::string str() const;
    operator double() const { return num(); }

    bool operator==(const Variant& other) const { return value_ == other.value_; }

private:
    std::variant<std::monostate, double, std::string> value_;
};

// ---------------------------------------------------------------------------------------------
// Time. One clock for the whole program, with a seam that tests fix.
struct DateTime {
    int year = 2000, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
    int millisecond = 0;
};
DateTime Now();
// Seconds since midnight, with fractions.
double Timer();
// "mm-dd-yyyy" and "hh:mm:ss" forms used by the tutor's texts.
std::string DateText(const DateTime& t);
std::string TimeText(const DateTime& t);
// Fix the clock for tests; std::nullopt returns to the real clock.
void setFixedClock(std::optional<DateTime> fixed);

// ---------------------------------------------------------------------------------------------
// Chance. Randomize seeds the source (from the clock, unless a test forced a seed); Rnd gives a
// fraction in [0, 1).
void Randomize();
void Randomize(std::uint64_t seed);
double Rnd();
// The seed of the last Randomize, so a problem can be replayed.
std::uint64_t lastSeed();
// Queue fractions that the next calls of Rnd give, before the seeded source goes on (tests that
// need a problem built from given numbers); Randomize leaves the queue alone, queueRnd({}) empties
// it.
void queueRnd(const std::vector<double>& fractions);
// Force the seed that Randomize() uses (tests and the sweep); std::nullopt returns to the clock.
void forceSeed(std::optional<std::uint64_t> seed);

}  // namespace vovevez::platform
