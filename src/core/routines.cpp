/*
 * Maps routine names to callables, so a caller that holds only a name and text arguments can run a
 * toolkit routine. The table is built once, on the first call to toolkitRoutines, and
 * findToolkitRoutine searches an index of pointers into that same table. Running an entry returns
 * nothing, so inputs other than the arguments and the results pass through the shared variables.
 */
#include "core/routines.h"

#include <unordered_map>

#include "core/comparison_form.h"
#include "core/filter.h"
#include "core/number_format.h"
#include "core/fractions.h"
#include "core/number_words.h"
#include "core/points_lines.h"
#include "core/polynomials.h"
#include "core/text_edit.h"
#include "platform/runtime.h"

namespace vovevez {

namespace {

using Args = std::vector<std::string>;

// Gives a function without parameters the common call shape. The lambda ignores its arguments, so
// passing some has no effect, and the count is recorded as 0.
ToolkitRoutine plain(const char* name, void (*routine)())
{
    return {name, [routine](const Args&) { routine(); }, 0};
}

// The entries with arguments read them through at(), so too short a list throws std::out_of_range
// before the routine starts. getMAX and getMIN take numbers, hence the Val around each text. Names
// must stay unique, because the name index keeps just the first entry of a repeated name.
std::vector<ToolkitRoutine> buildTable()
{
    return {
        // text edits
        plain("delBLANKS", delBLANKS),
        plain("delKHR", delKHR),
        plain("delSLASHES", delSLASHES),
        plain("changeCHR", changeCHR),
        {"REPLACE", [](const Args& a) { REPLACE(a.at(0), a.at(1)); }, 2},
        plain("replaceCHR", replaceCHR),
        plain("blank2PLUS", blank2PLUS),
        plain("PLUS", PLUS),
        plain("firstPLUS", firstPLUS),
        // math-text clean-up and comparison form
        plain("FILTER", FILTER),
        plain("ansTOcpt", ansTOcpt),
        plain("ToCPT", ToCPT),
        plain("getAnsCpt", getAnsCpt),
        // number rounding and formatting
        plain("tenTH", tenTH),
        plain("hundredTH", hundredTH),
        plain("thousandTH", thousandTH),
        plain("TENthousandth", TENthousandth),
        plain("MILLIONth", MILLIONth),
        plain("WHOLE", WHOLE),
        plain("TEN", TEN),
        plain("HUNDRED", HUNDRED),
        plain("THOUSAND", THOUSAND),
        plain("TenTHOUSAND", TenTHOUSAND),
        plain("HundredTHOUSAND", HundredTHOUSAND),
        plain("TRUNKexp", TRUNKexp),
        plain("TRIMit", TRIMit),
        plain("trimZEROS", trimZEROS),
        plain("money", money),
        plain("Percent", Percent),
        plain("SCItoDEC", SCItoDEC),
        plain("ADDcommas", ADDcommas),
        // number words
        plain("NumToText", NumToText),
        // fractions, factors and multiples
        plain("findLCD", findLCD),
        plain("FindLCD3", FindLCD3),
        plain("findGCD2", findGCD2),
        plain("findGCD3", findGCD3),
        plain("nocf", nocf),
        plain("nocfs", nocfs),
        plain("noxcfs3terms", noxcfs3terms),
        plain("REDUCEit", REDUCEit),
        {"getMAX", [](const Args& a) { getMAX(platform::Val(a.at(0)), platform::Val(a.at(1))); }, 2},
        {"getMIN", [](const Args& a) { getMIN(platform::Val(a.at(0)), platform::Val(a.at(1))); }, 2},
        // polynomial builders
        plain("makebino", makebino),
        plain("makepoly", makepoly),
        plain("makeTRINOMIAL", makeTRINOMIAL),
        plain("makeXYpoly", makeXYpoly),
        plain("mixupPOLY", mixupPOLY),
        // points and line equations
        plain("getEQaxby", getEQaxby),
        plain("getEQmxb", getEQmxb),
        plain("findSLOPEyint", findSLOPEyint),
        plain("GETxy", GETxy),
        plain("makepoint", makepoint),
        plain("replaceXY", replaceXY),
    };
}

}  // namespace

const std::vector<ToolkitRoutine>& toolkitRoutines()
{
    // Nothing changes the vector after it is built, so pointers to its elements stay valid until
    // the program ends.
    static const std::vector<ToolkitRoutine> table = buildTable();
    return table;
}

const ToolkitRoutine* findToolkitRoutine(const std::string& name)
{
    // Filled on the first lookup; calling toolkitRoutines here makes sure the table exists before
    // its addresses are taken.
    static const std::unordered_map<std::string, const ToolkitRoutine*> byName = [] {
        std::unordered_map<std::string, const ToolkitRoutine*> map;
        for (const auto& routine : toolkitRoutines()) map.emplace(routine.name, &routine);
        return map;
    }();
    // The match is case-sensitive: "REPLACE" is found, "replace" gives nullptr, which the caller
    // has to check.
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second;
}

}  // namespace vovevez
