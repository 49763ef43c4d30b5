/*
 * Runs event handlers and turns a failure that escapes one into a report. While the failure
 * unwinds, each FailureScope it passes adds its operation and values to a shared list; runHandler
 * then catches it, reportFor empties that list into a FailureReport, and handleFailure masks the
 * secrets before an installed action or endProgramWithReport receives it. The list, the secret
 * sources and the installed action are shared by the whole process and have no locking, so they
 * belong to one thread.
 */
#include "platform/handlers.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <map>
#include <sstream>
#include <utility>

#include "platform/encoding.h"
#include "platform/program_end.h"
#include "platform/waits.h"

namespace vovevez::platform {

namespace {

constexpr const char* mask = "********";

// Operations noted while a failure unwinds, innermost first, with their values.
struct NotedOperation {
    std::string operation;
    std::vector<std::pair<std::string, std::string>> values;
    // Unmasked texts, kept only so that handleFailure can search the rest of the report for them;
    // they are not copied into the report.
    std::vector<std::string> secrets;
};
std::vector<NotedOperation>& notedOperations()
{
    static std::vector<NotedOperation> noted;
    return noted;
}

// Never destroyed: a window leaves it in its destructor, which may run at the process's end
// after the static objects made later than the window.
std::map<const void*, std::function<std::string()>>& secretSources()
{
    static auto* sources = new std::map<const void*, std::function<std::string()>>;
    return *sources;
}

FailureAction& failureAction()
{
    static FailureAction action;
    return action;
}

// The file name from the source folder on ("render/pbox.cpp"), so reports do not depend on where
// the tree was built.
std::string shortFileName(const char* path)
{
    const std::string full = path ? path : "";
    const auto source = full.rfind("/src/");
    if (source != std::string::npos) return full.substr(source + 5);
    for (const char* folder : {"/tests/", "/bench/"}) {
        const auto at = full.rfind(folder);
        if (at != std::string::npos) return full.substr(at + 1);
    }
    return full;
}

void replaceAll(std::string& text, const std::string& find, const std::string& with)
{
    // An empty search text is found at every position, so the loop below would never end.
    if (find.empty()) return;
    // The search goes on after the inserted text, so a replacement that itself contains the search
    // text is not replaced again.
    for (auto at = text.find(find); at != std::string::npos; at = text.find(find, at + with.size())) {
        text.replace(at, find.size(), with);
    }
}

// Takes the secrets noted by the scopes, adds the current text of each registered source, and
// scrubs the description and the values before anyone sees the report.
void handleFailure(FailureReport report, std::vector<std::string> secrets)
{
    for (const auto& [key, source] : secretSources()) secrets.push_back(source());
    // Longer secrets first, so a secret that contains another is scrubbed whole.
    std::sort(secrets.begin(), secrets.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
    for (const std::string& secret : secrets) {
        // Masking a text of one letter would blot out much of an ordinary description, so only
        // texts of three bytes or more are searched for.
        if (secret.size() < 3) continue;
        replaceAll(report.description, secret, mask);
        for (auto& [name, value] : report.values) {
            // A value that is already the mask stays as it is; otherwise a secret of "***" would
            // stretch its eight asterisks to eighteen.
            if (value != mask) replaceAll(value, secret, mask);
        }
    }
    if (failureAction()) {
        failureAction()(report);
        return;
    }
    endProgramWithReport(report);
}

// Fills the report from the noted operations and passes their secrets out through the last
// parameter, apart from the report. A null `where` leaves sourceFile empty, and text() then omits
// the "Line:" row.
FailureReport reportFor(std::string_view window, std::string_view handler, int number, const std::string& description,
                        const std::source_location* where, std::vector<std::string>& secrets)
{
    FailureReport report;
    report.window = std::string(window);
    report.handler = std::string(handler);
    report.number = number;
    report.description = description;
    if (where) {
        report.sourceFile = shortFileName(where->file_name());
        report.sourceLine = static_cast<int>(where->line());
    }
    for (NotedOperation& noted : notedOperations()) {
        report.operations.push_back(noted.operation);
        for (auto& value : noted.values) report.values.push_back(value);
        secrets.insert(secrets.end(), noted.secrets.begin(), noted.secrets.end());
    }
    notedOperations().clear();
    return report;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

bool isPasswordName(std::string_view name)
{
    std::string lowered(name);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // "password" and "passwd" do not contain "pw", so each needs its own test. The match is
    // anywhere in the name, so "txtPW" is masked and so is "upward".
    return lowered.find("pw") != std::string::npos || lowered.find("password") != std::string::npos ||
           lowered.find("passwd") != std::string::npos;
}

// Reads the raw text, without the quotes and {n} codes of describe, so that it can be found as it
// stands in the rest of the report. It holds a reference: the variable must outlive this object.
ReportedValue ReportedValue::secret(std::string name, const std::string& value)
{
    ReportedValue reported;
    reported.name_ = std::move(name);
    reported.read_ = [&value] { return value; };
    reported.secret_ = true;
    return reported;
}

bool ReportedValue::isSecret() const { return secret_ || isPasswordName(name_); }

// A tab shows as {9} and a line break as {13}{10}, which keeps a value on one line of the report.
std::string ReportedValue::describe(const std::string& text)
{
    // Printable bytes as they are; control codes as {n}, the way the tutor's notation writes them.
    std::string shown = "\"";
    for (const char c : text) {
        const auto code = static_cast<unsigned char>(c);
        if (code < 32 || code == 127) shown += "{" + std::to_string(code) + "}";
        else shown += c;
    }
    return shown + "\"";
}

std::string ReportedValue::describe(double value) { return CStr(value); }

// Has its own conversion because a float widened to double shows digits it never had: 0.1f would
// become 0.10000000149.
std::string ReportedValue::describe(float value) { return CStrSingle(value); }

std::string ReportedValue::describe(const Variant& value)
{
    if (value.isEmpty()) return "Empty";
    // Text is quoted and numbers are not, so the text "12" and the number 12 can be told apart.
    if (value.isText()) return describe(value.str());
    return value.str();
}

// Remembers how many exceptions are in flight now, for the destructor to compare with. Declare the
// scope after the variables it names, so that it is destroyed before them.
FailureScope::FailureScope(std::string operation, std::initializer_list<ReportedValue> values)
    : operation_(std::move(operation)), values_(values), uncaught_(std::uncaught_exceptions())
{
}

FailureScope::~FailureScope()
{
    // Comparing with the stored count, not with zero, keeps a scope quiet when it starts and ends
    // normally inside a destructor that runs during unwinding: the count is 1 both times.
    if (std::uncaught_exceptions() <= uncaught_) return;
    // A failure is unwinding through this operation: note it while its values still stand.
    NotedOperation noted;
    noted.operation = operation_;
    for (const ReportedValue& value : values_) {
        try {
            const std::string text = value.read();
            if (value.isSecret()) {
                noted.values.emplace_back(value.name(), mask);
                // The text itself, without the quotes that a described text carries.
                const bool quoted = text.size() >= 2 && text.front() == '"' && text.back() == '"';
                noted.secrets.push_back(quoted ? text.substr(1, text.size() - 2) : text);
            } else {
                noted.values.emplace_back(value.name(), text);
            }
        } catch (...) {
            // An exception leaving a destructor during unwinding would terminate the program, so a
            // value that cannot be read is noted as "?".
            noted.values.emplace_back(value.name(), "?");
        }
    }
    notedOperations().push_back(std::move(noted));
}

std::string FailureReport::text() const
{
    std::ostringstream out;
    out << "Run-time error in " << window << "." << handler << "\n";
    for (const std::string& operation : operations) out << "  in " << operation << "\n";
    if (!sourceFile.empty()) out << "Line: " << sourceFile << ":" << sourceLine << "\n";
    out << "Error " << number << ": " << description << "\n";
    if (!values.empty()) {
        out << "Values:\n";
        for (const auto& [name, value] : values) out << "  " << name << " = " << value << "\n";
    }
    return out.str();
}

// By the time a catch clause runs, the scopes that the failure passed have been destroyed and
// their notes are complete. Clauses are tried in order, so the two quiet endings stand before the
// general std::exception.
void runHandler(std::string_view window, std::string_view handler, const std::function<void()>& body)
{
    notedOperations().clear();
    std::vector<std::string> secrets;
    try {
        body();
    } catch (const WaitCancelled&) {
        notedOperations().clear();
    } catch (const ProgramEnded&) {
        notedOperations().clear();
    } catch (const RuntimeFailure& failure) {
        const std::source_location where = failure.where();
        FailureReport report = reportFor(window, handler, failure.number(), failure.description(), &where, secrets);
        handleFailure(std::move(report), std::move(secrets));
    } catch (const std::exception& error) {
        // A fault of the standard library (a conversion, memory) ends the program like a run-time
        // failure rather than escaping into the event loop.
        FailureReport report = reportFor(window, handler, 51, std::string("Internal error: ") + error.what(), nullptr, secrets);
        handleFailure(std::move(report), std::move(secrets));
    }
}

// Returns the previous action so that a caller can put it back afterwards.
FailureAction setFailureAction(FailureAction action) { return std::exchange(failureAction(), std::move(action)); }

void endProgramWithReport(const FailureReport& report)
{
    const std::string text = report.text();
    // std::_Exit flushes no streams and runs no destructors, so pending output has to be written
    // out here.
    std::fflush(stdout);
    std::cout.flush();
    std::cerr << text;
    std::cerr.flush();
    const QString platform = QGuiApplication::platformName();
    // A message box needs a QApplication, and on the two platforms without a screen nobody could
    // close it. The error stream already has the report by then.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) && platform != "offscreen" && platform != "minimal") {
        QMessageBox::critical(nullptr, QCoreApplication::applicationName(), fromCp1252(text));
    }
    std::_Exit(1);
}

// The key is only compared, never dereferenced, and a second source under the same key replaces
// the first. The source must stay callable until it is unregistered, since any failure may call
// it.
void registerSecretSource(const void* key, std::function<std::string()> source)
{
    secretSources()[key] = std::move(source);
}

void unregisterSecretSource(const void* key) { secretSources().erase(key); }

}  // namespace vovevez::platform
