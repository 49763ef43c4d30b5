// vovevez-probe: checks the tutor's toolkit from outside.
//
//   vovevez-probe run ROUTINE [name=value ...] [name(index)=value ...] [--arg TEXT ...] [--show NAME ...]
//
// sets the named shared variables, runs the toolkit routine, prints `v` on the first line and then
// every variable named with --show as NAME=value. Unknown names are an error (exit 2); a run-time
// failure of the routine prints its number and text (exit 1).
//
//   vovevez-probe filter TEXT
//
// is the short form of `run FILTER v=TEXT`: it prints the cleaned text.
//
//   vovevez-probe render TEXT out.png [--big] [--problem] [--escapes] [--then TEXT ...] [name=value ...]
//
// draws TEXT with PBOXprint into a problem box of the design size, starting at (100, 100) as the
// lesson window does, and saves the box as a PNG picture. TEXT is UTF-8 (turned into the tutor's
// code page); with --escapes, "\xHH" stands for the code HH. --problem makes TEXT the problem
// statement; --then prints further lines below it; name=value sets shared variables first
// (CENTER=tab2, Color=yes, FSF=.9 ...). With --big, TEXT is the problem statement (and
// INSTRUCTIONS=... its instructions) drawn by the big-problem window, which is saved instead.
//
//   vovevez-probe gen CHAPTER SECTION LEVEL SEED [--type T] [--sweep N [--seed-base B]]
//
// prints a problem's record as the sweep writes it (sweep/problem_records.h): the problem, its
// answer keys, the steps of its worked solution and the arguments that rebuild it. Every record
// of `vovevez-sweep --jsonl` names in its `probe` field the arguments that rebuild it exactly.
// A type that the level does not have is refused (the level's type count on the error stream,
// exit 1), by check too.
//
//   vovevez-probe check CHAPTER SECTION LEVEL SEED [--type T] [--sweep N [--seed-base B]] -- KEYS
//
// builds the problem of the record that gen prints for the same arguments, on the same course,
// types KEYS through the answer editor in place of its shown answer, presses Enter and prints the
// record's PROBLEM and CPT with the verdict.
#include <QApplication>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <string>
#include <tuple>
#include <vector>

#include "core/routines.h"
#include "lesson/close_database.h"
#include "entry/type_answer.h"
#include "lesson/lesson_cycle.h"
#include "lesson/lesson_form.h"
#include "platform/dialogs.h"
#include "sweep/problem_records.h"
#include "sweep/sweep_engine.h"
#include "core/shared_state.h"
#include "lesson/big_pbox_form.h"
#include "lesson/lesson_form.h"
#include "platform/encoding.h"
#include "platform/runtime.h"
#include "platform/screenshot.h"
#include "render/pbox_print.h"

namespace {

using namespace vovevez;

int usage()
{
    std::cerr << "usage: vovevez-probe run ROUTINE [name=value ...] [--arg TEXT ...] [--show NAME ...]\n"
                 "       vovevez-probe filter TEXT\n"
                 "       vovevez-probe render TEXT out.png [--big] [--problem] [--escapes] [--then TEXT ...] "
                 "[name=value ...]\n"
                 "       vovevez-probe gen CHAPTER SECTION LEVEL SEED [--type T] [--sweep N [--seed-base B]]\n"
                 "       vovevez-probe check CHAPTER SECTION LEVEL SEED [--type T] [--sweep N [--seed-base B]] -- KEYS\n";
    return 2;
}

// Splits "NAME" or "NAME(index)" into name and index; false when malformed.
bool splitName(const std::string& text, std::string& name, int& index, bool& indexed)
{
    const auto open = text.find('(');
    indexed = open != std::string::npos;
    if (!indexed) {
        name = text;
        index = 0;
        return !name.empty();
    }
    if (text.back() != ')') return false;
    name = text.substr(0, open);
    const std::string number = text.substr(open + 1, text.size() - open - 2);
    if (!platform::IsNumeric(number)) return false;
    index = static_cast<int>(platform::Val(number));
    return !name.empty();
}

const SharedVariable* lookUp(const std::string& text, int& index)
{
    std::string name;
    bool indexed = false;
    if (!splitName(text, name, index, indexed)) return nullptr;
    const SharedVariable* variable = findSharedVariable(name);
    if (!variable || variable->isList != indexed) return nullptr;
    return variable;
}

// Sets the named shared variables; false (after saying which) when a name is unknown.
bool assign(const std::vector<std::pair<std::string, std::string>>& assignments,
            const std::function<std::string(const std::string&)>& convert)
{
    for (const auto& [name, value] : assignments) {
        int index = 0;
        const SharedVariable* variable = lookUp(name, index);
        if (!variable) {
            std::cerr << "vovevez-probe: unknown variable \"" << name << "\"\n";
            return false;
        }
        variable->set(index, convert(value));
    }
    return true;
}

int runRoutine(const std::vector<std::string>& args)
{
    if (args.empty()) return usage();
    const ToolkitRoutine* routine = findToolkitRoutine(args[0]);
    if (!routine) {
        std::cerr << "vovevez-probe: unknown routine \"" << args[0] << "\"\n";
        return 2;
    }
    std::vector<std::string> routineArgs;
    std::vector<std::string> shows;
    std::vector<std::pair<std::string, std::string>> assignments;
    for (std::size_t n = 1; n < args.size(); ++n) {
        const std::string& a = args[n];
        if (a == "--arg" || a == "--show") {
            if (n + 1 >= args.size()) return usage();
            (a == "--arg" ? routineArgs : shows).push_back(args[++n]);
            continue;
        }
        const auto eq = a.find('=');
        if (eq == std::string::npos) {
            std::cerr << "vovevez-probe: expected name=value, got \"" << a << "\"\n";
            return 2;
        }
        assignments.emplace_back(a.substr(0, eq), a.substr(eq + 1));
    }
    if (static_cast<int>(routineArgs.size()) != routine->argumentCount) {
        std::cerr << "vovevez-probe: " << routine->name << " takes " << routine->argumentCount
                  << " --arg value(s)\n";
        return 2;
    }
    for (const auto& name : shows) {
        int index = 0;
        if (!lookUp(name, index)) {
            std::cerr << "vovevez-probe: unknown variable \"" << name << "\"\n";
            return 2;
        }
    }
    try {
        if (!assign(assignments, [](const std::string& value) { return value; })) return 2;
        routine->run(routineArgs);
        std::cout << v << "\n";
        for (const auto& name : shows) {
            int index = 0;
            std::cout << name << "=" << lookUp(name, index)->get(index) << "\n";
        }
    } catch (const platform::RuntimeFailure& failure) {
        std::cerr << "Run-time error " << failure.number() << ": " << failure.description() << "\n";
        return 1;
    }
    return 0;
}

// A command-line text as tutor bytes: UTF-8 into the code page, and "\xHH" as code HH when asked.
std::string tutorText(const std::string& argument, bool escapes)
{
    std::string bytes = platform::toCp1252(QString::fromUtf8(argument.c_str()));
    if (!escapes) return bytes;
    std::string out;
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        if (bytes[n] == '\\' && n + 3 < bytes.size() && bytes[n + 1] == 'x' && std::isxdigit(static_cast<unsigned char>(bytes[n + 2])) &&
            std::isxdigit(static_cast<unsigned char>(bytes[n + 3]))) {
            out += static_cast<char>(std::stoi(bytes.substr(n + 2, 2), nullptr, 16));
            n += 3;
        } else {
            out += bytes[n];
        }
    }
    return out;
}

int render(int argc, char* argv[], const std::vector<std::string>& args)
{
    if (args.size() < 2) return usage();
    bool big = false, problem = false, escapes = false;
    std::vector<std::string> more;
    std::vector<std::pair<std::string, std::string>> assignments;
    for (std::size_t n = 2; n < args.size(); ++n) {
        const std::string& a = args[n];
        if (a == "--big") big = true;
        else if (a == "--problem") problem = true;
        else if (a == "--escapes") escapes = true;
        else if (a == "--then" && n + 1 < args.size()) more.push_back(args[++n]);
        else if (a.find('=') != std::string::npos) assignments.emplace_back(a.substr(0, a.find('=')), a.substr(a.find('=') + 1));
        else return usage();
    }
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    try {
        // The font scale as the lesson window sets it before any problem is drawn.
        FSF = 1;
        if (!assign(assignments, [escapes](const std::string& value) { return tutorText(value, escapes); })) return 2;
        const std::string text = tutorText(args[0], escapes);
        if (big) {
            PROBLEM = text;
            LF->ShowBigPbox_Click();
            return platform::saveSurfaceImage(BIGpbox.get(), args[1]) ? 0 : 1;
        }
        if (problem) PROBLEM = text;
        LF->pbox.Cls();
        pbX = 100;
        pbY = 100;
        v = text;
        PBOXprint();
        for (const std::string& line : more) {
            v = tutorText(line, escapes);
            PBOXprint();
        }
        std::cout << "pbX0=" << pbX0 << " pbY0=" << pbY0 << " pbY=" << pbY << " PBOXTH=" << PBOXTH << "\n";
        return platform::saveSurfaceImage(LF->pbox, args[1]) ? 0 : 1;
    } catch (const platform::RuntimeFailure& failure) {
        std::cerr << "Run-time error " << failure.number() << ": " << failure.description() << "\n";
        return 1;
    }
}

// Rebuilds the record asked for and prints it; 1 when the problem failed in its sweep (the
// failure on the error stream) or was never built.
int printRecord(const sweep::RecordRequest& request)
{
    const sweep::UnitResult result = sweep::rebuildRecords(request);
    const auto asked = [&request](const auto& r) {
        return r.level == request.level && r.type == request.type && r.seed == request.seed;
    };
    int code = 0;
    for (const sweep::Message& message : result.messages)
        if (asked(message)) {
            std::cerr << message.text << "\n";
            code = 1;
        }
    const auto record = std::find_if(result.records.begin(), result.records.end(), asked);
    if (record == result.records.end()) {
        if (code == 0) std::cerr << "vovevez-probe: the sweep builds no such problem\n";
        return 1;
    }
    std::cout << QJsonDocument::fromJson(QByteArray::fromStdString(record->json)).toJson(QJsonDocument::Indented).toStdString();
    return code;
}

// Types KEYS into the problem of the record asked for, built on the course gen builds it on, and
// prints the record's PROBLEM and CPT, the message boxes the keys brought up, the answer as the
// check cleaned it and the check's verdict; 1 when the problem was never built or failed before
// its answer (the failure on the error stream).
int checkRecord(const sweep::RecordRequest& request, const std::string& keys)
{
    const auto asked = [&request](std::int32_t level, int type, std::uint64_t seed) {
        return std::tie(level, type, seed) == std::tie(request.level, request.type, request.seed);
    };
    const sweep::KeysChecked checked = sweep::checkKeys(request, [&](std::int32_t level, int type, std::uint64_t seed) {
        return asked(level, type, seed) ? std::optional<std::string>(keys) : std::nullopt;
    });
    const auto answer = std::find_if(checked.answers.begin(), checked.answers.end(),
                                     [&asked](const sweep::AnswerGiven& a) { return asked(a.level, a.type, a.seed); });
    if (answer == checked.answers.end()) {
        bool told = false;
        for (const sweep::Message& message : checked.sweep.messages)
            if (asked(message.level, message.type, message.seed)) {
                std::cerr << message.text << "\n";
                told = true;
            }
        if (!told) std::cerr << "vovevez-probe: the sweep builds no such problem\n";
        return 1;
    }
    const QJsonObject record = QJsonDocument::fromJson(QByteArray::fromStdString(answer->record)).object();
    std::cout << "PROBLEM " << record["PROBLEM"].toString().toStdString() << "\n"
              << "CPT " << record["CPT"].toString().toStdString() << "\n";
    for (const std::string& message : answer->messages)
        std::cout << "message: " << platform::fromCp1252(message).toStdString() << "\n";
    std::cout << "STU " << platform::fromCp1252(answer->typed).toStdString() << "\n"
              << (answer->verdict.empty() ? std::string("not judged") : answer->verdict) << "\n";
    return 0;
}

// gen C S LEVEL SEED [--type T] [--sweep N [--seed-base B]]: prints the problem's record, with
// the steps of its worked solution and the arguments that rebuild it. Alone, the problem is built
// as the first of a lesson opened afresh; with --sweep, as the sweep of its section over N seeds
// from B (1 unless told) builds it, after the problems that sweep builds before it.
// check, with the same arguments and then -- KEYS: types KEYS into that same problem in place of
// its shown answer, presses Enter and prints the record's problem and key with the verdict.
int generate(int argc, char* argv[], std::vector<std::string> args, bool check)
{
    std::string keys;
    if (check) {
        const auto dashes = std::find(args.begin(), args.end(), "--");
        if (dashes == args.end() || dashes + 2 != args.end()) return usage();
        keys = *(dashes + 1);
        args.erase(dashes, args.end());
    }
    const std::optional<sweep::RecordRequest> request = sweep::readGenArguments(args);
    if (!request) {
        if (args.size() >= 4 && platform::IsNumeric(args[0]) && platform::IsNumeric(args[1])) {
            const int chapter = std::stoi(args[0]);
            const int section = std::stoi(args[1]);
            const LessonEntry* entry = findLesson(chapter, chapter == 12 ? 1 : section, section);
            if (!entry || !entry->generator) {
                std::cerr << "vovevez-probe: no built section " << chapter << "." << section << "\n";
                return 2;
            }
        }
        return usage();
    }
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    QTemporaryDir folder;
    if (!folder.isValid() || !QDir::setCurrent(folder.path())) return 2;
    const int code = check ? checkRecord(*request, keys) : printRecord(*request);
    releaseAllDatabaseObjects();
    return code;
}

}  // namespace

int main(int argc, char* argv[])
{
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return usage();
    const std::string command = args[0];
    args.erase(args.begin());
    if (command == "run") return runRoutine(args);
    if (command == "render") return render(argc, argv, args);
    if (command == "gen") return generate(argc, argv, args, false);
    if (command == "check") return generate(argc, argv, args, true);
    if (command == "filter") {
        if (args.size() != 1) return usage();
        return runRoutine({"FILTER", "v=" + args[0]});
    }
    return usage();
}
