#include "chapters/ch12/z_texts.h"

#include "core/filter.h"
#include "core/number_format.h"
#include "core/shared_state.h"
#include "platform/runtime.h"

namespace vovevez::ch12 {

std::string plain(double x)
{
    if (x == 0) return "0";
    std::string text = platform::CStr(x);
    if (text.rfind(".", 0) == 0) return "0" + text;
    if (text.rfind("-.", 0) == 0) return "-0" + text.substr(1);
    return text;
}

namespace {

std::string rounded(double x, void (*routine)())
{
    v = platform::Str(x);
    routine();
    return v;
}

}  // namespace

std::string tenths(double x) { return rounded(x, tenTH); }
std::string hundredths(double x) { return rounded(x, hundredTH); }
std::string thousandths(double x) { return rounded(x, thousandTH); }
std::string fourPlaces(double x) { return rounded(x, TENthousandth); }

std::string hundredthsLeadingZero(double x)
{
    v = platform::Str(x);
    hundredTH();
    return v1;
}

std::string filtered(const std::string& text)
{
    v = text;
    FILTER();
    return v;
}

}  // namespace vovevez::ch12
