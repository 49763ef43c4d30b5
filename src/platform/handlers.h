// Every event reaches its handler through runHandler. A run-time failure inside a handler is
// reported (window and handler, the operations it passed through, the source line, the error
// number and text, and the values the operations named) and the program ends, as the tutor's
// convention is. A cancelled wait and the end of the program (End) unwind their handler
// quietly. A failure report never shows a password.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/runtime.h"

namespace vovevez::platform {

// One value that an operation names for its failure report, read when the report is made.
class ReportedValue {
public:
    template <typename T>
    ReportedValue(std::string name, const T& value) : name_(std::move(name)), read_([&value] { return describe(value); })
    {
    }
    // Only variables: the value is read later, when a report is made.
    template <typename T>
    ReportedValue(std::string name, const T&& value) = delete;
    // A value that the report masks (and scrubs from the rest of the report).
    static ReportedValue secret(std::string name, const std::string& value);

    const std::string& name() const { return name_; }
    std::string read() const { return read_(); }
    bool isSecret() const;

    static std::string describe(const std::string& text);
    static std::string describe(const char* text) { return describe(std::string(text)); }
    static std::string describe(bool value) { return value ? "True" : "False"; }
    static std::string describe(double value);
    static std::string describe(float value);
    static std::string describe(const Variant& value);
    template <typename T>
        requires std::is_integral_v<T>
    static std::string describe(T value)
    {
        return std::to_string(value);
    }

private:
    ReportedValue() = default;
    std::string name_;
    std::function<std::string()> read_;
    bool secret_ = false;
};

// Names an operation and the values its failure report shows. Declared at the top of a handler
// or any operation it calls; when a failure unwinds through it, it notes its name and the values
// as they stand at that moment.
class FailureScope {
public:
    FailureScope(std::string operation, std::initializer_list<ReportedValue> values = {});
    ~FailureScope();
    FailureScope(const FailureScope&) = delete;
    FailureScope& operator=(const FailureScope&) = delete;

private:
    std::string operation_;
    std::vector<ReportedValue> values_;
    int uncaught_;
};

struct FailureReport {
    std::string window;
    std::string handler;
    std::vector<std::string> operations;  // from where it failed outwards
    std::string sourceFile;
    int sourceLine = 0;
    int number = 0;
    std::string description;
    std::vector<std::pair<std::string, std::string>> values;

    // The report as shown: title line, operations, line, error and values.
    std::string text() const;
};

// Runs one handler: the failure convention and the quiet end of a cancelled wait.
void runHandler(std::string_view window, std::string_view handler, const std::function<void()>& body);

// What happens with a failure report. The default writes it to the error stream, shows it in a
// window when there is a screen, and ends the program with exit code 1. The sweep and tests may
// install their own action; when it returns, the failing handler has been abandoned.
using FailureAction = std::function<void(const FailureReport&)>;
// Installs an action (nullptr: the default) and returns the one it replaces.
FailureAction setFailureAction(FailureAction action);
[[noreturn]] void endProgramWithReport(const FailureReport& report);

// Texts that must never appear in a report, such as the contents of password boxes; each source
// is read when a report is made.
void registerSecretSource(const void* key, std::function<std::string()> source);
void unregisterSecretSource(const void* key);

// True when a value's name marks it as a password.
bool isPasswordName(std::string_view name);

}  // namespace vovevez::platform
