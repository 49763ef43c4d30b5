/*
 * Gives access by name, as text, to the shared variables, and puts them back to their starting
 * values. The variable lists of the header are expanded here twice: buildRegistry makes an entry
 * with reading and writing closures from each name, and resetSharedState makes an assignment or a
 * clear. The closures refer to the variables themselves, so a value set by name is seen at once by
 * code that uses the variable directly, and the registry stays usable after a reset.
 */
#include "core/shared_state.h"

#include <unordered_map>

namespace vovevez {

namespace {

using platform::CStr;
using platform::CStrSingle;
using platform::Val;

// Text form and parsing of one element, by element type.
std::string toText(const std::string& x) { return x; }
std::string toText(std::int16_t x) { return CStr(x); }
std::string toText(std::int32_t x) { return CStr(x); }
// Without this overload a float would be promoted to double and written by CStr instead of
// CStrSingle.
std::string toText(float x) { return CStrSingle(x); }
std::string toText(double x) { return CStr(x); }
std::string toText(const platform::Variant& x) { return x.str(); }
std::string toText(bool x) { return x ? "True" : "False"; }

void fromText(std::string& target, const std::string& text) { target = text; }
void fromText(std::int16_t& target, const std::string& text) { target = platform::CInt(Val(text)); }
void fromText(std::int32_t& target, const std::string& text) { target = platform::CLng(Val(text)); }
void fromText(float& target, const std::string& text) { target = static_cast<float>(Val(text)); }
void fromText(double& target, const std::string& text) { target = Val(text); }
void fromText(platform::Variant& target, const std::string& text)
{
    // A text that is wholly a number is stored as that number, anything else as text.
    if (platform::IsNumeric(text))
        target = platform::Variant(Val(text));
    else
        target = platform::Variant(text);
}
void fromText(bool& target, const std::string& text)
{
    // The words are case-sensitive, so "Yes" gives false. A number counts as true unless it is 0:
    // "2" gives true, "0" gives false.
    target = text == "True" || text == "true" || text == "yes" || (platform::IsNumeric(text) && Val(text) != 0);
}

// Capturing by reference needs a variable that outlives the registry, which the namespace-level
// shared variables do. T selects the toText and fromText overloads at compile time.
template <typename T>
SharedVariable scalar(const char* name, const char* type, T& variable)
{
    SharedVariable entry;
    entry.name = name;
    entry.type = type;
    entry.get = [&variable](int) { return toText(variable); };
    entry.set = [&variable](int, const std::string& text) { fromText(variable, text); };
    return entry;
}

// The bounds come from the list's own type, so they can't drift from its declaration. The index is
// handed on as given; callers should keep it between lower and upper.
template <typename L>
SharedVariable list(const char* name, const char* type, L& variable)
{
    SharedVariable entry;
    entry.name = name;
    entry.type = type;
    entry.isList = true;
    entry.lower = L::lower;
    entry.upper = L::upper;
    entry.get = [&variable](int index) { return toText(variable[index]); };
    entry.set = [&variable](int index, const std::string& text) { fromText(variable[index], text); };
    return entry;
}

std::vector<SharedVariable> buildRegistry()
{
    std::vector<SharedVariable> all;
// Each macro turns one list item into one entry: TEXT(v) becomes all.push_back(scalar("v", "text",
// v)).
#define VOVEVEZ_REGISTER_TEXT(name) all.push_back(scalar(#name, "text", name));
#define VOVEVEZ_REGISTER_I16(name) all.push_back(scalar(#name, "int16", name));
#define VOVEVEZ_REGISTER_I32(name) all.push_back(scalar(#name, "int32", name));
#define VOVEVEZ_REGISTER_SNG(name) all.push_back(scalar(#name, "single", name));
#define VOVEVEZ_REGISTER_DBL(name) all.push_back(scalar(#name, "double", name));
#define VOVEVEZ_REGISTER_ANY(name) all.push_back(scalar(#name, "any", name));
#define VOVEVEZ_REGISTER_BOOL(name) all.push_back(scalar(#name, "bool", name));
    // The macros must stand in the parameter order of VOVEVEZ_SHARED_SCALARS. Two swapped ones
    // would still compile, but their entries would carry the wrong type name.
    VOVEVEZ_SHARED_SCALARS(VOVEVEZ_REGISTER_TEXT, VOVEVEZ_REGISTER_I16, VOVEVEZ_REGISTER_I32,
                           VOVEVEZ_REGISTER_SNG, VOVEVEZ_REGISTER_DBL, VOVEVEZ_REGISTER_ANY,
                           VOVEVEZ_REGISTER_BOOL)
#define VOVEVEZ_TYPE_NAME_TEXT "text"
#define VOVEVEZ_TYPE_NAME_I16 "int16"
#define VOVEVEZ_TYPE_NAME_I32 "int32"
#define VOVEVEZ_TYPE_NAME_SNG "single"
#define VOVEVEZ_TYPE_NAME_DBL "double"
#define VOVEVEZ_TYPE_NAME_ANY "any"
#define VOVEVEZ_REGISTER_LIST(kind, name, lo, hi) all.push_back(list(#name, VOVEVEZ_TYPE_NAME_##kind, name));
    VOVEVEZ_SHARED_LISTS(VOVEVEZ_REGISTER_LIST)
    return all;
}

}  // namespace

const std::vector<SharedVariable>& sharedVariables()
{
    static const std::vector<SharedVariable> registry = buildRegistry();
    return registry;
}

const SharedVariable* findSharedVariable(const std::string& name)
{
    // The index holds pointers into the registry vector, which is never changed after it is built.
    static const std::unordered_map<std::string, const SharedVariable*> byName = [] {
        std::unordered_map<std::string, const SharedVariable*> map;
        for (const auto& entry : sharedVariables()) map.emplace(entry.name, &entry);
        return map;
    }();
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second;
}

void resetSharedState()
{
#define VOVEVEZ_RESET(name) name = {};
#define VOVEVEZ_RESET_TYPED(name) VOVEVEZ_RESET(name)
    // One macro fills all seven type slots, since assigning {} suits each type: a text becomes "",
    // a number 0, a flag false.
    VOVEVEZ_SHARED_SCALARS(VOVEVEZ_RESET_TYPED, VOVEVEZ_RESET_TYPED, VOVEVEZ_RESET_TYPED,
                           VOVEVEZ_RESET_TYPED, VOVEVEZ_RESET_TYPED, VOVEVEZ_RESET_TYPED,
                           VOVEVEZ_RESET_TYPED)
#define VOVEVEZ_RESET_LIST(kind, name, lo, hi) name.clear();
    VOVEVEZ_SHARED_LISTS(VOVEVEZ_RESET_LIST)
    for (int a = 0; a <= 15; ++a)
        for (int b = 0; b <= 15; ++b) sectionTITLE[a][b].clear();
    // These lists are not in the macro lists, so they are cleared by hand. The loop bounds repeat
    // those of the declarations and must change with them.
    for (int a = 0; a <= 20; ++a) {
        LESSONtitle[a].clear();
        TextLESSONtitle[a].clear();
        ChapLessLevel[a].clear();
    }
    // This gives up only the reference held here; an object that another shared_ptr still holds
    // lives on.
    cnn.reset();
    rs.reset();
    rsCLASSLIST.reset();
    rsCLASSES.reset();
    textbookConnection.reset();
}

}  // namespace vovevez
