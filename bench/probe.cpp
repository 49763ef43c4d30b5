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
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "core/routines.h"
#include "core/shared_state.h"
#include "platform/runtime.h"

namespace {

using namespace vovevez;

int usage()
{
    std::cerr << "usage: vovevez-probe run ROUTINE [name=value ...] [--arg TEXT ...] [--show NAME ...]\n"
                 "       vovevez-probe filter TEXT\n";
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
        for (const auto& [name, value] : assignments) {
            int index = 0;
            const SharedVariable* variable = lookUp(name, index);
            if (!variable) {
                std::cerr << "vovevez-probe: unknown variable \"" << name << "\"\n";
                return 2;
            }
            variable->set(index, value);
        }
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

}  // namespace

int main(int argc, char* argv[])
{
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return usage();
    const std::string command = args[0];
    args.erase(args.begin());
    if (command == "run") return runRoutine(args);
    if (command == "filter") {
        if (args.size() != 1) return usage();
        return runRoutine({"FILTER", "v=" + args[0]});
    }
    return usage();
}
