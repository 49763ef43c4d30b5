// The toolkit routines reachable by name, for the probe and for tests that drive a routine the
// way an outside caller would: set shared variables, run the routine, read the results.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vovevez {

struct ToolkitRoutine {
    std::string name;
    // Most routines take no arguments; the few that do (REPLACE, ...) read them from `args`.
    std::function<void(const std::vector<std::string>& args)> run;
    int argumentCount = 0;
};

const std::vector<ToolkitRoutine>& toolkitRoutines();
const ToolkitRoutine* findToolkitRoutine(const std::string& name);

}  // namespace vovevez
